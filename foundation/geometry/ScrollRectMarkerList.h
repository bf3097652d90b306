#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace game {

// A named scroll position of a scroll view, with the colours of its mark.
struct ScrollRectMarker {
    engine::Vec2 offset{};
    engine::Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color solidColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const ScrollRectMarker&) const = default;
};

// The markers of one scroll view and where each scrolls the content to; the
// scroll view component applies the positions.
class ScrollRectMarkerList {
public:
    static constexpr engine::Color kTransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};

    // Appends a marker and returns its index. A colour left transparent black
    // becomes opaque white for the outline and transparent white for the fill.
    int AddMarker(engine::Vec2 offset, engine::Color outlineColor = kTransparentBlack,
                  engine::Color solidColor = kTransparentBlack);
    // Removes the marker when the index names one.
    void RemoveMarker(int index);
    void ClearMarkers() { markersList_.clear(); }
    // The index of an equal marker, or -1.
    [[nodiscard]] int GetIndexOfMarker(const ScrollRectMarker& marker) const;
    [[nodiscard]] const std::vector<ScrollRectMarker>& GetMarkers() const { return markersList_; }

    // The content position that shows the marker: the viewport's position plus
    // (offset x, minus offset y); nothing when the index names no marker.
    [[nodiscard]] std::optional<engine::Vec2> ContentPositionForMarker(int index, engine::Vec2 viewportPosition) const;

private:
    std::vector<ScrollRectMarker> markersList_;
};

}  // namespace game
