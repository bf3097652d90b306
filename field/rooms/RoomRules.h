#pragma once

#include <optional>

#include "field/units/EBoxType.h"

namespace engine {
class IRandom;
}

namespace game {

class CellController;
class GridController;
class RoomModel;
class UnitController;

// The choices a room makes by its rules, without changing anything: which
// dolls count in a full room, which doll is the lowest, which cell a spawn
// takes, and where the doll of a removed cell goes.
namespace RoomRules {

// A closed offer box does not count among the room's dolls unless asked for.
bool IsCounted(const UnitController& unit, bool includeOfferBoxes);
// A doll the room may replace: open, neither held by a finger nor in flight.
bool IsReplaceable(const UnitController& unit);
// Two counted dolls have the same level.
bool HasEqualPair(const RoomModel& model);
// The counted doll of the lowest level, at least minLevel when given, or null.
UnitController* FindLowest(const RoomModel& model, std::optional<int> minLevel, bool includeOfferBoxes);
// The lowest counted doll that may be replaced, or null.
UnitController* FindLowestReplaceable(const RoomModel& model);
// A random free cell for a spawn of the kind: for offer boxes one without a
// god's influence. Null when there is none.
CellController* ChooseSpawnCell(const RoomModel& model, EBoxType kind, engine::IRandom& random);
// The nearest free cell, other than the grid's last one, for the doll that
// sits in that last cell; null when there is none.
CellController* FindCellForEvicted(const RoomModel& model, const GridController& grid, const UnitController& unit,
                                   const CellController& last);

}  // namespace RoomRules

}  // namespace game
