/*
 * Drives the remote configuration service against a scripted local platform and checks what the
 * game then reads through RemoteConfigValues. A test usually writes an override file or scripts a
 * fetch outcome, creates the service in the active scene, calls Initialize and reads keys from the
 * fixture's values object. Reads answer from fetched data, from the defaults, or from the debug
 * model once SetUseData is on. The memory of problems already logged lives outside the fixture, so
 * it has to be cleared between tests that expect log lines. Two plain tests cover that memory and
 * the table of ranges without an engine.
 */
#include "data/remote/RemoteConfigService.h"
#include "data/remote/RemoteValueErrors.h"
#include "data/remote/RemoteConfigDefaults.h"
#include "data/remote/RemoteRead.h"
#include "data/remote/RemoteValueRanges.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/sdk/remoteconfig/LocalRemoteConfig.h"
#include "engine/time/Clock.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using engine::sdk::LocalRemoteConfig;
using engine::sdk::ScriptedFetch;
using Key = RemoteConfigConst::Key;

// Length of one engine step in seconds. The loops below rely on it: 110 steps make 11 s, just past
// the 10 s fetch time-out, and 30 steps make 3 s.
constexpr double kFrame = 0.1;

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record of logged key and value pairs outlives a fixture. Without this, a pair logged
        // by an earlier test would stay silent here and the log checks would fail.
        ForgetRemoteValueErrors();
        // The file name has to match the one WriteOverride uses, otherwise the platform would not
        // see the overrides.
        platform = &engine.AddSystem<LocalRemoteConfig>(&clock, folder / "remote_config.json");
        engine.ProjectContainer().BindInstance<engine::sdk::IRemoteConfigPlatform>(*platform);
        // The container works with the fixture's own configuration and values, so a test may
        // change configuration.isDevBuild after SetUp and the next service sees it.
        engine.ProjectContainer().BindInstance(configuration);
        engine.ProjectContainer().BindInstance(values);
        // NewService creates the service in the active scene, so a scene has to be registered and
        // loaded before any test body runs.
        engine.Scenes().Register(0, engine::SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().LoadScene(0);
    }
    void TearDown() override {
        ForgetRemoteValueErrors();
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service initializes. A second call replaces the earlier text.
    void WriteOverride(const std::string& text) { std::ofstream(folder / "remote_config.json") << text; }
    // Each call creates another service. Tests that need several in turn destroy the old one and
    // step a frame before the next call.
    RemoteConfigService& NewService() {
        return engine.Scenes().ActiveScene()->Create<RemoteConfigService>();
    }

    engine::io::testing::TempFolder folder{"poppet_rc_service"};
    // Declared before the engine and therefore destroyed after it, because the platform system
    // added to the engine is given this clock's address.
    engine::ManualClock clock;
    engine::Engine engine;
    LocalRemoteConfig* platform = nullptr;
    RemoteConfigConfiguration configuration;
    RemoteConfigValues values;
};

TEST_F(RemoteConfigServiceTest, DefaultsAnswerBeforeAnyFetch) {
    // Before the service exists, then with the defaults pushed and the fetch still running.
    EXPECT_EQ(values.GetLongValue(Key::ExpBase), 13);
    // The default is stored as the text "0,58" with a decimal comma, yet it has to read as the
    // number 0.58.
    EXPECT_DOUBLE_EQ(values.GetDoubleValue(Key::ExpA), 0.58);

    // Both overrides differ from the defaults, so a value taken too early would show up as 99 or
    // 0.9.
    WriteOverride(R"({"exp_base": 99, "exp_a": "0.9"})");
    // The fetch takes 3 s and no frame is stepped in this test, so it is still running at every
    // check below.
    platform->ScriptFetch(ScriptedFetch::Succeed, 3.0);
    RemoteConfigService& service = NewService();
    service.Initialize();
    ASSERT_TRUE(platform->FetchRunning());
    // Counts the keys the platform serves once the defaults are pushed, so adding or removing a
    // default changes this number.
    EXPECT_EQ(service.ActiveKeys().size(), 90u);
    EXPECT_EQ(values.GetLongValue(Key::ExpBase), 13);
    EXPECT_DOUBLE_EQ(values.GetDoubleValue(Key::ExpA), 0.58);
    // A text read returns the stored characters untouched, comma included; only the number read
    // interprets them.
    EXPECT_EQ(values.GetStringValue(Key::ExpA), "0,58");
    EXPECT_DOUBLE_EQ(values.GetDoubleValue(Key::LvlRewardRvCoinsMult), 2.5);
    // While the fetch runs the service is neither initialized nor failed; code that waits must not
    // take one flag as the opposite of the other.
    EXPECT_FALSE(service.Initialized());
    EXPECT_FALSE(service.FetchFailed());
    EXPECT_TRUE(service.SurvivesSceneLoads());
}

TEST_F(RemoteConfigServiceTest, OverrideFileServesAsTheFetchedConfiguration) {
    WriteOverride(R"({"exp_base": 20, "exp_a": "0.75", "exp_b": "ten", "spawn_time": "fast",
                      "interstitial_lvl_up": "True", "interstitial_booster": "true", "offer_dataset": "{broken"})");
    engine::log::Capture capture;
    RemoteConfigService& service = NewService();
    // No outcome is scripted, so the fetch completes within this call and the results can be
    // checked without stepping a frame.
    service.Initialize();

    EXPECT_TRUE(service.Initialized());
    EXPECT_FALSE(service.FetchFailed());
    EXPECT_TRUE(capture.Contains(Level::Info, "Fetch completed successfully!"));
    EXPECT_TRUE(capture.Contains(Level::Info, "Remote data loaded and ready (last fetch time "));
    // Has to come before the reads: a text that does not parse is reported when its key is read,
    // not when it is fetched.
    EXPECT_TRUE(capture.Errors().empty());

    EXPECT_EQ(values.GetLongValue(Key::ExpBase), 20);
    // Remote text with a decimal point parses as well as the default's decimal comma.
    EXPECT_DOUBLE_EQ(values.GetDoubleValue(Key::ExpA), 0.75);
    EXPECT_FALSE(values.GetFlagValue(Key::IS_INTERSTITIAL_LEVEL_UP)) << "only the exact text \"true\"";
    EXPECT_TRUE(values.GetFlagValue(Key::IS_INTERSTITIAL_BOOSTER));
    EXPECT_EQ(values.GetLongValue(Key::SpawnPoints), 10) << "a key the file leaves out keeps its default";

    // Remote texts that do not parse are logged and their defaults are used.
    EXPECT_EQ(values.GetLongValue(Key::SpawnTime), 10);
    EXPECT_TRUE(capture.Contains(Level::Error, "\"fast\""));
    EXPECT_DOUBLE_EQ(values.GetDoubleValue(Key::ExpB), 10.0);
    EXPECT_TRUE(capture.Contains(Level::Error, "Can not parse string value: \"ten\" to double value!"));
    // "{broken" is not valid JSON, so the default dataset comes back, recognised by its "screens"
    // member.
    const engine::json::Json offers = values.GetJsonValue(Key::OfferDataset);
    EXPECT_TRUE(offers.contains("screens"));
    EXPECT_TRUE(capture.Contains(Level::Error, "\"offer_dataset\""));
}

// Three of the four keys carry the same text "ten", so remembering problems by text alone would
// give two lines instead of four. The loop makes 200 reads in all.
TEST_F(RemoteConfigServiceTest, AnUnreadableRemoteValueIsLoggedOncePerKeyAndValue) {
    WriteOverride(R"({"spawn_time": "ten", "spawn_points": "ten", "exp_b": "ten", "offer_dataset": "{broken"})");
    NewService().Initialize();
    engine::log::Capture capture;
    for (int read = 0; read < 50; ++read) {
        EXPECT_EQ(values.GetLongValue(Key::SpawnTime), 10);
        EXPECT_EQ(values.GetLongValue(Key::SpawnPoints), 10);
        EXPECT_DOUBLE_EQ(values.GetDoubleValue(Key::ExpB), 10.0);
        EXPECT_TRUE(values.GetJsonValue(Key::OfferDataset).contains("screens"));
    }
    EXPECT_EQ(capture.Errors().size(), 4u) << "one line for each key, whatever the number of reads";
    EXPECT_TRUE(capture.Contains(Level::Error, "\"spawn_time\""));
    EXPECT_TRUE(capture.Contains(Level::Error, "\"spawn_points\""));
}

// Shows that the memory is keyed by key and value together and ignores the message: "again" is
// dropped although its wording is new. Without the fixture, the test clears the memory itself at
// both ends.
TEST(RemoteValueErrors, AnotherValueOfTheSameKeyIsLoggedAgain) {
    ForgetRemoteValueErrors();
    engine::log::Capture capture;
    LogRemoteValueError("spawn_time", "ten", "first");
    LogRemoteValueError("spawn_time", "ten", "again");
    LogRemoteValueError("spawn_time", "eleven", "another value");
    LogRemoteValueError("exp_b", "ten", "another key");
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"first", "another value", "another key"}));
    // Clearing the memory lets the very first pair be logged once more, as in a newly started
    // game.
    ForgetRemoteValueErrors();
    LogRemoteValueError("spawn_time", "ten", "after a restart");
    EXPECT_TRUE(capture.Contains(Level::Error, "after a restart"));
    ForgetRemoteValueErrors();
}

TEST_F(RemoteConfigServiceTest, FailedFetchKeepsThePushedDefaults) {
    const struct {
        ScriptedFetch outcome;
        const char* log;
    } cases[] = {
        {ScriptedFetch::Fail, "Fetch failed for unknown reason"},
        {ScriptedFetch::Throttle, "Fetch throttled until "},
        {ScriptedFetch::TimeOut, "Fetch encountered an error."},
    };
    // Gives the file a value other than the default 13, so the check in the loop proves that a
    // failed fetch took nothing from it.
    WriteOverride(R"({"exp_base": 20})");
    for (const auto& c : cases) {
        ForgetRemoteValueErrors();
        platform->ScriptFetch(c.outcome);
        engine::log::Capture capture;
        RemoteConfigService& service = NewService();
        service.Initialize();
        // A time-out ends only once the fetch time-out (10 s) has passed.
        for (int frame = 0; frame < 110 && platform->FetchRunning(); ++frame) engine.Step(kFrame);

        EXPECT_TRUE(service.FetchFailed()) << c.log;
        EXPECT_FALSE(service.Initialized()) << c.log;
        // A failed fetch is told at Info level, so the error list has to stay empty in all three
        // cases.
        EXPECT_TRUE(capture.Contains(Level::Info, c.log)) << c.log;
        EXPECT_TRUE(capture.Errors().empty()) << c.log;
        EXPECT_EQ(values.GetLongValue(Key::ExpBase), 13) << c.log;
        // Ends this round's service and runs a frame, so that the next outcome meets a fresh one.
        service.Destroy();
        engine.Step(kFrame);
    }
    // The platform setting is in milliseconds: 10000 ms is the 10 s that the loop of 110 frames
    // has to outlast.
    EXPECT_EQ(platform->Settings().fetchTimeoutInMilliseconds, 10000u);
}

// The dependency check comes first: when it fails, no defaults are pushed and no fetch starts,
// which leaves the platform without keys. Unlike a failed fetch, this is logged as an error.
TEST_F(RemoteConfigServiceTest, UnavailableDependenciesStopBeforeThePush) {
    platform->SetDependencyStatus(engine::sdk::DependencyStatus::UnavailableMissing);
    engine::log::Capture capture;
    RemoteConfigService& service = NewService();
    service.Initialize();

    EXPECT_TRUE(service.FetchFailed());
    EXPECT_TRUE(service.ActiveKeys().empty());
    EXPECT_EQ(platform->FetchCount(), 0);
    EXPECT_TRUE(platform->Defaults().empty());
    EXPECT_TRUE(capture.Contains(Level::Error, ": UnavailableMissing"));
    // The platform holds nothing here, so these answers come from the built-in defaults on the
    // game's side.
    EXPECT_EQ(values.GetLongValue(Key::ExpBase), 13);
    EXPECT_EQ(values.GetStringValue(Key::ExpA), "0,58");
}

// The fetch lasts 1.2 s and is looked at every 0.5 s. It is still running at 0, 0.5 and 1.0 s and
// over at 1.5 s, which gives three steps and then one continuation.
TEST_F(RemoteConfigServiceTest, AwaitStepsEveryHalfSecondUntilTheFetchEnds) {
    platform->ScriptFetch(ScriptedFetch::Succeed, 1.2);
    RemoteConfigService& service = NewService();
    service.Initialize();
    int steps = 0;
    int continued = 0;
    engine::StartRoutine(service, service.Await([&steps] { ++steps; }, [&continued] { ++continued; }));
    engine.RunFrames(30, kFrame);
    EXPECT_TRUE(service.Initialized());
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(continued, 1);

    // Once the fetch has ended, a new wait goes on at once.
    steps = 0;
    continued = 0;
    engine::StartRoutine(service, service.Await([&steps] { ++steps; }, [&continued] { ++continued; }));
    // No frame has run since the routine started, so the continuation was called inside
    // StartRoutine itself.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(continued, 1);
}

TEST_F(RemoteConfigServiceTest, FetchCachesForTwelveHoursExceptInDevelopmentBuilds) {
    for (const bool devBuild : {false, true}) {
        ForgetRemoteValueErrors();
        // Set before the service is created, since the cache time is chosen during Initialize.
        configuration.isDevBuild = devBuild;
        RemoteConfigService& service = NewService();
        service.Initialize();
        // A development build passes 0 so that changed values arrive at once; a release build
        // passes the service's own constant.
        EXPECT_EQ(platform->LastCacheExpirationTicks(), devBuild ? 0 : RemoteConfigService::kReleaseCacheTicks);
        EXPECT_EQ(service.IsDevBuild(), devBuild);
        service.Destroy();
        engine.Step(kFrame);
    }
}

TEST_F(RemoteConfigServiceTest, DebugOverrideAnswersFromTheModel) {
    WriteOverride(R"({"spawn_time": 15})");
    RemoteConfigService& service = NewService();
    service.Initialize();
    int changes = 0;
    engine::Connection counting = values.OnDataChanged().Subscribe([&changes] { ++changes; });

    // The value has to be held as a 64-bit integer. It is stored in the model even while the
    // override is off, and reads go on giving the fetched 15.
    values.SetDefaultIntValueBypass(Key::SpawnTime, std::any(std::int64_t{20}));
    EXPECT_EQ(values.GetLongValue(Key::SpawnTime), 15) << "the override is off";
    values.SetUseData(true);
    EXPECT_EQ(values.GetLongValue(Key::SpawnTime), 20);
    EXPECT_TRUE(values.Data().FindLong(Key::SpawnTime)->isChanged);
    // With the override on, an integer key can also be read as text, and a key nobody changed
    // gives its default.
    EXPECT_EQ(values.GetStringValue(Key::ExpBase), "13");
    EXPECT_DOUBLE_EQ(values.GetDoubleValue(Key::ExpA), 0.58);
    // One notification for setting the value and one for switching the override on; reads raise
    // none.
    EXPECT_EQ(changes, 2);

    engine::log::Capture capture;
    // In debug mode an unknown key read as text gives an empty string and logs nothing.
    EXPECT_EQ(values.GetStringValue("no_such_key"), "");
    EXPECT_TRUE(capture.Entries().empty());

    // An unknown key is only warned about, and the change notification is still raised, taking the
    // count from 2 to 3.
    values.SetDefaultIntValueBypass("no_such_key", std::any(std::int64_t{1}));
    EXPECT_TRUE(capture.Contains(Level::Warning, "You try pass incorrect argument for value \"no_such_key\"."));
    EXPECT_EQ(changes, 3);

    // A plain 7 is an int, not a 64-bit integer, so the call is refused: an error is logged, no
    // notification follows and the earlier 20 stays.
    values.SetDefaultIntValueBypass(Key::SpawnTime, std::any(7));
    EXPECT_TRUE(capture.Contains(Level::Error, "Incorrect value type: \"int\"!"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(values.GetLongValue(Key::SpawnTime), 20);

    // Switching the override off brings back the fetched 15, so debug values never replace the
    // fetched ones.
    values.SetUseData(false);
    EXPECT_EQ(values.GetLongValue(Key::SpawnTime), 15);
}

TEST_F(RemoteConfigServiceTest, KeysMatchExactlyAndMissingOnesReadZero) {
    NewService().Initialize();
    engine::log::Capture capture;
    // The real key ends in a space. Trimming or changing the case of keys would break this lookup,
    // and a miss gives 0 with an error.
    EXPECT_EQ(values.GetLongValue("loot_spend_mult "), 1);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(values.GetLongValue("loot_spend_mult"), 0);
    EXPECT_TRUE(capture.Contains(Level::Error, "Can not find a value by the key: \"loot_spend_mult\"!"));
    EXPECT_DOUBLE_EQ(values.GetDoubleValue("Exp_A"), 0.0);
    EXPECT_TRUE(capture.Contains(Level::Error, "Can not find a value by the key: \"Exp_A\"!"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Remote numbers outside what their readers can take are repaired before
// anyone reads them: integers clamped into their key's range, reals that are
// not finite numbers replaced by the default, each told once, quoting the
// key and the value, however often the game reads it.
TEST_F(RemoteConfigServiceTest, RemoteNumbersAreKeptInsideTheRangeTheirReadersTake) {
    // The integers reach both ends of the 64-bit range, while the reals are given as text, which
    // can also spell NaN, infinity or a number too large for a double.
    WriteOverride(R"({"spawn_time": 9223372036854775807, "puppet_box_timer": -9223372036854775808,
                      "max_energy_value": -5, "buy_cell_price": 3000000000, "exp_base": 14,
                      "puppet_box_level_bonus": 2147483647, "evil_spirit_merges_for_spawn": 0,
                      "exp_b": "NaN", "exp_a": "1e400", "lvl_reward_rv_coins_mult": "-Infinity",
                      "shop_next_doll_mult_z": "1e9", "lvl_reward_free_coins_inc_time": "-3"})");
    NewService().Initialize();
    const struct {
        std::string_view key;
        std::int64_t read;
        std::string_view quoted;  // in the warning; empty: none
    } longs[] = {
        {Key::SpawnTime, kRemoteSecondsMax, "9223372036854775807"},
        {Key::BlueOfferBoxTimer, 0, "-9223372036854775808"},
        {Key::MAX_ENERGY_VALUE, 0, "-5"},
        {Key::BuyCellPrice, kRemoteCountMax, "3000000000"},
        {Key::BlueOfferBoxBonusLevel, kRemoteLevelMax, "2147483647"},
        {Key::EvilSpiritMergesForSpawn, 1, "0"},
        {Key::ExpBase, 14, ""},
    };
    // Finite reals are clamped like integers: 1e9 becomes 1000 and -3 becomes 0. Only those that
    // are not finite fall back to the default.
    const struct {
        std::string_view key;
        double read;
        std::string_view quoted;
    } reals[] = {
        {Key::ExpB, 10.0, "\"exp_b\""},                     // NaN: the default
        {Key::ExpA, 0.58, "\"exp_a\""},                     // past the largest double: the default
        {Key::LvlRewardRvCoinsMult, 2.5, "\"lvl_reward_rv_coins_mult\""},
        {Key::ShopNextDollMultZ, 1000.0, "\"shop_next_doll_mult_z\""},
        {Key::LvlRewardFreeCoinsIncTime, 0.0, "\"lvl_reward_free_coins_inc_time\""},
    };
    // Starts after Initialize, so the messages counted below are those raised by the reads.
    engine::log::Capture capture;
    for (int read = 0; read < 100; ++read) {
        for (const auto& c : longs) EXPECT_EQ(values.GetLongValue(c.key), c.read) << c.key;
        for (const auto& c : reals) EXPECT_DOUBLE_EQ(values.GetDoubleValue(c.key), c.read) << c.key;
    }
    for (const auto& c : longs) {
        if (c.quoted.empty()) continue;
        // The quotes around the key keep it from matching inside a longer key that contains the
        // same text.
        const std::string quotedKey = std::string(1, '"').append(c.key).append(1, '"');
        EXPECT_TRUE(capture.Contains(Level::Warning, quotedKey)) << c.key;
        EXPECT_TRUE(capture.Contains(Level::Warning, std::string(c.quoted))) << c.key;
    }
    for (const auto& c : reals) {
        // Either level is accepted, because a real may be reported as out of range or as
        // unreadable.
        EXPECT_TRUE(capture.Contains(Level::Warning, std::string(c.quoted)) ||
                    capture.Contains(Level::Error, std::string(c.quoted)))
            << c.key;
    }
    // Seven integers less the valid exp_base of 14, plus five reals, make 11 messages for 1200
    // reads.
    EXPECT_EQ(capture.Warnings().size() + capture.Errors().size(), std::size(longs) - 1 + std::size(reals))
        << "each bad value is told once, not at every read";
}

// No service is created: with the override on, values answer from the model alone, and the same
// ranges apply. The second read in each round shows that the warning is not repeated.
TEST_F(RemoteConfigServiceTest, DebugValuesAreKeptInsideTheirRangeToo) {
    values.SetUseData(true);
    engine::log::Capture capture;
    const struct {
        std::string_view key;
        std::int64_t set;
        std::int64_t read;
    } cases[] = {
        {Key::SpawnTime, -1, 0},
        {Key::StartWalletCrystalAmount, std::numeric_limits<std::int64_t>::max(), kRemoteCountMax},
        {Key::REGULAR_REWARD_NUMBER_OF_LEVELS, std::numeric_limits<std::int64_t>::min(), 0},
        {Key::SpawnPoints, 25, 25},
    };
    for (const auto& c : cases) {
        values.SetDefaultIntValueBypass(c.key, std::any(c.set));
        EXPECT_EQ(values.GetLongValue(c.key), c.read) << c.key;
        EXPECT_EQ(values.GetLongValue(c.key), c.read) << c.key;
    }
    // Three of the four values lie outside their range; 25 for the spawn points is valid and has
    // to pass silently.
    EXPECT_EQ(capture.Warnings().size(), 3u);
}

// Every integer key of the model has a range that holds its default, and
// every real key read as a number has one too.
TEST(RemoteValueRanges, EveryKeyHasARangeThatHoldsItsDefault) {
    const RemoteConfigModel model = RemoteConfigDefaults::CreateDefaultData();
    for (const RemoteConfigModel::LongEntry& entry : model.longValueModels) {
        const std::optional<RemoteLongRange> range = RemoteLongRangeOf(entry.key);
        // Stops the test here, since the next lines dereference the range.
        ASSERT_TRUE(range.has_value()) << entry.key;
        EXPECT_LE(range->min, entry.defaultValue) << entry.key;
        EXPECT_GE(range->max, entry.defaultValue) << entry.key;
    }
    // The real keys are listed by hand, so a new key read as a real number has to be added here to
    // be checked.
    for (std::string_view key : {Key::ShopNextDollMultZ, Key::ExpA, Key::ExpB, Key::LvlRewardRvCoinsMult,
                                 Key::LvlRewardFreeCoinsIncTime}) {
        const std::optional<RemoteRealRange> range = RemoteRealRangeOf(key);
        ASSERT_TRUE(range.has_value()) << key;
        const double value = BuiltInRemoteValues().GetDoubleValue(key);
        EXPECT_LE(range->min, value) << key;
        EXPECT_GE(range->max, value) << key;
    }
}

}  // namespace
}  // namespace game
