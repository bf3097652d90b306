#pragma once

#include "engine/art/ArtPiece.h"
#include "loot/LootList.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The sprite id of a loot item's icon ("Loot-" + id).
std::string LootSpriteId(std::string_view lootId);

// The pictures of loot and artifacts, painted by the game: one icon per
// catalogue item (an ordinary item on a warm disc, a rare one on a violet
// gem-cut disc, each with its own symbol: a candle, a needle, a spool, a
// button, a herb, a feather, a rune stone, an amulet, an eye), and each
// artifact at every level under the ids the artifact registry names
// ("artifact.<kind>.<level>", and "artifact.emptymagicball.<level>"): the
// book, the alchemy set, the scroll and the ball, their glow and gems
// growing with the level so each level reads at a glance.
std::vector<engine::art::ArtPiece> LootArt(const LootList& list, int maxArtifactLevel);

}  // namespace game
