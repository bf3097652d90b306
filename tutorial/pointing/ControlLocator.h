#pragma once

#include "engine/core/Vec2.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}  // namespace engine

namespace game {

// Finds the controls a tutorial points at by their place in the screen's
// hierarchy, as the player sees them: "Parent/Name" names a shown element by
// its name and the names of its ancestors (nearest last, not necessarily
// direct). Asked every frame, so a finger follows a control that moved and
// lets go of one that is no longer shown.
class ControlLocator {
public:
    // The roots of the screen's hierarchy (the game scene's roots).
    explicit ControlLocator(std::function<std::vector<engine::Object*>()> roots) : roots_(std::move(roots)) {}

    // The canvas centre of the first shown element the path names; none
    // when no such element is shown.
    std::optional<engine::Vec2> CenterOf(std::string_view path) const;
    // The same for the last one in hierarchy order.
    std::optional<engine::Vec2> CenterOfLast(std::string_view path) const;

    // The canvas centre of a shown element; none when it is hidden or has no
    // layout yet.
    static std::optional<engine::Vec2> CenterOf(const engine::Object* element);
    static bool MatchesPath(const engine::Object& object, std::string_view path);

private:
    std::vector<const engine::Object*> Find(std::string_view path) const;

    std::function<std::vector<engine::Object*>()> roots_;
};

}  // namespace game
