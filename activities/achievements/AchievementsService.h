#pragma once

#include "activities/achievements/AchievementData.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"

#include <vector>

namespace game {

class AchievementsDatabase;
class AchievementsWindow;
class GameEventService;
class SaveDataService;

// Fills the achievements window from the "Achievements" table and the game
// events that count each kind. Once the save is loaded it makes sure every
// kind's current tier has its counter (a game event named by the tier's
// EventId, kept when it reaches its target); opening the window rebuilds
// its rows from those counters. Taking a reward grants nothing: the game
// has no rule for what an achievement pays yet, and the window is reached
// only from the console.
class AchievementsService : public engine::Object {
public:
    AchievementsService();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameEventService* gameEvents, const AchievementsDatabase* table, AchievementsWindow* window,
                   SaveDataService* saveDataService);

    // Makes the counters of the current tiers that are missing.
    void EnsureCounters();
    // The rows as the window would show them now.
    std::vector<AchievementData> Rows() const;
    // Rebuilds the window's rows and shows it; false without a window.
    bool Open();

protected:
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    void RewardTaken(const AchievementData& record);

    GameEventService* events_ = nullptr;
    const AchievementsDatabase* table_ = nullptr;
    AchievementsWindow* window_ = nullptr;
    engine::ConnectionGroup connections_;
};

}  // namespace game
