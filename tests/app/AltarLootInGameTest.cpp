#include "data/remote/packs/Good.h"
#include "data/tables/enums/ETableItemType.h"
#include "economy/goods/GameResourceService.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "gods/altar/IAltarLoot.h"
#include "gods/altar/RitualAltarOrder.h"
#include "gods/altar/RitualAltarService.h"
#include "loot/ELootType.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

using Needs = std::vector<std::pair<std::string, int>>;

// Every loot good of the altar's orders and of its count reward.
std::vector<Good> AltarLootGoods(const RitualAltarService& altar) {
    std::vector<Good> goods;
    for (const auto* order : {altar.RegularOrder().get(), altar.SpecialOrder().get()}) {
        if (order == nullptr) continue;
        for (const Good& good : order->GetReward()) goods.push_back(good);
        goods.push_back(order->GetBonus());
    }
    if (const auto& count = altar.GetData().rewardForNumberOfRituals) goods.push_back(*count);
    std::erase_if(goods, [](const Good& good) { return good.goodName != EGoodName::Loot; });
    return goods;
}

// What the artifacts' next levels ask, read from the artifacts themselves:
// the alchemy set, the summoning scroll and the magic ball, in that order.
Needs NextLevelNeeds(const TableUpgradeService& artifacts, const ArtifactLevelingThroughLoot& leveling) {
    Needs needs;
    for (const ETableItemType type :
         {ETableItemType::AlchemySet, ETableItemType::SummoningScroll, ETableItemType::MagicBall}) {
        const int level = artifacts.GetItemLevel(type);
        if (artifacts.IsMaxLevel(type, level)) continue;
        for (const auto& [id, count] : leveling.GetLootDictionaryForUpgrade(type, level)) {
            needs.emplace_back(id, static_cast<int>(count));
        }
    }
    return needs;
}

struct AltarLootGame {
    explicit AltarLootGame(const std::filesystem::path& folder) : game(folder, ShippedGameClock()) {}

    bool Start() {
        if (!game.ReachField()) return false;
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        altar = scene.FindObjectOfType<RitualAltarService>();
        goods = scene.FindObjectOfType<GameResourceService>();
        artifacts = scene.FindObjectOfType<TableUpgradeService>();
        leveling = scene.FindObjectOfType<ArtifactLevelingThroughLoot>();
        loot = scene.Container().TryResolve<IAltarLoot>();
        list = scene.Container().TryResolve<LootList>();
        inventory = scene.Container().TryResolve<LootInventory>();
        return altar != nullptr && altar->IsLoaded() && goods != nullptr && artifacts != nullptr &&
               leveling != nullptr && loot != nullptr && list != nullptr && inventory != nullptr;
    }

    ShippedGame game;
    RitualAltarService* altar = nullptr;
    GameResourceService* goods = nullptr;
    TableUpgradeService* artifacts = nullptr;
    ArtifactLevelingThroughLoot* leveling = nullptr;
    IAltarLoot* loot = nullptr;
    const LootList* list = nullptr;
    LootInventory* inventory = nullptr;
};

// The shipped altar through app/'s wiring draws real loot: every loot good of
// its orders and count reward, over many fresh special orders, is a catalogue
// item that the goods grant into the inventory without a logged error, and
// each kind's draws come from that kind's items.
TEST(AltarLootInGameTest, AltarRewardsAreLootTheGoodsGrant) {
    engine::io::testing::TempFolder folder("poppet-altar-loot");
    AltarLootGame play(folder.Path());
    ASSERT_TRUE(play.Start());

    std::vector<Good> rewards = AltarLootGoods(*play.altar);
    for (int i = 0; i < 30; ++i) {
        play.altar->RegenerateSpecialOrder(false);
        for (const Good& good : AltarLootGoods(*play.altar)) rewards.push_back(good);
    }
    ASSERT_GE(rewards.size(), 30u);
    for (const Good& good : rewards) {
        SCOPED_TRACE(good.id);
        const LootItem* item = play.list->GetLootById(good.id);
        ASSERT_NE(item, nullptr) << "an id of the loot catalogue";
        const std::uint32_t before = play.inventory->GetLootNum(good.id);
        engine::log::Capture capture;
        const GameResource resource = play.goods->ConvertGoodToResource(good);
        ASSERT_NE(resource, nullptr);
        play.goods->ReceiveResource(*resource);
        EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
        EXPECT_EQ(play.inventory->GetLootNum(good.id), before + good.lootQuantity);
    }

    for (const auto& [kind, type] : {std::pair{EAltarLootKind::Ordinary, ELootType::Ordinary},
                                     std::pair{EAltarLootKind::Rare, ELootType::Rare}}) {
        for (int i = 0; i < 50; ++i) {
            const std::string id = play.loot->RandomLootId(kind);
            const LootItem* item = play.list->GetLootById(id);
            ASSERT_NE(item, nullptr) << "drawn id '" << id << "'";
            EXPECT_EQ(item->type, type) << id;
        }
    }
}

// The altar asks for what the artifacts' next levels need: the needs move on
// when an artifact rises a level, drop an artifact at its last level, ignore
// the spirit book, and the special order's reward is a missing one of them.
TEST(AltarLootInGameTest, ArtifactNeedsFollowTheArtifactsNextLevels) {
    engine::io::testing::TempFolder folder("poppet-altar-needs");
    AltarLootGame play(folder.Path());
    ASSERT_TRUE(play.Start());

    const Needs first = play.loot->ArtifactNeeds();
    ASSERT_EQ(first, NextLevelNeeds(*play.artifacts, *play.leveling));
    ASSERT_GE(first.size(), 2u) << "the shipped artifacts ask loot from the start";
    int asked = 0;
    for (const auto& [id, count] : first) {
        EXPECT_TRUE(play.list->IsIdExist(id)) << id;
        EXPECT_GE(count, 0) << id;
        if (count > 0) ++asked;
    }
    ASSERT_GE(asked, 2) << "at least two items are missing, so the special order asks for one";
    // Nothing is owned yet, so the special order pays one of the missing items.
    const Good priority = play.altar->SpecialOrder()->GetReward().front();
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const auto& need) { return need.first == priority.id; }))
        << priority.id;

    const int bookLevel = play.artifacts->GetItemLevel(ETableItemType::DemonicBook);
    play.artifacts->SetItemLevel(ETableItemType::DemonicBook, bookLevel + 1);
    EXPECT_EQ(play.loot->ArtifactNeeds(), first) << "the spirit book is not the altar's concern";

    const ETableItemType set = ETableItemType::AlchemySet;
    const auto costAt = [&](int level) { return play.leveling->GetLootDictionaryForUpgrade(set, level); };
    const int level = play.artifacts->GetItemLevel(set);
    play.artifacts->SetItemLevel(set, level + 1);
    const Needs next = play.loot->ArtifactNeeds();
    EXPECT_EQ(next, NextLevelNeeds(*play.artifacts, *play.leveling));
    ASSERT_FALSE(costAt(level + 1).empty());
    EXPECT_EQ(next.front().first, costAt(level + 1).front().first);
    EXPECT_EQ(next.front().second, static_cast<int>(costAt(level + 1).front().second));

    int maxLevel = 0;
    ASSERT_TRUE(play.artifacts->TryGetItemMaxLevel(set, maxLevel));
    play.artifacts->SetItemLevel(set, maxLevel);
    const Needs finished = play.loot->ArtifactNeeds();
    EXPECT_EQ(finished, NextLevelNeeds(*play.artifacts, *play.leveling));
    EXPECT_EQ(finished.size(), next.size() - costAt(level + 1).size()) << "a finished set asks nothing";
}

}  // namespace
}  // namespace game::testing
