#pragma once

#include <string>
#include <utility>

#include "engine/bignum/LargeNumber.h"

// Signals about the player's progress: a sacrifice order, experience, the
// level-up bonus and manual tap income.
namespace game {

// A doll of that unit id is to be sacrificed (the room listens; nothing raises it yet).
class UnitSacrificeSignal {
public:
    explicit UnitSacrificeSignal(std::string unitId) : UnitId(std::move(unitId)) {}

    std::string UnitId;
};

// The player gained experience.
class PlayerExpGainedSignal {
public:
    PlayerExpGainedSignal(engine::LargeNumber experience, bool isDoubleExpSkill)
        : Experience(experience), IsDoubleExpSkill(isDoubleExpSkill) {}

    engine::LargeNumber Experience;
    bool IsDoubleExpSkill;
};

// The level-up bonus was taken.
class LevelBonusAcceptedSignal {};

// Manual taps earned gold: false at the first tap of a burst, true when the
// short delay after the burst ran out.
class SwipeIncomeChangedSingnal {
public:
    explicit SwipeIncomeChangedSingnal(bool isSaveTimer) : isSaveTimer_(isSaveTimer) {}
    [[nodiscard]] bool IsSaveTimer() const { return isSaveTimer_; }

private:
    bool isSaveTimer_;
};

}  // namespace game
