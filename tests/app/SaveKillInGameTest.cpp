#include "tests/app/SaveKillTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The shipped game, killed at every step of the commit that lands one
// change spanning several save files: the game started again over the same
// folder finds exactly the state before the change or exactly the one after
// it, and every file reads back.
namespace game::testing {
namespace {

using namespace kill;
using engine::json::Json;

constexpr int kFrames = 240;

// One change made through the console, with what shows it in the files.
struct Change {
    const char* name;
    // Played once, to the end, to make the state before the change.
    const char* setup;
    // The change itself.
    const char* action;
    // The files the change's commit replaces, as POPPET_KILL_AT names them
    // ("a+b", "a~a text of the change").
    const char* files;
    // What the files say of the change; equal before, and equal after.
    std::function<std::string(const fs::path& folder)> state;
};

std::string Crystals(const fs::path& folder) {
    const Json wallet = ReadSave(folder / "Wallet data.json");
    return "crystals " + (wallet.contains("crystal") ? wallet["crystal"].dump() : std::string("none"));
}

std::string EnergyPurchases(const fs::path& folder) {
    const Json energy = ReadSave(folder / "Energy saved data.json");
    const Json* store = energy.contains("PlayerEnergyStore") ? &energy["PlayerEnergyStore"] : nullptr;
    return "purchases " + (store != nullptr && store->contains("PurchasesEnergyQuantity")
                               ? (*store)["PurchasesEnergyQuantity"].dump()
                               : std::string("none"));
}

std::string FirstGodSkills(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    if (!save.contains("metaGameData")) return "no gods";
    const Json& god = save["metaGameData"]["characters"][0];
    std::string state = "points ";
    state += god["skillPoints"].dump();
    if (god.contains("skills")) {
        for (const Json& skill : god["skills"]) {
            state += ' ';
            state += skill["skillType"].dump();
            state += ':';
            state += skill["level"].dump();
        }
    }
    return state;
}

long long LootHeld(const fs::path& folder) {
    long long held = 0;
    const Json loot = ReadSave(folder / "Loot saved data.json");
    if (loot.contains("inventory")) {
        for (const Json& item : loot["inventory"]["items"]) held += item["quantity"].get<long long>();
    }
    return held;
}

// The crystals, the purchases of the second deal cell and the loot held.
std::string DealAndItsGoods(const fs::path& folder) {
    const Json deals = ReadSave(folder / "DailyDealsData.json");
    std::string bought = "none";
    if (deals.contains("dailyDeals")) {
        for (const Json& slot : deals["dailyDeals"]["list"]) {
            if (slot["key"] == 1) bought = slot["value"]["dealsCount"].dump();
        }
    }
    return Crystals(folder) + ", deal bought " + bought + ", loot held " + std::to_string(LootHeld(folder));
}

std::string BookLevelAndLoot(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    std::string state = "book level ";
    if (save.contains("tableUpgradeServiceData")) {
        for (const Json& item : save["tableUpgradeServiceData"]["itemsList"]) {
            if (item["itemType"] == 1) state += item["level"].dump();
        }
    }
    state += ", loot held ";
    state += std::to_string(LootHeld(folder));
    return state;
}

std::string SpiritRewardAndSkulls(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    std::string state = "reward pending ";
    state += save.contains("evilSpiritData") ? save["evilSpiritData"]["pendingReward"]["isPending"].dump() : "none";
    const Json skulls = ReadSave(folder / "Skulls saved data.json");
    state += ", skulls ";
    state += skulls.contains("number") ? skulls["number"].dump() : "none";
    return state;
}

const Change kChanges[] = {
    {"a spirit's reward taken", "100 evilSpirit.spawn Imp false\n110 evilSpirit.defeat\n",
     "100 evilSpirit.takeReward\n", "Skulls saved data.json+saves.json~\"isPending\": false", SpiritRewardAndSkulls},
    {"an artifact levelled with its loot", "100 artefact.set DemonicBook 1\n101 loot.add.all 50\n",
     "100 artefact.upgrade DemonicBook\n", "Loot saved data.json+saves.json", BookLevelAndLoot},
    {"energy bought for crystals", "100 crystal.add 500\n100 energy.spendAll\n",
     "100 energyStore.open\n200 energyStore.buy\n",
     "Energy saved data.json~\"PurchasesEnergyQuantity\": 1+Wallet data.json",
     [](const fs::path& folder) { return Crystals(folder) + ", " + EnergyPurchases(folder); }},
    // The second cell sells loot for crystals: the wallet, the deals and the loot change together.
    {"a daily deal bought", "100 crystal.add 500\n", "100 dailyDeals.buy 1\n",
     "DailyDealsData.json+Wallet data.json", DealAndItsGoods},
    {"a skill bought", "100 character.open 0\n110 character.setSkillPoints 0 5\n",
     "100 character.upgradeSkill 0 Influence\n", "saves.json~\"skillPoints\": 4", FirstGodSkills},
};

// The steps of a commit, each with the count of its kind within the commit.
struct KillPoint {
    std::string step;
    int index = 1;
    std::string Describe() const { return step + ":" + std::to_string(index); }
};

TEST(SaveKillInGameTest, AKillAtEveryStepOfACommitLeavesTheStateBeforeOrAfterTheChange) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        engine::io::testing::TempFolder root("poppet-save-kill");
        const fs::path before = root / "before";
        const fs::path work = root / "work";
        const fs::path setup = root / "setup.txt";
        const fs::path action = root / "action.txt";
        const fs::path log = root / "game.log";
        // A game past the tutorials: the first start ends them.
        WriteText(setup, std::string("1 tutor.all.end\n") + change.setup);
        WriteText(action, change.action);
        fs::create_directories(before);
        ASSERT_EQ(RunGame(before, kFrames, setup, {}, log), 0) << ReadText(log);
        const std::string stateBefore = change.state(before);

        CopyFolder(before, work);
        ASSERT_EQ(RunGame(work, kFrames, action, {}, log), 0) << ReadText(log);
        const std::string stateAfter = change.state(work);
        ASSERT_NE(stateBefore, stateAfter) << "the change changes the files";

        // Every step, until a step's count goes past the files of the commit.
        std::set<std::string> found;
        int kills = 0;
        for (const char* step : {"temp", "record", "rename", "done"}) {
            const bool counted = std::string(step) == "temp" || std::string(step) == "rename";
            for (int index = 1; index <= (counted ? 32 : 1); ++index) {
                const KillPoint point{step, index};
                SCOPED_TRACE(point.Describe());
                CopyFolder(before, work);
                const std::string killAt = "commit:" + point.step + ":" + std::to_string(index) + ":" + change.files;
                const int code = RunGame(work, kFrames, action, killAt, log);
                if (code != kKilledAtCommit) {
                    // Past the commit's files (or a commit of one file,
                    // which has no record): the game ran to its end.
                    EXPECT_EQ(code, 0) << ReadText(log);
                    break;
                }
                ++kills;
                // The game started again over the folder: the commit is
                // finished or dropped before anything is read.
                ASSERT_EQ(RunGame(work, 30, std::nullopt, {}, log), 0) << ReadText(log);
                ExpectWholeFolder(work);
                const std::string state = change.state(work);
                EXPECT_TRUE(state == stateBefore || state == stateAfter)
                    << state << " is neither \"" << stateBefore << "\" nor \"" << stateAfter << "\"";
                // Before the record is in place the change is lost whole; from
                // then on it is there whole.
                if (point.step == "temp") {
                    EXPECT_EQ(state, stateBefore);
                } else {
                    EXPECT_EQ(state, stateAfter);
                }
                found.insert(state);
            }
        }
        EXPECT_GE(kills, 2) << "the change's commit was reached";
        EXPECT_EQ(found.size(), 2u) << "kills found both the state before and the one after";
    }
}

// A crystal pack bought for money, killed at each step of the purchase and
// started again over the same folder: the crystals arrive exactly once (or,
// killed before the store heard of it, the purchase never happened), one
// purchase is counted, nothing stays pending, the store holds no open
// transaction and the tracker reported the purchase once.
struct PurchaseKill {
    const char* step;
    // POPPET_KILL_AT; "wallet" is the grant's commit killed between its
    // files, "wallet-temp" the same before its record is written.
    const char* killAt;
    bool bought;
};

const PurchaseKill kPurchaseKills[] = {
    {"pending written", "purchase:pending", false},
    {"store asked", "purchase:asked", true},
    {"paid", "purchase:paid", true},
    {"grant applied", "purchase:granted", true},
    {"before the grant's commit is recorded", "wallet-temp", true},
    {"between two of the grant's files", "wallet", true},
    {"ledger written", "purchase:ledger", true},
    {"store finished", "purchase:finished", true},
};

int WalletCrystals(const fs::path& folder) {
    const Json wallet = ReadSave(folder / "Wallet data.json");
    return wallet.contains("crystal") ? wallet["crystal"].get<int>() : -1;
}

// The purchases the tracker heard of, told apart by transaction (a report
// made again for one transaction counts once, as the tracker counts it).
int TrackerPurchases(const fs::path& folder) {
    std::set<std::string> transactions;
    std::istringstream lines(ReadText(folder / "tracker_events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Json> record = engine::json::Parse(line);
        if (record && record->contains("purchase")) transactions.insert((*record)["purchase"].value("transactionId", ""));
    }
    return static_cast<int>(transactions.size());
}

TEST(SaveKillInGameTest, APurchaseKilledAtEveryStepIsGrantedExactlyOnce) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    engine::io::testing::TempFolder root("poppet-purchase-kill");
    const fs::path before = root / "before";
    const fs::path work = root / "work";
    const fs::path setup = root / "setup.txt";
    const fs::path action = root / "action.txt";
    const fs::path answer = root / "answer.txt";
    const fs::path log = root / "game.log";
    // The wallet's file is there before the purchase.
    WriteText(setup, "1 tutor.all.end\n100 crystal.add 10\n");
    WriteText(action, "100 iap.buy crystals_pack_2\n130 store.answer pay\n");
    // A dialog asked again at the start is answered.
    WriteText(answer, "100 store.answer pay\n");
    fs::create_directories(before);
    ASSERT_EQ(RunGame(before, kFrames, setup, {}, log), 0) << ReadText(log);
    const int crystalsBefore = WalletCrystals(before);
    ASSERT_GE(crystalsBefore, 0);

    for (const PurchaseKill& kill : kPurchaseKills) {
        SCOPED_TRACE(kill.step);
        CopyFolder(before, work);
        const std::string grantCommit = "Wallet data.json~\"crystal\": " + std::to_string(crystalsBefore + 450) +
                                        "+saves.json+IAP data.json";
        const std::string killAt = std::string(kill.killAt) == "wallet"        ? "commit:rename:1:" + grantCommit
                                   : std::string(kill.killAt) == "wallet-temp" ? "commit:temp:2:" + grantCommit
                                                                               : std::string(kill.killAt);
        ASSERT_EQ(RunGame(work, kFrames, action, killAt, log), kKilledAtCommit) << ReadText(log);
        ASSERT_EQ(RunGame(work, kFrames, answer, {}, log), 0) << ReadText(log);
        ExpectWholeFolder(work);
        EXPECT_EQ(WalletCrystals(work), crystalsBefore + (kill.bought ? 450 : 0));
        const Json iap = ReadSave(work / "IAP data.json");
        ASSERT_TRUE(iap.is_object());
        EXPECT_EQ(iap.value("inAppBoughtCount", -1), kill.bought ? 1 : 0);
        EXPECT_EQ(iap.value("pendingPurchases", Json::array()).size(), 0u) << iap.dump();
        EXPECT_EQ(iap.value("grantedTransactions", Json::array()).size(), kill.bought ? 1u : 0u) << iap.dump();
        // No file: the store never held a transaction.
        const Json store = ReadSave(work / "store_transactions.json");
        EXPECT_EQ(store.is_object() ? store.value("transactions", Json::array()).size() : 0u, 0u) << store.dump();
        EXPECT_EQ(TrackerPurchases(work), kill.bought ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::testing
