#pragma once

#include "activities/dailytasks/IDailyTasksWorld.h"
#include "engine/di/Container.h"

namespace game {

// The daily tasks' world in the game scene: the goods root's income, the
// root's world for the dolls, the god service for the god on the altar and
// the goods service for the rewards, each looked up in the scene's container
// when asked (so it may be made before them). A missing one gives a neutral
// answer: no income beyond 1 a second, level 0, no god, nothing paid (logged).
class DailyTasksWorldLink final : public IDailyTasksWorld {
public:
    explicit DailyTasksWorldLink(engine::di::Container& container) : container_(&container) {}

    engine::LargeNumber IncomeOverTime(int seconds) const override;
    int MaxUnitUnlockedLevel() const override;
    std::string UnitIdByLevel(int level) const override;
    std::string CurrentGodId() const override;
    void Grant(const engine::LargeNumber& gold, int crystals) override;

private:
    engine::di::Container* container_;
};

}  // namespace game
