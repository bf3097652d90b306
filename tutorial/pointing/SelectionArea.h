#pragma once

#include "engine/core/Vec2.h"

#include <vector>

namespace game {

// The highlight over one or two grid cells: a mask per cell, at the cell's
// world position and scaled to the cell size times the mask factor (two
// cells: the factor applies twice, as the masks have always been drawn).
class SelectionArea {
public:
    struct Mask {
        bool shown = false;
        engine::Vec2 position{};
        engine::Vec3 scale{1, 1, 1};
    };

    explicit SelectionArea(int maskCount = 2, float maskScaleFactor = 1.05f)
        : masks_(static_cast<std::size_t>(maskCount < 1 ? 1 : maskCount)), factor_(maskScaleFactor) {}

    void SelectCell(engine::Vec2 position, engine::Vec3 cellSize, int maskIndex);
    void SelectTwoCells(engine::Vec2 first, engine::Vec2 second, engine::Vec3 cellSize);
    void Hide();
    engine::Vec3 GetMaskScale(engine::Vec3 cellSize) const {
        return {cellSize.x * factor_, cellSize.y * factor_, cellSize.z * factor_};
    }

    bool Shown() const { return shown_; }
    const std::vector<Mask>& Masks() const { return masks_; }

private:
    std::vector<Mask> masks_;
    float factor_;
    bool shown_ = false;
};

}  // namespace game
