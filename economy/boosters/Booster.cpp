/*
 * Runs one booster from its saved record to its removal. Init must come first: it takes the
 * record, sets up the timer and subscribes to its end. From then on UpdateTimer drives the
 * countdown, and each change of the timer is copied back into the record before listeners are
 * told.
 */
#include "economy/boosters/Booster.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace game {

Booster::Booster(const engine::IClock& clock) : timer_(clock) {}

bool Booster::IsSingle(EBoosterType type) {
    constexpr std::uint32_t kSingleMask = 0x1F411;
    const auto number = static_cast<std::int32_t>(type);
    // Besides rejecting other kinds, this keeps the shift within 0 to 16. Kind 5 tests bit 4,
    // which is set; kind 2 tests bit 1, which is not.
    if (number < 1 || number > 17) return false;
    return ((kSingleMask >> (number - 1)) & 1u) != 0;
}

void Booster::Init(BoosterData data) {
    data_ = std::move(data);
    isSinglton_ = IsSingle(data_.type);
    // IsTimer reads data_, so the record has to be in place by now.
    if (IsTimer()) {
        if (data_.timerData && data_.timerData->isInitialized) {
            timer_.Init(*data_.timerData);
        } else {
            timer_.Init(data_.startTime);
        }
    } else {
        timer_.Init(data_.timerData);
    }
    StoreTimer();
    timerFinished_ = timer_.TimerFinished.Subscribe([this] { OnTimerFinished(); });
}

float Booster::FillAmount() const { return IsTimer() ? timer_.TimerFillAmount() : 1.0f; }

void Booster::UpdateTimer(double delta) {
    timer_.Update(delta);
    StoreTimer();
    TimerUpdated.Invoke(*this);
}

void Booster::Remove() {
    if (data_.isRemoved) return;
    // The flag is set before the event, so a listener that calls Remove again returns at once.
    data_.isRemoved = true;
    Removed.Invoke(*this);
}

void Booster::OnTimerFinished() {
    // Stored first so that Removed listeners see the finished countdown. They must not destroy the
    // booster, since TimerFinished is raised on it afterwards.
    StoreTimer();
    Remove();
    TimerFinished.Invoke(*this);
}

OfflineTimerData Booster::GetOfflineTimerData(double offlineSeconds) const {
    if (IsTimer()) {
        if (auto split = timer_.GetOfflineTimerData(offlineSeconds)) return *split;
        return {};
    }
    OfflineTimerData split;
    split.offlineWorkTime = static_cast<float>(offlineSeconds);
    split.secondsRemaining = std::numeric_limits<float>::infinity();
    return split;
}

}  // namespace game
