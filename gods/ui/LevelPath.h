#pragma once

#include "engine/core/Vec2.h"

#include <vector>

namespace game {

// A god's level path in the card book: a Catmull-Rom spline through the
// card's control points, kept as a polyline, with points looked up by the
// fraction of its length (0 the start, 1 the end).
class LevelPath {
public:
    LevelPath() = default;
    // Samples each span between two control points this many times.
    explicit LevelPath(std::vector<engine::Vec2> controlPoints, int samplesPerSpan = 12);

    // The point at a fraction of the length, clamped to [0, 1].
    engine::Vec2 PointAt(float t) const;
    // The polyline up to a fraction of the length (the filled part).
    std::vector<engine::Vec2> PolylineTo(float t) const;
    const std::vector<engine::Vec2>& Polyline() const { return points_; }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    std::vector<engine::Vec2> points_;
    std::vector<float> lengths_;
};

}  // namespace game
