#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {

Canvas::Canvas(std::string name) : RectTransform(std::move(name)) {
    SetKind(Kind::Canvas);
    Stretch();
}

CanvasGroup::CanvasGroup(std::string name) : RectTransform(std::move(name)) { Stretch(); }

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool IsInteractableInHierarchy(const Object& element) {
    for (const Object* o = &element; o != nullptr; o = o->Parent()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(o); group != nullptr && !group->Interactable()) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::ui
