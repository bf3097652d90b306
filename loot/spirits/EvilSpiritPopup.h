#pragma once

#include <string>
#include <string_view>

#include "data/localization/LocalizationDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/IGameResource.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "field/spawning/SpawnService.h"
#include "foundation/sound/GameSounds.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {


// The reward of a defeated evil spirit: a free reward and a better one for
// watching a rewarded ad, side by side. Taking one grants it through the
// goods service, tells the listeners whether it held rare loot and closes.
// While the ad plays the spawn timers stand; every way the ad ends starts
// them again. After the no-ads purchase the free button goes and the ad
// button, in the middle, grants the better reward at once.
class EvilSpiritPopup : public Window<EvilSpiritPopup> {
public:
    static constexpr std::string_view ClassName = "EvilSpiritPopup";
    static constexpr std::string_view AD_BUTTON_LOCALIZATION_KEY = "EvilSpiritPopupAdsButton";
    static constexpr std::string_view DISABLED_AD_BUTTON_LOCALIZATION_KEY = "EvilSpiritPopupDisableAdsButton";
    // The placement of its rewarded ad.
    static constexpr std::string_view kAdPlacement = "EvilSpiritReward";

    // Takes its collaborators; every one may be none.
    void Construct(WindowManager* windowManager, GameResourceService* gameResourceService, SpawnService* spawnService,
                   IAdsShow* adsRewarded, MessageAboutTheLoadOfAdsPopup* messageAboutTheLoadOfAdsPopup,
                   GameSounds* sounds, const LocalizationDatabase* localizationDatabase = nullptr);

    // Replaces the two rewards and their rare-loot marks.
    void Init(GameResources rewardForFree, bool isRewardRareLoot, GameResources rewardForAd, bool isRewardAdRareLoot);
    // Shows the popup at once unless it is open already.
    void Show();

    // The free button: grants the free reward and closes.
    void ButtonFree();
    // The ad button: plays the ad (or shows the ad-loading notice when none
    // is ready); the better reward comes when it was watched.
    void ButtonAd();

    const GameResources& RewardForFree() const { return rewardForFree_; }
    const GameResources& RewardForAd() const { return rewardForAd_; }
    // The free button shows while rewarded ads are on.
    bool IsFreeButtonShown() const;
    // The ad button sits in the middle once ads are off, else at the left of the free one.
    bool IsAdButtonCentered() const { return !IsFreeButtonShown(); }
    // The localization key of the ad button's text.
    std::string_view AdButtonTextKey() const;
    // Whether an ad can be watched now (always once ads are off).
    bool CanWatchAdvertising() const;
    // True while the popup's ad plays.
    bool IsAdPlaying() const { return adPlaying_; }
    // True from Init until a reward was taken.
    bool HasReward() const { return hasReward_; }
    // The goods service, for the view's pictures and texts; may be none.
    GameResourceService* Goods() const { return goods_; }
    // The texts, for the view; may be none.
    const LocalizationDatabase* Texts() const { return texts_; }

    // Raised with (ad reward, it held rare loot) when a reward was taken.
    engine::Event<bool, bool> OnGoodsTaken;
    // Raised when the popup was hidden.
    engine::Event<> Deactivated;
    // Raised when the content or the buttons changed.
    engine::Event<> Changed;

    void Deactivate(bool immediately) override;

protected:
    void WindowDestroy() override;

private:
    void Take(bool isAd);
    void SetAdTimerStopped(bool stopped);
    void PlaySound(std::string_view name);

    WindowManager* windows_ = nullptr;
    GameResourceService* goods_ = nullptr;
    SpawnService* spawn_ = nullptr;
    IAdsShow* ads_ = nullptr;
    MessageAboutTheLoadOfAdsPopup* adNotice_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const LocalizationDatabase* texts_ = nullptr;
    GameResources rewardForFree_;
    GameResources rewardForAd_;
    bool isRewardRareLoot_ = false;
    bool isRewardAdRareLoot_ = false;
    bool adPlaying_ = false;
    bool hasReward_ = false;
    // Counts the ads asked for, so that an answer to an older one is ignored.
    int adRequest_ = 0;
    engine::ConnectionGroup connections_;
};

}  // namespace game
