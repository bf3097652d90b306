#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

namespace game {

// What the economy needs of the loot catalogue: the picture of a loot item.
class ILootList {
public:
    virtual ~ILootList() = default;

    // The icon of the loot item with the id; null (logged) for an id the
    // catalogue does not know.
    virtual engine::render::SpriteRef GetLootIcon(std::string_view id) const = 0;
};

}  // namespace game
