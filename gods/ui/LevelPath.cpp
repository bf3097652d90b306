/*
 * Turns control points into a smooth curve, kept as a dense polyline, and finds places on it by
 * their share of its length. The constructor fills points_ and, index for index, lengths_ with the
 * distance run up to each point; PointAt searches those distances, and PolylineTo ends on
 * PointAt's result.
 */
#include "gods/ui/LevelPath.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Gives p1 at t = 0 and p2 at t = 1, so the curve passes through the control points; p0 and p3
// only bend it.
engine::Vec2 CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (-a + 3.0f * b - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

LevelPath::LevelPath(std::vector<engine::Vec2> controlPoints, int samplesPerSpan) {
    if (controlPoints.empty()) return;
    samplesPerSpan = std::max(1, samplesPerSpan);
    const std::size_t count = controlPoints.size();
    points_.push_back(controlPoints.front());
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const engine::Vec2 p0 = controlPoints[i == 0 ? 0 : i - 1];
        const engine::Vec2 p1 = controlPoints[i];
        const engine::Vec2 p2 = controlPoints[i + 1];
        const engine::Vec2 p3 = controlPoints[std::min(i + 2, count - 1)];
        // Starts at 1 because s = 0 would repeat the previous span's end: 3 control points with 4
        // samples give 1 + 2 * 4 = 9 points.
        for (int s = 1; s <= samplesPerSpan; ++s) {
            points_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(samplesPerSpan)));
        }
    }
    lengths_.reserve(points_.size());
    float total = 0.0f;
    lengths_.push_back(0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        total += Distance(points_[i - 1], points_[i]);
        lengths_.push_back(total);
    }
}

engine::Vec2 LevelPath::PointAt(float t) const {
    if (points_.empty()) return {};
    // Written as a negation so that NaN also ends at the first point.
    if (!(t > 0.0f)) return points_.front();
    if (t >= 1.0f || Length() <= 0.0f) return t >= 1.0f ? points_.back() : points_.front();
    const float target = t * Length();
    const auto upper = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // At least 1, so that i - 1 exists. With lengths 0, 10, 30 and t = 0.5 the target is 15, i is
    // 2 and f is 5 / 20 = 0.25.
    const std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, upper - lengths_.begin()));
    const float span = lengths_[i] - lengths_[i - 1];
    const float f = span > 0.0f ? (target - lengths_[i - 1]) / span : 0.0f;
    return {points_[i - 1].x + (points_[i].x - points_[i - 1].x) * f,
            points_[i - 1].y + (points_[i].y - points_[i - 1].y) * f};
}

std::vector<engine::Vec2> LevelPath::PolylineTo(float t) const {
    std::vector<engine::Vec2> out;
    if (points_.empty() || !(t > 0.0f)) return out;
    const float target = std::min(t, 1.0f) * Length();
    // The strict comparison leaves a point lying exactly at the target to PointAt, so it is not
    // added twice.
    for (std::size_t i = 0; i < points_.size() && lengths_[i] < target; ++i) out.push_back(points_[i]);
    out.push_back(PointAt(t));
    return out;
}

}  // namespace game
