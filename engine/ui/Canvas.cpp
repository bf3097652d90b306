#include "engine/ui/Canvas.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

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
    // A fade that is not a number keeps the last one (a NaN would survive
    // the clamp and reach every colour under the group).
    if (std::isnan(alpha)) {
        log::Error("Canvas group \"" + Name() + "\" given an alpha that is not a number: " + std::to_string(alpha));
        return;
    }
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    alpha_ = clamped;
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
