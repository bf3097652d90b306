#pragma once

#include "data/tables/enums/EMetaSkillType.h"
#include "foundation/collections/HashMap.h"
#include "foundation/geometry/Int2.h"

#include <string>

namespace game {

// The skill levels one blessed cell carries.
using CellSkillLevels = HashMap<EMetaSkillType, int>;
// One god's blessed cells.
using CharacterCells = HashMap<Int2, CellSkillLevels>;
// The main save's section "gridCellsData": god id, then cell, then skill, then level.
using GridCellsData = HashMap<std::string, CharacterCells>;

}  // namespace game
