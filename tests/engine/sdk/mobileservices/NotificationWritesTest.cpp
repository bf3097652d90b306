#include "engine/io/FileWriteQueue.h"
#include "engine/io/WriteRetry.h"
#include "engine/log/Log.h"
#include "engine/sdk/mobileservices/LocalNotifications.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <filesystem>

namespace {

using namespace engine;
using namespace engine::sdk;

// The game's writer as the game runs it (in the background) or as tests
// run it (each text written as it is handed over); each frame ends with the
// commit the save service makes at the end of every frame.
class LocalNotificationsWrites : public testing::TestWithParam<bool> {
protected:
    LocalNotificationsWrites() { queue.SetBackground(GetParam()); }
    ~LocalNotificationsWrites() override { queue.SetBackground(false); }

    void Frames(LocalNotifications& notifications, int count) {
        for (int i = 0; i < count; ++i) {
            time.unscaledDeltaTime = time.deltaTime = 1.0 / 60.0;
            time.unscaledTime += time.unscaledDeltaTime;
            ++time.frameCount;
            notifications.Tick(time);
            queue.WaitForCommit(queue.CommitFrame(false), false);
        }
    }

    io::FileWriteQueue& queue = io::FileWriteQueue::Shared();
    io::testing::TempFolder folder{"poppet-notification-writes"};
    ManualClock clock;
    FrameTime time;
};

INSTANTIATE_TEST_SUITE_P(Writer, LocalNotificationsWrites, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "InTheBackground" : "ByTheCaller";
                         });

// A folder that goes away under the running game: the notifications' file
// cannot be written for a while. It is tried again less and less often and
// the failure is logged once, not at every frame; once the folder is back
// the file is written.
TEST_P(LocalNotificationsWrites, AFileThatCannotBeWrittenIsRetriedWithGrowingWaitsAndLoggedOnce) {
    const std::filesystem::path file = folder / "gone" / std::string(LocalNotifications::kFileName);
    LocalNotifications notifications(&clock, file);
    notifications.Start();
    log::Capture capture;
    ASSERT_TRUE(notifications.Schedule(clock.UtcNowTicks() + TicksPerDay, {"Dolls", "Miss you"}).has_value());

    Frames(notifications, 6000);
    EXPECT_EQ(capture.Errors().size(), 1u);

    std::filesystem::create_directories(file.parent_path());
    Frames(notifications, static_cast<int>(io::WriteRetry::kLongestDelaySeconds * 60.0) + 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(capture.Errors().size(), 1u);
}

// With the writer in the background a change reaches the file with the
// commit of its frame, not before (the game's thread writes nothing), and
// what the stand-in still holds when it goes away is on disk after it.
TEST_P(LocalNotificationsWrites, AChangeLandsWithTheCommitOfItsFrame) {
    if (!GetParam()) GTEST_SKIP() << "without the background writer every text is written as it is handed over";
    const std::filesystem::path file = folder / std::string(LocalNotifications::kFileName);
    {
        LocalNotifications notifications(&clock, file);
        notifications.Start();
        ASSERT_TRUE(notifications.Schedule(clock.UtcNowTicks() + TicksPerDay, {"Dolls", "Miss you"}).has_value());
        time.unscaledTime += 1.0 / 60.0;
        notifications.Tick(time);
        EXPECT_FALSE(std::filesystem::exists(file));
        queue.WaitForCommit(queue.CommitFrame(false), false);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(LocalNotifications(&clock, file).Pending().size(), 1u);

        notifications.CancelAllPending();
    }
    EXPECT_TRUE(LocalNotifications(&clock, file).Pending().empty());
}

}  // namespace
