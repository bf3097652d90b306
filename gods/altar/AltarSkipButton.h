#pragma once

#include "gods/altar/EAltarRitualSkipMode.h"

#include <string_view>

namespace game {

// What a ritual's skip button offers: crystals at a price, or an ad (free
// while the altar tutorial switched the ad off), whether an ad skip can be
// taken now, and the text key its label shows in ad mode.
struct AltarSkipButton {
    bool byCrystals = false;
    int crystals = 0;  // 0 in ad mode
    bool canWatch = false;
    std::string_view labelKey;

    // Crystals when the order skips by crystals and the ad is on; else an ad
    // that can be watched when one is ready (always, while the ad is off).
    // The label reads the bonus while rewarded ads are on, else the free bonus.
    static AltarSkipButton Make(EAltarRitualSkipMode mode, int crystalPrice, bool adInSkipButton, bool adReady,
                                bool rewardedAdsEnabled);
};

}  // namespace game
