#pragma once

#include <vector>

#include "data/resources/Image.h"

namespace game {

// What a room object is built from: its background and the sprite of each box kind.
struct RoomTemplate {
    SpriteSlot background;
    SpriteSlot boxSprite;
    SpriteSlot specialBoxSprite;
    SpriteSlot giftBoxSprite;
    SpriteSlot blueBoxSprite;
    SpriteSlot energyChestSprite;
    SpriteSlot starterChestSprite;
    SpriteSlot lootChestSprite;
    SpriteSlot artifactChestSprite;
    SpriteSlot fastGrowthChestSprite;
};

// What a doll object is built from: its picture and its size on a cell (1 = the cell).
struct UnitTemplate {
    SpriteSlot sprite;
    float scale = 1.0f;
};

// A god's animated figure in the windows: its body and its head.
struct AnimatedCharacterTemplate {
    SpriteSlot body;
    SpriteSlot head;
};

// One group of guide pages, in order.
struct GuideGroupTemplate {
    std::vector<SpriteSlot> pages;
};

}  // namespace game
