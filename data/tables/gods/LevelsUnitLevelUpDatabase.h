#pragma once

#include <utility>
#include <vector>

namespace game {

// The god levels at which a god grants the player one rise of the minimum
// doll level, ascending.
class LevelsUnitLevelUpDatabase {
public:
    LevelsUnitLevelUpDatabase() = default;
    explicit LevelsUnitLevelUpDatabase(std::vector<int> levels) : levelsUnitLeveUp_(std::move(levels)) {}

    const std::vector<int>& LevelsUnitLeveUp() const { return levelsUnitLeveUp_; }

private:
    std::vector<int> levelsUnitLeveUp_ = {5, 20, 40, 60, 80};
};

}  // namespace game
