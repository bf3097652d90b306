#include "monetization/boosteroffers/BoosterOffer.h"

namespace game {

BoosterOffer::BoosterOffer(const engine::IClock& clock) : _offerTimer(clock) {}

void BoosterOffer::Init(BoosterOfferData data) {
    _data = std::move(data);
    if (_data.offerTimerData && _data.offerTimerData->isInitialized) {
        _offerTimer.Init(*_data.offerTimerData);
    } else {
        _offerTimer.Init(_data.offerTime);
        _data.offerTimerData = _offerTimer.GetData();
    }
    finished_ = _offerTimer.TimerFinished.Subscribe([this] { OnTimerFinished(); });
}

std::int64_t BoosterOffer::StartTimestamp() const {
    return _data.offerTimerData ? _data.offerTimerData->startTimestamp : 0;
}

void BoosterOffer::UpdateTimer(double seconds) {
    if (_data.isAccepted || _data.isRemoved) return;
    _offerTimer.Update(seconds);
    _data.offerTimerData = _offerTimer.GetData();
    TimerUpdated.Invoke(*this);
}

void BoosterOffer::OnTimerFinished() {
    if (!_data.isAccepted) Remove();
    TimerFinished.Invoke(*this);
}

void BoosterOffer::Remove() {
    if (_data.isRemoved) return;
    _data.isRemoved = true;
    Removed.Invoke(*this);
}

void BoosterOffer::Accept(const std::string& boosterId) {
    _data.boosterId = boosterId;
    _data.isAccepted = true;
}

}  // namespace game
