#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace game {

// What one icon-and-count cell of the loot views shows.
struct LootQuantityUIPanel {
    engine::render::SpriteRef image;
    std::string text;
    bool shown = true;

    void Construct(engine::render::SpriteRef sprite, std::string value) {
        image = std::move(sprite);
        text = std::move(value);
    }
};

}  // namespace game
