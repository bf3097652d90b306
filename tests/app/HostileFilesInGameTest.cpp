#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/WorldController.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The shipped game started over hostile files: each save, component and
// stand-in file of a played game, damaged one way at a time. Whatever the
// file holds, the game starts, keeps its world of three rooms, plays, keeps
// the original of a file it could not take as it was, and writes files that
// the next start reads without a word of complaint.
namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;
using engine::json::Json;

constexpr int kFramesPlayed = 300;

// The files a played game keeps, each read again by the next start.
const char* const kFiles[] = {
    "saves.json",
    "Energy saved data.json",
    "Wallet data.json",
    "Skulls saved data.json",
    "Booster data.json",
    "Game event saved data.json",
    "local_notifications.json",
    "store_transactions.json",
    "remote_config.json",
};

// Files handed to the game that it does not write of its own in a short game.
void WriteHandMadeFiles(const fs::path& folder) {
    WriteFile(folder / "Game event saved data.json", R"({"eventDataset": [
        {"type": 1, "value": 0, "targetValue": 3600, "id": "long-countdown", "isAutoRemove": false,
         "isRemoved": false, "metaList": []},
        {"type": 3, "value": 2, "targetValue": 10, "id": "counter", "isAutoRemove": true,
         "isRemoved": false, "metaList": []}]})");
    WriteFile(folder / "store_transactions.json",
              R"({"nextTransaction": 3, "transactions": [], "owned": ["crystals_pack_1"]})");
    WriteFile(folder / "remote_config.json", R"({"spawn_points": "10", "puppet_box_timer": 15,
        "max_energy_value": "50", "offline_bonus_min_interval": "2592000"})");
}

// A game played for a while with some of everything, quit: the files every
// case starts from.
class PlayedGame {
public:
    PlayedGame() : folder_("poppet-hostile-base") {
        WriteHandMadeFiles(folder_.Path());
        ShippedGame game(folder_.Path(), ShippedGameClock());
        if (!game.ReachField()) throw std::runtime_error("the shipped game never reached its field");
        for (const char* line : {"unit.spawn 3 1", "crystal.add 7", "gold.add 12345", "skulls.add 3",
                                 "booster.add Box 1 600", "booster.add SpawnTimer 2 900"}) {
            game.Console().Execute(line);
        }
        game.Frames(120);
        game.Quit();
    }

    const fs::path& Folder() const { return folder_.Path(); }

    static const PlayedGame& Get() {
        static const PlayedGame played;
        return played;
    }

private:
    TempFolder folder_;
};

// --- Damage ------------------------------------------------------------------

std::optional<Json> ParsedFile(const std::string& text) { return engine::json::Parse(text); }

// Every scalar of the value (and every empty container below the top), in
// the order met, to be replaced in place.
std::vector<Json*> Leaves(Json& root) {
    std::vector<Json*> leaves;
    std::vector<Json*> pending{&root};
    while (!pending.empty()) {
        Json* value = pending.back();
        pending.pop_back();
        if (value->is_structured() && !value->empty()) {
            for (Json& child : *value) pending.push_back(&child);
        } else if (value != &root) {
            leaves.push_back(value);
        }
    }
    return leaves;
}

using JsonChange = std::function<void(Json&)>;

// Changes the parsed file and writes it back; a file that does not parse is
// left as it is.
std::function<std::string(const std::string&)> Changed(JsonChange change) {
    return [change](const std::string& text) {
        std::optional<Json> json = ParsedFile(text);
        if (!json) return text;
        change(*json);
        return engine::json::ToFileText(*json);
    };
}

JsonChange EveryLeaf(std::function<void(Json&)> replace) {
    return [replace](Json& root) {
        for (Json* leaf : Leaves(root)) replace(*leaf);
    };
}

void WrongType(Json& leaf) {
    if (leaf.is_string()) {
        leaf = 7;
    } else if (leaf.is_number()) {
        leaf = "7";
    } else if (leaf.is_boolean()) {
        leaf = "true";
    } else if (leaf.is_array()) {
        leaf = Json::object();
    } else if (leaf.is_object()) {
        leaf = Json::array();
    } else {
        leaf = Json::array({1});
    }
}

std::function<void(Json&)> EveryNumber(Json replacement) {
    return [replacement](Json& leaf) {
        if (leaf.is_number()) leaf = replacement;
    };
}

void UnknownId(Json& leaf) {
    if (leaf.is_string()) leaf = "no-such-id";
}

// The first field of the file made `depth` arrays deep.
std::string DeepFirstField(const std::string& text, std::size_t depth) {
    std::optional<Json> json = ParsedFile(text);
    if (!json || !json->is_object() || json->empty()) return text;
    json->begin().value() = "@deep@";
    std::string changed = engine::json::ToFileText(*json);
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    changed.replace(changed.find("\"@deep@\""), 8, deep);
    return changed;
}

// The first text of the file, or a new field, ten million bytes long.
std::string LongText(const std::string& text) {
    std::optional<Json> json = ParsedFile(text);
    if (!json || !json->is_object()) return text;
    const std::string huge(10'000'000, 'x');
    for (Json* leaf : Leaves(*json)) {
        if (leaf->is_string()) {
            *leaf = huge;
            return engine::json::ToFileText(*json);
        }
    }
    (*json)["padding"] = huge;
    return engine::json::ToFileText(*json);
}

Json& World(Json& save) { return save["rootData"]["currentWorld"]; }

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
    // The game cannot take the damaged file as it is: it must say so.
    bool mustRepair = true;
    // Only for the main save.
    bool mainOnly = false;
    // The file is no longer a JSON object within the limits of a game file.
    bool structural = false;
};

std::vector<Damage> Damages() {
    const Json signed63 = Json::parse("9223372036854775808");
    return {
        {"truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); }, true, false, true},
        {"empty", [](const std::string&) { return std::string(); }, true, false, true},
        {"not_an_object", [](const std::string&) { return std::string("[1, 2, 3]"); }, true, false, true},
        {"every_value_of_the_wrong_type", Changed(EveryLeaf(WrongType))},
        {"every_number_1e308", Changed(EveryLeaf(EveryNumber(1e308))), false},
        {"every_number_minus_1", Changed(EveryLeaf(EveryNumber(-1))), false},
        {"every_number_NaN_as_text", Changed(EveryLeaf(EveryNumber("NaN")))},
        {"every_number_2_to_63", Changed(EveryLeaf(EveryNumber(signed63)))},
        {"every_number_minus_2_to_63",
         Changed(EveryLeaf(EveryNumber(std::numeric_limits<std::int64_t>::min()))), false},
        {"a_10_MB_text", LongText, true, false, true},
        {"depth_10000", [](const std::string& t) { return DeepFirstField(t, 10'000); }, true, false, true},
        {"every_text_an_unknown_id", Changed(EveryLeaf(UnknownId)), false},
        // The main save's world.
        {"world_with_no_rooms", Changed([](Json& s) { World(s)["rooms"] = Json::array(); }), true, true},
        {"world_with_no_node", Changed([](Json& s) { World(s).erase("node"); }), true, true},
        {"rooms_of_the_wrong_type", Changed([](Json& s) { World(s)["rooms"] = "x"; }), true, true},
        {"unknown_world", Changed([](Json& s) { World(s)["node"]["id"] = "World-99"; }), true, true},
        {"unknown_chain_of_a_room",
         Changed([](Json& s) { World(s)["rooms"][1]["chainId"] = "Chain-99"; }), true, true},
        {"unknown_chains_of_the_world",
         Changed([](Json& s) {
             for (const char* field : {"firstChainId", "secondChainId", "thirdChainId"}) World(s)["node"][field] = "Chain-99";
         }),
         true, true},
        {"start_level_at_the_end_of_int",
         Changed([](Json& s) { World(s)["rooms"][0]["startLevel"] = std::numeric_limits<int>::max(); }), true, true},
        {"start_level_at_the_start_of_int",
         Changed([](Json& s) { World(s)["rooms"][0]["startLevel"] = std::numeric_limits<int>::min(); }), true, true},
        {"150_rooms_in_a_world_of_3",
         Changed([](Json& s) {
             Json& rooms = World(s)["rooms"];
             const Json first = rooms[0];
             for (int i = 0; i < 147; ++i) rooms.push_back(first);
         }),
         true, true},
        {"an_unowned_section_60_levels_deep",
         Changed([](Json& s) {
             Json deep = 1;
             for (int i = 0; i < 60; ++i) deep = Json::array({deep});
             s["metaGameData"] = deep;
         }),
         true, true},
    };
}

struct HostileCase {
    std::string file;
    Damage damage;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.file << " " << c.damage.name; }

std::vector<HostileCase> Cases() {
    std::vector<HostileCase> cases;
    for (const char* file : kFiles) {
        for (const Damage& damage : Damages()) {
            if (damage.mainOnly && std::string_view(file) != "saves.json") continue;
            // Remote values are texts of any kind, read at each use (see the
            // remote configuration's own tests); the game never writes them.
            if (!damage.structural && std::string_view(file) == "remote_config.json") continue;
            cases.push_back({file, damage});
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
    std::string name = info.param.file.substr(0, info.param.file.find('.')) + "_" + info.param.damage.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// --- The runs ----------------------------------------------------------------

bool Names(const std::string& message, const std::string& file) { return message.find(file) != std::string::npos; }

std::vector<std::string> Complaints(const engine::log::Capture& log, const std::string& file) {
    std::vector<std::string> found;
    for (const engine::log::Entry& entry : log.Entries()) {
        if (entry.level != engine::log::Level::Info && Names(entry.message, file)) found.push_back(entry.message);
    }
    return found;
}

// True when a file kept beside `file` holds exactly `bytes`.
bool KeptAside(const fs::path& folder, const std::string& file, const std::string& bytes) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(file + ".corrupt") && FileContent(entry.path()) == bytes) return true;
    }
    return false;
}

// The world holds the data's three rooms, each on its own chain and levels,
// each able to take a doll.
void ExpectTheWorldOfTheData(const ShippedGame& game) {
    const std::vector<GridRoomController*> rooms = game.World().RoomControllers();
    ASSERT_EQ(rooms.size(), 3u);
    const char* const chains[] = {"Chain-01", "Chain-02", "Chain-03"};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        ASSERT_NE(rooms[i]->Chain(), nullptr) << "room " << i;
        EXPECT_EQ(rooms[i]->Chain()->id, chains[i]) << "room " << i;
        EXPECT_EQ(rooms[i]->StartLevel(), static_cast<int>(15 * i)) << "room " << i;
    }
}

void CopyFiles(const fs::path& from, const fs::path& to) {
    for (const char* file : kFiles) {
        if (fs::exists(from / file)) fs::copy_file(from / file, to / file);
    }
}

class HostileFilesInGameTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFilesInGameTest, TheGameStartsPlaysKeepsTheOriginalAndWritesWhatReloadsCleanly) {
    const HostileCase& c = GetParam();
    const PlayedGame& played = PlayedGame::Get();
    ASSERT_TRUE(fs::exists(played.Folder() / c.file)) << "the played game keeps " << c.file;
    const std::string damaged = c.damage.apply(FileContent(played.Folder() / c.file));
    if (damaged == FileContent(played.Folder() / c.file)) {
        GTEST_SKIP() << "the damage leaves the file as it was";
    }

    TempFolder folder("poppet-hostile");
    CopyFiles(played.Folder(), folder.Path());
    WriteFile(folder / c.file, damaged);
    std::shared_ptr<engine::ManualClock> clock = ShippedGameClock();

    {
        engine::log::Capture log;
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.Frames(kFramesPlayed);
        ExpectTheWorldOfTheData(game);
        game.Quit();
        const std::vector<std::string> complaints = Complaints(log, c.file);
        if (c.damage.mustRepair) {
            EXPECT_FALSE(complaints.empty()) << "the damage goes unreported";
        }
        if (!complaints.empty()) {
            EXPECT_TRUE(KeptAside(folder.Path(), c.file, damaged))
                << "no copy of the original is kept, yet: " << complaints.front();
        }
    }
    {
        engine::log::Capture log;
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.Frames(30);
        ExpectTheWorldOfTheData(game);
        game.Quit();
        EXPECT_EQ(log.Errors(), std::vector<std::string>()) << "the game's own files reload with errors";
        for (const char* file : kFiles) {
            EXPECT_EQ(Complaints(log, file), std::vector<std::string>()) << file << " does not reload cleanly";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySavedFile, HostileFilesInGameTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace game::testing
