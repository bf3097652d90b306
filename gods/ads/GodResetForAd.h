#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "gods/ui/EButtonAdsState.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class IAdsShow;
class IRemoteValues;
class MessageAboutTheLoadOfAdsPopup;
class MetaGameService;

// What the god-reset row at the end of the skills list shows.
struct GodResetAdView {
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
    std::string titleKey = "ResetTheGrowthOfGod_title";
    std::string descriptionKey = "ResetTheGrowthOfGod_description";
};

// The current god's reset for a rewarded ad: every skill back to level 0
// with its points refunded, the god's blessed cells cleared and the other
// gods' Influence cells packed again. Offered when the remote switch
// "reset_god_skills" is 1 and the god has spent points. A god that would
// lose grid levels (Favor above 0, or no Favor skill) is warned first; the
// ad starts from the warning's Continue.
class GodResetForAd : public engine::Object {
public:
    static constexpr const char* _placement = "ResetSkills";

    GodResetForAd();
    ~GodResetForAd() override;

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(MetaGameService& metaGameService, IAdsShow* adsRewarded, const IRemoteValues* remoteValues,
                   MessageAboutTheLoadOfAdsPopup* loadNotice);

    // Once the gods are loaded: chooses the first state.
    void Initialize();
    // Chooses the state again (also on every change of the ad and the gods).
    void UpdateUI();
    // Whether the row may be offered: the switch is on and the current god has spent points.
    bool CanShowButton() const;
    // The row's button, passed to the current state.
    void OnButtonClick();
    // The warning's Continue: the ad is requested; the warning stays open.
    void OnWarningContinue();
    // The warning closed: a Continue no longer leads anywhere.
    void OnWarningClosed();
    // Shows the rewarded ad under "ResetSkills" alone: `onWatched` runs
    // after it was watched (the caller resets the god), `onFailed` when it
    // failed or was closed early. Nothing is reset here.
    void ShowAds(std::function<void()> onWatched, std::function<void()> onFailed = {});

    const GodResetAdView& View() const { return view_; }
    EButtonAdsState State() const { return view_.state; }
    // Whether a reset now would take grid levels away from the current room.
    bool NeedsWarning() const;

    // Raised after every change of the view.
    engine::Event<> ViewChanged;
    // The god would lose dolls: the warning popup is to be shown.
    engine::Event<> WarningRequested;
    // The ad was watched (the warning popup closes on it); the reset follows.
    engine::Event<> AdClosed;
    // A tap found no ad loaded (the notice is shown as well when there is one).
    engine::Event<> AdNotLoaded;

private:
    void EnterTo(EButtonAdsState state);
    void RequestAd();
    void OnAdClosed();
    bool AdReady() const;
    void Publish() { ViewChanged.Invoke(); }

    MetaGameService* gods_ = nullptr;
    IAdsShow* ads_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    engine::Handle<MessageAboutTheLoadOfAdsPopup> loadNotice_;
    bool initialized_ = false;
    bool warningOpen_ = false;
    GodResetAdView view_;
    engine::ConnectionGroup connections_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
