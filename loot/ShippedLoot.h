#pragma once

#include "loot/LootList.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The game's loot catalogue: six ordinary and three rare pieces, each with
// its name key "Loot_<id>_Name" (icons are attached from the art).
LootList ShippedLootList();

// The weights of the random draws, in table order.
std::vector<std::pair<std::string, std::uint32_t>> ShippedLootChances();

}  // namespace game
