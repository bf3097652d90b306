#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class IRandom;
}

namespace game {

// One entry of the loot chest's draw table: a loot id and its weight.
struct LootChestChance {
    std::string id;
    std::uint32_t weight = 0;
};

// Draws `number` loot ids by weight, in draw order. Each draw takes a whole
// number r from 0 up to the total weight (excluded) and the first entry
// whose running sum of weights is above r, so each entry is drawn in the
// share of its weight (equal weights share alike; a zero weight is never
// drawn). A table whose weights are all zero draws nothing, nor does an
// empty one.
std::vector<std::string> DrawLootChest(const std::vector<LootChestChance>& table, int number,
                                       engine::IRandom& random);

// The draw table of the chest: the loot catalogue's weights; an id listed
// twice keeps its first weight (logged).
std::vector<LootChestChance> LootChestTable(const std::vector<LootChestChance>& rows);

}  // namespace game
