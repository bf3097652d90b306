#include "tests/shell/save/SaveTestSupport.h"

#include <functional>
#include <string>
#include <vector>

// Which writes reach the disk at once and which wait for a flush, and which
// files are not written at all because their text would not change.
namespace game::testing {
namespace {

class SaveDiskFlushTest : public SaveTest {
protected:
    // A session whose wallet, purchase record and world section are registered, loaded.
    std::unique_ptr<Session> LoadedSession() {
        auto session = NewSession();
        for (ELoadStep step : {ELoadStep::IAPService, ELoadStep::WalletService, ELoadStep::RootController}) {
            session->cast.Register(*session->save, step);
        }
        session->Step();
        return session;
    }
    // A change of the world: the main save is written at the end of the frame.
    static void ChangeWorld(Session& session, int value) {
        session.cast.Section(ELoadStep::RootController).live = Json{{"value", value}};
        session.save->CallSaveData();
    }
    std::string FolderName() const { return folder.filename().string(); }
};

TEST_F(SaveDiskFlushTest, PlayWritesAtOnceButFlushesToDiskOnlyAtASteadyPace) {
    auto session = LoadedSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    DiskFlushCounter flushes;
    WriteCounter writes;

    // A third of a second of taps for gold and merges: every change is in
    // its file at once, nothing is flushed yet.
    for (int frame = 1; frame <= 20; ++frame) {
        wallet.Change(frame, "gold");
        ChangeWorld(*session, frame);
        session->Step();
        ASSERT_EQ(ReadJson(PathOf("Wallet data"))["value"], frame);
        ASSERT_EQ(ReadJson(PathOf("saves"))["rootData"]["value"], frame);
    }
    EXPECT_EQ(writes.Count(), 40);
    EXPECT_EQ(flushes.Total(), 0);

    // Within the flush pace everything written is flushed once, file by
    // file, then their folder once.
    session->Run(SaveDataService::kDiskFlushSeconds + 0.5);
    EXPECT_EQ(flushes.Of("Wallet data.json"), 1);
    EXPECT_EQ(flushes.Of("saves.json"), 1);
    EXPECT_EQ(flushes.Of(FolderName()), 1);
    EXPECT_EQ(flushes.Total(), 3);

    // Nothing changes: nothing is written or flushed however long it lasts.
    session->Run(30.0);
    EXPECT_EQ(flushes.Total(), 3);
    EXPECT_EQ(writes.Count(), 40);

    // A change later starts a new pace.
    wallet.Change(99);
    session->Run(SaveDataService::kDiskFlushSeconds + 0.5);
    EXPECT_EQ(flushes.Of("Wallet data.json"), 2);
    EXPECT_EQ(flushes.Of("saves.json"), 1);
}

TEST_F(SaveDiskFlushTest, PauseQuitAndPurchasesFlushEverythingWrittenRightAway) {
    const struct {
        const char* what;
        std::function<void(Session&)> act;
        bool mainWritten;
    } cases[] = {
        {"pause", [](Session& s) { s.save->OnApplicationPause(true); }, true},
        {"quit", [](Session& s) { s.save->OnApplicationQuit(); }, true},
        {"a payment", [](Session& s) { s.save->FlushToDiskSoon(); s.Step(); }, false},
        {"a store purchase", [](Session& s) { s.cast.File(ELoadStep::IAPService).Change(1); s.Step(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dataFolder.Clear();
        auto session = LoadedSession();
        session->cast.File(ELoadStep::WalletService).Change(7);
        session->Step();
        DiskFlushCounter flushes;
        c.act(*session);
        EXPECT_EQ(flushes.Of("Wallet data.json"), 1) << "written before, flushed now";
        EXPECT_EQ(flushes.Of("saves.json"), c.mainWritten ? 1 : 0);
        EXPECT_EQ(flushes.Of(FolderName()), 1);
        session->Run(SaveDataService::kDiskFlushSeconds + 0.5);
        EXPECT_EQ(flushes.Of("Wallet data.json"), 1) << "nothing left to flush";
    }
}

TEST_F(SaveDiskFlushTest, AFileWhoseTextWouldNotChangeIsNotWrittenAgain) {
    auto session = LoadedSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    int mainWrites = 0;
    engine::Connection written = session->save->OnMainSaveWritten.Subscribe([&] { ++mainWrites; });
    WriteCounter writes;

    wallet.Change(5, "a");
    wallet.Change(5, "a");
    EXPECT_EQ(writes.Count(), 1) << "the same record twice is one write";
    fs::remove(PathOf("Wallet data"));
    wallet.Change(5, "a");
    EXPECT_EQ(writes.Count(), 2) << "a file that is gone is written again";
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 5);

    ChangeWorld(*session, 1);
    session->Step();
    EXPECT_EQ(writes.Count(), 3);
    const Json first = ReadJson(PathOf("saves"));
    clock.Advance(10.0);
    ChangeWorld(*session, 1);
    session->Step();
    EXPECT_EQ(writes.Count(), 3) << "only the save time would change";
    EXPECT_EQ(ReadJson(PathOf("saves")), first);
    EXPECT_EQ(mainWrites, 1) << "countdowns kept elsewhere stay in step with the file's save time";

    ChangeWorld(*session, 2);
    session->Step();
    EXPECT_EQ(writes.Count(), 4);
    EXPECT_EQ(ReadJson(PathOf("saves"))["saveTimestamp"], clock.UtcNowTicks());

    clock.Advance(10.0);
    session->save->OnApplicationPause(true);
    EXPECT_EQ(writes.Count(), 5) << "a pause writes the save time of the moment";
    EXPECT_EQ(ReadJson(PathOf("saves"))["saveTimestamp"], clock.UtcNowTicks());
    EXPECT_EQ(mainWrites, 3);
}

TEST_F(SaveDiskFlushTest, AFileLoadedAsItIsNotWrittenBackUnchanged) {
    {
        auto session = LoadedSession();
        session->cast.File(ELoadStep::WalletService).Change(12, "kept");
        session->save->OnApplicationQuit();
    }
    const std::string bytes = ReadBytes(PathOf("Wallet data"));
    auto session = NewSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    WriteCounter writes;
    // An owner that saves its record again as soon as it has read it.
    wallet.onLoad = [&wallet] { wallet.Change(wallet.data.value, wallet.data.text); };
    session->cast.Register(*session->save, ELoadStep::WalletService);
    session->Step();
    EXPECT_EQ(wallet.data.value, 12);
    EXPECT_EQ(writes.Count(), 0);
    wallet.Change(13, "kept");
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_NE(ReadBytes(PathOf("Wallet data")), bytes);
}

}  // namespace
}  // namespace game::testing
