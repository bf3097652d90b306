#pragma once

#include "activities/dailytasks/DailyTasksService.h"
#include "data/localization/LocalizationDatabase.h"
#include "economy/links/IAdsShow.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "gods/ui/IDailyTasksPage.h"

#include <string>
#include <vector>

namespace game {

// One row of the page: a task (what to do, its progress and reward, collect
// when finished, skip while it runs) or a wait (its time left and the ad
// that ends it).
struct DailyTaskRowView {
    std::string eventId;
    bool isDelay = false;
    bool finished = false;
    // The row's picture id in the sprite registry ("TaskMerge").
    std::string spriteId;
    // The doll a level task counts, or empty.
    std::string unitId;
    std::string description;
    std::string progressText;
    float fill = 0.0f;
    std::string rewardText;
    std::string delayText;
};

// One milestone of the bar: where it stands (0 to 1), its count, its picture.
struct DailyMilestoneView {
    float position = 0.0f;
    int count = 0;
    bool completed = false;
    std::string spriteId;
};

// The model of the god window's daily tasks page. It only shows and
// reports: every decision is the service's. It rebuilds when the service
// says the god's tasks changed and when the language changes, and follows
// the slots' progress every frame while shown.
class DailyTasksPage : public engine::Object, public IDailyTasksPage {
public:
    static constexpr const char* kAdPlacement = "DailyTask_DelaySkipAdButton";

    DailyTasksPage() : engine::Object("DailyTasksPage") {}

    POPPET_INJECTABLE()
    // The texts and the ads may be missing (keys are shown, no ad plays).
    void Construct(DailyTasksService& service, engine::SignalBus& signalBus, LocalizationDatabase* localization,
                   IAdsShow* ads);

    // IDailyTasksPage.
    void ShowFor(const std::string& godId) override;
    void Hide() override;
    engine::Event<>& BackPressed() override { return backPressed_; }

    // The buttons. Each acts on the row it was drawn for; a row gone or
    // changed meanwhile does nothing. True when something happened.
    bool OnRewardButton(std::size_t row);
    bool OnSkipButton(std::size_t row);
    // Shows a rewarded ad; its reward ends the wait of the event the row
    // showed when pressed (if that is still a wait).
    bool OnAdButton(std::size_t row);
    void OnBackButton() { backPressed_.Invoke(); }

    bool Shown() const { return shown_; }
    const std::string& GodId() const { return godId_; }
    const std::vector<DailyTaskRowView>& Rows() const { return rows_; }
    const std::vector<DailyMilestoneView>& Milestones() const { return milestones_; }
    float BarFill() const { return barFill_; }
    // "2/4": tasks collected today of the largest milestone.
    const std::string& BarText() const { return barText_; }
    // The ad buttons can be pressed (an ad is loaded, or ads are off).
    bool CanWatchAd() const { return RewardReady(ads_); }
    std::string Text(const std::string& key) const;

    // The wait text of a number of seconds: "01h 02min", "05min 09s", "59s".
    std::string DelayText(int seconds) const;

    // Raised after every rebuild and every change of a row's texts.
    engine::Event<> Changed;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void Rebuild();
    bool Refresh(DailyTaskRowView& row) const;
    std::string Description(const DailyTaskVo& row, int unitLevel) const;
    std::string RewardText(const BaseGameEvent& event) const;

    DailyTasksService* service_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    IAdsShow* ads_ = nullptr;
    std::string godId_;
    bool shown_ = false;
    std::vector<DailyTaskRowView> rows_;
    std::vector<DailyMilestoneView> milestones_;
    float barFill_ = 0.0f;
    std::string barText_;
    engine::Event<> backPressed_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
