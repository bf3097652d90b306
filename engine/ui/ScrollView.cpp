/*
 * Scrolls a content element inside a clipping viewport, by dragging, coasting or normalized
 * positions. These paths meet in Move, which drops switched-off axes, clamps if asked to and
 * raises the change event. ContentInView and Overshoot give the current position and how far it is
 * out of range, without waiting for a new layout. A drag holds Update off and gathers a velocity;
 * once it ends, Update coasts with that velocity or springs the content back.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

ScrollView::ScrollView(std::string name) : Image(std::move(name)) {
    SetClipsChildren(true);
    SetColor({1, 1, 1, 0});
}

render::RectF ScrollView::ContentInView() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) return {};
    const render::RectF view = Rect();
    const Vec2 scale = WorldScale();
    const render::RectF c = content->Rect();
    // The rectangles are in canvas pixels and need dividing by the scale; anchored positions of a
    // child are already in the view's own pixels, so the movement is added unscaled.
    const Vec2 moved = content->GetAnchoredPosition() - content->LaidOutAnchoredPosition();
    const float sx = scale.x != 0 ? scale.x : 1.0f;
    const float sy = scale.y != 0 ? scale.y : 1.0f;
    return {(c.x - view.x) / sx + moved.x, (c.y - view.y) / sy + moved.y, content->RectSize().x,
            content->RectSize().y};
}

Vec2 ScrollView::Overshoot(const render::RectF& content) const {
    const Vec2 view = RectSize();
    auto axis = [](float pos, float size, float viewSize) {
        // pos may lie between viewSize - size and 0 (content bigger than
        // view); a smaller content keeps its start at 0.
        const float min = std::min(0.0f, viewSize - size);
        if (pos > 0.0f) return pos;
        if (pos < min) return pos - min;
        return 0.0f;
    };
    return {axis(content.x, content.w, view.x), axis(content.y, content.h, view.y)};
}

void ScrollView::Move(Vec2 delta) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    // Applied before the clamp, because ContentInView picks up the new anchored position at once
    // and Overshoot then measures the real excess.
    content->SetAnchoredPosition(content->GetAnchoredPosition() + delta);
    if (movement_ == MovementType::Clamped) {
        const Vec2 over = Overshoot(ContentInView());
        content->SetAnchoredPosition(content->GetAnchoredPosition() - over);
    }
    // Raised after clamping so that listeners get the final position, even if the clamp has undone
    // the whole move.
    onValueChanged_.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

float ScrollView::HorizontalNormalizedPosition() const {
    const render::RectF c = ContentInView();
    const float range = c.w - RectSize().x;
    // A content that fits has no range to divide by, so it reads as 0 unless it is pushed to the
    // right. Otherwise a range of 200 with the content at -50 gives 0.25.
    if (range <= 0.0f) return c.x > 0 ? 1.0f : 0.0f;
    return std::clamp(-c.x / range, 0.0f, 1.0f);
}

float ScrollView::VerticalNormalizedPosition() const {
    const render::RectF c = ContentInView();
    const float range = c.h - RectSize().y;
    if (range <= 0.0f) return c.y > 0 ? 0.0f : 1.0f;
    // The axis is flipped against the horizontal one: a range of 200 with the content at -50 gives
    // 0.75, and 1 at the top.
    return std::clamp(1.0f + c.y / range, 0.0f, 1.0f);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    const render::RectF c = ContentInView();
    const float range = std::max(0.0f, c.w - RectSize().x);
    const float target = -std::clamp(value, 0.0f, 1.0f) * range;
    // Move discards an axis that is switched off, so it is switched on for this call; a view the
    // user cannot drag sideways can still be positioned by code.
    const bool was = horizontal_;
    horizontal_ = true;
    Move({target - c.x, 0});
    horizontal_ = was;
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    const render::RectF c = ContentInView();
    const float range = std::max(0.0f, c.h - RectSize().y);
    // The inverse of the getter: 0.75 over a range of 200 gives -50. Move takes a difference,
    // hence the subtraction of the current position below.
    const float target = -(1.0f - std::clamp(value, 0.0f, 1.0f)) * range;
    const bool was = vertical_;
    vertical_ = true;
    Move({0, target - c.y});
    vertical_ = was;
}

void ScrollView::ScrollToTop() { SetVerticalNormalizedPosition(1.0f); }
void ScrollView::ScrollToBottom() { SetVerticalNormalizedPosition(0.0f); }

// A press catches a coasting content, even if no drag follows.
void ScrollView::OnPointerDown(const PointerEvent&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
    dragVelocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 scale = WorldScale();
    Vec2 delta{scale.x != 0 ? event.delta.x / scale.x : 0, scale.y != 0 ? event.delta.y / scale.y : 0};
    if (movement_ == MovementType::Elastic) {
        // Pulling past an edge moves the content less the further it is out.
        const Vec2 over = Overshoot(ContentInView());
        const Vec2 view = RectSize();
        // The further out, the weaker the pull: 50 pixels out of a 100 pixel view scales the
        // movement by 1 / (1 + 1.5) = 0.4.
        if (over.x != 0 && view.x > 0) delta.x *= 1.0f / (1.0f + std::abs(over.x) / view.x * 3.0f);
        if (over.y != 0 && view.y > 0) delta.y *= 1.0f / (1.0f + std::abs(over.y) / view.y * 3.0f);
    }
    Move(delta);
    // Each event counts as a sixtieth of a second and is blended half and half with the earlier
    // ones, which smooths jitter: steady steps of 10 pixels give 300, 450, 525, nearing 600 pixels
    // per second.
    dragVelocity_ = Vec2::Lerp(dragVelocity_, delta * 60.0f, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    velocity_ = inertia_ ? dragVelocity_ : Vec2{};
}

void ScrollView::Update(const FrameTime& time) {
    if (dragging_ || !content_.Alive()) return;
    // Unscaled time keeps the scrolling independent of the game's time scale.
    const float dt = static_cast<float>(time.unscaledDeltaTime);
    if (dt <= 0.0f) return;
    const Vec2 over = Overshoot(ContentInView());
    Vec2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
        float& v = axis == 0 ? velocity_.x : velocity_.y;
        const float o = axis == 0 ? over.x : over.y;
        float& d = axis == 0 ? delta.x : delta.y;
        if (movement_ == MovementType::Elastic && o != 0.0f) {
            // Spring back to the edge within about the elasticity time.
            const float back = -o * std::min(1.0f, dt / std::max(elasticity_, 1e-3f));
            d = back;
            v = 0.0f;
        } else if (inertia_) {
            d = v * dt;
            // The power makes the slowing independent of the frame rate: at the default rate 1000
            // pixels per second become 135 after one second, however many frames that took. Below
            // 1 the content stops.
            v *= std::pow(deceleration_, dt);
            if (std::abs(v) < 1.0f) v = 0.0f;
        } else {
            v = 0.0f;
        }
        // Taking a share of the rest each frame would only creep towards the edge, so a tiny last
        // step covers all that remains.
        if (std::abs(d) < 0.01f && o != 0.0f && movement_ == MovementType::Elastic) d = -o;
    }
    if (delta.x != 0 || delta.y != 0) Move(delta);
}

}  // namespace engine::ui
