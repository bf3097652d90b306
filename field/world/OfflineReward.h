#pragma once

#include <algorithm>

#include "engine/bignum/LargeNumber.h"

namespace game {

// The gold of an absence: the income per second times the absence in
// seconds, the absence capped at the maximum. A negative absence earns nothing.
inline engine::LargeNumber OfflineReward(const engine::LargeNumber& incomePerSecond, double absenceSeconds,
                                         double maximumSeconds) {
    const double seconds = std::clamp(absenceSeconds, 0.0, std::max(0.0, maximumSeconds));
    return incomePerSecond * seconds;
}

}  // namespace game
