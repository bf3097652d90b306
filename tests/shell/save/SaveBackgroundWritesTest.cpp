#include "tests/shell/save/SaveTestSupport.h"

#include "engine/io/FileWriteQueue.h"
#include "engine/log/Log.h"

namespace game::testing {
namespace {

// The save files written as the shipped game writes them: a component's
// write during play goes to the background writer.
class SaveBackgroundTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::io::FileWriteQueue::Shared().SetBackground(true);
    }
    void TearDown() override {
        engine::io::FileWriteQueue::Shared().SetBackground(false);
        SaveTest::TearDown();
    }

    // A session loaded over the data folder.
    std::unique_ptr<Session> LoadedSession() {
        auto session = NewSession();
        session->cast.RegisterAll(*session->save);
        session->Step();
        return session;
    }

    bool TempFileLeft() const {
        for (const std::string& name : FolderContent()) {
            if (name.find(".tmp.") != std::string::npos) return true;
        }
        return false;
    }
};

// Many gains in one frame: the file ends with the newest, whoever reads it
// (the game's own read, a wait, the end of the scene) and however it ends.
TEST_F(SaveBackgroundTest, TheNewestRecordHandedOverIsWhatEveryReadFinds) {
    const struct {
        const char* name;
        void (*end)(std::unique_ptr<Session>& session);
    } endings[] = {
        {"the frame's end and a wait",
         [](std::unique_ptr<Session>& session) {
             session->Step();
             session->save->WaitForWrites();
         }},
        {"a frame", [](std::unique_ptr<Session>& session) { session->Step(); }},
        {"a pause", [](std::unique_ptr<Session>& session) { session->save->OnApplicationPause(true); }},
        {"the scene's end", [](std::unique_ptr<Session>& session) { session.reset(); }},
        {"the frame's end and at once the game's own read", [](std::unique_ptr<Session>& session) { session->Step(); }},
    };
    int round = 0;
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        auto session = LoadedSession();
        FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
        for (int gold = 1; gold <= 100; ++gold) wallet.Change(round * 1000 + gold, std::string(gold, 'g'));
        ending.end(session);
        std::optional<FakeRecord> read;
        ASSERT_TRUE(SaveDataService::TryGetData(PathOf("Wallet data"), read));
        EXPECT_EQ(read->value, round * 1000 + 100);
        EXPECT_EQ(read->text, std::string(100, 'g'));
        EXPECT_FALSE(TempFileLeft());
        ++round;
    }
}

// A write that fails in the background keeps the old file, is logged once
// on the game's thread with the system's reason, and is tried again after
// the usual wait, with the newest record.
TEST_F(SaveBackgroundTest, AFailedBackgroundWriteIsLoggedAndTriedAgain) {
    auto session = LoadedSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    wallet.Change(100);
    session->Step();
    session->save->WaitForWrites();

    // A folder in the file's place: the rename over it fails.
    const fs::path blocked = PathOf("Wallet data");
    const fs::path kept = folder / "kept wallet";
    fs::rename(blocked, kept);
    fs::create_directory(blocked);
    engine::log::Capture capture;
    wallet.Change(250);
    wallet.Change(300);
    EXPECT_TRUE(capture.Errors().empty()) << "nothing is logged off the game's thread";
    session->Step();
    session->save->WaitForWrites();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Could not write \"" + blocked.string() + "\": renaming"), std::string::npos)
        << capture.Errors()[0];
    EXPECT_FALSE(TempFileLeft());

    fs::remove(blocked);
    fs::rename(kept, blocked);
    EXPECT_EQ(ReadJson(blocked)["value"], 100) << "the old file is whole";
    session->Run(SaveDataService::kRetryDelaySeconds + 0.5);
    session->save->WaitForWrites();
    EXPECT_EQ(ReadJson(blocked)["value"], 300);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

// A reset deletes every file, also one whose write was still queued, and no
// queued write brings it back.
TEST_F(SaveBackgroundTest, AResetDeletesFilesStillBeingWritten) {
    auto session = LoadedSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    for (int gold = 1; gold <= 50; ++gold) wallet.Change(gold);
    SaveDataService::ResetSaveData();
    wallet.Change(51);
    session->Step();
    session.reset();
    EXPECT_EQ(FolderContent(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing
