/*
 * Checks when the offer scheduler shows an offer, against a clock that the tests move by hand. A
 * test builds a configuration document, calls Start with the names to register, adjusts the
 * surroundings or single offers, and runs one-second passes before it compares how often an offer
 * opened. Start comes first, since the manager and the offers exist only after it. Tests of saved
 * state write "Offer data.json" before Start, or call Start twice, so that loading meets earlier
 * data.
 */
#include "monetization/offers/OfferManager.h"

#include "engine/log/Log.h"
#include "tests/monetization/offers/OfferTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game::testing {
namespace {

using engine::log::Level;
// Ticks of 100 ns in one second, the unit of the saved moments. It has 64 bits because 30 days
// already make 25,920,000,000,000 ticks.
constexpr std::int64_t kSecond = 10'000'000;

// GoogleTest builds a new fixture object for each test, so the clock, data folder and offers do
// not carry over from one test to the next.
class OfferManagerTest : public ::testing::Test, public SchedulerFixture {};

// Readiness over time for one offer (global interval 10 s, show cooldown
// 100 s, type interval 0): which of the passes since the start show it.
struct TimelineCase {
    const char* what;
    int seconds;
    // Set once for the whole run; it does not grow with the clock.
    float idleSeconds;
    bool windowOpen;
    bool tutorial;
    int expectedShows;
};

class OfferTimelineTest : public ::testing::TestWithParam<TimelineCase>, public SchedulerFixture {};

TEST_P(OfferTimelineTest, ShowsAsTheRulesAllow) {
    const TimelineCase& c = GetParam();
    Start(ScreenDocument("Main", TypeEntry("Offers", 0, 0, OfferEntry("A", 0))), {"A"});
    surroundings->idleSeconds = c.idleSeconds;
    surroundings->windowOpen = c.windowOpen;
    surroundings->tutorial = c.tutorial;
    Seconds(c.seconds);
    EXPECT_EQ(Opened("A"), c.expectedShows) << c.what;
}

// Pass 10 comes exactly 10 s after the start and shows nothing, so the interval must be exceeded:
// pass 11 is the first to show. The 100 s cooldown runs from there, and pass 112, 101 s later, is
// past it. The blocked cases run 200 passes, enough for two shows if nothing held them back. The
// idle limit is the 30 s default of ScreenDocument.
INSTANTIATE_TEST_SUITE_P(
    Timeline, OfferTimelineTest,
    ::testing::Values(TimelineCase{"not before the global interval", 10, 0, false, false, 0},
                      TimelineCase{"just after it", 11, 0, false, false, 1},
                      TimelineCase{"again after the show cooldown", 112, 0, false, false, 2},
                      TimelineCase{"idle up to the limit still counts as active", 11, 30.0f, false, false, 1},
                      TimelineCase{"an idle player gets none", 200, 30.5f, false, false, 0},
                      TimelineCase{"none while a window is open", 200, 0, true, false, 0},
                      TimelineCase{"none while a tutorial runs", 200, 0, false, true, 0}));

TEST_F(OfferManagerTest, TheLowerTypePriorityWinsOverALowerOfferPriority) {
    Start(ScreenDocument("Main", TypeEntry("Ads", 5, 0, OfferEntry("Cheap", 0)) + "," +
                                     TypeEntry("InApp", 1, 0, OfferEntry("Dear", 9))),
          {"Cheap", "Dear"});
    Seconds(11);
    EXPECT_EQ(Opened("Dear"), 1);
    EXPECT_EQ(Opened("Cheap"), 0);
    // "Dear" is still listed right after its show, so this list does not reflect the show
    // cooldown.
    EXPECT_EQ(manager->IsReadyOffers(), (std::vector<std::string>{"Cheap", "Dear"}));
}

TEST_F(OfferManagerTest, EqualPrioritiesGoToTheFirstRegistered) {
    // The document lists the offers in the opposite order to the registration, so its order cannot
    // be what decides.
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("Second", 0) + "," + OfferEntry("First", 0))),
          {"First", "Second"});
    Seconds(11);
    EXPECT_EQ(Opened("First"), 1);
    EXPECT_EQ(Opened("Second"), 0);
}

TEST_F(OfferManagerTest, TheTypeIntervalSpacesOffersOfOneType) {
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 60, OfferEntry("A", 0) + "," + OfferEntry("B", 1))),
          {"A", "B"});
    Seconds(11);
    ASSERT_EQ(Opened("A"), 1);
    // "A" opened at second 11. Second 51 is 40 s later, too early for the type; second 81 is 70 s
    // later, when "A" is still in its own 100 s cooldown and "B" is left.
    Seconds(40);
    EXPECT_EQ(Opened("B"), 0) << "the type's 60 s have not passed";
    Seconds(30);
    EXPECT_EQ(Opened("B"), 1);
}

TEST_F(OfferManagerTest, OffersThatAreNotAutoOrDisabledOrUnconfiguredAreNeverPicked) {
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0,
                                           OfferEntry("Manual", 0) + "," +
                                               OfferEntry("Off", 0, 100, 10, 3, 1000, 500, "false"))),
          {"Manual", "Off", "Unknown"});
    Offer("Manual").automatic = false;
    Seconds(50);
    EXPECT_EQ(Opened("Manual") + Opened("Off") + Opened("Unknown"), 0);
    manager->CallOffer("Unknown");
    EXPECT_EQ(Opened("Unknown"), 1) << "CallOffer shows without conditions";
    manager->CallOffer("Nobody");
}

TEST_F(OfferManagerTest, TheGodScreensShowOnlyWhileTheBookIsOpen) {
    engine::log::Capture capture;
    Start(ScreenDocument("GodsScreen", TypeEntry("Ads", 0, 0, OfferEntry("A", 0))), {"A"});
    Seconds(20);
    EXPECT_EQ(Opened("A"), 0);
    // The open book also makes the fake's IsAnyWindowOpened return true, so the book's own window
    // must not block the offers of this screen.
    surroundings->godBookOpen = true;
    Seconds(1);
    EXPECT_EQ(Opened("A"), 1);
}

TEST_F(OfferManagerTest, AScreenOfNoneLogsAndNeverShows) {
    engine::log::Capture capture;
    Start(ScreenDocument("None", TypeEntry("Ads", 0, 0, OfferEntry("A", 0))), {"A"});
    Seconds(20);
    EXPECT_EQ(Opened("A"), 0);
    EXPECT_TRUE(capture.Contains(Level::Error, "Screen for the offer \"A\" is not defined!"));
}

TEST_F(OfferManagerTest, ADailyCapBlocksTheOfferForADayFromTheShowThatReachedIt) {
    // With a cap of 2 and a show cooldown of only 1 s, the 10 s global interval sets the pace:
    // shows at seconds 11 and 22.
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0, 1, 2))), {"A"});
    Seconds(11);
    Seconds(11);
    ASSERT_EQ(Opened("A"), 2) << "the global interval spaces them";
    Seconds(3600);
    EXPECT_EQ(Opened("A"), 2) << "capped";
    // The offer is still capped while its count reads zero, so the count alone does not tell
    // whether a cap is in force.
    EXPECT_EQ(manager->GetData().Find("A")->showsQuantity, 0u) << "the count starts over";
    // One jump without passes. The day since the show at second 22 is then over, and the global
    // interval allows one show in the two passes that follow.
    clock.Advance(24 * 3600.0);
    Seconds(2);
    EXPECT_EQ(Opened("A"), 3);
}

TEST_F(OfferManagerTest, SkipsKeepTheShowCooldownUntilTheyReachTheSkipCount) {
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0, 5, 100, 3, 1000))), {"A"});
    CountingOffer& offer = Offer("A");
    offer.Skip();
    offer.Skip();
    const InstanceOfferData* entry = manager->GetData().Find("A");
    EXPECT_EQ(entry->skipsQuantity, 2u);
    EXPECT_NE(entry->lastOfferState, EOfferWas::Skip);
    EXPECT_EQ(offer.closed, 2) << "a skip hides the offer";
    offer.Skip();
    EXPECT_EQ(entry->skipsQuantity, 0u);
    EXPECT_EQ(entry->lastOfferState, EOfferWas::Skip);
    // The cooldown runs from the third skip: 1000 s, far above the 5 s show cooldown, so the two
    // cannot be confused.
    Seconds(999);
    EXPECT_EQ(Opened("A"), 0) << "the skip cooldown";
    Seconds(2);
    EXPECT_EQ(Opened("A"), 1);
}

TEST_F(OfferManagerTest, AnAcceptIsSavedAtOnceResetsTheSkipsAndStartsTheUseCooldown) {
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0, 5, 100, 3, 1000, 300))), {"A"});
    Offer("A").Skip();
    // Taken after the skip, so that only saves made by the accept are compared, and checked before
    // the second Start, which sets the counter back to zero.
    const int before = saves;
    Offer("A").Use();
    EXPECT_EQ(saves, before + 1);
    EXPECT_EQ(Offer("A").applied, 1);
    // The new manager reads the file written on the accept. The clock has not moved, so the 300 s
    // use cooldown ends between the checks at 290 s and 310 s.
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0, 5, 100, 3, 1000, 300))), {"A"});
    const InstanceOfferData* entry = manager->GetData().Find("A");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->lastOfferState, EOfferWas::Use) << "kept across a restart";
    EXPECT_EQ(entry->totalUseQuantity, 1u);
    EXPECT_EQ(entry->skipsQuantity, 0u);
    Seconds(290);
    EXPECT_EQ(Opened("A"), 0);
    Seconds(20);
    EXPECT_EQ(Opened("A"), 1);
}

// The clock set back: moments saved later than now count as now.
struct ClockBackCase {
    const char* what;
    EOfferWas state;
    // Seconds the stored moments lie in the future.
    int ahead;
    // Seconds after which the offer shows again (from now).
    int showsAfter;
};

class ClockBackTest : public ::testing::TestWithParam<ClockBackCase>, public SchedulerFixture {};

TEST_P(ClockBackTest, NoOfferIsBlockedForTheTimeTheClockMoved) {
    const ClockBackCase& c = GetParam();
    const std::int64_t future = clock.UtcNowTicks() + c.ahead * kSecond;
    {
        OfferData stored;
        stored.previousShow = future;
        InstanceOfferData& entry = stored.GetOrCreate("A");
        entry.lastOfferState = c.state;
        // All the moments are equal, so the state alone decides which cooldown applies: 100 s
        // after a show, 300 s after an accept, 200 s after skips.
        entry.useData = entry.showData = entry.skipData = future;
        entry.uncappingTimeMoments = future + 24 * 3600 * kSecond;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Start loads it.
        std::ofstream(folder.Path() / "Offer data.json") << engine::json::ToJson(stored).dump();
    }
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0, 100, 10, 3, 200, 300))), {"A"});
    // A saved cap can hold the offer for up to a day, which would hide the much shorter cooldown
    // under test. It is cleared in the live data, after the load.
    manager->GetData().Find("A")->uncappingTimeMoments = 0;
    Seconds(c.showsAfter - 1);
    EXPECT_EQ(Opened("A"), 0) << c.what;
    Seconds(2);
    EXPECT_EQ(Opened("A"), 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(ClockBack, ClockBackTest,
                         ::testing::Values(ClockBackCase{"after a show", EOfferWas::Show, 100000, 100},
                                           ClockBackCase{"after an accept", EOfferWas::Use, 100000, 300},
                                           ClockBackCase{"after skips", EOfferWas::Skip, 100000, 200}));

TEST_F(OfferManagerTest, ACapSavedBeforeTheClockWentBackLastsADayAtMost) {
    {
        OfferData stored;
        // The cap ends 30 days ahead. The offer must still open after one day and two passes, so
        // the saved end cannot be taken as it stands.
        stored.GetOrCreate("A").uncappingTimeMoments = clock.UtcNowTicks() + 30LL * 24 * 3600 * kSecond;
        std::ofstream(folder.Path() / "Offer data.json") << engine::json::ToJson(stored).dump();
    }
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0))), {"A"});
    clock.Advance(24 * 3600.0);
    Seconds(2);
    EXPECT_EQ(Opened("A"), 1);
}

TEST_F(OfferManagerTest, AnOldVersionsFileKeepsOnlyTheThreeKnownEntries) {
    {
        OfferData stored;
        stored.previousShow = 1234;
        stored.GetOrCreate("BoosterOffer").showsQuantity = 1;
        stored.GetOrCreate("PuppetBox").showsQuantity = 2;
        stored.GetOrCreate("RoyalOffer").showsQuantity = 3;
        stored.GetOrCreate("MaxGodsCrystal").showsQuantity = 4;
        std::ofstream(folder.Path() / "Offer data.json") << engine::json::ToJson(stored).dump();
    }
    // No offer is registered, so the names found afterwards are those the load kept, in the file's
    // order.
    Start(ScreenDocument("Main", ""), {});
    const OfferData& data = manager->GetData();
    EXPECT_EQ(data.previousShow, 1234);
    EXPECT_EQ(data.offersNames, (std::vector<std::string>{"PuppetBox", "MaxGodsCrystal"}));
    EXPECT_EQ(data.Find("MaxGodsCrystal")->showsQuantity, 4u);
}

TEST_F(OfferManagerTest, AFileWithANameTwiceOrUnpairedListsKeepsTheFirstAndLogs) {
    // Names and data pair by position: the first "A" has count 1, the second has 2, and "B" has no
    // data at all.
    std::ofstream(folder.Path() / "Offer data.json")
        << R"({"previousShow": 0, "offersNames": ["A", "A", "B"],
              "offersData": [{"showsQuantity": 1}, {"showsQuantity": 2}]})";
    engine::log::Capture capture;
    Start(ScreenDocument("Main", ""), {});
    EXPECT_EQ(manager->GetData().offersNames, (std::vector<std::string>{"A"}));
    EXPECT_EQ(manager->GetData().Find("A")->showsQuantity, 1u);
    EXPECT_TRUE(capture.Contains(Level::Error, "twice"));
    EXPECT_TRUE(capture.Contains(Level::Error, "unpaired"));
}

TEST_F(OfferManagerTest, TryShowOfferChecksStatusTutorialsGlobalsAndReadiness) {
    Start(ScreenDocument("GodsScreen", TypeEntry("Ads", 0, 0, OfferEntry("A", 0))), {"A"});
    EXPECT_FALSE(manager->TryShowOffer("A")) << "the global interval from the start";
    // Moves the time without a pass, so only the direct calls below can show the offer.
    clock.Advance(11.0);
    surroundings->tutorial = true;
    EXPECT_FALSE(manager->TryShowOffer("A"));
    surroundings->tutorial = false;
    Offer("A").ready = false;
    EXPECT_FALSE(manager->TryShowOffer("A"));
    Offer("A").ready = true;
    EXPECT_TRUE(manager->TryShowOffer("A")) << "no screen rule";
    EXPECT_FALSE(manager->TryShowOffer("Nobody"));
}

TEST_F(OfferManagerTest, EnabledAndShowedReadsTheConfigurationAndTheSavedShow) {
    Start(ScreenDocument("Main", TypeEntry("InApp", 0, 0, OfferEntry("MaxGodsIAP", 0) + "," +
                                                              OfferEntry("Off", 1, 100, 10, 3, 1000, 500, "false"))),
          {"MaxGodsIAP", "Off"});
    EXPECT_FALSE(manager->IsOfferEnabledAndShowed("MaxGodsIAP"));
    // CallOffer skips the conditions, so both offers get a show, even the one whose status is
    // false. "Off" then fails on its status alone.
    manager->CallOffer("MaxGodsIAP");
    manager->CallOffer("Off");
    EXPECT_TRUE(manager->IsOfferEnabledAndShowed("MaxGodsIAP"));
    EXPECT_FALSE(manager->IsOfferEnabledAndShowed("Off"));
    EXPECT_FALSE(manager->IsOfferEnabledAndShowed("MaxGodsCrystal")) << "not configured";
    manager->Unregister("MaxGodsIAP");
    EXPECT_TRUE(manager->IsOfferEnabledAndShowed("MaxGodsIAP")) << "an offer bought and gone still counts";
}

TEST_F(OfferManagerTest, ResettingAllCooldownsMakesTheOfferReadyAtOnce) {
    // After the first show both the 1000 s cooldown and the cap of one hold "A". A second show 11
    // s after the reset needs both lifted, and leaves time for the global interval.
    Start(ScreenDocument("Main", TypeEntry("Ads", 0, 0, OfferEntry("A", 0, 1000, 1))), {"A"});
    Seconds(11);
    ASSERT_EQ(Opened("A"), 1);
    manager->ResetAllCooldowns();
    Seconds(11);
    EXPECT_EQ(Opened("A"), 2);
    EXPECT_NE(manager->DescribeSaveData().find(" - A:"), std::string::npos);
    EXPECT_NE(manager->DescribeSaveData().find("\"OfferManager\" save data:"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
