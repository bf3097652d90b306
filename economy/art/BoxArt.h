#pragma once

#include "engine/art/ArtPiece.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::art {

// The box kinds by their member names, each drawn as "Box-" + name.
inline constexpr std::array<std::string_view, 10> kBoxKinds = {
    "Common", "Shop", "Special", "Gift", "BlueOffer", "STARTER_CHEST_OFFER",
    "ENERGY_CHEST", "LOOT_CHEST_OFFER", "ARTIFACT_CHEST_OFFER", "FAST_GROWTH_OFFER"};
std::string BoxSpriteId(std::string_view kind);

// A picture for each box kind, appended to a list.
void AddBoxArt(std::vector<engine::art::ArtPiece>& out);

}  // namespace game::art
