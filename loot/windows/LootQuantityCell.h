#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace game {

// What one icon-and-count cell of the loot views shows.
struct LootQuantityUIPanel {
    engine::render::SpriteRef image;
    std::string text;
    // The localization key of the loot's name; empty where no name is shown.
    std::string nameKey;
    bool shown = true;

    void Construct(engine::render::SpriteRef sprite, std::string value, std::string name = {}) {
        image = std::move(sprite);
        text = std::move(value);
        nameKey = std::move(name);
    }
};

}  // namespace game
