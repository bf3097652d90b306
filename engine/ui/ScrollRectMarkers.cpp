/*
 * Scrolls a view's content to a stored marker or to a target element by writing the content's
 * anchored position directly. Places are compared in canvas pixels through PivotNow, and the
 * difference is divided by a scale to return to the units of anchored positions. These moves
 * bypass ScrollView::Move, so they neither clamp the content nor raise OnValueChanged.
 */
#include "engine/ui/ScrollRectMarkers.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasSystem.h"

namespace engine::ui {
namespace {

// The scale an element's anchored position is measured in: its parent's.
Vec2 ParentScale(const RectTransform& element) {
    // World scale divided by own scale leaves the parent's: 3 / 1.5 = 2. An own scale of zero
    // cannot be divided out, so that axis counts as 1.
    const Vec2 own = element.LocalScale();
    const Vec2 world = element.WorldScale();
    return {own.x != 0 ? world.x / own.x : 1.0f, own.y != 0 ? world.y / own.y : 1.0f};
}

// The pivot of an element in canvas pixels, as the last layout put it and
// moved by any change of its anchored position since.
Vec2 PivotNow(const RectTransform& element) {
    const render::RectF r = element.Rect();
    const Vec2 scale = ParentScale(element);
    // Rect() stays as the last layout left it, so without this difference a second move before the
    // next layout would start from a stale place.
    const Vec2 moved = element.GetAnchoredPosition() - element.LaidOutAnchoredPosition();
    return {r.x + r.w * element.Pivot().x + moved.x * scale.x, r.y + r.h * element.Pivot().y + moved.y * scale.y};
}

}  // namespace

ScrollRectMarkers::ScrollRectMarkers(Handle<ScrollView> scrollRect)
    : Object("ScrollRectMarkers"), scrollRect_(std::move(scrollRect)) {}

int ScrollRectMarkers::AddMarker(Vec2 offset, Color outlineColor, Color solidColor) {
    // Transparent black is also the default argument, so it means "not given" and is never stored
    // as a marker's colour.
    const Color transparentBlack{0, 0, 0, 0};
    if (outlineColor == transparentBlack) outlineColor = {1, 1, 1, 1};
    if (solidColor == transparentBlack) solidColor = {1, 1, 1, 0};
    markers_.push_back({offset, outlineColor, solidColor});
    return static_cast<int>(markers_.size()) - 1;
}

void ScrollRectMarkers::RemoveMarker(int index) {
    // Markers behind the removed one move down by one, so indices kept for them no longer match.
    if (index >= 0 && static_cast<std::size_t>(index) < markers_.size()) markers_.erase(markers_.begin() + index);
}

int ScrollRectMarkers::GetIndexOfMarker(const ScrollRectMarker& marker) const {
    // The first of equal markers wins. Colours must match the stored ones, after AddMarker's
    // replacement of transparent black.
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        if (markers_[i] == marker) return static_cast<int>(i);
    }
    return -1;
}

void ScrollRectMarkers::ScrollToMarker(int index) {
    ScrollView* view = scrollRect_.Get();
    if (view == nullptr || index < 0 || static_cast<std::size_t>(index) >= markers_.size()) return;
    RectTransform* content = view->Content();
    if (content == nullptr) return;
    const Vec2 offset = markers_[static_cast<std::size_t>(index)].offset;
    const Vec2 target = PivotNow(*view) + Vec2{offset.x, offset.y};
    const Vec2 delta = target - PivotNow(*content);
    // The pivots are in canvas pixels, the anchored position in the parent's: with a delta of -250
    // and a parent scale of 2 the content moves by -125.
    const Vec2 scale = ParentScale(*content);
    content->SetAnchoredPosition(content->GetAnchoredPosition() +
                                 Vec2{scale.x != 0 ? delta.x / scale.x : 0, scale.y != 0 ? delta.y / scale.y : 0});
}

render::RectF ScrollRectMarkers::GetScreenSpaceMarkerRect(const RectTransform& viewport, const RectTransform& content) {
    const Vec2 at = PivotNow(content);
    const Vec2 scale = viewport.WorldScale();
    return {at.x, at.y, viewport.RectSize().x * scale.x, viewport.RectSize().y * scale.y};
}

void ScrollTo(ScrollView& scrollView, const RectTransform& target) {
    if (Scene* scene = scrollView.GetScene()) {
        // PivotNow adds only an element's own movement, not its parent's. A content moved since
        // the last layout would shift c but not t, so both need fresh rectangles.
        if (auto* canvases = scene->GetEngine().GetSystem<CanvasSystem>()) canvases->Refresh();
    }
    RectTransform* content = scrollView.Content();
    if (content == nullptr) return;
    const float scale = scrollView.WorldScale().y != 0 ? scrollView.WorldScale().y : 1.0f;
    const float c = (PivotNow(*content).y - scrollView.Rect().y) / scale;
    const float t = (PivotNow(target).y - scrollView.Rect().y) / scale;
    // With c = 0 and t = 200 the content goes to y = -200, which lifts the target by its distance
    // below the content's pivot. The horizontal position is reset to 0.
    content->SetAnchoredPosition({0, c - t});
}

}  // namespace engine::ui
