#pragma once

#include "economy/gameevents/BaseGameEvent.h"

#include <cstdint>

namespace game {

// A counter that its owner moves toward its target.
class CounterGameEvent : public BaseGameEvent {
public:
    // Adds to the counter, stopping at the target; nothing for an amount of
    // 0 or below or a counter already at its target.
    void AddToCounter(std::int32_t amount);
    // Takes from the counter, which may go below 0; nothing for an amount
    // of 0 or below or a counter at its target.
    void SubtractFromCounter(std::int32_t amount);
    // Sets the counter and finishes it when it reaches the target.
    void SetNewValue(std::int32_t newValue);

protected:
    void InitEvent() override { data_.type = EGameEventType::Counter; }
};

}  // namespace game
