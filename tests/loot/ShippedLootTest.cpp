#include "data/tables/GameTables.h"
#include "loot/ShippedLoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace game::testing {
namespace {

// The shipped sheets and catalogue fit together: every artifact row has
// three distinct loot ids of the catalogue, every level below an artifact's
// maximum has a cost, and every catalogue piece can be drawn.
TEST(ShippedLoot, EveryArtifactLevelHasACostOfCatalogueLoot) {
    auto tables = std::make_unique<GameTables>();
    tables->ImportAll(std::filesystem::path(POPPET_SOURCE_DIR) / "assets" / "worksheets");
    const LootList list = ShippedLootList();
    for (const TableItemsVo& row : tables->tableItems.GetData()) {
        const auto ids = tables->artefactLootIds.GetLootIdDictionary(row.itemType);
        ASSERT_TRUE(ids.has_value()) << static_cast<int>(row.itemType);
        ASSERT_EQ(ids->size(), 3u);
        std::set<std::string> distinct;
        for (const auto& [slot, id] : *ids) {
            EXPECT_TRUE(list.IsIdExist(id)) << id;
            distinct.insert(id);
        }
        EXPECT_EQ(distinct.size(), 3u);
        EXPECT_GE(tables->artefactLeveling.LevelCount(), row.maxLevel) << static_cast<int>(row.itemType);
    }
    std::set<std::string> weighted;
    for (const auto& [id, weight] : ShippedLootChances()) {
        if (weight > 0) weighted.insert(id);
    }
    for (const LootItem& item : list.Items()) EXPECT_TRUE(weighted.contains(item.id)) << item.id;
    EXPECT_TRUE(list.IsTypeExist(ELootType::Ordinary));
    EXPECT_TRUE(list.IsTypeExist(ELootType::Rare));
}

}  // namespace
}  // namespace game::testing
