/*
 * Finds a shown control by name in the object tree and turns its rectangle into a centre point,
 * for one object or for a scene's roots in turn.
 */
#include "tutorial/pointing/ScreenTargets.h"

#include "engine/ui/RectTransform.h"

namespace game {
namespace {

const engine::ui::RectTransform* Find(const engine::Object& object, std::string_view name) {
    for (const auto& child : object.Children()) {
        // An inactive child hides its whole subtree from the search.
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) {
            if (auto* element = dynamic_cast<const engine::ui::RectTransform*>(child.get())) return element;
        }
        // A child of the right name that is no RectTransform does not end the search; its own
        // children are still tried.
        if (const auto* found = Find(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::optional<engine::Vec2> ControlCentre(const engine::Object& root, std::string_view name) {
    const engine::Object* under = &root;
    const std::size_t slash = name.find('/');
    // Only the first slash splits, and only the first shown parent of that name is searched.
    if (slash != std::string_view::npos) {
        under = Find(root, name.substr(0, slash));
        if (under == nullptr) return std::nullopt;
        name = name.substr(slash + 1);
    }
    const engine::ui::RectTransform* element = Find(*under, name);
    if (element == nullptr) return std::nullopt;
    const engine::render::RectF rect = element->Rect();
    if (rect.w <= 0 || rect.h <= 0) return std::nullopt;
    return engine::Vec2{rect.x + rect.w / 2, rect.y + rect.h / 2};
}

}  // namespace game

#include "engine/core/Scene.h"

namespace game {

std::optional<engine::Vec2> SceneControlCentre(const engine::Scene* scene, std::string_view name) {
    if (scene == nullptr) return std::nullopt;
    for (const auto& root : scene->Roots()) {
        if (root == nullptr || !root->ActiveInHierarchy()) continue;
        // The root itself is not matched, only what lies below it. A root without a usable match
        // passes the search on to the next.
        if (auto found = ControlCentre(*root, name)) return found;
    }
    return std::nullopt;
}

}  // namespace game
