#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {

Canvas::Canvas(std::string name) : RectTransform(std::move(name)) {
    SetKind(Kind::Canvas);
    Stretch();
}

CanvasGroup::CanvasGroup(std::string name) : RectTransform(std::move(name)) {
    SetKind(Kind::CanvasGroup);
    Stretch();
}

void CanvasGroup::SetAlpha(float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    if (clamped == alpha_) return;
    alpha_ = clamped;
    NoteUiChange();
}

bool IsInteractableInHierarchy(const Object& element) {
    for (const Object* o = &element; o != nullptr; o = o->Parent()) {
        if (const auto* group = AsCanvasGroup(o); group != nullptr && !group->Interactable()) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::ui
