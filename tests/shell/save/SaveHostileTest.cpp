#include "tests/shell/save/SaveTestSupport.h"

#include "engine/core/QuitRequest.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "shell/save/SaveFiles.h"

namespace game::testing {
namespace {

using engine::log::Level;

// Files made by hand, not by the game: whatever they hold, the load goes on,
// nothing the player had is destroyed without a copy, and what the game
// writes back reads cleanly.
class SaveHostileTest : public SaveTest {
protected:
    // The copies kept beside a file, by name.
    std::vector<std::string> CopiesOf(std::string_view file) const {
        std::vector<std::string> copies;
        for (const std::string& name : FolderContent()) {
            if (name.starts_with(std::string(file) + ".corrupt")) copies.push_back(name);
        }
        return copies;
    }

    static std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
};

// A value nested thousands of levels deep, anywhere in the main save, makes
// the file unreadable: it is kept aside byte for byte and the game starts
// as on a first start, with the component files loaded.
TEST_F(SaveHostileTest, AValueNestedDeeperThanAGameFileIsKeptAsideAndTheLoadGoesOn) {
    WriteBytes(PathOf("Wallet data"), R"({"value": 100, "text": "gold"})");
    const std::string stored = R"({"IsNewSaveDataFormat": true, "saveTimestamp": 5, "tutorialData": )" +
                               Nested(5000) + "}";
    WriteBytes(PathOf("saves"), stored);

    engine::log::Capture capture;
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();

    EXPECT_TRUE(capture.Contains(Level::Error, "nests deeper than 64 levels"));
    EXPECT_TRUE(capture.Contains(Level::Error, PathOf("saves").string()));
    EXPECT_EQ(ReadBytes(folder / "saves.json.corrupt"), stored);
    EXPECT_EQ(session->save->LastSaveTimestamp(), clock.UtcNowTicks()) << "read as a first start";
    EXPECT_EQ(session->cast.File(ELoadStep::WalletService).data.value, 100);
    session->save->CallSaveData();
    session->Step();
    EXPECT_LT(ReadBytes(PathOf("saves")).size(), 4096u);
}

// A section no owner of this version reads is carried through for a later
// version only while it is no larger than a game could have written;
// beyond that it is dropped, with a warning naming the file and the
// section, and the original is kept. Saves never grow with such sections.
TEST_F(SaveHostileTest, SectionsWithoutOwnerAreCarriedOnlyWithinBounds) {
    Json deep = 1;
    for (int i = 0; i < 60; ++i) deep = Json::array({deep});
    Json shallow = 1;
    for (int i = 0; i < 10; ++i) shallow = Json::array({shallow});
    const struct {
        const char* name;
        Json section;
        bool carried;
    } cases[] = {
        {"a small section ten levels deep", shallow, true},
        {"sixty levels deep", deep, false},
        {"three hundred thousand bytes", Json::array({std::string(300'000, 'x')}), false},
        {"many small values", Json(std::vector<int>(100'000, 12345)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& copy : CopiesOf("saves.json")) fs::remove(folder / copy);
        Json stored = {{"IsNewSaveDataFormat", true}, {"saveTimestamp", 5}, {"metaGameData", c.section}};
        const std::string bytes = engine::json::ToFileText(stored);
        WriteBytes(PathOf("saves"), bytes);

        engine::log::Capture capture;
        auto session = NewSession();
        session->Step();
        session->save->CallSaveData();
        session->Step();

        const Json written = ReadJson(PathOf("saves"));
        if (c.carried) {
            EXPECT_EQ(engine::json::ToText(written["metaGameData"]), engine::json::ToText(c.section));
            EXPECT_TRUE(CopiesOf("saves.json").empty());
        } else {
            EXPECT_TRUE(written["metaGameData"].is_null());
            EXPECT_TRUE(capture.Contains(Level::Warning, "The section \"metaGameData\" of the main save has no owner"));
            EXPECT_TRUE(capture.Contains(Level::Warning, PathOf("saves").string()));
            ASSERT_EQ(CopiesOf("saves.json").size(), 1u);
            EXPECT_EQ(ReadBytes(folder / CopiesOf("saves.json").front()), bytes);
            EXPECT_LT(ReadBytes(PathOf("saves")).size(), 4096u);
        }
    }
}

// A component file that parses but holds a value of the wrong type: the
// owner starts from its default for that value, the warning names the file
// and the field, a copy of the original is kept, and the repaired record
// replaces the file at once. The next start reads it without a word and
// keeps no second copy.
TEST_F(SaveHostileTest, ARepairedComponentFileIsKeptOnceAndWrittenBackRepaired) {
    const std::string damaged = R"({"value": "a hundred", "text": "gold"})";
    WriteBytes(PathOf("Wallet data"), damaged);
    {
        engine::log::Capture capture;
        auto session = NewSession();
        session->cast.RegisterAll(*session->save);
        session->Step();
        const FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
        EXPECT_EQ(wallet.data.value, 0);
        EXPECT_EQ(wallet.data.text, "gold");
        const std::vector<std::string> warnings = capture.Warnings();
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings.front().find("FakeRecord.value"), std::string::npos) << warnings.front();
        EXPECT_NE(warnings.front().find(PathOf("Wallet data").string()), std::string::npos) << warnings.front();
    }
    ASSERT_EQ(CopiesOf("Wallet data.json"), std::vector<std::string>{"Wallet data.json.corrupt"});
    EXPECT_EQ(ReadBytes(folder / "Wallet data.json.corrupt"), damaged);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 0);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["text"], "gold");

    engine::log::Capture capture;
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();
    EXPECT_TRUE(capture.Warnings().empty()) << capture.Warnings().front();
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    EXPECT_EQ(CopiesOf("Wallet data.json").size(), 1u);
}

// An owner of a main-save section that repairs its record while it loads
// (as the world does against the game's data): the original main file is
// kept once, and the repaired one is written at the first frame.
TEST_F(SaveHostileTest, ASectionRepairedByItsOwnerKeepsTheOriginalMainFileOnce) {
    const std::string stored =
        R"({"IsNewSaveDataFormat": true, "saveTimestamp": 5, "rootData": {"rooms": 150}})";
    WriteBytes(PathOf("saves"), stored);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the first start" : "the next start");
        auto session = NewSession();
        FakeSectionOwner& root = session->cast.Section(ELoadStep::RootController);
        root.onLoad = [&root] {
            if (root.live.is_object() && root.live["rooms"] != 3) {
                engine::json::ReportRepair(Level::Warning, "The world has no 150 rooms (field rooms)");
                root.live["rooms"] = 3;
            }
        };
        session->cast.RegisterAll(*session->save);
        session->Step();
        session->Step();
        EXPECT_EQ(ReadJson(PathOf("saves"))["rootData"]["rooms"], 3);
        ASSERT_EQ(CopiesOf("saves.json").size(), 1u);
        EXPECT_EQ(ReadBytes(folder / "saves.json.corrupt"), stored);
    }
}

// A quit asked for by the system while the saved game loads stops the load
// between two owners; nothing is saved from a game loaded in part.
TEST_F(SaveHostileTest, AQuitRequestedWhileLoadingStopsBetweenOwnersAndSavesNothing) {
    const std::string stored = R"({"IsNewSaveDataFormat": true, "saveTimestamp": 5, "rootData": {"rooms": 3}})";
    WriteBytes(PathOf("saves"), stored);
    auto session = NewSession();
    session->cast.Section(ELoadStep::SettingsService).onLoad = [] { engine::RequestQuit(); };
    session->cast.RegisterAll(*session->save);
    session->Step();
    engine::ClearQuitRequest();

    EXPECT_TRUE(session->cast.Section(ELoadStep::SettingsService).loaded);
    EXPECT_FALSE(session->cast.Section(ELoadStep::RootController).loaded) << "the owners after it are not loaded";
    EXPECT_FALSE(session->save->IsLoaded());
    session->save->CallSaveData();
    session->Step();
    session->save->OnApplicationQuit();
    EXPECT_EQ(ReadBytes(PathOf("saves")), stored);
}

// A quit asked for inside one owner's long load (a file of thousands of
// records) stops the load there: the file that owner holds only in part is
// not written, even when it asks to, and the game counts as not loaded, so
// that quitting saves nothing, also when that owner is the last to load.
TEST_F(SaveHostileTest, AQuitRequestedInsideAnOwnersLoadWritesNothingOfThePartLoaded) {
    const std::string stored = R"({"IsNewSaveDataFormat": true, "saveTimestamp": 5, "rootData": {"rooms": 3}})";
    const std::string energy = R"({"value": 7, "text": "many records"})";
    WriteBytes(PathOf("saves"), stored);
    WriteBytes(PathOf(kEnergyFileName), energy);
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "the owner loads last" : "owners load after it");
        auto session = NewSession();
        FakeFileOwner& owner = session->cast.File(ELoadStep::EnergyService);
        owner.onLoad = [&owner] {
            engine::RequestQuit();
            owner.Change(1, "the part loaded");
        };
        if (alone) {
            session->cast.Register(*session->save, ELoadStep::EnergyService);
        } else {
            session->cast.RegisterAll(*session->save);
        }
        engine::log::Capture capture;
        session->Step();
        session->save->CallSaveData();
        session->Step();
        session->save->OnApplicationQuit();
        engine::ClearQuitRequest();

        EXPECT_FALSE(session->save->IsLoaded());
        if (!alone) {
            EXPECT_FALSE(session->cast.Section(ELoadStep::RitualAltarService).loaded) << "owners after it";
        }
        EXPECT_EQ(ReadBytes(PathOf(kEnergyFileName)), energy);
        EXPECT_EQ(ReadBytes(PathOf("saves")), stored);
        EXPECT_TRUE(capture.Contains(Level::Warning, "Quitting while the saved game was loading"));
    }
}

// What the game writes it can read again: a record loaded just under the
// read limit in compact form would pass the limit once indented, so it is
// written without indentation and the next read takes it whole.
TEST_F(SaveHostileTest, ARecordNearTheReadLimitIsWrittenSoThatItReadsBack) {
    Json events = Json::array();
    const std::size_t limit = engine::json::ParseLimits{}.maxBytes;
    const Json event{{"id", "event"}, {"step", {1, 2, 3}}, {"done", true}};
    const std::size_t eventBytes = engine::json::ToText(event, false).size() + 1;
    for (std::size_t i = 0; i < limit * 3 / 4 / eventBytes; ++i) events.push_back(event);
    ASSERT_LT(engine::json::ToText(events, false).size(), limit);
    ASSERT_GT(engine::json::ToFileText(events).size(), limit) << "indented, it would be past the limit";

    engine::log::Capture capture;
    const std::string text = ComponentFileText(Json{{"events", events}});
    EXPECT_LE(text.size(), limit);
    EXPECT_TRUE(capture.Contains(Level::Warning, "written without indentation"));
    WriteBytes(PathOf("Game event saved data"), text);
    const auto read = ReadSaveFile(PathOf("Game event saved data"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read)["events"].size(), events.size());
    EXPECT_TRUE(CopiesOf("Game event saved data.json").empty());

    // Small records keep the indented form the game always writes.
    EXPECT_EQ(ComponentFileText(Json{{"value", 1}}), engine::json::ToFileText(Json{{"value", 1}}));
}

}  // namespace
}  // namespace game::testing
