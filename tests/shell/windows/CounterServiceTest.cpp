/*
 * Checks CounterService, which keeps a number for each counter type, through its log lines and its
 * stored values. The first test runs a table of actions against one service and resets it before
 * each row. The second reads the counters through a condition and through the text dump. Log
 * captures start after the setup, so they hold just the lines of the calls under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "shell/windows/queue/CounterService.h"

namespace game {
namespace {

// The scene has no setup callback, as the service is created here without any bindings.
struct CounterFixture : ::testing::Test {
    CounterFixture() {
        engine.Scenes().Register(0, engine::SceneDefinition{"Game", nullptr, {}});
        engine.Scenes().LoadScene(0);
        counters = &engine.Scenes().ActiveScene()->Create<CounterService>();
    }
    engine::Engine engine;
    CounterService* counters = nullptr;
};

struct LogCase {
    const char* what;
    std::function<void(CounterService&)> act;
    // Both lists must match completely and in order, so an extra line fails a row just as a
    // missing one does.
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    int popupAfter;
};

TEST_F(CounterFixture, EveryChangeLogsItsOwnLine) {
    // Passing a vector selects the list overloads, whose lines say "counters" where the single
    // ones say "counter". The lambdas hold it by reference, so it has to live as long as the
    // table.
    const std::vector<ECounterType> popup = {ECounterType::Popup};
    // At zero the two forms differ: a single decrement logs the warning alone, while the list form
    // adds its usual line with the value 0. In both the counter stays at 0. An empty list still
    // logs its line, with nothing between the two spaces.
    const LogCase cases[] = {
        {"single increment", [](CounterService& c) { c.Increment("UnitUnlockPanel", ECounterType::Popup); },
         {"Increment counter Popup(1) from UnitUnlockPanel"}, {}, 1},
        {"single decrement",
         [](CounterService& c) {
             c.Increment("A", ECounterType::Popup);
             c.Increment("A", ECounterType::Popup);
             c.Decrement("UnitUnlockPanel", ECounterType::Popup);
         },
         {"Increment counter Popup(1) from A", "Increment counter Popup(2) from A",
          "Decrement counter Popup(1) from UnitUnlockPanel"},
         {}, 1},
        {"single decrement at zero", [](CounterService& c) { c.Decrement("UnitUnlockPanel", ECounterType::Popup); },
         {}, {"Trying to decrement counter(Popup) while it's value already zero"}, 0},
        {"list increment", [&](CounterService& c) { c.Increment("PolaroidPopup", popup); },
         {"Increment counters Popup(1) from PolaroidPopup"}, {}, 1},
        {"list decrement",
         [&](CounterService& c) {
             // Nullify itself must log nothing, since the expected lines begin with the increment
             // after it.
             c.Nullify(ECounterType::Popup);
             c.Increment("PolaroidPopup", popup);
             c.Decrement("PolaroidPopup", popup);
         },
         {"Increment counters Popup(1) from PolaroidPopup", "Decrement counters Popup(0) from PolaroidPopup"}, {}, 0},
        {"list decrement at zero", [&](CounterService& c) { c.Decrement("PolaroidPopup", popup); },
         {"Decrement counters Popup(0) from PolaroidPopup"},
         {"Trying to decrement counter(Popup) while it's value already zero"}, 0},
        {"empty list", [](CounterService& c) { c.Increment("Nobody", std::vector<ECounterType>{}); },
         {"Increment counters  from Nobody"}, {}, 0},
    };
    for (const LogCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Calling Construct again puts the counters back to zero. Without it a row would start
        // from the value left by the row before, and its first increment would not read 1.
        counters->Construct();
        engine::log::Capture capture;
        test.act(*counters);
        EXPECT_EQ(capture.Messages(engine::log::Level::Info), test.infos);
        EXPECT_EQ(capture.Warnings(), test.warnings);
        EXPECT_EQ(counters->GetCounter(ECounterType::Popup), test.popupAfter);
    }
}

TEST_F(CounterFixture, ConditionsReadTheCountersAndTheDumpListsThemAll) {
    counters->Increment("Tutorial", ECounterType::Tutorial);
    counters->Increment("Shop", ECounterType::CoreWindow);
    EXPECT_TRUE(counters->CheckCondition([](const CounterMap& c) { return c.at(ECounterType::CoreWindow) == 1; }));
    // at() throws for a missing key, so this also shows that a counter nobody has touched has an
    // entry.
    EXPECT_FALSE(counters->CheckCondition([](const CounterMap& c) { return c.at(ECounterType::Popup) == 1; }));

    engine::log::Capture capture;
    counters->LogCounters();
    // The dump is a single message that includes the zero counters, in an order that does not
    // depend on which was raised first: Tutorial and CoreWindow stand apart here.
    EXPECT_EQ(capture.Messages(engine::log::Level::Info),
              (std::vector<std::string>{
                  "Counters values:\nNone: 0\nTutorial: 1\nPopup: 0\nCoreWindow: 1\nMetaWindow: 0\n"}));
}

}  // namespace
}  // namespace game
