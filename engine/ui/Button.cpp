/*
 * Shrinks the image while it is held, restores it on release or when switched off, and raises the
 * click event only while input is allowed.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable && pressed_) {
        pressed_ = false;
        SetLocalScale(scaleBeforePress_);
    }
}

bool Button::IsInteractable() const { return interactable_ && IsInteractableInHierarchy(*this); }

void Button::Click() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
    // A second press while held would save the shrunken scale, say 0.95 instead of 1, and release
    // would then restore that.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    scaleBeforePress_ = LocalScale();
    SetLocalScale(scaleBeforePress_ * pressedScale_);
}

void Button::OnPointerUp(const PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    SetLocalScale(scaleBeforePress_);
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Draw(DrawContext& context) {
    SetTint(!IsInteractable() ? colors_.disabled : (pressed_ ? colors_.pressed : colors_.normal));
    Image::Draw(context);
}

}  // namespace engine::ui
