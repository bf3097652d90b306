#pragma once

#include "data/tables/loot/ArtefactLevelingDatabase.h"
#include "data/tables/loot/ArtefactLootIdDatabase.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "economy/boosters/BoosterService.h"
#include "economy/wallet/WalletService.h"
#include "loot/LootGenerator.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/LootService.h"
#include "loot/LootStore.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/gods/GodsTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A small catalogue: three ordinary pieces and two rare ones.
inline LootList TestLootList() {
    return LootList({{"candle", ELootType::Ordinary, "CandleName", nullptr},
                     {"needle", ELootType::Ordinary, "NeedleName", nullptr},
                     {"thread", ELootType::Ordinary, "ThreadName", nullptr},
                     {"rune", ELootType::Rare, "RuneName", nullptr},
                     {"eye", ELootType::Rare, "EyeName", nullptr}});
}

// Loot, the wallet, boosters and the artifacts built by hand without a
// scene: two artifacts of three levels (the book opened from the start,
// boosting income and evil-spirit damage; the ball with one booster), a
// cost sheet of three levels and the book's and the ball's loot ids.
class LootTest : public EconomyTest {
public:
    void SetUp() override {
        EconomyTest::SetUp();
        remote.longs["loot_spend_mult "] = 1;
        remote.longs["loot_common_price"] = 3;
        remote.longs["loot_rare_price"] = 9;
        remote.longs["artifact_premium_price"] = 250;
        FillTable(tableItems,
                  "Type,Boosters,UpgradePrice,MaxLevel,Is open from start\n"
                  "DemonicBook,Income{1/1.05/1.1/1.2};EvilSpiritDamage{0/1/2},5/10/20,3,TRUE\n"
                  "MagicBall,EvilSpiritDamage{0/2/4/6},5/10/20,3,FALSE\n");
        FillTable(leveling, "Level,x,y,z\n0,2,1,0\n1,3,2,1\n2,4,3,2\n");
        FillTable(lootIds, "Artefact,x_id,y_id,z_id\nDemonicBook,candle,needle,rune\nMagicBall,thread,needle,eye\n");
        Build();
    }

    // New services over the same tables, none loaded yet.
    void Build() {
        leveling_.reset();
        artifacts.reset();
        service.reset();
        store.reset();
        list = std::make_shared<LootList>(TestLootList());
        inventory = std::make_shared<LootInventory>(*list);
        generator = std::make_shared<LootGenerator>(
            *list, random,
            std::vector<LootGenerator::Chance>{{"candle", 5}, {"needle", 3}, {"thread", 2}, {"rune", 4}, {"eye", 1}});
        wallet = std::make_shared<WalletService>();
        wallet->Construct(nullptr, nullptr, &remote);
        wallet->Load();
        store = std::make_shared<LootStore>();
        store->Construct(bus, *list, *inventory, *wallet, &remote);
        service = std::make_shared<LootService>();
        service->Construct(*list, *inventory, *generator, *store, nullptr);
        boosters = std::make_shared<BoosterService>();
        boosters->Construct(bus, nullptr, clock, random);
        artifacts = std::make_shared<TableUpgradeService>();
        artifacts->Construct(bus, *boosters, nullptr, nullptr, tableItems, nullptr, nullptr, nullptr);
        leveling_ = std::make_shared<ArtifactLevelingThroughLoot>();
        leveling_->Construct(*inventory, *artifacts, nullptr, lootIds, leveling, nullptr, &remote);
    }

    // Loads the artifacts from a section (none: a new game) and completes the load.
    void LoadArtifacts(std::optional<TableUpgradeServiceData> saved = std::nullopt) {
        artifacts->Load(std::move(saved));
        artifacts->OnLoadComplete();
    }

    // The value of a live booster, or none.
    std::optional<float> BoosterValue(const std::string& id) const {
        const Booster* booster = boosters->GetBoosterBy(id, false);
        if (booster == nullptr) return std::nullopt;
        return booster->Value();
    }

    TableItemsDatabase tableItems;
    ArtefactLevelingDatabase leveling;
    ArtefactLootIdDatabase lootIds;
    std::shared_ptr<LootList> list;
    std::shared_ptr<LootInventory> inventory;
    std::shared_ptr<LootGenerator> generator;
    std::shared_ptr<WalletService> wallet;
    std::shared_ptr<LootStore> store;
    std::shared_ptr<LootService> service;
    std::shared_ptr<BoosterService> boosters;
    std::shared_ptr<TableUpgradeService> artifacts;
    std::shared_ptr<ArtifactLevelingThroughLoot> leveling_;
};

}  // namespace game::testing
