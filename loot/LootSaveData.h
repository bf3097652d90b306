#pragma once

#include "engine/json/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One saved inventory entry.
struct LootSavedItem {
    std::string id;
    std::int64_t quantity = 0;
};

POPPET_RECORD(LootSavedItem, id, quantity)

// The saved inventory.
struct LootSavedInventory {
    std::vector<LootSavedItem> items;
};

POPPET_RECORD(LootSavedInventory, items)

// The content of the file "Loot saved data".
struct LootSaveData {
    LootSavedInventory inventory;
};

POPPET_RECORD(LootSaveData, inventory)

}  // namespace game
