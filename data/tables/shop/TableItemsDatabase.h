#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EBoosterType.h"
#include "data/tables/enums/ETableItemType.h"
#include "foundation/collections/HashMap.h"

namespace game {

// The value of one booster at each artifact level, from level 0.
struct BoosterLevels {
    EBoosterType type = EBoosterType::None;
    std::vector<float> levelValues;

    int MaxLevel() const { return static_cast<int>(levelValues.size()) - 1; }
    // The value at a level from 0 to MaxLevel; otherwise false and 0.
    bool TryGetBoosterValue(int level, float& value) const;
    // minDefault for a negative level or no values; past MaxLevel maxDefault
    // when given, else the last value; otherwise the value at the level.
    float GetBoosterValue(int level, float minDefault, std::optional<float> maxDefault = std::nullopt) const;

    bool operator==(const BoosterLevels&) const = default;
};

// One artifact kind: its boosters per level, its upgrade prices and its maximum level.
struct TableItemsVo {
    ETableItemType itemType = ETableItemType::NullObject;
    HashMap<EBoosterType, BoosterLevels> boosters;
    // The loot price of each upgrade: entry 0 buys level 1.
    std::vector<int> priceLevels;
    int maxLevel = 0;
    bool isOpenedFromStart = false;

    int MaxPriceLevel() const { return static_cast<int>(priceLevels.size()) - 1; }
    // The price of reaching a level from 1 to the number of prices (entry
    // level - 1); otherwise false and 0.
    bool TryGetLevelPrice(int level, int& price) const;
    // The price of reaching a level (entry level - 1). Past the last price:
    // defaultPrice when given, else the last price; 0 below level 1.
    int GetLevelPrice(int level, std::optional<int> defaultPrice = std::nullopt) const;
};

// The artifacts (worksheet "TableItems", key "Type"). A row whose key is not
// the exact name of an artifact kind is skipped. In "Boosters" and
// "UpgradePrice", unknown booster names and unreadable numbers are dropped;
// a booster named twice in one cell fails the import.
class TableItemsDatabase final : public AbstractDatabase<std::vector<TableItemsVo>> {
public:
    std::string AssociatedWorksheet() const override { return "TableItems"; }
    std::string KeyColumn() const override { return "Type"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Type", "Boosters", "UpgradePrice", "MaxLevel", "Is open from start"};
    }

    // The first row of that artifact kind, or null.
    const TableItemsVo* GetByType(ETableItemType itemType) const;

    // The booster map of a "Boosters" cell.
    static HashMap<EBoosterType, BoosterLevels> ParseBoosters(std::string_view text);
    // The prices of an "UpgradePrice" cell.
    static std::vector<int> ParsePrices(std::string_view text);

protected:
    std::vector<TableItemsVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
