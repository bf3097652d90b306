/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Pointer
 * events become a fraction of the slider's rectangle, then a value that SetValue snaps, stores and
 * announces. Changes that affect the picture call NotePlacementChange, and OnLayout turns the
 * value back into a fraction and places both elements.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Needed even if the value stays: 5 in 0..10 sits at 0.5, in 0..20 at 0.25, and SetValue
    // returns early when the value is unchanged.
    NotePlacementChange();
    SetValue(value_, false);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_, false);
}

float Slider::Snap(float value) const {
    // NaN would pass through the clamp and, being unequal to itself, count as a change on each
    // call.
    if (!std::isfinite(value)) value = min_;
    value = std::clamp(value, min_, max_);
    if (wholeNumbers_) value = std::round(value);
    return value;
}

void Slider::SetValue(float value, bool notify) {
    const float snapped = Snap(value);
    // Compared after snapping, so a drag from 2.1 to 2.4 on a whole-number slider raises no event.
    if (snapped == value_) return;
    value_ = snapped;
    NotePlacementChange();
    if (notify) onValueChanged_.Invoke(value_);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float fraction, bool notify) { SetValue(min_ + fraction * (max_ - min_), notify); }

void Slider::OnLayout(const LayoutContext&) {
    const float n = NormalizedValue();
    const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    // Canvas y grows downwards: "bottom to top" starts at anchor y = 1.
    const bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::BottomToTop;
    if (RectTransform* fill = fill_.Get()) {
        if (horizontal) {
            // At n = 0.25 a right-to-left fill spans 0.75 to 1, a left-to-right one 0 to 0.25.
            fill->SetAnchors(reversed ? Vec2{1 - n, 0} : Vec2{0, 0}, reversed ? Vec2{1, 1} : Vec2{n, 1});
        } else {
            fill->SetAnchors(reversed ? Vec2{0, 1 - n} : Vec2{0, 0}, reversed ? Vec2{1, 1} : Vec2{1, n});
        }
    }
    if (RectTransform* handle = handle_.Get()) {
        const float at = reversed ? 1 - n : n;
        if (horizontal) {
            // Equal anchors along the slide direction pin the handle to one point; across it the
            // anchors span the whole slider.
            handle->SetAnchors({at, 0}, {at, 1});
        } else {
            handle->SetAnchors({0, at}, {1, at});
        }
    }
}

void Slider::SetFromPoint(Vec2 point) {
    // Only pointer input is held back here; SetValue called from code still works on a disabled
    // slider.
    if (!interactable_ || !IsInteractableInHierarchy(*this)) return;
    const render::RectF r = Rect();
    float f = 0.0f;
    switch (direction_) {
        case SliderDirection::LeftToRight: f = r.w > 0 ? (point.x - r.x) / r.w : 0; break;
        // Measured from the end where the value starts: a slider from 100 to 300 pressed at 250
        // gives 50 / 200 = 0.25. A slider with no extent gives 0, the minimum.
        case SliderDirection::RightToLeft: f = r.w > 0 ? (r.Right() - point.x) / r.w : 0; break;
        case SliderDirection::TopToBottom: f = r.h > 0 ? (point.y - r.y) / r.h : 0; break;
        case SliderDirection::BottomToTop: f = r.h > 0 ? (r.Bottom() - point.y) / r.h : 0; break;
    }
    // A drag may leave the rectangle, so the fraction is held at the ends.
    SetNormalizedValue(std::clamp(f, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPoint(event.position); }
void Slider::OnBeginDrag(const PointerEvent& event) { SetFromPoint(event.position); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPoint(event.position); }

}  // namespace engine::ui
