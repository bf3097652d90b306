/*
 * Tests the rating prompt in three parts: building a store link from ids, setting a star's status
 * from a number, and the service that queues the prompt and takes the answer. The service tests
 * fire unit-created signals on a bus and read from a recording opener which links were asked for.
 * Make takes each service through Construct, Load and Begin, and a further Make with the data of
 * the last one plays the next start of the game.
 */
#include "activities/rating/FeedbackService.h"
#include "activities/rating/FeedbackStar.h"
#include "activities/rating/StoreLink.h"
#include "engine/log/Log.h"
#include "engine/sdk/url/RecordingUrlOpener.h"
#include "engine/signal/SignalBus.h"
#include "field/signals/RoomSignals.h"
#include "field/units/UnitData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// A link without a value means that the ids must be refused.
struct LinkCase {
    EStorePlatform platform;
    StoreIds ids;
    std::optional<std::string> link;
};

// Each platform looks at its own id alone. A package name needs at least two parts joined by dots,
// none of them empty or starting with a digit, made of letters, digits and underscores. An app id
// is digits only, and one of 21 digits is refused.
TEST(StoreLinkTest, LinksAreBuiltOnlyFromIdsOfTheirForm) {
    const std::vector<LinkCase> cases = {
        {EStorePlatform::Android, {"com.poppet.dolls", ""}, "market://details?id=com.poppet.dolls"},
        {EStorePlatform::Android, {"org.a_b.C9", "123"}, "market://details?id=org.a_b.C9"},
        {EStorePlatform::Android, {"dolls", ""}, std::nullopt},
        {EStorePlatform::Android, {"com.poppet.dolls&x=1", ""}, std::nullopt},
        {EStorePlatform::Android, {"com..dolls", ""}, std::nullopt},
        {EStorePlatform::Android, {"com.9dolls", ""}, std::nullopt},
        {EStorePlatform::Android, {"com.dolls;rm -rf ~", ""}, std::nullopt},
        {EStorePlatform::Android, {"", ""}, std::nullopt},
        {EStorePlatform::Ios, {"", "1460538172"},
         "https://apps.ios-store.app/app/id1460538172?mt=8&action=write-review"},
        {EStorePlatform::Ios, {"com.poppet.dolls", "146053817a"}, std::nullopt},
        {EStorePlatform::Ios, {"", "12 34"}, std::nullopt},
        {EStorePlatform::Ios, {"", "-1"}, std::nullopt},
        {EStorePlatform::Ios, {"", ""}, std::nullopt},
        {EStorePlatform::Ios, {"", "123456789012345678901"}, std::nullopt},
        {EStorePlatform::Other, {"com.poppet.dolls", "1460538172"}, std::nullopt},
    };
    for (const LinkCase& c : cases) {
        engine::log::Capture capture;
        EXPECT_EQ(BuildStoreLink(c.platform, c.ids), c.link)
            << "package \"" << c.ids.packageName << "\", app id \"" << c.ids.iosAppId << "\"";
    }
}

TEST(FeedbackStarTest, AStatusOutsideTheEnumerationIsLoggedAndIgnored) {
    EFeedbackStarStatus star = EFeedbackStarStatus::FADE;
    // 2 is the number of GOLD and 3 the first one past the enumeration. The refused call must
    // leave the star as it was.
    EXPECT_TRUE(SetFeedbackStarStatus(star, 2));
    EXPECT_EQ(star, EFeedbackStarStatus::GOLD);
    engine::log::Capture capture;
    EXPECT_FALSE(SetFeedbackStarStatus(star, 3));
    EXPECT_EQ(star, EFeedbackStarStatus::GOLD);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Incorrect new status: \"3\""));
}

// The service alone: its bus, its opener and its settings, no save service
// (the test loads and begins it) and no popup.
class FeedbackServiceTest : public ::testing::Test {
protected:
    // Declared here, once for each test, because Make can run several times on the same bus and
    // the service listens for this signal.
    FeedbackServiceTest() { bus.Declare<UnitCreatedSignal>(); }
    FeedbackService& Make(std::optional<FeedbackSaveData> saved, float width = 1080, float height = 1920) {
        settings.screenWidth = width;
        settings.screenHeight = height;
        // Written on every call, so a test that wants other ids must change them after Make.
        settings.ids = {"com.poppet.dolls", "1460538172"};
        kept = std::make_shared<FeedbackService>();
        kept->Construct(bus, nullptr, nullptr, &opener, &settings);
        kept->Load(std::move(saved));
        kept->Begin();
        return *kept;
    }
    void Create(int level) {
        // The signal carries a pointer to this local unit, so it may be used only while Fire runs.
        UnitData unit;
        unit.level = level;
        bus.Fire(UnitCreatedSignal(UnitCreatedData(&unit, nullptr, false, level), {}));
    }

    engine::SignalBus bus;
    engine::sdk::RecordingUrlOpener opener;
    FeedbackSettings settings;
    // Declared last and so destroyed first, before the bus, opener and settings that the service
    // was constructed with.
    std::shared_ptr<FeedbackService> kept;
};

TEST_F(FeedbackServiceTest, RunsOnlyOnTallScreensAndWhileNeverProposed) {
    struct Case {
        float width, height;
        std::optional<FeedbackSaveData> saved;
        bool waits;
    };
    const std::vector<Case> cases = {
        {1080, 1920, std::nullopt, true},                 // 1.78
        {1000, 1650, FeedbackSaveData{false}, true},      // exactly 1.65
        {1536, 2048, std::nullopt, false},                // 1.33
        {1920, 1080, std::nullopt, false},                // landscape
        {0, 1920, std::nullopt, false},                   // no screen to measure
        {1080, 1920, FeedbackSaveData{true}, false},      // answered before
    };
    for (const Case& c : cases) {
        FeedbackService& service = Make(c.saved, c.width, c.height);
        EXPECT_EQ(service.IsWaiting(), c.waits) << c.width << "x" << c.height;
        // Level 9 is above the level that queues the prompt, so whether it gets queued depends
        // only on whether the service was waiting.
        Create(9);
        EXPECT_EQ(service.WasQueued(), c.waits) << c.width << "x" << c.height;
    }
}

TEST_F(FeedbackServiceTest, TheFirstDollOfLevelSevenQueuesItOnceARun) {
    FeedbackService& service = Make(std::nullopt);
    Create(6);
    EXPECT_FALSE(service.WasQueued()) << "level 6 is not enough";
    Create(7);
    EXPECT_TRUE(service.WasQueued());
    EXPECT_FALSE(service.IsWaiting()) << "queued at most once a run, answered or not";
    EXPECT_FALSE(service.GetData().isAlreadyProposed) << "closing it unanswered lets it come at the next start";
}

TEST_F(FeedbackServiceTest, EveryAnswerEndsThePromptAndOnlyFiveStarsOpenTheStore) {
    struct Case {
        int stars;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {"market://details?id=com.poppet.dolls"}},
    };
    for (const Case& c : cases) {
        // Empties the record so that links of an earlier case are not counted. The opener is
        // assigned in place, so its address stays the one given to the service.
        opener = {};
        FeedbackService& service = Make(std::nullopt);
        Create(7);
        service.GoToStoreForFeedback(c.stars);
        EXPECT_EQ(opener.Opened(), c.opened) << c.stars << " stars";
        EXPECT_TRUE(service.GetData().isAlreadyProposed) << c.stars << " stars";
        // Proposed for good: another start with the saved flag never waits.
        EXPECT_FALSE(Make(service.GetData()).IsWaiting());
    }
}

TEST_F(FeedbackServiceTest, ABadPackageNameOpensNothingButStillEndsThePrompt) {
    FeedbackService& service = Make(std::nullopt);
    // Make has just written a good package name, so the bad one is set after it and Construct is
    // run again with the changed settings.
    settings.ids.packageName = "com.dolls\" && echo";
    service.Construct(bus, nullptr, nullptr, &opener, &settings);
    engine::log::Capture capture;
    service.GoToStoreForFeedback(5);
    EXPECT_TRUE(opener.Opened().empty());
    // The answer counts even when no link could be built, so the prompt does not come back at the
    // next start.
    EXPECT_TRUE(service.GetData().isAlreadyProposed);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "not a package name"));
}

}  // namespace
}  // namespace game::testing
