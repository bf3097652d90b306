/*
 * Checks the local remote-config platform, which answers from defaults until values are fetched
 * and then activated. A fetch reads an override file and, if one is set, a served document beneath
 * it; the fetched values stay apart until Activate swaps them in. Tests follow that order through
 * the fixture's helpers: write a file, StartFetch, Activate, then GetValue. Scripted fetches
 * replace the network's delays and failures. Two sources of time are in play: the ManualClock
 * stamps fetches and ages the cache, while frame time passed to Tick runs slow fetches and their
 * time-out.
 */
#include "engine/sdk/remoteconfig/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "tests/support/TempFolder.h"

namespace engine::sdk {
namespace {

namespace fs = std::filesystem;

// Holds one platform over an override file that does not exist until WriteOverride makes it. The
// platform is given the clock's address, so the clock must stay declared before it and thus be
// destroyed after it. It sits in an optional because its file path is known only once SetUp has
// run.
class LocalRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder / std::string(LocalRemoteConfig::kOverrideFileName);
        platform.emplace(&clock, file);
        platform->SetDefaults({{"lives", std::int64_t{3}}, {"name", std::string("doll")}, {"rate", 0.5}}, {});
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next fetch. Opening it also truncates, so each call replaces the whole file.
    void WriteOverride(const std::string& text) { std::ofstream(file) << text; }

    // Fetches and reports how the task ended, or nothing while it runs.
    std::optional<TaskStatus> StartFetch(std::int64_t cacheTicks = 0) {
        // Clears the previous outcome, so that a fetch still running reads as nothing instead of
        // as the last result.
        result.reset();
        // The callback writes to a member, not a local, because a slow fetch answers from a later
        // Tick, after this function has returned.
        platform->Fetch(cacheTicks, [this](TaskStatus status) { result = status; });
        return result;
    }
    // Returns what the callback reports: true when fetched values were waiting, false when there
    // was nothing new. The callback captures a local by reference, so it has to run before this
    // function returns.
    bool Activate() {
        bool fresh = false;
        platform->Activate([&fresh](bool activated) { fresh = activated; });
        return fresh;
    }
    // Moves frame time only. The ManualClock stays put, so this can finish or time out a fetch but
    // does not age the cache; clock.Advance does that.
    void Advance(double seconds) {
        FrameTime time;
        time.unscaledDeltaTime = seconds;
        platform->Tick(time);
    }

    io::testing::TempFolder folder{"poppet_local_rc"};
    fs::path file;
    ManualClock clock;
    std::optional<LocalRemoteConfig> platform;
    std::optional<TaskStatus> result;
};

// Surrounding blanks are ignored and "20.0" passes as 20 because its fraction is zero. "0.5", the
// comma in "2,5", plain words and empty text give no value, not a zero.
TEST(ConfigValueTest, LongValueReadsWholeNumbersOnly) {
    const struct {
        const char* text;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"13", 13}, {" -4 ", -4}, {"20.0", 20}, {"2592000", 2592000}, {"2,5", std::nullopt},
        {"0.5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((ConfigValue{c.text, ValueSource::Remote}.LongValue()), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(LocalRemoteConfigTest, DefaultsAnswerUntilTheOverrideFileIsFetchedAndActivated) {
    EXPECT_EQ(platform->GetValue("lives").text, "3");
    EXPECT_EQ(platform->GetValue("lives").source, ValueSource::Default);
    EXPECT_EQ(platform->GetValue("rate").text, "0.5");
    // A key found in neither the fetched values nor the defaults still answers, with empty text
    // and the source Static.
    EXPECT_EQ(platform->GetValue("unknown").source, ValueSource::Static);
    EXPECT_EQ(platform->GetValue("unknown").text, "");

    // Covers how JSON types become text: the number 5 reads as "5", true as "true", and an object
    // as compact JSON without the blanks written here. The null is skipped with a warning.
    WriteOverride(R"({"lives": 5, "name": "puppet", "flag": true, "doc": {"levels": [1]}, "rate": null})");
    log::Capture capture;
    EXPECT_EQ(StartFetch(), TaskStatus::Completed);
    EXPECT_EQ(platform->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(platform->Info().fetchTime, clock.UtcNowTicks());
    EXPECT_EQ(platform->GetValue("lives").text, "3") << "fetched values wait for Activate";

    EXPECT_TRUE(Activate());
    EXPECT_EQ(platform->GetValue("lives").text, "5");
    EXPECT_EQ(platform->GetValue("lives").source, ValueSource::Remote);
    EXPECT_EQ(platform->GetValue("lives").LongValue(), 5);
    EXPECT_EQ(platform->GetValue("name").text, "puppet");
    EXPECT_EQ(platform->GetValue("flag").text, "true");
    EXPECT_EQ(platform->GetValue("doc").text, R"({"levels":[1]})");
    EXPECT_EQ(platform->GetValue("rate").source, ValueSource::Default) << "a null value keeps the default";
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "\"rate\""));
    EXPECT_FALSE(Activate()) << "nothing new to activate";
}

TEST_F(LocalRemoteConfigTest, MissingFileFetchesNothingAndBadFileFails) {
    EXPECT_EQ(StartFetch(), TaskStatus::Completed);
    // With no override file the fetch still succeeds and counts as something new to activate,
    // though it brings no values.
    EXPECT_TRUE(Activate());
    EXPECT_EQ(platform->GetValue("lives").source, ValueSource::Default);

    // The first text is cut off and does not parse; the second is valid JSON but not an object of
    // keys. Both must fail the fetch with one logged error.
    for (const char* bad : {"{\"lives\": ", "[1, 2]"}) {
        WriteOverride(bad);
        log::Capture capture;
        EXPECT_EQ(StartFetch(), TaskStatus::Faulted) << bad;
        EXPECT_EQ(platform->Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(platform->Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(capture.Errors().size(), 1u) << bad;
    }
}

// The served document stands for the server's answer: a fetch serves its
// values, the override file's over them; a document that does not parse is
// reported, serves nothing and stays where it is.
TEST_F(LocalRemoteConfigTest, TheServedDocumentIsFetchedUnderTheOverrideFile) {
    const fs::path served = folder / "served.json";
    std::ofstream(served) << R"({"lives": "7", "name": "served"})";
    platform->SetServedDocument(served);
    EXPECT_EQ(StartFetch(), TaskStatus::Completed);
    EXPECT_TRUE(Activate());
    EXPECT_EQ(platform->GetValue("lives").text, "7");
    EXPECT_EQ(platform->GetValue("lives").source, ValueSource::Remote);
    EXPECT_EQ(platform->GetValue("rate").source, ValueSource::Default) << "a key the document leaves out keeps its default";

    WriteOverride(R"({"lives": 9})");
    clock.Advance(1.0);
    EXPECT_EQ(StartFetch(), TaskStatus::Completed);
    EXPECT_TRUE(Activate());
    EXPECT_EQ(platform->GetValue("lives").text, "9") << "the override file wins";
    EXPECT_EQ(platform->GetValue("name").text, "served");

    // With the override gone and the served text broken, the fetch brings no values at all.
    // Activating it replaces the earlier set instead of merging, so "lives" falls from 9 back to
    // its default. Unlike a broken override file, a broken served document does not fault the
    // fetch.
    fs::remove(file);
    std::ofstream(served) << "{\"lives\": ";
    clock.Advance(1.0);
    log::Capture capture;
    EXPECT_EQ(StartFetch(), TaskStatus::Completed);
    EXPECT_TRUE(Activate());
    EXPECT_EQ(platform->GetValue("lives").source, ValueSource::Default);
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(fs::exists(served)) << "the shipped document is never moved";
}

TEST_F(LocalRemoteConfigTest, ScriptedFailuresReportTheirReason) {
    platform->ScriptFetch(ScriptedFetch::Fail);
    EXPECT_EQ(StartFetch(), TaskStatus::Faulted);
    EXPECT_EQ(platform->Info().lastFetchFailureReason, FetchFailureReason::Error);

    platform->ScriptFetch(ScriptedFetch::Throttle);
    EXPECT_EQ(StartFetch(), TaskStatus::Faulted);
    EXPECT_EQ(platform->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(platform->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The clock stands still during the test, so the end of the throttling can be compared
    // exactly.
    EXPECT_EQ(platform->Info().throttledEndTime, clock.UtcNowTicks() + LocalRemoteConfig::kThrottleTicks);

    WriteOverride(R"({"lives": 9})");
    platform->SetDependencyStatus(DependencyStatus::UnavailableMissing);
    // Starts from a different status, so the check below passes only if the callback has run.
    DependencyStatus status = DependencyStatus::Available;
    platform->CheckDependencies([&status](DependencyStatus checked) { status = checked; });
    EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(DependencyStatusName(status), "UnavailableMissing");
}

TEST_F(LocalRemoteConfigTest, SlowFetchAnswersLaterAndOneBeyondTheTimeOutFails) {
    // The 2000 works as a two-second limit: the late fetches below are still open at 1.9 seconds
    // and have failed at 2.1.
    platform->SetConfigSettings({2000, 0}, {});
    WriteOverride(R"({"lives": 7})");

    platform->ScriptFetch(ScriptedFetch::Succeed, 1.0);
    EXPECT_EQ(StartFetch(), std::nullopt);
    EXPECT_EQ(platform->Info().lastFetchStatus, LastFetchStatus::Pending);
    // 0.6 seconds is short of the scripted 1.0; the next step makes 1.2, past the answer but
    // within the limit.
    Advance(0.6);
    EXPECT_TRUE(platform->FetchRunning());
    Advance(0.6);
    EXPECT_EQ(result, TaskStatus::Completed);
    EXPECT_FALSE(platform->FetchRunning());

    // Runs two ways of being late: an answer due after 5 seconds, and a fetch scripted to time
    // out. Both must end at the limit with the same reason.
    for (const double answerAfter : {5.0, 0.0}) {
        platform->ScriptFetch(answerAfter > 0.0 ? ScriptedFetch::Succeed : ScriptedFetch::TimeOut, answerAfter);
        EXPECT_EQ(StartFetch(), std::nullopt);
        Advance(1.9);
        EXPECT_EQ(result, std::nullopt);
        Advance(0.2);
        EXPECT_EQ(result, TaskStatus::Faulted);
        EXPECT_EQ(platform->Info().lastFetchFailureReason, FetchFailureReason::Error);
    }
}

TEST_F(LocalRemoteConfigTest, CachedValuesAreReusedWithinTheCacheExpiration) {
    // A tick is 100 nanoseconds, so an hour is 36,000,000,000 ticks, more than 32 bits can hold.
    constexpr std::int64_t hour = 3600LL * 10'000'000LL;
    WriteOverride(R"({"lives": 1})");
    StartFetch(hour);
    Activate();
    WriteOverride(R"({"lives": 2})");
    // The stored fetch is now 60 seconds old, well within the hour, so the next one completes
    // without taking up the changed file and leaves nothing to activate.
    clock.Advance(60);
    EXPECT_EQ(StartFetch(hour), TaskStatus::Completed);
    EXPECT_FALSE(Activate());
    EXPECT_EQ(platform->GetValue("lives").text, "1");
    EXPECT_EQ(platform->LastCacheExpirationTicks(), hour);

    // An expiration of zero makes the same platform read the file again.
    EXPECT_EQ(StartFetch(0), TaskStatus::Completed);
    EXPECT_TRUE(Activate());
    EXPECT_EQ(platform->GetValue("lives").text, "2");
    // The fetch answered from the cache is counted too.
    EXPECT_EQ(platform->FetchCount(), 3);
}

}  // namespace
}  // namespace engine::sdk
