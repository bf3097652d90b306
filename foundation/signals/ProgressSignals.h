#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/bignum/LargeNumber.h"
#include "foundation/signals/SignalSubjects.h"

// Signals about the player's dolls, boosters and experience. Row and booster
// pointers are valid while the signal is delivered.
namespace game {

// A doll of that unit id is to be sacrificed (the room listens; nothing raises it yet).
class UnitSacrificeSignal {
public:
    explicit UnitSacrificeSignal(std::string unitId) : UnitId(std::move(unitId)) {}

    std::string UnitId;
};

// A doll of a kind not yet recorded as opened appeared; Units holds the rows
// of its whole merge chain.
class UnitOpenedSignal {
public:
    UnitOpenedSignal(const UnitVo* openedUnit, std::vector<const UnitVo*> units)
        : openedUnit_(openedUnit), units_(std::move(units)) {}

    [[nodiscard]] const UnitVo* OpenedUnit() const { return openedUnit_; }
    [[nodiscard]] const std::vector<const UnitVo*>& Units() const { return units_; }

private:
    const UnitVo* openedUnit_;
    std::vector<const UnitVo*> units_;
};

// A booster was added, removed or restored.
class BoostChangedSignal {
public:
    BoostChangedSignal(const ::game::Booster* booster, bool isBoosted) : booster_(booster), isBoosted_(isBoosted) {}

    [[nodiscard]] const ::game::Booster* Booster() const { return booster_; }
    [[nodiscard]] bool IsBoosted() const { return isBoosted_; }

private:
    const ::game::Booster* booster_;
    bool isBoosted_;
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
