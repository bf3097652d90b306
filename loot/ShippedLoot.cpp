/*
 * Holds the built-in loot table and turns it into two views: the catalogue of items and the list
 * of draw weights. Both walk the same table, so their ids and order agree.
 */
#include "loot/ShippedLoot.h"

namespace game {
namespace {

struct ShippedItem {
    const char* id;
    ELootType type;
    std::uint32_t weight;
};

// The weights add up to 173, so they are not percents. An id is also the key by which the art
// finds its picture.
constexpr ShippedItem kItems[] = {
    {"loot_candle", ELootType::Ordinary, 30}, {"loot_needle", ELootType::Ordinary, 30},
    {"loot_thread", ELootType::Ordinary, 25}, {"loot_button", ELootType::Ordinary, 25},
    {"loot_herb", ELootType::Ordinary, 20},   {"loot_feather", ELootType::Ordinary, 20},
    {"loot_rune", ELootType::Rare, 10},       {"loot_amulet", ELootType::Rare, 8},
    {"loot_eye", ELootType::Rare, 5},
};

}  // namespace

LootList ShippedLootList() {
    std::vector<LootItem> items;
    for (const ShippedItem& item : kItems) {
        // The id goes into the name key whole, prefix included: "loot_candle" gives
        // "Loot_loot_candle_Name". The icon starts as null.
        items.push_back({item.id, item.type, "Loot_" + std::string(item.id) + "_Name", nullptr});
    }
    return LootList(std::move(items));
}

std::vector<std::pair<std::string, std::uint32_t>> ShippedLootChances() {
    std::vector<std::pair<std::string, std::uint32_t>> chances;
    for (const ShippedItem& item : kItems) chances.emplace_back(item.id, item.weight);
    return chances;
}

}  // namespace game
