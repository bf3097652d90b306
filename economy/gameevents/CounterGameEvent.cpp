/*
 * Moves a counter by clamped steps: adding and subtracting both pass their result to one setter,
 * which announces the move before it ends the event at the target.
 */
#include "economy/gameevents/CounterGameEvent.h"

#include <algorithm>
#include <limits>

namespace game {

void CounterGameEvent::AddToCounter(std::int32_t amount) {
    if (amount <= 0 || data_.value == data_.targetValue) return;
    // Summed in 64 bits so it cannot overflow before the clamp: 8 plus 5 with a target of 10 gives
    // 10.
    const std::int64_t sum = static_cast<std::int64_t>(data_.value) + amount;
    SetNewValue(static_cast<std::int32_t>(std::min<std::int64_t>(data_.targetValue, sum)));
}

void CounterGameEvent::SubtractFromCounter(std::int32_t amount) {
    if (amount <= 0 || data_.value == data_.targetValue) return;
    const std::int64_t difference = static_cast<std::int64_t>(data_.value) - amount;
    SetNewValue(static_cast<std::int32_t>(std::max<std::int64_t>(std::numeric_limits<std::int32_t>::min(), difference)));
}

void CounterGameEvent::SetNewValue(std::int32_t newValue) {
    data_.value = newValue;
    RaiseUpdated(data_.value);
    if (data_.value >= data_.targetValue) Finish();
}

}  // namespace game
