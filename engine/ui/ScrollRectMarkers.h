#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

// A named place in a scroll view's content, with the colours it is shown in.
struct ScrollRectMarker {
    Vec2 offset;
    Color outlineColor{1, 1, 1, 1};
    Color solidColor{};
    bool operator==(const ScrollRectMarker&) const = default;
};

// Places a scroll view can be sent to by index (the pages of an album).
class ScrollRectMarkers : public Object {
public:
    explicit ScrollRectMarkers(Handle<ScrollView> scrollRect = {});

    // The scroll view's viewport (the scroll view itself), or null.
    ScrollView* ViewportRect() const { return scrollRect_.Get(); }
    const std::vector<ScrollRectMarker>& GetMarkers() const { return markers_; }
    // Appends a marker; transparent black colours become opaque white
    // (outline) and transparent white (fill). Answers its index.
    int AddMarker(Vec2 offset, Color outlineColor = {0, 0, 0, 0}, Color solidColor = {0, 0, 0, 0});
    void RemoveMarker(int index);
    void ClearMarkers() { markers_.clear(); }
    int GetIndexOfMarker(const ScrollRectMarker& marker) const;
    // Moves the content so that its pivot sits at the viewport's pivot
    // moved by the marker's offset (canvas y grows downwards, so a negative
    // y brings content from further down into view); an index past the
    // list does nothing.
    void ScrollToMarker(int index);
    // The screen rectangle of a viewport's size at the content's position.
    static render::RectF GetScreenSpaceMarkerRect(const RectTransform& viewport, const RectTransform& content);
    // Takes the scroll view to work on.
    void ResetDependencies(Handle<ScrollView> scrollRect) { scrollRect_ = std::move(scrollRect); }

private:
    Handle<ScrollView> scrollRect_;
    std::vector<ScrollRectMarker> markers_;
};

// Shows the target element at the top of the scroll view: lays the canvases
// out first, then sets the content's anchored position to (0, c - t), c and
// t being the y of the content's and the target's pivots in the scroll
// view's own pixels.
void ScrollTo(ScrollView& scrollView, const RectTransform& target);

}  // namespace engine::ui
