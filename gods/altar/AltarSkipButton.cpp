/*
 * Turns the ritual's skip mode and the ad flags into the values a skip button shows, in one
 * stateless factory.
 */
#include "gods/altar/AltarSkipButton.h"

namespace game {

AltarSkipButton AltarSkipButton::Make(EAltarRitualSkipMode mode, int crystalPrice, bool adInSkipButton, bool adReady,
                                      bool rewardedAdsEnabled) {
    AltarSkipButton button;
    button.byCrystals = mode == EAltarRitualSkipMode::CRYSTAL && adInSkipButton;
    button.crystals = button.byCrystals ? crystalPrice : 0;
    // Set in crystal mode too, since byCrystals plays no part here.
    button.canWatch = adReady || !adInSkipButton;
    button.labelKey = rewardedAdsEnabled ? "RitualAltarButtonBonus" : "RitualAltarButtonBonusAdDisabled";
    return button;
}

}  // namespace game
