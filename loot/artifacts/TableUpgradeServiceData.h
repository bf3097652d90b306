#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/json/Record.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

// One artifact's saved state.
struct TableItemData {
    ETableItemType itemType = ETableItemType::NullObject;
    std::int32_t level = 0;
    bool isOpened = false;
    // The boosters this artifact granted.
    std::vector<std::string> boosterIds;
};

POPPET_RECORD(TableItemData, itemType, level, isOpened, boosterIds)

// The section "tableUpgradeServiceData" of the main save. Only itemsList is
// stored; the map and the discarded items are rebuilt after reading.
struct TableUpgradeServiceData {
    std::vector<TableItemData> itemsList;
    // The artifacts by type, in insertion order (not stored).
    std::vector<TableItemData> itemsData;
    // Stored items the read discarded (not stored).
    std::vector<TableItemData> outdatedData;
};

POPPET_RECORD(TableUpgradeServiceData, itemsList)

}  // namespace game
