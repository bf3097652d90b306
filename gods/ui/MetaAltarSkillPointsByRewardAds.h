#pragma once

#include "gods/ui/EButtonAdsState.h"

#include <string>

namespace game {

class IGodAdButtons;
class MessageAboutTheLoadOfAdsPopup;

// The hub's button that gives the current god a skill point for a rewarded
// ad: shown with the ad icon when an ad can be shown, with a spinner while
// it loads, with a mm:ss countdown while the next ad waits, hidden when the
// offer is off or used up.
class MetaAltarSkillPointsByRewardAds {
public:
    void Initialize(IGodAdButtons* ads, MessageAboutTheLoadOfAdsPopup* adLoadingPopup);
    // Re-evaluates the state and the countdown.
    void UpdateUI();
    // The button's tap.
    void OnAdsRewardButtonClick();

    EButtonAdsState State() const { return state_; }
    bool BlockShown() const { return state_ != EButtonAdsState::ButtonDisabled && state_ != EButtonAdsState::None; }
    bool ButtonInteractable() const { return interactable_; }
    bool SpinnerShown() const { return spinner_; }
    bool TimerShown() const { return state_ == EButtonAdsState::DelayBeforeShowAds; }
    // "mm:ss" of the wait.
    const std::string& TimerText() const { return timerText_; }

private:
    IGodAdButtons* ads_ = nullptr;
    MessageAboutTheLoadOfAdsPopup* adLoadingPopup_ = nullptr;
    EButtonAdsState state_ = EButtonAdsState::None;
    bool interactable_ = false;
    bool spinner_ = false;
    std::string timerText_;
};

}  // namespace game
