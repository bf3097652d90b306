/*
 * Keeps one booster offer's record in step with its countdown. Init resumes or starts the timer,
 * UpdateTimer copies the timer's state back into the record after each step, and the timer's end
 * arrives in OnTimerFinished, which removes the offer before telling listeners.
 */
#include "monetization/boosteroffers/BoosterOffer.h"

namespace game {

BoosterOffer::BoosterOffer(const engine::IClock& clock) : offerTimer_(clock) {}

void BoosterOffer::Init(BoosterOfferData data) {
    data_ = std::move(data);
    if (data_.offerTimerData && data_.offerTimerData->isInitialized) {
        offerTimer_.Init(*data_.offerTimerData);
    } else {
        offerTimer_.Init(data_.offerTime);
        // Copied at once, so GetData holds the new countdown even before the first UpdateTimer.
        data_.offerTimerData = offerTimer_.GetData();
    }
    finished_ = offerTimer_.TimerFinished.Subscribe([this] { OnTimerFinished(); });
}

std::int64_t BoosterOffer::StartTimestamp() const {
    return data_.offerTimerData ? data_.offerTimerData->startTimestamp : 0;
}

void BoosterOffer::UpdateTimer(double seconds) {
    if (data_.isAccepted || data_.isRemoved) return;
    offerTimer_.Update(seconds);
    data_.offerTimerData = offerTimer_.GetData();
    TimerUpdated.Invoke(*this);
}

void BoosterOffer::OnTimerFinished() {
    if (!data_.isAccepted) Remove();
    TimerFinished.Invoke(*this);
}

void BoosterOffer::Remove() {
    if (data_.isRemoved) return;
    // Set before Removed fires, so a listener that calls Remove again returns at once.
    data_.isRemoved = true;
    Removed.Invoke(*this);
}

void BoosterOffer::Accept(const std::string& boosterId) {
    data_.boosterId = boosterId;
    data_.isAccepted = true;
}

}  // namespace game
