/*
 * Checks the local mobile-services runtime, the game-service sign-in and the local notifications
 * without a device. Delays run on the frame time passed to Tick, while a notification's due time
 * is compared with a ManualClock, so tests move the two separately. The notification tests build
 * several objects over one file in turn to stand for restarts of the game. Events are subscribed
 * to before the call that may raise them, since a zero delay raises them inside Start.
 */
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/sdk/mobileservices/LocalGameServices.h"
#include "engine/sdk/mobileservices/LocalMobileServicesRuntime.h"
#include "engine/sdk/mobileservices/LocalNotifications.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"

#include <gtest/gtest.h>

#include "tests/support/FrameStep.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>

namespace {

using namespace engine;
using namespace engine::sdk;

using engine::test::Step;

TEST(LocalMobileServicesRuntime, ComesUpAfterItsDelayOnceAndOnlyOnce) {
    LocalMobileServicesRuntime runtime(0.5);
    int raised = 0;
    auto connection = runtime.Initialized().Subscribe([&] { ++raised; });
    runtime.Start();
    runtime.Start();  // a second start while starting changes nothing
    // 0.3 of the 0.5 seconds have passed here; the second step brings the total to 0.6 and the
    // runtime comes up.
    runtime.Tick(Step(0.3));
    EXPECT_FALSE(runtime.IsInitialized());
    EXPECT_TRUE(runtime.IsStarting());
    runtime.Tick(Step(0.3));
    EXPECT_TRUE(runtime.IsInitialized());
    // Starting a runtime that is already up is counted as the third call but does not raise the
    // event again.
    runtime.Start();
    runtime.Tick(Step(1.0));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(runtime.StartCalls(), 3);
}

TEST(LocalMobileServicesRuntime, ZeroDelayComesUpInsideStart) {
    LocalMobileServicesRuntime runtime(0.0);
    bool raised = false;
    auto connection = runtime.Initialized().Subscribe([&] { raised = true; });
    runtime.Start();
    EXPECT_TRUE(runtime.IsInitialized());
    EXPECT_TRUE(raised);
}

TEST(LocalGameServices, ScriptedSignInsSucceedOrFailAndRetry) {
    LocalGameServices services("player-7", 0.0);
    std::string signedInAs;
    auto connection = services.LoginSucceeded().Subscribe([&](const std::string& id) { signedInAs = id; });

    log::Capture capture;
    services.ScriptSignIn(SignInOutcome::Fail);
    // The delay is 0.0, so the scripted failure is reported before Start returns and no Tick is
    // needed.
    services.Start();
    EXPECT_FALSE(services.IsInitialized());
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "sign-in failed"));

    // A failed sign-in does not block another Start. This one takes a second, and a single step of
    // exactly 1.0 is enough to finish it.
    services.ScriptSignIn(SignInOutcome::Succeed, 1.0);
    services.Start();
    EXPECT_TRUE(services.IsSigningIn());
    services.Tick(Step(1.0));
    EXPECT_TRUE(services.IsInitialized());
    EXPECT_EQ(signedInAs, "player-7");
    EXPECT_EQ(services.SignInAttempts(), 2);
}

// Gives each test a fresh folder, clock and file path. The folder must stay declared before the
// file, whose initializer uses it.
class LocalNotificationsTest : public testing::Test {
protected:
    io::testing::TempFolder folder{"poppet_sdk_notifications"};
    std::filesystem::path file = folder / "local_notifications.json";
    ManualClock clock;
};

TEST_F(LocalNotificationsTest, SchedulingNeedsAStartedModule) {
    LocalNotifications notifications(&clock, file);
    log::Capture capture;
    EXPECT_FALSE(notifications.Schedule(clock.UtcNowTicks() + TicksPerHour, {"t", "b"}).has_value());
    EXPECT_EQ(capture.Warnings().size(), 1u);
    notifications.Start();
    EXPECT_TRUE(notifications.Schedule(clock.UtcNowTicks() + TicksPerHour, {"t", "b"}).has_value());
    // A negative time is refused even after Start and adds nothing to the pending list.
    EXPECT_FALSE(notifications.Schedule(-5, {"t", "b"}).has_value());
    EXPECT_EQ(notifications.Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, PendingNotificationsAndConsentOutliveTheGame) {
    {
        // The scope ends the first object before the second reads the same file.
        LocalNotifications first(&clock, file);
        first.GrantDataPrivacyConsent();
        first.Start();
        first.Schedule(clock.UtcNowTicks() + TicksPerDay, {"Dolls miss you", "Come back"});
        first.Schedule(clock.UtcNowTicks() + 2 * TicksPerDay, {"Gold", "Piles up"});
    }
    LocalNotifications second(&clock, file);
    EXPECT_TRUE(second.HasConsent());
    // The second object has not been started, so consent and pending entries must already be
    // loaded by its constructor.
    const auto pending = second.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].content.title, "Dolls miss you");
    EXPECT_EQ(pending[0].fireAtTicks, clock.UtcNowTicks() + TicksPerDay);

    second.Start();
    // This one fires before both stored entries yet must get the highest id: ids follow the order
    // of scheduling, across restarts too, not the order of firing.
    const auto id = second.Schedule(clock.UtcNowTicks() + TicksPerHour, {"x", "y"});
    ASSERT_TRUE(id.has_value());
    EXPECT_GT(*id, pending[1].id);  // ids are never given twice
    second.CancelAllPending();
    // The second object is still alive when the third reads the file, so the cancellation has to
    // be written out now.
    second.Flush();
    LocalNotifications third(&clock, file);
    EXPECT_TRUE(third.Pending().empty());
}

TEST_F(LocalNotificationsTest, DueNotificationsAreShownAndOpenedOnce) {
    LocalNotifications notifications(&clock, file);
    notifications.Start();
    const auto id = notifications.Schedule(clock.UtcNowTicks() + TicksPerHour, {"Energy", "Restored"});
    ASSERT_TRUE(id.has_value());
    std::string openedTitle;
    auto connection = notifications.NotificationOpened().Subscribe(
        [&](const LocalNotification& n) { openedTitle = n.content.title; });

    notifications.Tick(Step(0.1));
    EXPECT_TRUE(notifications.Shown().empty());
    // 3600 seconds equal TicksPerHour, so the clock lands exactly on the fire time, and that
    // already counts as due. The 0.1 second frame steps play no part in it.
    clock.Advance(3600.0);
    notifications.Tick(Step(0.1));
    ASSERT_EQ(notifications.Shown().size(), 1u);
    EXPECT_TRUE(notifications.Pending().empty());

    EXPECT_TRUE(notifications.Open(*id));
    EXPECT_EQ(openedTitle, "Energy");
    EXPECT_FALSE(notifications.Open(*id));
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsKeptAsideAndTheModuleStartsEmpty) {
    ASSERT_TRUE(io::AtomicWrite(file, "{ not json"));
    // Capturing starts before construction because the constructor is what reads the file and logs
    // the error.
    log::Capture capture;
    LocalNotifications notifications(&clock, file);
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_EQ(capture.Errors().size(), 1u);
    auto aside = file;
    // Appends to the file name itself, giving "local_notifications.json.corrupt" in the same
    // folder.
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

}  // namespace
