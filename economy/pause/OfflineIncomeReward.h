#pragma once

#include "engine/bignum/LargeNumber.h"
#include "foundation/time/TimeSpan.h"

namespace game {

// The gold an absence earns: the income per second times the seconds away,
// at most the longest absence that is paid. A negative absence or maximum
// counts as none.
engine::LargeNumber OfflineReward(const engine::LargeNumber& incomePerSecond, TimeSpan absence, TimeSpan maximum);

}  // namespace game
