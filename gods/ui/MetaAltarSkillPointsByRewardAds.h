#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "gods/ui/EButtonAdsState.h"
#include "gods/ui/MetaSkillPointsByRewardAdsButtonTimer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class IClock;
}

namespace game {

class IAdsShow;
class IRemoteValues;
class MessageAboutTheLoadOfAdsPopup;
class MetaGameService;

// What the skill-point ad button shows; the altar hub draws it.
struct SkillPointsButtonView {
    EButtonAdsState state = EButtonAdsState::None;
    // The whole button block.
    bool blockVisible = false;
    // The button takes taps and shows its text.
    bool buttonInteractable = false;
    bool buttonTextVisible = false;
    bool spinnerVisible = false;
    // The countdown to the next ad, "mm:ss".
    bool timerVisible = false;
    std::string timerText;
    // The ad icon: true while rewarded ads are on, false after the no-ads purchase.
    bool adIconEnabled = true;
};

// The altar hub's button that gives the current god a skill point for a
// rewarded ad: the ad icon when an ad can be shown, a spinner while it loads,
// a mm:ss countdown while the next ad waits, hidden when the offer is off or
// used up. After each ad the button waits a remote interval
// ("skill_rv_min_interval" seconds) before it offers the next one; each god
// earns a bounded number of points this way, and the remote switch
// "skill_points_rv" turns the whole offer on. The ad count and the moment of
// the next ad are saved with the god.
class MetaAltarSkillPointsByRewardAds : public engine::Object {
public:
    static constexpr const char* kPlacement = "SkillPoints";

    MetaAltarSkillPointsByRewardAds();
    ~MetaAltarSkillPointsByRewardAds() override;

    void InjectDependencies(engine::di::Container& container) override;
    // The ads may be missing (no ads: the offer stays off); the notice is the
    // popup shown for a tap while no ad is loaded.
    void Construct(MetaGameService& metaGameService, const engine::IClock& clock, IAdsShow* adsRewarded,
                   const IRemoteValues* remoteValues, MessageAboutTheLoadOfAdsPopup* loadNotice);

    // Once the gods are loaded: reads the remote switch (off at start: the
    // block stays hidden for the whole run) and chooses the first state.
    void Initialize();
    // Chooses the state again from the current god, the clock and the ad.
    void UpdateUI();
    // The button's tap: the ad-loading notice while no ad is loaded, else
    // the ad under "SkillPoints"; a watched ad gives the point.
    void OnAdsRewardButtonClick();
    // Whole seconds left before the current god's next ad (rounded up); 0 when it may come now.
    long long SecondsLeft() const;
    // Adds one skill point to the current god (the reward alone).
    void ReceiveReward();
    // While blocked (the altar tutorial) the button is grey and a tap does nothing.
    void BlockButtonActions(bool blocked);
    bool ButtonActionsBlocked() const { return blockButtonActions_; }

    // The countdown runs with the frame's step.
    void Update(const engine::FrameTime& time) override;

    const SkillPointsButtonView& View() const { return view_; }
    EButtonAdsState State() const { return view_.state; }
    // Raised after every change of the view.
    engine::Event<> ViewChanged;
    // Raised when a tap found no ad loaded (the notice is shown as well when there is one).
    engine::Event<> AdNotLoaded;

    // The remote interval between two ads, in seconds (default 120).
    static std::int64_t GetSecondsForRewardAdsTimer(const IRemoteValues* remoteValues);
    // The UTC moment, in ticks, `seconds` from now.
    static std::int64_t GetUnlockRewardAdsMoment(const engine::IClock& clock, std::int64_t seconds);

private:
    void EnterTo(EButtonAdsState state);
    void ExitState();
    void EnterState();
    void OnAdWatched();
    void SetButtonEnabled(bool enabled);
    void Publish();

    MetaGameService* gods_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    IAdsShow* ads_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    engine::Handle<MessageAboutTheLoadOfAdsPopup> loadNotice_;
    std::unique_ptr<MetaSkillPointsByRewardAdsButtonTimer> timer_;

    bool initialized_ = false;
    bool isButtonEnabled_ = true;
    bool blockButtonActions_ = false;
    SkillPointsButtonView view_;
    engine::ConnectionGroup connections_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
