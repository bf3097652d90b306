#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

enum class MovementType {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // it may be pulled past its edges and springs back
    Clamped        // it stops at its edges
};

// A viewport that clips its content and scrolls it by dragging, with
// inertia. The content is a child element whose anchored position the
// view moves; it is usually anchored at the viewport's top-left corner.
// Normalized positions follow the usual reading: horizontal 0 shows the
// content's left edge, vertical 1 shows its top edge and 0 its bottom.
class ScrollView : public Image, public IPointerHandler {
public:
    explicit ScrollView(std::string name = "ScrollView");

    void SetContent(Handle<RectTransform> content) { content_ = std::move(content); }
    RectTransform* Content() const { return content_.Get(); }
    void SetHorizontal(bool on) { horizontal_ = on; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetMovementType(MovementType type) { movement_ = type; }
    void SetInertia(bool on) { inertia_ = on; }
    // The fraction of speed kept after one second of coasting.
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Shows the top (vertical position 1) or the bottom (0) of the content.
    void ScrollToTop();
    void ScrollToBottom();

    // Raised whenever the content moved, with the normalized position.
    Event<Vec2>& OnValueChanged() { return onValueChanged_; }

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update(const FrameTime& time) override;

private:
    // The content's rectangle now, in the viewport's unscaled pixels from
    // its top-left corner (the last layout moved by any change since).
    render::RectF ContentInView() const;
    // How far the content lies outside its allowed range (zero inside).
    Vec2 Overshoot(const render::RectF& content) const;
    void Move(Vec2 delta);

    Handle<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float elasticity_ = 0.1f;
    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 dragVelocity_{};
    Event<Vec2> onValueChanged_;
};

}  // namespace engine::ui
