#pragma once

#include "engine/core/Object.h"

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class LootChestOffer;
class WindowView;

// The shop's button that sells the loot chest at any time: a bar at the foot
// of the shop's in-app page ("Loot chest") that opens the chest's purchase
// popup; a chest bought from it leaves no chest of the field.
namespace LootChestShopButton {

// Builds the button under `area` (the shop's in-app content); its click goes
// through `view` for its sound.
void Build(engine::Object& area, WindowView& view, LootChestOffer& offer, const engine::art::SpriteLibrary* art);

}  // namespace LootChestShopButton
}  // namespace game
