#pragma once

#include "foundation/geometry/Int2.h"

namespace game {

// A pair of whole numbers: a cell's coordinates on a room's grid, or a size
// in cells. The tables and the saved blessed cells call it by this name; it is
// the field's own grid coordinate.
using Vector2Int = Int2;

}  // namespace game
