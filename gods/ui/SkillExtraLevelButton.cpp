/*
 * Keeps the display state of the extra-level button and routes its taps. Init stores the
 * parameters and picks one of three faces, testing bought first, then ad, then crystals;
 * OnBuyButtonClicked tests the stored parameters in the same order, so a change of state needs a
 * new Init.
 */
#include "gods/ui/SkillExtraLevelButton.h"

#include "engine/text/Format.h"

namespace game {

void SkillExtraLevelButton::Init(const SkillExtraLevelButtonInitParams& params) {
    params_ = params;
    // Cleared up front because just the ad face sets these two icons.
    advertisingIcon_ = false;
    advertisingLoadingIcon_ = false;
    if (params.isExtraLevelBought) {
        priceText_ = "MAX";
        priceShown_ = true;
        advertisingInfo_ = false;
        // The bought face stays interactable; the tap handler is what ignores the tap.
        interactable_ = true;
    } else if (params.isAdvertising) {
        priceShown_ = false;
        advertisingIcon_ = params.isAdvertisingLoaded;
        advertisingLoadingIcon_ = !params.isAdvertisingLoaded;
        interactable_ = params.isAdvertisingLoaded;
        advertisingInfo_ = true;
    } else {
        priceText_ = engine::text::Format("<sprite name=Crystal><space=19px>{0}", params.crystalPrice);
        priceShown_ = true;
        advertisingInfo_ = false;
        interactable_ = true;
    }
}

void SkillExtraLevelButton::OnBuyButtonClicked() {
    if (params_.isExtraLevelBought) return;
    if (params_.isAdvertising) {
        if (params_.isAdvertisingLoaded && AdvertisingExtraLevelBought) AdvertisingExtraLevelBought();
        return;
    }
    if (CrystalExtraLevelBought) CrystalExtraLevelBought();
}

}  // namespace game
