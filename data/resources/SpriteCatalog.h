#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/core/Vector2Int.h"
#include "engine/core/Color.h"

namespace game {

// How the game draws one of its sprites at start-up: a shape in two
// colours, with an optional short label, at a size in pixels.
struct SpriteRecipe {
    std::string id;
    // The shape's name, for the art code ("circle", "star", "chest", ...).
    std::string shape;
    engine::Color color;
    engine::Color accent;
    std::string label;
    Vector2Int size{128, 128};
};

// Every sprite the registries may name (worksheet "Sprites", key "Id").
class SpriteCatalog final : public AbstractDatabase<std::vector<SpriteRecipe>> {
public:
    std::string AssociatedWorksheet() const override { return "Sprites"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "Shape", "Color", "Accent", "Label", "Size"};
    }

    // The first recipe with that id, or null.
    const SpriteRecipe* Get(std::string_view id) const;

protected:
    std::vector<SpriteRecipe> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
