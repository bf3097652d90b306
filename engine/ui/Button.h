#pragma once

#include "engine/signal/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// The colours a button multiplies into its image in each state.
struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.82f, 0.82f, 0.82f, 1};
    Color disabled{0.7f, 0.7f, 0.7f, 0.6f};
};

// An image that is clicked. A button that is not interactable (or sits
// under a canvas group that switched input off) takes presses, so they do
// not fall through to what lies behind, but raises nothing.
class Button : public Image, public IPointerHandler {
public:
    explicit Button(std::string name = "Button") : Image(std::move(name)) {}

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // True when interactable and no canvas group above switched input off.
    bool IsInteractable() const;
    void SetColors(const ButtonColors& colors) { colors_ = colors; }
    // How much a held button shrinks (1: not at all).
    void SetPressedScale(float scale) { pressedScale_ = scale; }
    bool IsPressed() const { return pressed_; }

    // Raised on every click of an interactable button.
    Event<>& OnClick() { return onClick_; }
    // Clicks the button as a player would (nothing when not interactable).
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Draw(DrawContext& context) override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    float pressedScale_ = 0.95f;
    Vec2 scaleBeforePress_{1, 1};
    ButtonColors colors_;
    Event<> onClick_;
};

}  // namespace engine::ui
