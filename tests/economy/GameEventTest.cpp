/*
 * Checks game events: timers, counters and signal-driven counters that run towards a target,
 * finish, are removed, and survive a save and reload. Tests that need no stored state use Events,
 * which has no save service and counts saves; the others use LoadedEvents, which loads through a
 * run's save service. UpdateTimers moves countdowns and drops removed events, signals on the
 * shared bus move the signal counters, and SaveCountdowns writes only after something moved.
 * Reload tests quit the run, move the clock and load again in a new run.
 */
#include "tests/economy/EconomyTestSupport.h"

#include "economy/gameevents/CounterGameEvent.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/gameevents/TimerGameEvent.h"
#include "field/gameevents/FieldGameEventSignals.h"
#include "field/merge/MergedData.h"
#include "field/units/UnitData.h"
#include "engine/core/QuitRequest.h"
#include "engine/io/Files.h"
#include "foundation/signals/PauseSignals.h"
#include "field/signals/UnitOpenedSignal.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/UnitSignals.h"

namespace game::testing {
namespace {

class GameEventTest : public EconomyTest {
protected:
    // Members are built before this body runs, so gameSignals already refers to the container when
    // the bus is bound. The binding is in place before a test hands gameSignals to a service.
    GameEventTest() { container.BindInstance<engine::SignalBus>(bus); }
    // With no save service nothing is loaded on its own and no file is written; the saves counter
    // stands in for the file. Creating events raises it too, so tests reset it before the part
    // they measure.
    std::shared_ptr<GameEventService> Events() {
        auto events = std::make_shared<GameEventService>();
        events->Construct(bus, nullptr, clock, random);
        events->UseGameSignals(&gameSignals);
        connections += events->OnSaveData.Subscribe([this](ISavedData<gameevent::SavedData>&) { ++saves; });
        return events;
    }
    // The service must be constructed before the step, since the step is when the run's save
    // service loads it. No save counter is attached here; a test that needs one subscribes itself.
    std::shared_ptr<GameEventService> LoadedEvents(GameRun& run) {
        auto events = std::make_shared<GameEventService>();
        events->Construct(bus, run.save, clock, random);
        events->UseGameSignals(&gameSignals);
        run.Step();
        return events;
    }
    void Merge(int level) { bus.Fire(MergedSignal(MergedData{}, {}, level, {})); }
    // The signal carries a pointer to a local unit, which is valid only while Fire runs, so a
    // handler must not keep it.
    void Create(int level) {
        UnitData unit;
        unit.level = level;
        bus.Fire(UnitCreatedSignal(UnitCreatedData(&unit, nullptr, true, level), {}));
    }
    // The parameter is the level for the kinds that look at one; the others are given 0.
    // Auto-removal is off so that a counter which reaches its target can still be looked up.
    std::string SignalCounter(GameEventService& events, EGameEventSignalType type, int param, int target,
                              const std::string& id) {
        GameEventData data;
        data.targetValue = target;
        data.isAutoRemove = false;
        return events.CreateGameEvent(SignalGameEventData{type, param}, data, id);
    }

    engine::di::Container container;
    // Declared after the container because it is constructed from it.
    FieldGameEventSignals gameSignals{container};
    int saves = 0;
};

TEST_F(GameEventTest, ATimerEventFollowsItsSecondsAndIsDroppedWhenItEnds) {
    auto events = Events();
    const std::string id = events->CreateGameEvent(10, true, "timer");
    ASSERT_EQ(id, "timer");
    std::vector<int> updates;
    int finished = 0;
    // Holding the event itself keeps it readable after the service has dropped it, which the
    // checks at the end rely on.
    auto event = events->GetGameEvent(id);
    connections += event->Updated.Subscribe([&](BaseGameEvent&, int value) { updates.push_back(value); });
    connections += event->Finished.Subscribe([&](BaseGameEvent&, int) { ++finished; });

    // The value counts up from zero towards the target, and each update reports the new value
    // once.
    for (int i = 0; i < 5; ++i) events->UpdateTimers(1.0);
    EXPECT_EQ(event->Value(), 5);
    EXPECT_EQ(updates, (std::vector<int>{1, 2, 3, 4, 5}));
    // The tenth second reaches the target: the event finishes, marks itself removed and leaves the
    // list within that same call.
    for (int i = 0; i < 5; ++i) events->UpdateTimers(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(event->IsRemoved());
    EXPECT_EQ(events->Count(), 0u) << "dropped in the update that ended it";
    EXPECT_TRUE(events->IsGameEventIdFree("timer"));
}

TEST_F(GameEventTest, AResumeMakesUpThePauseAndAPauseWritesTheCountdowns) {
    auto events = Events();
    const std::string id = events->CreateGameEvent(300, false);
    saves = 0;
    bus.Fire(GamePausedSignal(clock.UtcNowTicks()));
    EXPECT_EQ(saves, 1);
    // The clock has not moved, so the 120 seconds can come only from the span in the signal. The
    // fill is 120 / 300 = 0.4.
    bus.Fire(GameUnpausedSignal(clock.UtcNowTicks(), SpanFromSeconds(120)));
    EXPECT_EQ(events->GetGameEvent(id)->Value(), 120);
    EXPECT_FLOAT_EQ(events->GetGameEvent(id)->GetFillAmount(), 0.4f);
}

// Every main save asks for the countdowns: a file of many events is built
// again only when some event moved since it was written.
TEST_F(GameEventTest, AMainSaveBuildsTheFileAgainOnlyWhenAnEventMoved) {
    auto run = NewRun();
    auto events = LoadedEvents(*run);
    // Created before the subscription, and already written by its creation, so the first round of
    // main saves has nothing to do.
    auto counter = events->GetGameEventAs<CounterGameEvent>(events->CreateCounterGameEvent(10, false, "counter"));
    ASSERT_NE(counter, nullptr);
    connections += events->OnSaveData.Subscribe([this](ISavedData<gameevent::SavedData>&) { ++saves; });
    // Resetting the count on entry hides writes made between rounds, such as the one for a newly
    // created event.
    const auto mainSaves = [&](int count) {
        saves = 0;
        for (int i = 0; i < count; ++i) events->SaveCountdowns();
        return saves;
    };
    EXPECT_EQ(mainSaves(3), 0) << "nothing moved";
    // A counter change waits for the next main save: the first of the three calls writes it and
    // the other two find nothing new.
    counter->AddToCounter(2);
    EXPECT_EQ(mainSaves(3), 1) << "the counter moved once";
    EXPECT_EQ(ReadJson("Game event saved data")["eventDataset"][0]["value"], 2);
    events->UpdateTimers(1.0);
    EXPECT_EQ(mainSaves(1), 0) << "a frame without countdowns moves nothing";
    // The creation is written at once, so it is the second of countdown after it that makes the
    // file stale again. Of two main saves only the first writes.
    events->CreateGameEvent(100, false, "timer");
    events->UpdateTimers(1.0);
    EXPECT_EQ(mainSaves(2), 1) << "a running countdown moved";
}

TEST_F(GameEventTest, CountersStopAtTheirTargetAndMayGoBelowZero) {
    auto events = Events();
    struct Case {
        const char* name;
        int target;
        std::function<void(CounterGameEvent&)> steps;
        int value;
        bool finished;
    };
    // Adding 5 towards 3 stops at 3 and finishes, after which a subtraction is ignored. An
    // unfinished counter has no lower bound: 2 - 4 gives -2. Zero and negative amounts do nothing,
    // so subtracting -1 does not add 1.
    const std::vector<Case> cases = {
        {"add past the target", 3, [](CounterGameEvent& c) { c.AddToCounter(5); }, 3, true},
        {"subtract after the end", 3, [](CounterGameEvent& c) { c.AddToCounter(5); c.SubtractFromCounter(1); }, 3, true},
        {"below zero", 5, [](CounterGameEvent& c) { c.AddToCounter(2); c.SubtractFromCounter(4); }, -2, false},
        {"nothing for no amount", 5, [](CounterGameEvent& c) { c.AddToCounter(0); c.SubtractFromCounter(-1); }, 0, false},
    };
    for (const Case& c : cases) {
        // No id is passed, so each case gets a generated one and the cases stay apart in the same
        // service.
        const std::string id = events->CreateCounterGameEvent(c.target, false);
        auto counter = events->GetGameEventAs<CounterGameEvent>(id);
        ASSERT_NE(counter, nullptr);
        int finished = 0;
        connections += counter->Finished.Subscribe([&](BaseGameEvent&, int) { ++finished; });
        c.steps(*counter);
        EXPECT_EQ(counter->Value(), c.value) << c.name;
        EXPECT_EQ(finished, c.finished ? 1 : 0) << c.name;
    }
}

TEST_F(GameEventTest, SignalCountersCountOnlyTheirKindAndLevel) {
    auto events = Events();
    const std::string mergesAt4 = SignalCounter(*events, EGameEventSignalType::MergeUnitLevelCount, 4, 10, "m4");
    const std::string merges = SignalCounter(*events, EGameEventSignalType::MergeUnitCount, 0, 10, "m");
    const std::string createdAt2 = SignalCounter(*events, EGameEventSignalType::CreateUnitLevelCount, 2, 10, "c2");
    const std::string created = SignalCounter(*events, EGameEventSignalType::CreateUnitCount, 0, 2, "c");
    const std::string unboxed = SignalCounter(*events, EGameEventSignalType::UnboxUnitCount, 0, 10, "u");
    const std::string opened = SignalCounter(*events, EGameEventSignalType::OpenUnitCount, 0, 10, "o");
    // This kind has nothing to count, so the event is gone by the time its id is looked up below.
    SignalCounter(*events, EGameEventSignalType::None, 0, 10, "none");

    // Four merges, two of them at level 4, give 4 for the plain counter and 2 for the level
    // counter. Three creations, two at level 2, give 2 for the level counter; the plain one would
    // reach 3 but its target is 2.
    for (int level : {3, 4, 4, 5}) Merge(level);
    for (int level : {2, 1, 2}) Create(level);
    // Neither signal may disturb the merge and creation counters, whose expected values leave no
    // room for an extra count.
    bus.Fire(UnitUnboxedSignal(UnitUnboxedData(1), {}));
    bus.Fire(UnitOpenedSignal(nullptr, {}));

    const std::vector<std::pair<std::string, int>> expected = {{mergesAt4, 2}, {merges, 4}, {createdAt2, 2},
                                                               {created, 2},   {unboxed, 1}, {opened, 1}};
    for (const auto& [id, value] : expected) {
        ASSERT_NE(events->GetGameEvent(id), nullptr) << id;
        EXPECT_EQ(events->GetGameEvent(id)->Value(), value) << id;
    }
    EXPECT_TRUE(events->GetGameEvent(created)->IsFinished()) << "the third creation is not counted past the target";
    EXPECT_EQ(events->GetGameEvent("none"), nullptr) << "an event of no known kind removes itself";
}

TEST_F(GameEventTest, ATakenIdGivesTheNewEventAFreshOne) {
    auto events = Events();
    EXPECT_EQ(events->CreateGameEvent(60, false, "unitShopAdItemTimer"), "unitShopAdItemTimer");
    // The requested id is only a wish: when it is taken the call still succeeds under a generated
    // id of 32 characters, so callers must keep the returned one.
    const std::string second = events->CreateGameEvent(60, false, "unitShopAdItemTimer");
    EXPECT_NE(second, "unitShopAdItemTimer");
    EXPECT_EQ(second.size(), 32u);
    // No UpdateTimers call follows, so the id is free from the moment of removal and not only once
    // the event is dropped from the list.
    events->RemoveGameEvent("unitShopAdItemTimer");
    EXPECT_EQ(events->CreateGameEvent(60, false, "unitShopAdItemTimer"), "unitShopAdItemTimer")
        << "the id is free again once its event is removed";
}

TEST_F(GameEventTest, MetadataReadsAsTextNumbersFlagsAndKinds) {
    auto events = Events();
    auto event = events->GetGameEvent(events->CreateCounterGameEvent(3, false, "meta"));
    // Clears the write made by creating the event, leaving only the metadata changes to be
    // counted.
    saves = 0;
    event->SetMetaData("count", "12");
    event->SetMetaData("flag", "True");
    event->SetMetaData("kind", "Timer");
    // Setting an existing key replaces its value in place. The write is counted, but no second
    // entry appears, and the key stays first in the list.
    event->SetMetaData("count", "7");
    EXPECT_EQ(saves, 4) << "every metadata change writes the file";
    // Values are stored as text and converted on reading: a number, a flag spelled with a capital,
    // and an enumerator by its name. A missing key reads as zero for a number.
    EXPECT_EQ(event->GetMetaData<int>("count"), 7);
    EXPECT_TRUE(event->GetMetaData<bool>("flag"));
    EXPECT_EQ(event->GetMetaData<EGameEventType>("kind"), EGameEventType::Timer);
    EXPECT_EQ(event->GetMetaData<int>("missing"), 0);
    EXPECT_EQ(event->GetMetaData<std::string>("kind"), "Timer");
    event->RemoveMetaData("flag");
    // Removing an absent key is no change and writes nothing, so the count goes from 4 to 5 and
    // not to 6.
    event->RemoveMetaData("flag");
    EXPECT_EQ(saves, 5);
    EXPECT_FALSE(event->IsMetaDataExist("flag"));
    ASSERT_EQ(event->GetData().metaList.ListDictionaryUnits.size(), 2u);
    EXPECT_EQ(event->GetData().metaList.ListDictionaryUnits[0].Key, "count");
}

TEST_F(GameEventTest, TheFileKeepsTheRecordFieldsInOrderAndCountdownsCatchUpOverAnAbsence) {
    auto run = NewRun();
    auto events = LoadedEvents(*run);
    EXPECT_FALSE(FileExists("Game event saved data"));
    events->CreateGameEvent(300, false, "timer");
    auto counter = events->GetGameEvent(events->CreateCounterGameEvent(4, false, "counter"));
    // Written at once, so the file read next already holds the entry without a main save.
    counter->SetMetaData("god", "Hecate");

    const Json saved = ReadJson("Game event saved data");
    EXPECT_EQ(Keys(saved), (std::vector<std::string>{"eventDataset"}));
    ASSERT_EQ(saved["eventDataset"].size(), 2u);
    EXPECT_EQ(Keys(saved["eventDataset"][0]),
              (std::vector<std::string>{"type", "timerData", "signalEventData", "value", "targetValue", "id",
                                        "isAutoRemove", "isRemoved", "metaList"}));
    EXPECT_EQ(Keys(saved["eventDataset"][0]["signalEventData"]), (std::vector<std::string>{"signalType", "signalParam"}));
    EXPECT_EQ(saved["eventDataset"][1]["metaList"],
              (Json{{"ListDictionaryUnits", Json::array({{{"Key", "god"}, {"Value", "Hecate"}}})}}));

    // Quitting closes the first run before the clock moves, so exactly the 100 seconds set below
    // count as time away. They advance the timer; the counter does not depend on time.
    run->save->OnApplicationQuit();
    run.reset();
    clock.Advance(100);
    auto next = NewRun();
    auto restored = LoadedEvents(*next);
    ASSERT_NE(restored->GetGameEvent("timer"), nullptr);
    EXPECT_EQ(restored->GetGameEvent("timer")->Value(), 100);
    EXPECT_EQ(restored->GetGameEvent("counter")->GetMetaData("god"), "Hecate");
    EXPECT_EQ(ReadJson("Game event saved data")["eventDataset"][0]["value"], 100) << "loading rewrites the file";

    next->save->OnApplicationQuit();
    next.reset();
    // The absence would be negative here. It is taken as zero, so the timer neither runs backwards
    // nor loses the 100 it had.
    clock.Advance(-3600);
    auto third = NewRun();
    auto afterClockChange = LoadedEvents(*third);
    EXPECT_EQ(afterClockChange->GetGameEvent("timer")->Value(), 100) << "a clock set back counts no time away";
}

TEST_F(GameEventTest, ARecordOfUnknownTypeIsSkippedWithAWarning) {
    GameEventData first;
    first.type = EGameEventType::Counter;
    first.id = "first";
    first.targetValue = 5;
    // The unknown record sits between two good ones, so the test also shows that loading goes on
    // after skipping it.
    GameEventData unknown = first;
    unknown.type = EGameEventType::None;
    unknown.id = "unknown";
    GameEventData third = first;
    third.type = EGameEventType::Timer;
    third.id = "third";
    third.targetValue = 50;
    gameevent::SavedData file;
    file.eventDataset = {first, unknown, third};
    WriteJson("Game event saved data", engine::json::ToJson(file));

    engine::log::Capture capture;
    auto run = NewRun();
    auto events = LoadedEvents(*run);
    EXPECT_NE(events->GetGameEvent("first"), nullptr);
    EXPECT_EQ(events->GetGameEvent("unknown"), nullptr);
    EXPECT_NE(events->GetGameEvent("third"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "\"unknown\" of unknown type 0"));
    // The skipped record is not carried over: the file written after loading holds only the two
    // known events.
    EXPECT_EQ(ReadJson("Game event saved data")["eventDataset"].size(), 2u);
}

// A file may hold a removed event beside a live one of the same id (or two
// live ones): a look-up by id answers the first live one in list order, and
// keeps doing so once the removed ones are dropped.
TEST_F(GameEventTest, ALookUpByIdAnswersTheFirstLiveEventOfThatId) {
    // Three records share one id and differ in value, so the value alone tells which one answered:
    // 1 for the removed one, 2 and 3 for the live ones. Loading keeps both live duplicates, while
    // creating an event with a taken id would rename it.
    GameEventData removed;
    removed.type = EGameEventType::Counter;
    removed.id = "same";
    removed.targetValue = 5;
    removed.value = 1;
    removed.isRemoved = true;
    GameEventData live = removed;
    live.isRemoved = false;
    live.value = 2;
    GameEventData later = live;
    later.value = 3;
    gameevent::SavedData file;
    file.eventDataset = {removed, live, later};
    WriteJson("Game event saved data", engine::json::ToJson(file));

    auto run = NewRun();
    auto events = LoadedEvents(*run);
    ASSERT_NE(events->GetGameEvent("same"), nullptr);
    EXPECT_EQ(events->GetGameEvent("same")->Value(), 2);
    // Removes only the event that the look-up answers, the one with value 2, and the later one
    // takes over the id straight away.
    events->RemoveGameEvent("same");
    ASSERT_NE(events->GetGameEvent("same"), nullptr) << "the next live one of the id";
    EXPECT_EQ(events->GetGameEvent("same")->Value(), 3);
    // The update drops the removed events from the list, which shifts the survivor's position; the
    // look-up must still find it.
    events->UpdateTimers(1.0);
    EXPECT_EQ(events->Count(), 1u);
    EXPECT_EQ(events->GetGameEvent("same")->Value(), 3);
    events->RemoveGameEvent("same");
    events->UpdateTimers(1.0);
    EXPECT_TRUE(events->IsGameEventIdFree("same"));
    // With both live events gone the id is given out unchanged, and the value of 0 shows a new
    // event rather than an old record.
    EXPECT_EQ(events->CreateCounterGameEvent(4, false, "same"), "same");
    EXPECT_EQ(events->GetGameEvent("same")->Value(), 0);
}

// Events that finish while the file is loaded (the time away ran them out)
// are written with the rest once, at the end of the load, not one write of
// the whole file per event.
TEST_F(GameEventTest, ThousandsOfEventsFinishedWhileLoadingAreWrittenOnce) {
    gameevent::SavedData file;
    for (int i = 0; i < 3000; ++i) {
        GameEventData event;
        event.type = EGameEventType::Timer;
        event.id = "timer-" + std::to_string(i);
        event.targetValue = 10;
        // Half of the events remove themselves on finishing, so 1500 of the 3000 remain after the
        // load.
        event.isAutoRemove = i % 2 == 0;
        file.eventDataset.push_back(event);
    }
    WriteJson("Game event saved data", engine::json::ToJson(file));
    {
        // This run has no event service, so the stored timers stay at zero while it opens and
        // quits. The 100 seconds that follow are then time away, well past each target of 10.
        auto run = NewRun();
        run->Step();
        run->save->OnApplicationQuit();
    }
    clock.Advance(100);

    int writes = 0;
    // An atomic write passes through several steps; counting only the creation of its temporary
    // file counts each write once. The hook is set before the run starts, so the whole load is
    // covered.
    engine::io::SetAtomicWriteHook([&writes](engine::io::AtomicWriteStep step) {
        if (step == engine::io::AtomicWriteStep::TempCreated) ++writes;
        return true;
    });
    auto run = NewRun();
    auto events = LoadedEvents(*run);
    // The hook holds a reference to a local counter and is not tied to this test, so it is taken
    // off as soon as the load is over.
    engine::io::SetAtomicWriteHook({});
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(events->Count(), 1500u) << "the finished events that remove themselves are gone";
    EXPECT_EQ(ReadJson("Game event saved data")["eventDataset"].size(), 1500u);
}

// A file of thousands of events is read one event at a time, and a quit asked
// for meanwhile is heard at the next event: the load stops there and nothing
// of the part loaded is written back.
TEST_F(GameEventTest, AQuitRequestedWhileManyEventsLoadStopsAtTheNextEventAndWritesNothing) {
    gameevent::SavedData file;
    for (int i = 0; i < 3000; ++i) {
        GameEventData event;
        // Alternating the types means that stopping cannot depend on the kind of event being read.
        event.type = i % 2 == 0 ? EGameEventType::Timer : EGameEventType::Counter;
        event.id = "event-" + std::to_string(i);
        event.targetValue = 10;
        event.isAutoRemove = false;
        file.eventDataset.push_back(event);
    }
    WriteJson("Game event saved data", engine::json::ToJson(file));
    const Json stored = ReadJson("Game event saved data");
    auto events = Events();
    saves = 0;

    // The request is already pending when the load begins, so it is heard before the first event
    // is added and the count stays at zero. The save counter and the unchanged file both confirm
    // that the empty list did not replace the 3000 records.
    engine::RequestQuit();
    events->Load();
    // The request stays pending until cleared, and would otherwise stop the second load below as
    // well.
    engine::ClearQuitRequest();
    EXPECT_EQ(events->Count(), 0u) << "stopped before the next event";
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(ReadJson("Game event saved data"), stored);

    events->Load();
    EXPECT_EQ(events->Count(), 3000u) << "without a quit the whole file loads";
}

TEST_F(GameEventTest, ARestartedTimerCountsItsNewTargetAndAFinishedOneStaysFinishedAfterAReload) {
    auto run = NewRun();
    auto events = LoadedEvents(*run);
    auto timer = events->GetGameEventAs<TimerGameEvent>(events->CreateGameEvent(20, false, "restart"));
    // One step covers the whole 20 seconds, so the timer finishes without passing through smaller
    // values.
    events->UpdateTimers(20);
    EXPECT_TRUE(timer->IsFinished());
    EXPECT_FALSE(timer->IsRemoved()) << "an event that does not auto-remove stays";
    // Resetting replaces the target, returns the value to zero and sets the finished timer running
    // again: the next 10 seconds give 10 of 40.
    timer->Reset(40);
    events->UpdateTimers(10);
    EXPECT_EQ(timer->TargetValue(), 40);
    EXPECT_EQ(timer->Value(), 10);
    // Finishing early moves the value straight to the target, so the saved record reads 40 of 40.
    timer->Finish();
    EXPECT_EQ(timer->Value(), 40);

    run->save->OnApplicationQuit();
    run.reset();
    auto next = NewRun();
    auto restored = LoadedEvents(*next);
    auto reloaded = restored->GetGameEventAs<TimerGameEvent>("restart");
    ASSERT_NE(reloaded, nullptr);
    int finished = 0;
    connections += reloaded->Finished.Subscribe([&](BaseGameEvent&, int) { ++finished; });
    // The 100 seconds are far more than the target, so a timer that had come back unfinished would
    // fire its event here.
    restored->UpdateTimers(100);
    EXPECT_TRUE(reloaded->IsFinished());
    EXPECT_EQ(finished, 0) << "a finished countdown does not finish again";
}

}  // namespace
}  // namespace game::testing
