#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "engine/sdk/analytics/LocalAttributionTracker.h"
#include "engine/sdk/analytics/LocalEventAnalytics.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::sdk;

// Every line of a JSON-lines file, parsed.
std::vector<json::Json> Lines(const std::filesystem::path& file) {
    std::vector<json::Json> lines;
    // A file that cannot be read counts as empty text, so a missing log shows up as a wrong line
    // count in the caller.
    std::istringstream in(io::ReadAllText(file).value_or(""));
    for (std::string line; std::getline(in, line);) {
        auto parsed = json::Parse(line);
        EXPECT_TRUE(parsed.has_value()) << line;
        // A line that does not parse fails the test but is left out, which shifts the later
        // indices; callers therefore assert the size before indexing.
        if (parsed) lines.push_back(*parsed);
    }
    return lines;
}

TEST(LocalEventAnalytics, EachEventIsOneLineAndTheCheckAnswersOnTheNextFrame) {
    const io::testing::TempFolder folder("poppet_analytics_events");
    const auto file = folder / "events.jsonl";
    ManualClock clock;
    LocalEventAnalytics analytics(&clock, file);
    analytics.SetDependencyStatus(DependencyStatus::UnavailableMissing);
    std::vector<DependencyStatus> answers;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    analytics.LogEvent("Puppet_New", {{"Level", "03"}, {"Extra", "a\"b"}});
    analytics.LogEvent("Energy_Is_Over", {});
    analytics.Tick(FrameTime{});
    EXPECT_EQ(answers, (std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing}));

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Puppet_New");
    EXPECT_EQ(lines[0]["parameters"]["Extra"], "a\"b");
    // "Extra" sorts before "Level", so finding "Level" first shows that parameters keep the order
    // they were given in.
    EXPECT_EQ(lines[0]["parameters"].begin().key(), "Level");
    EXPECT_EQ(lines[0]["time"], "2025-01-01T00:00:00Z");
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

TEST(LocalAttributionTracker, EventsWaitForAStartWithAValidKeyThatIsNeverLogged) {
    const io::testing::TempFolder folder("poppet_analytics_tracker");
    const auto file = folder / "tracker.jsonl";
    LocalAttributionTracker tracker(nullptr, file);
    // Sent before any start, this event has to be held; it is the one WaitingCount still reports
    // after the refused key.
    tracker.TrackEvent("Level_Start", {{"ID", "2"}});
    log::Capture capture;
    tracker.Start("1234");
    EXPECT_FALSE(tracker.IsStarted());
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].find("1234"), std::string::npos);
    EXPECT_EQ(tracker.WaitingCount(), 1u);

    tracker.Start("01234567890123456789");
    StoreProduct product;
    product.id = "crystals_80";
    product.transactionId = "T1";
    tracker.TrackPurchase(product);
    tracker.Flush();
    const auto lines = Lines(file);
    // The held event comes out ahead of the purchase made after the start.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Level_Start");
    EXPECT_EQ(lines[1]["purchase"]["productId"], "crystals_80");
}

TEST(LocalAttributionMilestones, EachMilestoneIsOneLine) {
    const io::testing::TempFolder folder("poppet_analytics_milestones");
    const auto file = folder / "milestones.jsonl";
    {
        // The inner scope destroys the sender before the file is read, as nothing here flushes it.
        LocalAttributionMilestones milestones(nullptr, file);
        milestones.SendEvent("rv5", {});
        milestones.SendEvent("tutorial_pass", {});
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "tutorial_pass");
}

}  // namespace
