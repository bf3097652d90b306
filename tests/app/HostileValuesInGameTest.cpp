#include "data/remote/RemoteConfigDefaults.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "field/grid/GridController.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/world/WorldController.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

// Numbers at the ends of their ranges, from the console, the saves and the
// remote configuration, given to the shipped game. Under the sanitizer build
// any signed overflow they caused would stop the test; here they are
// bounded, refused or repaired, and the game plays on.
namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;
using engine::json::Json;

constexpr int kFramesPlayed = 300;

Json ReadJsonFile(const fs::path& path) {
    std::optional<Json> json = engine::json::Parse(FileContent(path));
    return json ? *json : Json();
}

bool AnyKeptAside(const fs::path& folder, const std::string& file) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(file + ".corrupt")) return true;
    }
    return false;
}

// The console's counts and levels at the ends of int: a grid grows to its
// last size and no further, spawns at impossible levels are refused or held
// to the world's levels, and boosters of values no float or no booster
// holds are refused.
TEST(HostileValuesInGameTest, ConsoleArgumentsAtTheEndsOfTheirRangesAreBoundedByWhatTheGameAllows) {
    TempFolder folder("poppet-hostile-console");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    GridRoomController& room = game.CurrentRoom();

    game.Console().Execute("grid.upgrade 2147483647");
    EXPECT_FALSE(room.CanUpgradeGrid()) << "the grid grew to its last size";
    const std::size_t cells = room.GetGridController()->LiveCells().size();
    game.Console().Execute("grid.upgrade 2147483647");
    EXPECT_EQ(room.GetGridController()->LiveCells().size(), cells);

    game.Console().Execute("unit.spawn 3 -2147483648");
    game.Console().Execute("unit.spawn 3 2147483647");
    game.Console().Execute("unit.spawn 2147483647 1");
    for (const UnitController* unit : room.UnitsOnFiled()) {
        EXPECT_TRUE(room.ContainsLevel(unit->GetLevel())) << "a doll of level " << unit->GetLevel();
    }

    const std::size_t boosters = game.boosters->GetData().boosterDataset.size();
    for (const char* line : {"booster.add SpawnTimer -1e30 5", "booster.add SpawnTimer -1e40 5",
                             "booster.add Box 3e38 600", "booster.add Box 1 1e39"}) {
        game.Console().Execute(line);
    }
    EXPECT_EQ(game.boosters->GetData().boosterDataset.size(), boosters) << "every such booster is refused";
    game.Console().Execute("booster.add Box 1000000 600");
    game.Console().Execute("booster.add SpawnTimer -1000000 600");
    EXPECT_EQ(game.boosters->GetData().boosterDataset.size(), boosters + 2);

    for (const char* line : {"crystal.add 2147483647", "crystal.add 2147483647", "skulls.add 2147483647",
                             "skulls.add 2147483647", "gold.add 1e308", "gold.add 1e308", "level.set 2147483647",
                             "level.up", "level.set -2147483648", "level.up"}) {
        game.Console().Execute(line);
    }
    game.Frames(kFramesPlayed);
    game.Quit();
}

// A saved room whose start level is at an end of int, a box booster worth
// 3e38, an energy at the end of int and notification ids at the end of
// int64: the game starts, repairs each with a copy of the original kept,
// and plays.
TEST(HostileValuesInGameTest, SavedValuesAtTheEndsOfTheirRangesAreRepaired) {
    TempFolder folder("poppet-hostile-saved");
    std::shared_ptr<engine::ManualClock> clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.Console().Execute("unit.spawn 2 1");
        game.Frames(60);
        game.Quit();
    }
    Json save = ReadJsonFile(folder / "saves.json");
    save["rootData"]["currentWorld"]["rooms"][0]["startLevel"] = std::numeric_limits<int>::max();
    save["rootData"]["currentWorld"]["rooms"][1]["startLevel"] = std::numeric_limits<int>::min();
    WriteFile(folder / "saves.json", engine::json::ToFileText(save));
    Json energy = ReadJsonFile(folder / "Energy saved data.json");
    energy["PlayerEnergy"]["Energy"] = std::numeric_limits<std::int32_t>::max();
    WriteFile(folder / "Energy saved data.json", engine::json::ToFileText(energy));
    WriteFile(folder / "Booster data.json", R"({"boosterDataset": [
        {"type": 6, "startTime": -1, "value": 3e38, "id": "huge-box", "isRemoved": false},
        {"type": 8, "startTime": -1, "value": -3e38, "id": "huge-timer", "isRemoved": false},
        {"type": 6, "startTime": -1, "value": 2, "id": "box", "isRemoved": false}]})");
    Json notifications = ReadJsonFile(folder / "local_notifications.json");
    notifications["nextId"] = std::numeric_limits<std::int64_t>::max();
    notifications["pending"].push_back({{"id", std::numeric_limits<std::int64_t>::max()},
                                        {"fireAtTicks", 639339345869281450},
                                        {"title", "t"},
                                        {"body", "b"}});
    WriteFile(folder / "local_notifications.json", engine::json::ToFileText(notifications));

    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        const std::vector<GridRoomController*> rooms = game.World().RoomControllers();
        ASSERT_EQ(rooms.size(), 3u);
        EXPECT_EQ(rooms[0]->StartLevel(), 0);
        EXPECT_EQ(rooms[1]->StartLevel(), 15);
        EXPECT_EQ(rooms[0]->UnitsOnFiled().size() + rooms[1]->UnitsOnFiled().size() +
                      rooms[2]->UnitsOnFiled().size(),
                  2u)
            << "the dolls are kept";
        EXPECT_LE(game.energy->Energy(), 100'000'000);
        EXPECT_GE(game.energy->Energy(), 0);
        // Besides the gods' skill boosters and the artifacts' boosters, which every
        // game holds, only the saved box booster.
        BoosterSavedData boosters = game.boosters->GetData();
        std::erase_if(boosters.boosterDataset, [](const BoosterData& b) {
            return b.id.rfind("MetaSkill", 0) == 0 || b.id.rfind("TableUpgradeBooster", 0) == 0;
        });
        ASSERT_EQ(boosters.boosterDataset.size(), 1u);
        EXPECT_EQ(boosters.boosterDataset[0].id, "box");
        game.Console().Execute("unit.spawn 2 1");
        game.Frames(kFramesPlayed);
        game.Quit();
    }
    for (const char* file : {"saves.json", "Energy saved data.json", "Booster data.json", "local_notifications.json"}) {
        EXPECT_TRUE(AnyKeptAside(folder.Path(), file)) << file;
    }
    const Json written = ReadJsonFile(folder / "local_notifications.json");
    ASSERT_TRUE(written.is_object());
    EXPECT_LE(written["nextId"].get<std::int64_t>(), std::int64_t{1} << 53);
    for (const Json& pending : written["pending"]) {
        EXPECT_GT(pending["id"].get<std::int64_t>(), 0);
        EXPECT_LT(pending["id"].get<std::int64_t>(), std::int64_t{1} << 53);
    }
}

// Every remote key at one extreme value: the game plays with the defaults
// of what it cannot use, and an unusable value is reported once, not at
// every read of every frame.
class HostileRemoteValuesInGameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileRemoteValuesInGameTest, TheGamePlaysAndReportsEachUnusableValueOnce) {
    TempFolder folder("poppet-hostile-remote");
    Json remote = Json::object();
    for (const auto& [key, value] : RemoteConfigDefaults::CreateDefaultData().CreateDictionary()) {
        remote[key] = GetParam();
    }
    WriteFile(folder / "remote_config.json", engine::json::ToText(remote));
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.Console().Execute("unit.spawn 4 1");
    game.Frames(60);
    engine::log::Capture log;
    game.Frames(kFramesPlayed);
    EXPECT_EQ(log.Errors(), std::vector<std::string>()) << "an unusable remote value is reported again";
    game.Quit();
}

INSTANTIATE_TEST_SUITE_P(ExtremeValues, HostileRemoteValuesInGameTest,
                         ::testing::Values("NaN", "9223372036854775807", "-9223372036854775808", "1e308", "-1e308",
                                           "-1", "0", "2147483648"));

}  // namespace
}  // namespace game::testing
