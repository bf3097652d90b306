/*
 * Damages files, interrupts writes and resets the save, then checks that no good data is lost and
 * that the service recovers. Most tests build a session, register its owners and call Step to
 * load; several first run SaveSomeProgress to leave known files behind. The two kinds of file are
 * written at different moments: a component's Change writes at once, while CallSaveData only asks
 * for the main save, which the next Step writes. Faults come from a process-wide write hook, so
 * each test that sets it also clears it before expecting a write to succeed.
 */
#include "tests/shell/save/SaveTestSupport.h"

#include "engine/log/Log.h"

namespace game::testing {
namespace {

using engine::io::AtomicWriteStep;
using engine::log::Level;

class SaveFaultTest : public SaveTest {
protected:
    // A first run that leaves a main save and two component files behind.
    void SaveSomeProgress() {
        // Leaves gold 100, skulls 7 and rooms 3, the values later tests look for. The first Step
        // loads the still empty folder, and the second writes the main save that CallSaveData
        // asked for.
        auto session = NewSession();
        session->cast.RegisterAll(*session->save);
        session->Step();
        session->cast.File(ELoadStep::WalletService).Change(100, "gold");
        session->cast.File(ELoadStep::SkullsService).Change(7);
        session->cast.Section(ELoadStep::RootController).live = Json{{"rooms", 3}};
        session->save->CallSaveData();
        session->Step();
    }

    // Makes every atomic write stop, as a crash would, once its data is written.
    static void FailWrites() {
        // Returning false stops the write after its data is in the temporary file but before that
        // replaces the real one. The hook stays in force until another is set.
        engine::io::SetAtomicWriteHook([](AtomicWriteStep step) { return step != AtomicWriteStep::DataWritten; });
    }
};

TEST_F(SaveFaultTest, ATruncatedMainFileIsKeptAsideAndTheComponentFilesStillLoad) {
    SaveSomeProgress();
    const std::string whole = ReadBytes(PathOf("saves"));
    const std::string truncated = whole.substr(0, whole.size() / 2);
    WriteBytes(PathOf("saves"), truncated);
    // Separates the present from the time in the damaged file. Without it, LastSaveTimestamp could
    // equal the clock even if the old time had somehow been read.
    clock.Advance(100.0);

    engine::log::Capture capture;
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();

    EXPECT_TRUE(capture.Contains(Level::Error, "saves.json")) << "the damaged file is reported";
    // The file is moved aside, not copied, and loading alone does not create a new one. The next
    // requested save does that.
    EXPECT_FALSE(fs::exists(PathOf("saves")));
    EXPECT_EQ(ReadBytes(folder / "saves.json.corrupt"), truncated) << "kept aside byte for byte";
    EXPECT_EQ(session->save->LastSaveTimestamp(), clock.UtcNowTicks()) << "read as a first start";
    EXPECT_FALSE(session->cast.Section(ELoadStep::RootController).handed.has_value());
    EXPECT_EQ(session->cast.File(ELoadStep::WalletService).data.value, 100);
    EXPECT_EQ(session->cast.File(ELoadStep::SkullsService).data.value, 7);

    session->save->CallSaveData();
    session->Step();
    EXPECT_EQ(ReadJson(PathOf("saves"))["IsNewSaveDataFormat"], true);
    EXPECT_EQ(ReadBytes(folder / "saves.json.corrupt"), truncated) << "a later write leaves the copy alone";
}

TEST_F(SaveFaultTest, AnUnusableComponentFileIsReadAsMissingWithoutStoppingTheOthers) {
    // The last two cases are valid JSON, so parsing alone would accept them; a component file must
    // also hold an object.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"byte-order mark only", "\xEF\xBB\xBF"},
        {"cut short", "\xEF\xBB\xBF{\n    \"value\": 3"},
        {"not an object", "[1, 2]"},
        {"null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the .corrupt copy of the previous case. If it stayed, this case's copy
        // would get a numbered name and the check below would read the previous bytes.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        WriteBytes(PathOf("Wallet data"), c.bytes);
        // The two neighbours have no byte-order mark and lack the text field, and are still
        // expected to load.
        WriteBytes(PathOf("Skulls saved data"), R"({"value": 9})");
        WriteBytes(PathOf("Energy saved data"), R"({"value": 4})");

        engine::log::Capture capture;
        auto session = NewSession();
        session->cast.RegisterAll(*session->save);
        session->Step();

        FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
        EXPECT_FALSE(wallet.foundFile);
        EXPECT_EQ(wallet.data.value, 0);
        EXPECT_TRUE(capture.Contains(Level::Error, "Wallet data.json"));
        EXPECT_EQ(ReadBytes(folder / "Wallet data.json.corrupt"), c.bytes);
        EXPECT_EQ(session->cast.File(ELoadStep::SkullsService).data.value, 9);
        EXPECT_EQ(session->cast.File(ELoadStep::EnergyService).data.value, 4);

        wallet.Change(1);
        EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 1);
        EXPECT_EQ(ReadBytes(folder / "Wallet data.json.corrupt"), c.bytes);
    }
}

TEST_F(SaveFaultTest, AFileKeptAsideTwiceKeepsBothCopies) {
    WriteBytes(PathOf("saves"), "first");
    { auto session = NewSession(); session->Step(); }
    // The first start moved the damaged file away, so this creates a new one under the same name.
    // Its copy takes the suffix .corrupt.2, as .corrupt is in use and must not be overwritten.
    WriteBytes(PathOf("saves"), "second");
    { auto session = NewSession(); session->Step(); }
    EXPECT_EQ(ReadBytes(folder / "saves.json.corrupt"), "first");
    EXPECT_EQ(ReadBytes(folder / "saves.json.corrupt.2"), "second");
}

TEST_F(SaveFaultTest, AFailedMainWriteKeepsTheOldFileAndIsTriedAgain) {
    SaveSomeProgress();
    const std::string before = ReadBytes(PathOf("saves"));

    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();
    session->cast.Section(ELoadStep::RootController).live = Json{{"rooms", 4}};
    session->save->CallSaveData();
    // Set between the request and the Step, because the main file is written in the Step. The
    // component test below has to set it before Change, which writes immediately.
    FailWrites();
    session->Step();
    EXPECT_EQ(ReadBytes(PathOf("saves")), before) << "the old save is whole";

    engine::io::SetAtomicWriteHook({});
    {
        // The fault is already lifted, so a count of zero can only mean that the service is
        // waiting, not that a new attempt failed.
        WriteCounter writes;
        session->Step();
        EXPECT_EQ(writes.Count(), 0) << "a failed write waits a moment before it is tried again";
    }
    // Runs half a second past the retry delay. CallSaveData is not called again: the service
    // remembers the failed save by itself and brings rooms from 3 to 4.
    session->Run(SaveDataService::kRetryDelaySeconds + 0.5);
    EXPECT_EQ(ReadJson(PathOf("saves"))["rootData"], (Json{{"rooms", 4}}));

    // The stopped write left its temporary file in the folder, and the retry is not expected to
    // remove it. A new start does the clearing.
    auto next = NewSession();
    next->Step();
    const std::vector<std::string> content = FolderContent();
    EXPECT_TRUE(std::none_of(content.begin(), content.end(),
                             [](const std::string& name) { return name.find(".tmp.") != std::string::npos; }))
        << "the next start clears what the interrupted write left";
}

TEST_F(SaveFaultTest, AFailedComponentWriteKeepsTheOldFileAndIsTriedAgain) {
    SaveSomeProgress();
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);

    FailWrites();
    wallet.Change(250);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 100);
    engine::io::SetAtomicWriteHook({});
    // No further Change is made, so 250 can reach the file only through the service's own retry.
    session->Run(SaveDataService::kRetryDelaySeconds + 0.5);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 250);
}

TEST_F(SaveFaultTest, APauseAlsoWritesWhatFailedBefore) {
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();
    FailWrites();
    session->cast.File(ELoadStep::LootService).Change(3);
    engine::io::SetAtomicWriteHook({});
    // No time passes between the failed write and the pause, so the pause does not wait for the
    // retry delay. It also writes the main save, though nobody asked for one with CallSaveData.
    session->save->OnApplicationPause(true);
    EXPECT_EQ(ReadJson(PathOf("Loot saved data"))["value"], 3);
    EXPECT_TRUE(fs::exists(PathOf("saves")));
}

TEST_F(SaveFaultTest, AfterAResetNoLiveServiceWritesAgainUntilTheSceneIsReloaded) {
    SaveSomeProgress();
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();

    SaveDataService::ResetSaveData();
    EXPECT_TRUE(FolderContent().empty());

    // Tries each route to the disk in turn: a component change, a requested main save, a pause, a
    // quit and the wait for a retry. One that still wrote would bring the deleted progress back.
    session->cast.File(ELoadStep::WalletService).Change(5);
    session->save->CallSaveData();
    session->Step();
    session->save->OnApplicationPause(true);
    session->save->OnApplicationQuit();
    session->Run(SaveDataService::kRetryDelaySeconds + 0.5);
    EXPECT_TRUE(FolderContent().empty());

    auto reloaded = NewSession();
    reloaded->cast.RegisterAll(*reloaded->save);
    reloaded->Step();
    EXPECT_FALSE(reloaded->cast.File(ELoadStep::WalletService).foundFile) << "the game starts over";
    reloaded->cast.File(ELoadStep::WalletService).Change(6);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 6);
    // The old session is still alive beside the new one. Its silence must belong to that service
    // itself: a shared flag cleared by the new session would let this quit write. The new session
    // has written only the wallet, so a main file here could come only from the old one.
    session->save->OnApplicationQuit();
    EXPECT_FALSE(fs::exists(PathOf("saves"))) << "the old scene's service stays silent";
}

TEST_F(SaveFaultTest, ResetWithSomeFilesMissingDeletesTheOthersQuietly) {
    WriteBytes(PathOf("saves"), "{}");
    WriteBytes(PathOf("DailyDealsData"), "{}");
    // A file that is not part of the save. Reset deletes the save files by name and does not empty
    // the folder, and a save file that is missing is not reported as an error.
    WriteBytes(folder / "notes.txt", "mine");
    engine::log::Capture capture;
    SaveDataService::ResetSaveData();
    EXPECT_EQ(FolderContent(), (std::vector<std::string>{"notes.txt"}));
    EXPECT_TRUE(capture.Errors().empty());
}

}  // namespace
}  // namespace game::testing
