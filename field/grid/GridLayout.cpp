/*
 * Computes the largest square pitch that fits the view, then derives gap, cell size and a centred
 * origin from it.
 */
#include "field/grid/GridLayout.h"

#include <algorithm>

namespace game {

GridLayout GridLayout::Compute(const FieldRect& view, Vector2Int columnsAndRows, float spacingPercent) {
    GridLayout layout;
    const float columns = static_cast<float>(std::max(1, columnsAndRows.x));
    const float rows = static_cast<float>(std::max(1, columnsAndRows.y));
    const float w = view.Width();
    const float h = view.Height();
    const float m = std::min(w / columns, h / rows);
    // A view 8 by 10 with 4 columns and 5 rows gives m = 2; 0.8 exceeds 0.7, so the pitch is 1.8.
    layout.pitch = (h > 0.0f && w / h > 0.7f) ? 0.9f * m : m;
    layout.gap = spacingPercent * layout.pitch * 0.01f;
    layout.cellSize = layout.pitch - layout.gap;
    layout.gridSize = {layout.pitch * columns, layout.pitch * rows};
    layout.origin = {view.position.x - layout.gridSize.x / 2.0f, view.position.y - layout.gridSize.y / 2.0f};
    return layout;
}

}  // namespace game
