#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle and a
// handle, and set by pressing or dragging along the slider.
class Slider : public RectTransform, public IPointerHandler {
public:
    explicit Slider(std::string name = "Slider") : RectTransform(std::move(name)) {}

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    // Sets the value (clamped, rounded for whole numbers); raises
    // OnValueChanged when it changed and notify is true.
    void SetValue(float value, bool notify = true);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction, bool notify = true);
    void SetDirection(SliderDirection direction) { direction_ = direction; NotePlacementChange(); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The rectangle stretched from the start to the value, and the handle
    // placed at the value; the slider sets their anchors.
    void SetFillRect(Handle<RectTransform> fill) { fill_ = std::move(fill); NotePlacementChange(); }
    void SetHandleRect(Handle<RectTransform> handle) { handle_ = std::move(handle); NotePlacementChange(); }

    Event<float>& OnValueChanged() { return onValueChanged_; }

    bool IsRaycastTarget() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnLayout(const LayoutContext& context) override;

private:
    float Snap(float value) const;
    void SetFromPoint(Vec2 point);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    Event<float> onValueChanged_;
};

}  // namespace engine::ui
