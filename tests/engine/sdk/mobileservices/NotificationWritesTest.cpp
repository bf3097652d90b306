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

// A folder that goes away under the running game: the notifications' file
// cannot be written for a while. It is tried again less and less often and
// the failure is logged once, not at every frame; once the folder is back
// the file is written.
TEST(LocalNotificationsWrites, AFileThatCannotBeWrittenIsRetriedWithGrowingWaitsAndLoggedOnce) {
    io::testing::TempFolder folder("poppet-notification-writes");
    const std::filesystem::path file = folder / "gone" / std::string(LocalNotifications::kFileName);
    ManualClock clock;
    LocalNotifications notifications(&clock, file);
    notifications.Start();
    log::Capture capture;
    ASSERT_TRUE(notifications.Schedule(clock.UtcNowTicks() + TicksPerDay, {"Dolls", "Miss you"}).has_value());

    FrameTime time;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            time.unscaledDeltaTime = time.deltaTime = 1.0 / 60.0;
            time.unscaledTime += time.unscaledDeltaTime;
            ++time.frameCount;
            notifications.Tick(time);
        }
    };
    frames(6000);
    EXPECT_EQ(capture.Errors().size(), 1u);

    std::filesystem::create_directories(file.parent_path());
    frames(static_cast<int>(io::WriteRetry::kLongestDelaySeconds * 60.0) + 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
