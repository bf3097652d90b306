/*
 * Turns a path of names into a point on the canvas by walking the hierarchy afresh on each call,
 * so no element is kept between calls. Find gathers the shown matches in hierarchy order, and the
 * two path lookups take the first or the last of them that has a size.
 */
#include "tutorial/pointing/ControlLocator.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// A hidden object ends the walk for its whole branch. Parents come before their children, which
// gives the order the lookups rely on.
void FindShown(const engine::Object& object, std::string_view path, std::vector<const engine::Object*>& found) {
    if (!object.ActiveInHierarchy()) return;
    if (ControlLocator::MatchesPath(object, path) && dynamic_cast<const engine::ui::RectTransform*>(&object)) {
        found.push_back(&object);
    }
    for (const auto& child : object.Children()) FindShown(*child, path, found);
}

}  // namespace

bool ControlLocator::MatchesPath(const engine::Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    // Climbs the ancestors, using up the path from its end. For "Shop/Row/Buy" rest is "Shop/Row":
    // a parent "Panel" is passed over, "Row" leaves "Shop", and "Shop" leaves nothing, a match.
    std::string_view rest = path.substr(0, slash);
    for (const engine::Object* up = object.Parent(); up != nullptr && !rest.empty(); up = up->Parent()) {
        const std::size_t cut = rest.rfind('/');
        const std::string_view part = cut == std::string_view::npos ? rest : rest.substr(cut + 1);
        if (up->Name() == part) rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(0, cut);
    }
    return rest.empty();
}

std::vector<const engine::Object*> ControlLocator::Find(std::string_view path) const {
    std::vector<const engine::Object*> found;
    if (!roots_) return found;
    for (const engine::Object* root : roots_()) {
        if (root != nullptr) FindShown(*root, path, found);
    }
    return found;
}

std::optional<engine::Vec2> ControlLocator::CenterOf(const engine::Object* element) {
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(element);
    if (rect == nullptr || !rect->ActiveInHierarchy()) return std::nullopt;
    const engine::render::RectF r = rect->Rect();
    // No size means not laid out yet; the path lookups then try the next match.
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
}

std::optional<engine::Vec2> ControlLocator::CenterOf(std::string_view path) const {
    for (const engine::Object* element : Find(path)) {
        if (auto center = CenterOf(element)) return center;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> ControlLocator::CenterOfLast(std::string_view path) const {
    const std::vector<const engine::Object*> found = Find(path);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (auto center = CenterOf(*it)) return center;
    }
    return std::nullopt;
}

}  // namespace game
