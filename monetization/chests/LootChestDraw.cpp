/*
 * Turns weighted rows into random loot ids. LootChestTable keeps one row per id, and DrawLootChest
 * walks a table afresh for every draw, with replacement, so an id can come up several times.
 * Neither keeps state between calls; the randomness comes from the caller.
 */
#include "monetization/chests/LootChestDraw.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <limits>

namespace game {

std::vector<std::string> DrawLootChest(const std::vector<LootChestChance>& table, int number,
                                       engine::IRandom& random) {
    // Summed in 64 bits, since several 32-bit weights can exceed 32 bits together.
    std::uint64_t total = 0;
    for (const LootChestChance& chance : table) total += chance.weight;
    std::vector<std::string> drawn;
    if (total == 0 || number <= 0) return drawn;
    // The random range is an int; a larger total is drawn over its first part.
    const int range = static_cast<int>(std::min<std::uint64_t>(total, std::numeric_limits<int>::max()));
    drawn.reserve(static_cast<std::size_t>(number));
    for (int i = 0; i < number; ++i) {
        // Weights 2, 0 and 3 total 5: r of 0 or 1 picks the first entry, 2 to 4 the third. A
        // negative r is raised to 0, as the unsigned cast would make it larger than any sum.
        const auto r = static_cast<std::uint64_t>(std::max(random.Range(0, range), 0));
        std::uint64_t sum = 0;
        for (const LootChestChance& chance : table) {
            sum += chance.weight;
            if (sum > r) {
                drawn.push_back(chance.id);
                break;
            }
        }
    }
    return drawn;
}

std::vector<LootChestChance> LootChestTable(const std::vector<LootChestChance>& rows) {
    std::vector<LootChestChance> table;
    for (const LootChestChance& row : rows) {
        const bool twice = std::any_of(table.begin(), table.end(),
                                       [&row](const LootChestChance& kept) { return kept.id == row.id; });
        if (twice) {
            engine::log::Error("The loot chest's draw table lists \"" + row.id + "\" twice; the first weight holds");
            continue;
        }
        table.push_back(row);
    }
    return table;
}

}  // namespace game
