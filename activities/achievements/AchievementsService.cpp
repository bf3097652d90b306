/*
 * Joins the achievements table, the game events that count progress and the window. Construct
 * keeps the dependencies and subscribes to the window and the save; the end of loading then
 * creates the missing counters, and Open hands freshly built rows to the window. Each dependency
 * may be null, and the work that needs it is then skipped.
 */
#include "activities/achievements/AchievementsService.h"

#include "activities/achievements/AchievementRows.h"
#include "activities/achievements/AchievementsWindow.h"
#include "data/tables/tasks/AchievementsDatabase.h"
#include "economy/gameevents/GameEventService.h"
#include "engine/log/Log.h"
#include "shell/save/SaveDataService.h"

namespace game {

AchievementsService::AchievementsService() : engine::Object("AchievementsService") {}

void AchievementsService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void AchievementsService::Construct(GameEventService* gameEvents, const AchievementsDatabase* table,
                                    AchievementsWindow* window, SaveDataService* saveDataService) {
    events_ = gameEvents;
    table_ = table;
    window_ = window;
    if (window != nullptr) {
        // Both handlers capture this, so the connections are kept in the group that OnDestroy
        // disconnects.
        connections_ += window->OnGetReward.Subscribe([this](const AchievementData& record) { RewardTaken(record); });
    }
    if (saveDataService != nullptr) {
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { EnsureCounters(); });
    }
}

void AchievementsService::EnsureCounters() {
    if (events_ == nullptr || table_ == nullptr) return;
    for (const AchievementData& row : Rows()) {
        if (row.NumRewardsTaken >= row.MaxTier) continue;
        const std::string id = row.EventId();
        // An id already in use means the tier has its counter; leaving it alone keeps its
        // progress, and a repeated call adds nothing.
        if (!events_->IsGameEventIdFree(id)) continue;
        SignalGameEventData selector;
        selector.signalType = row.Type;
        // The level kinds count dolls of one level only, so their selector carries it; for the
        // others signalParam keeps its default.
        if (row.Type == EGameEventSignalType::CreateUnitLevelCount ||
            row.Type == EGameEventSignalType::MergeUnitLevelCount) {
            selector.signalParam = kAchievementDollLevel;
        }
        GameEventData data;
        data.targetValue = row.Count;
        // The counter has to outlive its target: BuildAchievementRows reads its value, and without
        // the event a finished tier would show 0 again.
        data.isAutoRemove = false;
        events_->CreateGameEvent(selector, data, id);
    }
}

std::vector<AchievementData> AchievementsService::Rows() const {
    if (table_ == nullptr) return {};
    return BuildAchievementRows(*table_, events_);
}

bool AchievementsService::Open() {
    if (window_ == nullptr) return false;
    // The rows are replaced before the window is shown, so it opens with current counts.
    window_->Init(Rows());
    window_->OpenWindow();
    return true;
}

void AchievementsService::RewardTaken(const AchievementData& record) {
    engine::log::Info("The achievement \"" + record.EventId() + "\" is reached; achievements grant no reward yet");
}

}  // namespace game
