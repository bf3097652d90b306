/*
 * Runs the shipped game twice over one temporary folder, with one saved file edited between the
 * runs. A table supplies the cases: each row holds the edit, the words the log must contain and
 * optional checks. A single parameterised test plays every row through the same steps: play and
 * quit, edit, restart under a log capture, check in play, quit, then check the folder. Both runs
 * share the folder and the clock, so the second starts from what the first left. A separate test
 * saves a full energy amount and then tries to buy more in the open store.
 */
#include "economy/energy/ui/PlayerEnergyStore.h"
#include "engine/json/Text.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/world/WorldController.h"
#include "engine/log/Log.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/LootService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Saved values that parse but that no play could have made, each written
// into the files of a played game as a hostile player would: the game starts,
// says what it repaired (naming the field and the value), keeps the file as
// it was beside it, and holds a value play can reach.
namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;
using engine::json::Json;

// Text that does not parse comes back as a default Json, which is not an object, so the
// parameterised test stops at its is_object check instead of crafting on top of it.
Json ReadJsonFile(const fs::path& path) {
    std::optional<Json> json = engine::json::Parse(FileContent(path));
    return json ? *json : Json();
}

// Matches by prefix, so whatever follows ".corrupt" in the name is accepted: for "saves.json",
// both "saves.json.corrupt" and "saves.json.corrupt-1" count. Only the folder's own entries are
// looked at, not those of subfolders.
bool AnyKeptAside(const fs::path& folder, const std::string& file) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(file + ".corrupt")) return true;
    }
    return false;
}

// Either level will do, because the rows state the words of a report and not how severe it is.
bool AnyMessageHas(const engine::log::Capture& log, const std::string& text) {
    return log.Contains(engine::log::Level::Warning, text) || log.Contains(engine::log::Level::Error, text);
}

// One hostile value: the file it is written into, how, the words of the
// report about it, and what the game holds afterwards (in play and in the
// files written at quit).
struct HostileValue {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores, as googletest requires.
    const char* name;
    const char* file;
    // Changes the parsed file in place, after the first game is gone and before the second starts.
    std::function<void(Json&)> craft;
    // A piece of the message, matched anywhere in a warning or error logged by the time the second
    // game reaches the field.
    const char* report;
    // Runs on the second game once the report has been checked; null when the row has nothing to
    // check in play.
    std::function<void(ShippedGame&)> inPlay;
    // Runs after the second game is destroyed, so it sees the files as that game left them; null
    // skips it.
    std::function<void(const fs::path& folder)> written;
};

// Found by googletest through the type's namespace when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const HostileValue& value, std::ostream* out) { *out << value.name; }


// Built on the first call and kept for the whole program, so the returned reference stays valid.
const std::vector<HostileValue>& HostileValues() {
    static const std::vector<HostileValue> values = {
        {"NegativeEnergyPurchases", "Energy saved data.json",
         [](Json& file) { file["PlayerEnergyStore"]["PurchasesEnergyQuantity"] = -1000; },
         "PurchasesEnergyQuantity -1000", nullptr,
         [](const fs::path& folder) {
             const Json file = ReadJsonFile(folder / "Energy saved data.json");
             EXPECT_EQ(file["PlayerEnergyStore"]["PurchasesEnergyQuantity"].get<int>(), 0);
         }},
        {"NegativeEnergyAds", "Energy saved data.json",
         [](Json& file) { file["PlayerEnergyStore"]["AdDisplaysQuantity"] = -7; }, "AdDisplaysQuantity -7", nullptr,
         [](const fs::path& folder) {
             const Json file = ReadJsonFile(folder / "Energy saved data.json");
             EXPECT_EQ(file["PlayerEnergyStore"]["AdDisplaysQuantity"].get<int>(), 0);
         }},
        {"EnergyAdsPastTheDay", "Energy saved data.json",
         [](Json& file) { file["PlayerEnergyStore"]["AdDisplaysQuantity"] = 2147483647; },
         "AdDisplaysQuantity 2147483647", nullptr,
         [](const fs::path& folder) {
             const Json file = ReadJsonFile(folder / "Energy saved data.json");
             // Only the range is held here: the largest int must come back as something from 0 to
             // 100, whichever value the repair picks.
             const int ads = file["PlayerEnergyStore"]["AdDisplaysQuantity"].get<int>();
             EXPECT_GE(ads, 0);
             EXPECT_LE(ads, 100);
         }},
        {"CraftedSpiritReward", "saves.json",
         [](Json& file) {
             Json& reward = file["evilSpiritData"]["pendingReward"];
             reward["isPending"] = true;
             reward["freeUnitLevel"] = 2147483647;
             reward["adUnitLevel"] = 2147483647;
             reward["freeLoot"] = Json::array();
             for (int i = 0; i < 1000; ++i) reward["freeLoot"].push_back("loot_candle");
         },
         "evilSpiritData.pendingReward is refused",
         [](ShippedGame& game) {
             // None of the 1000 candles may arrive: the reward is refused whole, not cut down to a
             // smaller one.
             EXPECT_EQ(game.Find<LootService>()->Inventory().GetLootNum("loot_candle"), 0u);
             for (const GridRoomController* room : game.World().RoomControllers()) {
                 for (const UnitController* unit : room->UnitsOnFiled()) {
                     EXPECT_LT(unit->GetLevel(), room->MaxLevel()) << "a doll of the reward was placed";
                 }
             }
         },
         [](const fs::path& folder) {
             EXPECT_FALSE(ReadJsonFile(folder / "saves.json")["evilSpiritData"]["pendingReward"]["isPending"]
                              .get<bool>());
         }},
        {"SpiritRewardOfUnknownLoot", "saves.json",
         [](Json& file) {
             // The levels 3 and 5 are ordinary numbers; the loot id is what the report has to
             // quote.
             Json& reward = file["evilSpiritData"]["pendingReward"];
             reward["isPending"] = true;
             reward["freeUnitLevel"] = 3;
             reward["adUnitLevel"] = 5;
             reward["adLoot"] = Json::array({"loot_no_such_thing"});
         },
         "loot_no_such_thing", nullptr, nullptr},
        {"UnknownSpiritType", "saves.json",
         [](Json& file) {
             // A health of 50 out of 100 is consistent in itself, which leaves the type id as the
             // odd value. The spirit is then expected to be gone from the written save.
             Json& spirit = file["evilSpiritData"];
             spirit["spiritIsSpawned"] = true;
             spirit["spiritTypeId"] = "spirit_from_nowhere";
             spirit["maxHealth"] = 100.0;
             spirit["spiritHealth"] = 50.0;
         },
         "spirit_from_nowhere", nullptr,
         [](const fs::path& folder) {
             EXPECT_FALSE(ReadJsonFile(folder / "saves.json")["evilSpiritData"]["spiritIsSpawned"].get<bool>());
         }},
        {"GodIdNotInTheTable", "saves.json",
         [](Json& file) {
             // A copy, not a reference: push_back may move the array's elements, and the first god
             // has to keep its own id and level.
             Json god = file["metaGameData"]["characters"][0];
             god["id"] = "NoSuchGoddess";
             god["level"] = 100;
             file["metaGameData"]["characters"].push_back(god);
         },
         "\"NoSuchGoddess\" (level 100)", nullptr, nullptr},
        {"NegativeGodLevel", "saves.json", [](Json& file) { file["metaGameData"]["characters"][0]["level"] = -1; },
         "level -1 of the god", nullptr,
         [](const fs::path& folder) {
             // The repaired level is 1, not 0, so clamping -1 to zero would fail here.
             EXPECT_EQ(ReadJsonFile(folder / "saves.json")["metaGameData"]["characters"][0]["level"].get<int>(), 1);
         }},
        {"UnknownArtifactType", "saves.json",
         [](Json& file) {
             Json& item = file["tableUpgradeServiceData"]["itemsList"][0];
             item["itemType"] = -1;
             item["level"] = 3;
         },
         "itemType -1 (level 3)", nullptr, nullptr},
        {"RitualOfNegativeDuration", "saves.json",
         [](Json& file) { file["ritualAltarData"]["regularOrder"]["_durationTicks"] = -36000000000LL; },
         "_durationTicks -36000000000", nullptr,
         [](const fs::path& folder) {
             // Read as 64 bits because tick counts such as 36000000000 do not fit in an int. Any
             // positive duration passes.
             EXPECT_GT(ReadJsonFile(folder / "saves.json")["ritualAltarData"]["regularOrder"]["_durationTicks"]
                           .get<std::int64_t>(),
                       0);
         }},
        {"RitualStartedInTheFuture", "saves.json",
         [](Json& file) {
             Json& order = file["ritualAltarData"]["specialOrder"];
             order["_isStarted"] = true;
             order["_startTime"] = 650000000000000000LL;
         },
         "650000000000000000, lies after now", nullptr,
         [](const fs::path& folder) {
             // The order itself stays in the save; what the repair takes back is its start.
             EXPECT_FALSE(
                 ReadJsonFile(folder / "saves.json")["ritualAltarData"]["specialOrder"]["_isStarted"].get<bool>());
         }},
        {"RitualRewardOfCrystals", "saves.json",
         [](Json& file) {
             Json& order = file["ritualAltarData"]["regularOrder"];
             // Copied from an existing good so that the fields not set here keep their usual form.
             // The copy has to be taken before _reward is replaced below, which drops the goods it
             // came from.
             Json crystals = order["_reward"][0];
             crystals["goodName"] = 0;
             crystals["name"] = "ReceiveCrystals";
             crystals["receiveCrystalsAmount"] = 2000000000;
             order["_reward"] = Json::array({crystals});
         },
         "its reward holds a good of kind 0", nullptr,
         [](const fs::path& folder) {
             // Held in a variable because the loop walks a reference into the document; a
             // temporary would be destroyed before the first pass.
             const Json save = ReadJsonFile(folder / "saves.json");
             for (const Json& good : save["ritualAltarData"]["regularOrder"]["_reward"]) {
                 EXPECT_EQ(good["receiveCrystalsAmount"].get<int>(), 0);
             }
         }},
        {"BoosterTimerPastAnyRun", "Booster data.json",
         [](Json& file) {
             // Guards the [0] below, which needs an existing booster to copy. A fatal assertion
             // leaves only this lambda, not the test that called it.
             ASSERT_FALSE(file["boosterDataset"].empty());
             Json booster = file["boosterDataset"][0];
             booster["id"] = "CraftedTimer";
             booster["startTime"] = 1e20;
             file["boosterDataset"].push_back(booster);
         },
         "refused: its value must be within",
         [](ShippedGame& game) {
             for (const BoosterData& booster : game.boosters->GetData().boosterDataset) {
                 EXPECT_NE(booster.id, "CraftedTimer");
             }
         },
         nullptr},
        {"LootCountAtTheEndOfItsType", "Loot saved data.json",
         [](Json& file) {
             // An array of one object, with the largest count that 32 unsigned bits can hold.
             file["inventory"]["items"] = Json::array({{{"id", "loot_candle"}, {"quantity", 4294967295LL}}});
         },
         "4294967295 of \"loot_candle\"",
         [](ShippedGame& game) {
             LootInventory& inventory = game.Find<LootService>()->Inventory();
             // The count is lowered to the limit, not dropped. Adding 5 must then leave it there:
             // in 32 unsigned bits, 4294967295 + 5 would come out as 4.
             EXPECT_EQ(inventory.GetLootNum("loot_candle"), LootInventory::kMostOfOneId);
             game.Console().Execute("loot.add loot_candle 5");
             EXPECT_EQ(inventory.GetLootNum("loot_candle"), LootInventory::kMostOfOneId) << "the count wrapped";
         },
         nullptr},
    };
    return values;
}

class HostileSavedValuesInGameTest : public ::testing::TestWithParam<HostileValue> {};

// The first game is destroyed before its file is edited, so it can't write over the crafted value.
// The capture is opened before the second game is built, because the report is made while that
// game starts. The report is checked ahead of inPlay, so console commands run there can't be what
// supplied it.
TEST_P(HostileSavedValuesInGameTest, IsReportedKeptAsideAndRepairedToAValuePlayCanReach) {
    const HostileValue& value = GetParam();
    TempFolder folder("poppet-hostile-value");
    std::shared_ptr<engine::ManualClock> clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.Console().Execute("unit.spawn 2 1");
        game.Frames(60);
        game.Quit();
    }
    const fs::path path = folder / value.file;
    // A file the first run had no reason to write is crafted whole.
    Json file = fs::exists(path) ? ReadJsonFile(path) : Json::object();
    ASSERT_TRUE(file.is_object()) << value.file;
    value.craft(file);
    WriteFile(path, engine::json::ToFileText(file));
    {
        engine::log::Capture log;
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        EXPECT_TRUE(AnyMessageHas(log, value.report)) << "no report quotes \"" << value.report << "\"";
        if (value.inPlay) value.inPlay(game);
        game.Frames(120);
        game.Quit();
        // The checks after this block read the folder, so pending writes have to be finished
        // first.
        game.save->WaitForWrites();
    }
    EXPECT_TRUE(AnyKeptAside(folder.Path(), value.file)) << "the original of " << value.file << " is not kept";
    if (value.written) value.written(folder.Path());
}

// The prefix gives these cases a suite name of their own,
// "SavedFields/HostileSavedValuesInGameTest", apart from the plain TEST below that uses the same
// name without a fixture.
INSTANTIATE_TEST_SUITE_P(SavedFields, HostileSavedValuesInGameTest, ::testing::ValuesIn(HostileValues()),
                         [](const ::testing::TestParamInfo<HostileValue>& info) { return info.param.name; });

// The energy at the most it can hold: a purchase in the store is refused
// before any crystal is taken.
TEST(HostileSavedValuesInGameTest, TheEnergyStoreChargesNothingWhenTheEnergyCannotTakeThePurchase) {
    TempFolder folder("poppet-hostile-energy-cap");
    std::shared_ptr<engine::ManualClock> clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.Quit();
    }
    Json energy = ReadJsonFile(folder / "Energy saved data.json");
    // The first run only serves to produce a complete energy file; this one number is then changed
    // and the rest stays as the game wrote it.
    energy["PlayerEnergy"]["Energy"] = 100'000'000;
    WriteFile(folder / "Energy saved data.json", engine::json::ToFileText(energy));
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    // Gives the wallet something to lose, so an unchanged balance after the purchase means that
    // nothing was charged.
    game.Console().Execute("crystal.add 1000");
    game.Console().Execute("energyStore.open");
    game.Frames(30);
    auto* store = game.Find<PlayerEnergyStore>();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->IsOpen());
    // Both balances are read after the crystals are added and the store is open, so the purchase
    // is the only command between them and the comparison.
    const std::int32_t crystals = game.wallet->Crystal();
    const std::int32_t energyBefore = game.energy->Energy();
    // Opened just before the purchase, so that a warning from loading the crafted energy can't be
    // taken for the store's refusal.
    engine::log::Capture log;
    game.Console().Execute("energyStore.buy");
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "crystals were taken for energy that was not given";
    EXPECT_EQ(game.energy->Energy(), energyBefore);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "cannot hold"));
    game.Quit();
}

}  // namespace
}  // namespace game::testing
