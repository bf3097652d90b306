#include "data/localization/LocalizationDatabase.h"
#include "data/tables/core/Worksheet.h"
#include "data/tables/tasks/NotificationsDatabase.h"
#include "data/tables/tasks/NotificationsTimeDatabase.h"
#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "engine/sdk/mobileservices/LocalNotifications.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"
#include "app/GameSignals.h"
#include "shell/notifications/NotificationService.h"
#include "shell/save/SaveDataService.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using engine::sdk::LocalNotification;
using engine::sdk::LocalNotifications;
using engine::sdk::NotificationContent;

// The ASSERT macros return from this function only, so after a failed fill the calling test still
// runs on with an incomplete table. The key argument matches the header of the first column in
// each sheet used here.
template <class TTable>
void Fill(TTable& table, const char* csv, const char* key) {
    auto sheet = game::Worksheet::FromCsv(csv, "test.csv", key);
    ASSERT_TRUE(sheet.has_value());
    ASSERT_TRUE(table.UpdateDatabase(*sheet)) << table.LastError();
}

// A device whose scheduling of one title fails, around the local stand-in.
class FlakyNotifications final : public engine::sdk::ILocalNotifications {
public:
    explicit FlakyNotifications(LocalNotifications& inner) : inner_(inner) {}
    void GrantDataPrivacyConsent() override { inner_.GrantDataPrivacyConsent(); }
    bool IsInitialized() const override { return inner_.IsInitialized(); }
    void Start() override { inner_.Start(); }
    void CancelAllPending() override { inner_.CancelAllPending(); }
    std::optional<std::int64_t> Schedule(std::int64_t at, const NotificationContent& content) override {
        // Throws for this one title and forwards all others, so a single run shows both a refused
        // reminder and one scheduled after it.
        if (content.title == "Second title") throw std::runtime_error("the device refused it");
        return inner_.Schedule(at, content);
    }
    std::vector<LocalNotification> Pending() const override { return inner_.Pending(); }
    engine::Event<const LocalNotification&>& NotificationOpened() override { return inner_.NotificationOpened(); }

private:
    LocalNotifications& inner_;
};

class NotificationServiceTest : public testing::Test {
protected:
    NotificationServiceTest() {
        game::DeclareGameSignals(bus);
        Fill(notifications, "Id,Name,Description\n1,N1T,N1B\n2,N2T,N2B\n3,N3T,N3B\n", "Id");
        Fill(localization,
             "Key,En,Ru\nN1T,First title,a\nN1B,First body,b\nN2T,Second title,c\nN2B,Second body,d\n"
             "N3T,Third title,e\nN3B,Third body,f\n",
             "Key");
        localization.Construct(nullptr);
    }

    // One start of the game: a new save service and notification service
    // over the device's notifications, then the end of loading.
    void StartGame(engine::sdk::ILocalNotifications& device, engine::IRandom& random) {
        // Both services are locals, and the notification service, built second, is destroyed
        // first, while the save service it was constructed with still exists.
        game::SaveDataService save;
        save.Construct(bus, clock, nullptr);
        game::NotificationService service;
        service.Construct(save, notifications, times, localization, device, clock, random);
        bool laterListenerRan = false;
        // Subscribed after the service's Construct, so this listener stands behind it. If an
        // exception escaped from the service's scheduling, the flag would show whether the
        // listeners after it were still reached.
        auto later = save.OnLoadComplete.Subscribe([&] { laterListenerRan = true; });
        save.OnLoadComplete.Invoke();
        EXPECT_TRUE(laterListenerRan);
    }

    // Declared first and so destroyed last, after the other fixture members.
    engine::io::testing::TempFolder folder{"poppet_reminders"};
    engine::SignalBus bus;
    engine::ManualClock clock;
    game::NotificationsDatabase notifications;
    game::NotificationsTimeDatabase times;
    game::LocalizationDatabase localization;
};

TEST_F(NotificationServiceTest, EachStartReplacesTheRemindersWithOnePerRow) {
    Fill(times, "Id,NotificationIds,DelaySeconds\n1,1,86400\n2,2;3,3600\n", "Id");
    // The seed does not matter: row 2 may pick notification 2 or 3, and the test checks only the
    // fire time of that reminder, not its title.
    engine::SystemRandom random(3);
    {
        // The inner scope ends this device before another opens the same file, so the two
        // reminders found later can only have come through n.json.
        LocalNotifications device(&clock, folder / "n.json");
        StartGame(device, random);
        EXPECT_TRUE(device.HasConsent());
        EXPECT_EQ(device.Pending().size(), 2u);
    }
    // Moves the second start 600 seconds on. A reminder left over from the first start would be
    // due 600 seconds too early for the checks below, so equal counts alone cannot hide a missing
    // replacement.
    clock.Advance(600.0);
    LocalNotifications device(&clock, folder / "n.json");
    EXPECT_EQ(device.Pending().size(), 2u);  // the first start's reminders are still pending
    StartGame(device, random);
    const auto pending = device.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].content.title, "First title");
    EXPECT_EQ(pending[0].content.body, "First body");
    // Row 1 waits 86400 seconds, one day, and row 2 waits 3600, one hour. The day comes first in
    // the list, so the reminders are in row order, not sorted by fire time.
    EXPECT_EQ(pending[0].fireAtTicks, clock.UtcNowTicks() + engine::TicksPerDay);
    EXPECT_EQ(pending[1].fireAtTicks, clock.UtcNowTicks() + engine::TicksPerHour);
}

TEST_F(NotificationServiceTest, TheCandidateIsPickedAtRandom) {
    Fill(times, "Id,NotificationIds,DelaySeconds\n1,1;2;3,60\n", "Id");
    engine::ScriptedRandom random;
    // Each number is an index into the row's list "1;2;3": 2 gives notification 3 on the first
    // start, 0 gives notification 1 on the second. Exhausted at the end shows that both draws were
    // used.
    random.PushInts({2, 0});
    LocalNotifications device(&clock, folder / "n.json");
    StartGame(device, random);
    EXPECT_EQ(device.Pending().at(0).content.title, "Third title");
    StartGame(device, random);
    EXPECT_EQ(device.Pending().at(0).content.title, "First title");
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(NotificationServiceTest, BadRowsAreSkippedWithAWarningAndTheRestGoesOn) {
    // A negative delay never reaches the service: the table refuses it.
    Fill(times, "Id,NotificationIds,DelaySeconds\n1,99,60\n2,,60\n4,2,60\n5,3,120\n", "Id");
    engine::SystemRandom random(1);
    LocalNotifications device(&clock, folder / "n.json");
    FlakyNotifications flaky(device);
    engine::log::Capture capture;
    StartGame(flaky, random);
    const auto pending = device.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].content.title, "Third title");
    const auto warnings = capture.Warnings();
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("unknown notification 99"), std::string::npos);
    EXPECT_NE(warnings[1].find("no notification to pick"), std::string::npos);
    EXPECT_NE(warnings[2].find("the device refused it"), std::string::npos);
}

}  // namespace
