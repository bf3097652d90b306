#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// What the extra-level button of a skill row is set up with.
struct SkillExtraLevelButtonInitParams {
    bool isExtraLevelBought = false;
    std::int32_t crystalPrice = 0;
    bool isAdvertising = false;
    bool isAdvertisingLoaded = false;
};

// The button of a skill row that buys the extra level above the ordinary
// ones: "MAX" once bought, else a crystal price (or, for an ad, the ad icon
// or its loading icon).
class SkillExtraLevelButton {
public:
    void Init(const SkillExtraLevelButtonInitParams& params);
    // The tap: the callback of the button's face; nothing once bought or
    // while the ad is not loaded.
    void OnBuyButtonClicked();

    std::function<void()> AdvertisingExtraLevelBought;
    std::function<void()> CrystalExtraLevelBought;

    const SkillExtraLevelButtonInitParams& Params() const { return params_; }
    const std::string& PriceText() const { return priceText_; }
    bool PriceShown() const { return priceShown_; }
    bool AdvertisingInfoShown() const { return advertisingInfo_; }
    bool AdvertisingIconShown() const { return advertisingIcon_; }
    bool AdvertisingLoadingIconShown() const { return advertisingLoadingIcon_; }
    bool Interactable() const { return interactable_; }

private:
    SkillExtraLevelButtonInitParams params_;
    std::string priceText_;
    bool priceShown_ = false;
    bool advertisingInfo_ = false;
    bool advertisingIcon_ = false;
    bool advertisingLoadingIcon_ = false;
    bool interactable_ = false;
};

}  // namespace game
