#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "gods/ui/EButtonAdsState.h"

#include <memory>
#include <string>

namespace game {

class IAdsShow;
class IRemoteValues;
class LocalizationDatabase;
class MessageAboutTheLoadOfAdsPopup;
class MetaGameService;
class YouWillLoseSomeOfYourDollsMessagePopup;

// What the god-reset row at the end of the skills list shows.
struct ResetRowView {
    EButtonAdsState state = EButtonAdsState::None;
    // The whole row.
    bool rowVisible = false;
    bool playIconVisible = false;
    bool loadingRotatorVisible = false;
    bool buttonInteractable = false;
    // The button's colour: bright while an ad can be shown, greyed while it loads.
    bool buttonBright = false;
    // The play icon: the ad sprite while rewarded ads are on, else the disabled one.
    bool adIconEnabled = true;
};

// The row below the god window's skills that resets the current god for a
// rewarded ad: every skill back to level 0 with its points refunded, the
// god's blessed cells cleared and the other gods' Influence cells packed
// again. Offered when the remote switch "reset_god_skills" is 1 and the god
// has spent points; greyed while the ad loads. A god that would lose grid
// levels (Favor above 0, or no Favor skill) is warned first; the ad starts
// from the warning's Continue, and closing the warning cancels.
class ResetTheProgressOfGod : public engine::Object {
public:
    static constexpr const char* kPlacement = "ResetSkills";
    static constexpr const char* titleLocalizationKey = "ResetTheGrowthOfGod_title";
    static constexpr const char* descriptionLocalizationKey = "ResetTheGrowthOfGod_description";

    ResetTheProgressOfGod();
    ~ResetTheProgressOfGod() override;

    void InjectDependencies(engine::di::Container& container) override;
    // The ads, the remote values, the texts, the ad-loading notice and the
    // warning may be missing: without ads or remote values the row stays hidden.
    void Construct(MetaGameService& metaGameService, IAdsShow* adsRewarded, const IRemoteValues* remoteValues,
                   LocalizationDatabase* localization, MessageAboutTheLoadOfAdsPopup* loadNotice,
                   YouWillLoseSomeOfYourDollsMessagePopup* warning);

    // Once the gods are loaded: listens to the ad and chooses the first state.
    void Initialize();
    // Takes the texts and chooses the state again (also on every change of the ad and the gods).
    void UpdateUI();
    // Whether the row may be offered: the switch is on and the current god has spent points.
    bool CanShowButton() const;
    // The row's button, passed to the current state.
    void OnButtonClick();
    // The warning's Continue: the ad is requested; the warning stays open until it is watched.
    void OnWarningContinue();
    // The warning closed: a Continue no longer leads anywhere.
    void OnWarningClosed();
    // Shows the rewarded ad under "ResetSkills": once watched the god is
    // reset; a failed or closed ad gives the button back.
    void ShowAds();

    const ResetRowView& View() const { return view_; }
    EButtonAdsState State() const { return view_.state; }
    // Whether a reset now would take grid levels away from the current room.
    bool NeedsWarning() const;
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }

    // Raised after every change of the view.
    engine::Event<> ViewChanged;
    // The god would lose dolls: the warning is shown.
    engine::Event<> WarningRequested;
    // The ad was watched (the warning closes on it); the reset follows.
    engine::Event<> AdClosed;
    // A tap found no ad loaded (the notice is shown as well when there is one).
    engine::Event<> AdNotLoaded;

private:
    void EnterTo(EButtonAdsState state);
    void OnAdClosed();
    void Publish() { ViewChanged.Invoke(); }

    MetaGameService* gods_ = nullptr;
    IAdsShow* ads_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    engine::Handle<MessageAboutTheLoadOfAdsPopup> loadNotice_;
    engine::Handle<YouWillLoseSomeOfYourDollsMessagePopup> warning_;
    bool initialized_ = false;
    // A Continue of the warning leads to the ad.
    bool warningOpen_ = false;
    // The warning popup is on screen, shown by this row.
    bool warningShown_ = false;
    ResetRowView view_;
    std::string title_;
    std::string description_;
    engine::ConnectionGroup connections_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
