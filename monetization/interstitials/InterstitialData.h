#pragma once

#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// The file "Interstitial data": whether interstitials are still on (false
// for good after the no-ads purchase) and the UTC moment, in ticks, of the
// last close of an ad of either kind.
struct InterstitialData {
    bool isEnabled = true;
    std::int64_t lastAdsShowTime = 0;
};
POPPET_RECORD(InterstitialData, isEnabled, lastAdsShowTime)

}  // namespace game
