#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

#include <functional>
#include <optional>
#include <string_view>

namespace game {

// Where the finger points on the screen, asked each frame: none while the
// target is not on screen (a window closed, a control hidden), so the
// finger hides rather than point at nothing.
using ScreenTarget = std::function<std::optional<engine::Vec2>()>;

// The centre (in canvas pixels) of the first shown control of that name under
// the object, searched depth first; none when there is none or it is not laid
// out yet. A name may be a path "Parent/Name": the control under a shown
// element named Parent.
std::optional<engine::Vec2> ControlCentre(const engine::Object& root, std::string_view name);

// The same under a handle-less object that may be gone: none for null.
inline std::optional<engine::Vec2> ControlCentre(const engine::Object* root, std::string_view name) {
    if (root == nullptr || !root->ActiveInHierarchy()) return std::nullopt;
    return ControlCentre(*root, name);
}

}  // namespace game

namespace engine {
class Scene;
}

namespace game {

// The centre of the first shown control of that name under any root of the
// scene, or none.
std::optional<engine::Vec2> SceneControlCentre(const engine::Scene* scene, std::string_view name);

}  // namespace game
