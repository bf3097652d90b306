/*
 * Keeps which cells are highlighted, where and how large, as plain data for others to read.
 */
#include "tutorial/pointing/SelectionArea.h"

#include <algorithm>

namespace game {

void SelectionArea::SelectCell(engine::Vec2 position, engine::Vec3 cellSize, int maskIndex) {
    shown_ = true;
    const int last = static_cast<int>(masks_.size()) - 1;
    // The constructor makes at least one mask, so last is never negative. With a single mask, the
    // second of two cells overwrites the first.
    Mask& mask = masks_[static_cast<std::size_t>(std::clamp(maskIndex, 0, last))];
    mask.shown = true;
    mask.scale = GetMaskScale(cellSize);
    mask.position = position;
}

void SelectionArea::SelectTwoCells(engine::Vec2 first, engine::Vec2 second, engine::Vec3 cellSize) {
    const engine::Vec3 scaled = GetMaskScale(cellSize);
    SelectCell(first, scaled, 0);
    SelectCell(second, scaled, 1);
}

void SelectionArea::Hide() {
    for (Mask& mask : masks_) mask.shown = false;
    shown_ = false;
}

}  // namespace game
