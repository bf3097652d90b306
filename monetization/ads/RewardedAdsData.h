#pragma once

#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// The file "Rewarded ads data": how many rewarded videos were watched to
// their reward, and whether the no-ads purchase switched ads off.
struct RewardedAdsData {
    std::int32_t shownAdsCount = 0;
    bool isDisabled = false;
};
POPPET_RECORD(RewardedAdsData, shownAdsCount, isDisabled)

}  // namespace game
