#pragma once

#include <utility>
#include <vector>

namespace game {

struct UnitVo;

// A doll of a kind not yet recorded as opened appeared; Units holds the rows
// of its whole merge chain. Row pointers point into the game's tables.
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

}  // namespace game
