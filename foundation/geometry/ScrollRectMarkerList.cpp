/*
 * Keeps scroll markers in a plain list where a marker's index is its identity, and turns a
 * marker's offset into a content position without moving anything itself.
 */
#include "foundation/geometry/ScrollRectMarkerList.h"

#include <algorithm>

namespace game {

int ScrollRectMarkerList::AddMarker(engine::Vec2 offset, engine::Color outlineColor, engine::Color solidColor) {
    // Transparent black stands for "not given", so a caller cannot ask for it as a real colour
    // here.
    if (outlineColor == kTransparentBlack) outlineColor = {1.0f, 1.0f, 1.0f, 1.0f};
    if (solidColor == kTransparentBlack) solidColor = {1.0f, 1.0f, 1.0f, 0.0f};
    markersList_.push_back({offset, outlineColor, solidColor});
    return static_cast<int>(markersList_.size()) - 1;
}

void ScrollRectMarkerList::RemoveMarker(int index) {
    if (index < 0 || index >= static_cast<int>(markersList_.size())) return;
    // Later markers move down by one, so indexes kept from AddMarker may no longer fit.
    markersList_.erase(markersList_.begin() + index);
}

int ScrollRectMarkerList::GetIndexOfMarker(const ScrollRectMarker& marker) const {
    const auto found = std::find(markersList_.begin(), markersList_.end(), marker);
    return found == markersList_.end() ? -1 : static_cast<int>(found - markersList_.begin());
}

std::optional<engine::Vec2> ScrollRectMarkerList::ContentPositionForMarker(int index,
                                                                           engine::Vec2 viewportPosition) const {
    if (index < 0 || index >= static_cast<int>(markersList_.size())) return std::nullopt;
    const engine::Vec2 offset = markersList_[static_cast<std::size_t>(index)].offset;
    // Only y is subtracted: viewport (10, 100) with offset (5, 30) gives (15, 70).
    return engine::Vec2{viewportPosition.x + offset.x, viewportPosition.y - offset.y};
}

}  // namespace game
