#pragma once

#include "gods/ui/EButtonAdsState.h"

#include <functional>

namespace game {

// What the god window asks of the rewarded-ad offers of its hub: the skill
// point for an ad and the god reset for an ad. The offers decide their own
// states (remote switches, per-god counters and waits, the ad's load state);
// the window only shows them and passes the taps on.
class IGodAdButtons {
public:
    virtual ~IGodAdButtons() = default;

    // The skill-point button's state for the current god.
    virtual EButtonAdsState SkillPointState() const = 0;
    // Whole seconds left of the wait while the state is DelayBeforeShowAds.
    virtual long long SkillPointSecondsLeft() const = 0;
    // The tap on the skill-point button; done runs after a rewarded ad.
    virtual void WatchSkillPointAd(std::function<void()> done) = 0;
    // The reset row's state for the current god.
    virtual EButtonAdsState ResetState() const = 0;
    // The reset row's tap once any warning was accepted: shows the rewarded
    // ad; done runs when it was watched (the row then resets the god).
    virtual void WatchResetAd(std::function<void()> done) = 0;
};

// Both offers switched off: the buttons stay hidden. The default while the
// game has no rewarded-ad offers of the gods.
class NoGodAdButtons final : public IGodAdButtons {
public:
    EButtonAdsState SkillPointState() const override { return EButtonAdsState::ButtonDisabled; }
    long long SkillPointSecondsLeft() const override { return 0; }
    void WatchSkillPointAd(std::function<void()>) override {}
    EButtonAdsState ResetState() const override { return EButtonAdsState::ButtonDisabled; }
    void WatchResetAd(std::function<void()>) override {}
};

}  // namespace game
