#pragma once

#include "engine/art/ArtPiece.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::art {

// The number of doll levels the art draws.
inline constexpr int kDollCount = 45;

// "Doll-01" for level 1 (the level shown to the player), "Doll-100" for 100.
std::string DollSpriteId(int shownLevel);

// The tiers of the dolls' level badges, ten shown levels each (the last
// takes every level from 40 up); each badge is drawn as "LevelBadge-" + tier.
// A doll's picture carries no level: its digits are drawn on its badge.
inline constexpr std::array<std::string_view, 5> kLevelBadgeTiers = {"Bronze", "Silver", "Gold", "Ruby", "Amethyst"};
// The badge of a shown level (from 1).
std::string LevelBadgeSpriteId(int shownLevel);

// A doll for each level and a badge for each tier, appended to a list.
void AddDollArt(std::vector<engine::art::ArtPiece>& out);

}  // namespace game::art
