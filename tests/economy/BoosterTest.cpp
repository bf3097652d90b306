/*
 * Checks which boosters the service admits, how their countdowns run, pause and end, and what its
 * file brings back after a restart. Services from Boosters() have no save service and only count
 * save requests, while LoadedBoosters() ties one to a GameRun that reads and writes real files.
 * The fixture records each BoostChangedSignal on the bus. Tests move the clock and the countdowns
 * by hand, so remaining times can be worked out exactly. A restart is played by destroying one run
 * and creating the next over the same folder.
 */
#include "tests/economy/EconomyTestSupport.h"

#include "economy/boosters/BoosterService.h"
#include "foundation/signals/PauseSignals.h"
#include "economy/boosters/BoostChangedSignal.h"

#include <cmath>
#include <limits>

namespace game::testing {
namespace {

// A booster service whose frames a test can run.
class FrameBoosterService : public BoosterService {
public:
    using BoosterService::Update;
};

// One recorded signal, reduced to values that can be compared, so that a whole list of changes can
// be checked at once.
struct Change {
    EBoosterType type;
    bool isBoosted;
    bool operator==(const Change&) const = default;
};

class BoosterTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Subscribed before a test creates its service, so signals sent while a service loads are
        // recorded too.
        connections += bus.Subscribe<BoostChangedSignal>([this](const BoostChangedSignal& signal) {
            changes.push_back({signal.Booster()->Type(), signal.IsBoosted()});
        });
    }

    // A booster service without a save service, its save requests counted.
    std::shared_ptr<FrameBoosterService> Boosters() {
        auto boosters = std::make_shared<FrameBoosterService>();
        boosters->Construct(bus, nullptr, clock, random);
        // Counts requests to save rather than written files. Adding a booster raises the count as
        // well, so tests set it back to zero before the action they measure.
        connections += boosters->OnSaveData.Subscribe([this](ISavedData<BoosterSavedData>&) { ++saves; });
        return boosters;
    }
    // A booster service loaded by a fresh run of the game.
    std::shared_ptr<FrameBoosterService> LoadedBoosters(GameRun& run) {
        auto boosters = std::make_shared<FrameBoosterService>();
        // The service gets the run's save before the step, so it already holds the records from
        // the file when it is returned.
        boosters->Construct(bus, run.save, clock, random);
        run.Step();
        return boosters;
    }

    std::vector<Change> changes;
    int saves = 0;
};

TEST_F(BoosterTest, OnlyTheSingleInstanceKindsAreSingle) {
    const std::vector<int> single = {1, 5, 11, 13, 14, 15, 16, 17};
    // The range reaches past the listed kinds on both sides, so values such as -1 and 30 must also
    // come out as not single.
    for (int type = -1; type <= 30; ++type) {
        const bool expected = std::find(single.begin(), single.end(), type) != single.end();
        EXPECT_EQ(Booster::IsSingle(static_cast<EBoosterType>(type)), expected) << type;
    }
}

TEST_F(BoosterTest, AdmissionRefusesNoneRemovedRepeatedIdsAndASecondLiveSingle) {
    auto boosters = Boosters();
    // The parameters are kind, seconds, value and id; -1 seconds makes a booster permanent. These
    // two live boosters are what the repeated id and the second single below collide with.
    ASSERT_EQ(boosters->AddBooster(BoosterInitParams(EBoosterType::ClickBooster, 30, 2, "click")), "click");
    ASSERT_EQ(boosters->AddBooster(BoosterInitParams(EBoosterType::Income, -1, 1.5f, "income")), "income");

    BoosterData removed = BoosterInitParams(EBoosterType::Income, 10, 1).ToBoosterData();
    removed.isRemoved = true;
    struct Case {
        const char* name;
        BoosterData data;
        bool admitted;
    };
    const std::vector<Case> cases = {
        {"kind None", BoosterInitParams(EBoosterType::None, 10, 1).ToBoosterData(), false},
        {"a removed record", removed, false},
        {"a repeated id", BoosterInitParams(EBoosterType::Income, 10, 1, "income").ToBoosterData(), false},
        {"a second live single", BoosterInitParams(EBoosterType::ClickBooster, 10, 1).ToBoosterData(), false},
        {"a value that is no number",
         BoosterInitParams(EBoosterType::Income, 10, std::numeric_limits<float>::quiet_NaN()).ToBoosterData(), false},
        {"a second income", BoosterInitParams(EBoosterType::Income, 10, 2).ToBoosterData(), true},
        {"a kind beyond 17", BoosterInitParams(EBoosterType::GodExpBooster, 10, 1).ToBoosterData(), true},
    };
    for (const Case& c : cases) {
        // CanAddBooster only asks and adds nothing, so each case meets the same two boosters, and
        // the count further down is still 2 despite the admitted cases.
        EXPECT_EQ(boosters->CanAddBooster(c.data), c.admitted) << c.name;
    }

    saves = 0;
    // A refused add is told apart by its empty id.
    EXPECT_EQ(boosters->AddBooster(BoosterInitParams(EBoosterType::ClickBooster, 10, 1)), "");
    EXPECT_EQ(saves, 1) << "a refused add still rewrites the file";
    EXPECT_EQ(boosters->GetBoostersCount(), 2u);

    // Without an id in the parameters the service makes one of 32 characters.
    const std::string fresh = boosters->AddBooster(BoosterInitParams(EBoosterType::GodExpBooster, 10, 1));
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_FALSE(boosters->AddBooster(BoosterInitParams(EBoosterType::GodExpBooster, 10, 1)).empty());
    EXPECT_EQ(boosters->AddBooster(BoosterInitParams(EBoosterType::Income, 5, 2.5f)).size(), 32u);
    // Starts from 0 and adds the live income values: 1.5 + 2.5 = 4.
    EXPECT_FLOAT_EQ(boosters->SumBoosterValues(EBoosterType::Income, 0, SumFunctions::Sum()), 4.0f);

    // Removal frees the kind at once but not the id. The second argument of GetBoosterBy decides
    // whether removed boosters are found as well.
    boosters->RemoveBooster("click", false);
    EXPECT_TRUE(boosters->IsBoosterTypeFree(EBoosterType::ClickBooster));
    EXPECT_TRUE(boosters->IsBoosterIdExist("click")) << "a removed booster keeps its id until the next start";
    EXPECT_EQ(boosters->GetBoosterBy("click", false), nullptr);
    EXPECT_NE(boosters->GetBoosterBy("click", true), nullptr);
    EXPECT_FALSE(boosters->AddBooster(BoosterInitParams(EBoosterType::ClickBooster, 10, 1)).empty());
}

TEST_F(BoosterTest, TimedBoostersRunOutAndPermanentOnesNever) {
    auto boosters = Boosters();
    const std::string timed = boosters->AddBooster(BoosterInitParams(EBoosterType::Income, 60, 1));
    const std::string permanent = boosters->AddBooster(BoosterInitParams(EBoosterType::Income, -1, 1));
    // Drops the signals caused by the two adds, so only those from the countdown remain.
    changes.clear();

    // 45 of 60 seconds have run: the fill is 45 / 60 = 0.75 and 15 seconds remain. No signal is
    // due while the booster is still live.
    boosters->UpdateBoosters(45);
    const Booster* running = boosters->GetBoosterBy(timed, false);
    ASSERT_NE(running, nullptr);
    EXPECT_FLOAT_EQ(running->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(running->RemainingTimerSeconds(), 15.0f);
    EXPECT_TRUE(changes.empty());

    // 45 + 15 reaches the 60 seconds exactly, which already ends the booster and sends a single
    // "not boosted" signal.
    boosters->UpdateBoosters(15);
    EXPECT_EQ(boosters->GetBoosterBy(timed, false), nullptr);
    EXPECT_EQ(changes, (std::vector<Change>{{EBoosterType::Income, false}}));

    boosters->UpdateBoosters(1e9);
    const Booster* forever = boosters->GetBoosterBy(permanent, false);
    ASSERT_NE(forever, nullptr);
    EXPECT_FLOAT_EQ(forever->FillAmount(), 1.0f);
    // A permanent booster works through the whole time away, so all 500 seconds count as work and
    // the remainder stays infinite.
    const OfflineTimerData split = forever->GetOfflineTimerData(500);
    EXPECT_FLOAT_EQ(split.offlineWorkTime, 500.0f);
    EXPECT_TRUE(std::isinf(split.secondsRemaining));
}

TEST_F(BoosterTest, APauseStopsTheFramesAndTheResumeMakesUpItsLength) {
    auto boosters = Boosters();
    const std::string id = boosters->AddBooster(BoosterInitParams(EBoosterType::Income, 90, 1));
    engine::FrameTime frame;
    frame.deltaTime = 1.0;

    saves = 0;
    bus.Fire(GamePausedSignal(clock.UtcNowTicks()));
    EXPECT_EQ(saves, 1) << "the countdowns are written when the game pauses";
    // Ten frames of one second each would bring 90 down to 80 if frames still counted during the
    // pause.
    for (int i = 0; i < 10; ++i) boosters->Update(frame);
    EXPECT_FLOAT_EQ(boosters->GetBoosterBy(id, false)->RemainingTimerSeconds(), 90.0f);

    // The clock has not moved in this test, so the 30 seconds come from the signal's own length:
    // 90 - 30 = 60.
    bus.Fire(GameUnpausedSignal(clock.UtcNowTicks(), SpanFromSeconds(30)));
    EXPECT_FLOAT_EQ(boosters->GetBoosterBy(id, false)->RemainingTimerSeconds(), 60.0f);
    // One more frame takes one second, which shows that frames count again after the resume.
    boosters->Update(frame);
    EXPECT_FLOAT_EQ(boosters->GetBoosterBy(id, false)->RemainingTimerSeconds(), 59.0f);
}

TEST_F(BoosterTest, TheFileKeepsEveryRecordInOrderAndARemovedOneIsGoneAfterARestart) {
    auto run = NewRun();
    auto boosters = LoadedBoosters(*run);
    boosters->AddBooster(BoosterInitParams(EBoosterType::Box, -1, 1, "box"));
    boosters->AddBooster(BoosterInitParams(EBoosterType::Spawn, 60, 2, "spawn"));
    boosters->RemoveBooster("box", false);

    // Read without a further step or quit, so the adds and the removal must have reached the file
    // by themselves.
    const Json saved = ReadJson("Booster data");
    // The keys are compared in the order they are written, so reordering the saved fields fails
    // here just as renaming them does.
    EXPECT_EQ(Keys(saved), (std::vector<std::string>{"boosterDataset"}));
    ASSERT_EQ(saved["boosterDataset"].size(), 2u);
    const Json& box = saved["boosterDataset"][0];
    EXPECT_EQ(Keys(box), (std::vector<std::string>{"type", "startTime", "value", "timerData", "id", "isRemoved"}));
    EXPECT_EQ(Keys(box["timerData"]),
              (std::vector<std::string>{"autoReset", "isTimerFinished", "useRange", "timerInitValue", "timer",
                                        "previousFillAmount", "timerInitRange", "startTimestamp", "fullWorkSeconds",
                                        "isInitialized"}));
    EXPECT_EQ(box["type"], 6);
    EXPECT_EQ(box["id"], "box");
    // A removed booster stays in the file as a marked record and is left out only at the next
    // load.
    EXPECT_EQ(box["isRemoved"], true);
    EXPECT_EQ(saved["boosterDataset"][1]["timerData"]["timerInitValue"], 60.0);

    // Ends the first run before the next one opens the same files.
    run.reset();
    auto next = NewRun();
    auto restored = LoadedBoosters(*next);
    EXPECT_EQ(restored->GetBoostersCount(), 1u);
    EXPECT_FALSE(restored->IsBoosterIdExist("box"));
    EXPECT_NE(restored->GetBoosterBy("spawn", false), nullptr);
}

// Time away is taken off the countdown at load, and a signal is sent for each kind, whether its
// booster is still live or ran out meanwhile.
TEST_F(BoosterTest, LoadingCatchesUpTheTimeAwayAndReplaysEveryKind) {
    struct Case {
        const char* name;
        double secondsAway;
        bool expiredBoosterLive;
        float permanentRemaining;
    };
    const Case cases[] = {
        {"100 seconds away", 100, false, 0},
        {"20 seconds away", 20, true, 0},
        {"a clock set back an hour", -3600, true, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a folder of its own, so it does not load boosters saved by the case
        // before.
        engine::io::SetPersistentDataPath(folder / c.name);
        auto run = NewRun();
        auto boosters = LoadedBoosters(*run);
        boosters->AddBooster(BoosterInitParams(EBoosterType::Spawn, 60, 1, "spawn"));
        boosters->AddBooster(BoosterInitParams(EBoosterType::Income, -1, 1, "income"));
        run->save->OnApplicationQuit();
        run.reset();

        clock.Advance(c.secondsAway);
        // From here on only signals sent by the load are recorded.
        changes.clear();
        auto next = NewRun();
        auto restored = LoadedBoosters(*next);
        const Booster* spawn = restored->GetBoosterBy("spawn", false);
        EXPECT_EQ(spawn != nullptr, c.expiredBoosterLive) << c.name;
        if (spawn != nullptr) {
            // 20 seconds away leave 60 - 20 = 40. A clock set back counts as no time away, so the
            // full 60 remain instead of growing by an hour.
            const float expected = c.secondsAway > 0 ? static_cast<float>(60 - c.secondsAway) : 60.0f;
            EXPECT_FLOAT_EQ(spawn->RemainingTimerSeconds(), expected) << c.name;
        }
        EXPECT_EQ(changes.back(), (Change{EBoosterType::Income, true})) << c.name;
        // After 100 seconds the spawn booster is over and its signal must say false; in the other
        // cases it says true.
        const Change spawnChange{EBoosterType::Spawn, c.expiredBoosterLive};
        EXPECT_NE(std::find(changes.begin(), changes.end(), spawnChange), changes.end()) << c.name;
        // The clock is shared by the cases, so it is put back before the next one.
        clock.Advance(-c.secondsAway);
    }
}

TEST_F(BoosterTest, ACountdownSavedOnPauseDoesNotGiveTimeBackAfterAReload) {
    auto run = NewRun();
    auto boosters = LoadedBoosters(*run);
    boosters->AddBooster(BoosterInitParams(EBoosterType::Spawn, 90, 1, "spawn"));
    // The countdown and the clock move by the same 30 seconds, as they would in a running game.
    boosters->UpdateBoosters(30);
    clock.Advance(30);
    // The signal goes first so that the countdown is up to date when the save service handles the
    // pause.
    bus.Fire(GamePausedSignal(clock.UtcNowTicks()));
    run->save->OnApplicationPause(true);
    run.reset();

    auto next = NewRun();
    auto restored = LoadedBoosters(*next);
    ASSERT_NE(restored->GetBoosterBy("spawn", false), nullptr);
    // 90 - 30 = 60: the seconds already played are neither given back nor taken off a second time
    // for the clock's advance.
    EXPECT_FLOAT_EQ(restored->GetBoosterBy("spawn", false)->RemainingTimerSeconds(), 60.0f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(BoosterTest, ACountdownIsWrittenWithEveryMainSave) {
    auto run = NewRun();
    auto boosters = LoadedBoosters(*run);
    boosters->AddBooster(BoosterInitParams(EBoosterType::Spawn, 90, 1, "spawn"));
    // The clock stays put here, so the 50 seconds can survive the restart only through the saved
    // countdown: 90 - 50 = 40.
    boosters->UpdateBoosters(50);
    run->save->CallSaveData();
    run->Step();  // the main save is written this frame, the countdown with it
    run.reset();  // killed in the foreground: no pause, no quit

    auto next = NewRun();
    auto restored = LoadedBoosters(*next);
    ASSERT_NE(restored->GetBoosterBy("spawn", false), nullptr);
    EXPECT_FLOAT_EQ(restored->GetBoosterBy("spawn", false)->RemainingTimerSeconds(), 40.0f);
}

}  // namespace
}  // namespace game::testing
