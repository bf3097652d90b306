#pragma once

#include "data/tables/core/Vector2Int.h"
#include "engine/core/Vec2.h"
#include "field/core/FieldRect.h"

namespace game {

// Where a grid of square cells goes inside a view rectangle: the pitch fits
// the columns and rows into the rectangle (shrunk by a tenth in a wide
// rectangle), each cell keeps a gap of `spacing` percent of the pitch, and
// the whole grid is centred on the rectangle's position.
struct GridLayout {
    // Distance between cell centres.
    float pitch = 0.0f;
    float gap = 0.0f;
    // Side of one cell: the pitch minus the gap.
    float cellSize = 0.0f;
    // (columns, rows) times the pitch.
    engine::Vec2 gridSize{};
    // The bottom-left corner of the grid in world units.
    engine::Vec2 origin{};

    static GridLayout Compute(const FieldRect& view, Vector2Int columnsAndRows, float spacingPercent);

    // The centre of a cell relative to the origin.
    engine::Vec2 CellCentre(Vector2Int coordinate) const {
        return {(static_cast<float>(coordinate.x) + 0.5f) * pitch, (static_cast<float>(coordinate.y) + 0.5f) * pitch};
    }
};

}  // namespace game
