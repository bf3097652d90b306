#include "tests/shell/save/SaveTestSupport.h"

#include "engine/log/Log.h"

namespace game::testing {
namespace {

using engine::io::AtomicWriteStep;

// Makes every atomic write stop once its data is written, and counts the
// writes that begin.
class FailingWrites {
public:
    FailingWrites() {
        engine::io::SetAtomicWriteHook([this](AtomicWriteStep step) {
            if (step == AtomicWriteStep::TempCreated) ++begun_;
            return !failing_ || step != AtomicWriteStep::DataWritten;
        });
    }
    ~FailingWrites() { engine::io::SetAtomicWriteHook({}); }
    void Stop() { failing_ = false; }
    int Begun() const { return begun_; }

private:
    int begun_ = 0;
    bool failing_ = true;
};

// A player who keeps changing things while the disk refuses every write:
// each file is tried again after waits that grow, and each kind of failure
// is logged once, not every frame.
TEST_F(SaveTest, WritesThatKeepFailingAreTriedLessAndLessOftenAndLoggedOnce) {
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);

    engine::log::Capture capture;
    FailingWrites writes;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        wallet.Change(frame);
        session->save->CallSaveData();
        session->Step();
    }
    // Two files, each tried at 0, 1, 3, 7, 15, 31 s: a few tries, not thousands.
    EXPECT_LE(writes.Begun(), 2 * 7);
    EXPECT_EQ(capture.Errors().size(), 2u) << "one kind of failure, once for each file";

    writes.Stop();
    session->Run(SaveDataService::kLongestRetryDelaySeconds + 1.0);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 60 * 60 - 1) << "the latest change is written";
    EXPECT_TRUE(fs::exists(PathOf("saves")));
    EXPECT_EQ(capture.Errors().size(), 2u);
}

}  // namespace
}  // namespace game::testing
