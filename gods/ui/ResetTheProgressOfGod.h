#pragma once

#include "engine/signal/Connection.h"
#include "gods/ui/EButtonAdsState.h"

#include <string>

namespace game {

class IGodAdButtons;
class LocalizationDatabase;
class MessageAboutTheLoadOfAdsPopup;
class MetaGameService;
class YouWillLoseSomeOfYourDollsMessagePopup;

// The row below the skills that resets the current god for a rewarded ad.
// It shows while the offer may be taken (hidden while switched off or with
// no points spent), greys while the ad loads, and warns first when the
// reset would take dolls' cells away (the god's Favor is above 0, or the
// god has no Favor).
class ResetTheProgressOfGod {
public:
    void Initialize(IGodAdButtons* ads, MetaGameService* gods, LocalizationDatabase* localization,
                    MessageAboutTheLoadOfAdsPopup* adLoadingPopup, YouWillLoseSomeOfYourDollsMessagePopup* warning);

    // Takes the texts and re-evaluates the state.
    void UpdateUI();
    // Re-evaluates when the offer's state moved on since (the rewarded ad
    // loaded or went away, the remote switch changed); true when it did.
    bool FollowAdState();
    // The row's button.
    void OnButtonClick();
    // True when the reset asks for the warning first.
    bool NeedsWarning() const;

    EButtonAdsState State() const { return state_; }
    bool Shown() const { return shown_; }
    bool ButtonInteractable() const { return interactable_; }
    bool LoadingShown() const { return state_ == EButtonAdsState::AdsLoadProcess; }
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }

    static constexpr const char* titleLocalizationKey = "ResetTheGrowthOfGod_title";
    static constexpr const char* descriptionLocalizationKey = "ResetTheGrowthOfGod_description";

private:
    void EnterTo(EButtonAdsState state);
    void RequestAd();
    void OnAdClosed();

    IGodAdButtons* ads_ = nullptr;
    MetaGameService* gods_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    MessageAboutTheLoadOfAdsPopup* adLoadingPopup_ = nullptr;
    YouWillLoseSomeOfYourDollsMessagePopup* warning_ = nullptr;
    EButtonAdsState state_ = EButtonAdsState::None;
    bool shown_ = false;
    bool interactable_ = false;
    std::string title_;
    std::string description_;
    engine::Connection continued_;
    engine::Connection closing_;
};

}  // namespace game
