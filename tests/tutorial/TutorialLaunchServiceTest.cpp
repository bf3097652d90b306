/*
 * Drives the tutorial launcher with a fake two-step tutorial and checks launching, stepping,
 * saving, resuming and completion. A test loads saved records, registers tutorials and then calls
 * the launcher's update, which picks one to start; signals fired on the bus move that tutorial
 * from step to step. The outcome is read from the tutorial's record, the fake's own tallies, the
 * launcher's Finished signal and the shared Tutorial counter.
 */
#include "tutorial/launcher/TutorialLaunchService.h"
#include "tutorial/steps/BaseTutorial.h"
#include "tutorial/steps/TutorialParams.h"

#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "shell/windows/queue/CounterService.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The numbers matter: the current step is saved in the record as an integer, and the tests compare
// lastStep with 1, 2 and 3.
enum class EStep { None = 0, First = 1, Second = 2, End = 3 };
struct Ping {};
struct Pong {};

// A tutorial of two steps: Ping ends the first, Pong the second.
class FakeTutorial final : public BaseTutorial<EStep, int> {
public:
    FakeTutorial(ETutorialType type, engine::SignalBus& bus) : BaseTutorial("Fake"), type_(type), bus_(&bus) {}
    ETutorialType Type() const override { return type_; }
    bool CanLaunch() const override { return canLaunch; }
    bool CanFinish() const override { return canFinish; }
    void Launch() override {
        ++launches;
        // A saved step of 2 goes straight back to Second; any other value starts from First.
        builder_->ChangeState(LastStep() == 2 ? EStep::Second : EStep::First);
    }
    // Both flags start false, so a registered tutorial stays idle until its test switches it on.
    bool canLaunch = false;
    bool canFinish = false;
    int launches = 0;
    int finishes = 0;
    // The steps in the order they were entered, which shows whether a resumed run skipped the
    // first one.
    std::vector<EStep> entered;

protected:
    void Finish() override { ++finishes; }
    void InitStateMachine() override {
        auto& m = NewMachine(*bus_);
        m.AddStateWithEnter({EStep::None, [] { LogNoneState(); }, {}, {}});
        // The signal list belongs to the state, so Ping moves the tutorial on only while First is
        // current.
        m.AddStateWithEnter({EStep::First, [this] { entered.push_back(EStep::First); },
                             TutorialSignal<Ping>::MakeSignalList([this] { builder_->ChangeState(EStep::Second); }), {}});
        m.AddStateWithEnter({EStep::Second, [this] { entered.push_back(EStep::Second); },
                             TutorialSignal<Pong>::MakeSignalList([this] { builder_->ChangeState(EStep::End); }), {}});
        m.AddStateWithEnter({EStep::End, [this] {
                                 // The record is completed before the end is announced, so whoever
                                 // hears the announcement already finds it completed.
                                 MarkAsCompleted();
                                 InvokeFinished();
                             }, {}, {}});
        m.Build();
    }

private:
    ETutorialType type_;
    engine::SignalBus* bus_;
};

// Owns what a launcher test needs. The bus is declared before the tutorials, which keep a pointer
// to it, so it is destroyed after them.
struct Game {
    Game() {
        bus.Declare<Ping>();
        bus.Declare<Pong>();
        launcher.Construct(clock, &counters, nullptr);
    }
    FakeTutorial& Register(ETutorialType type) {
        tutorials.push_back(std::make_unique<FakeTutorial>(type, bus));
        // The parameters get a plain pointer to the tutorial. Both sit behind unique_ptr, so their
        // addresses, and the reference returned below, hold when another registration makes the
        // vectors grow.
        params.push_back(std::make_unique<TutorialParams<FakeTutorial, int>>(type, tutorials.back().get(), 0, &launcher));
        launcher.Add(*params.back());
        return *tutorials.back();
    }
    engine::ManualClock clock;
    engine::SignalBus bus;
    CounterService counters;
    TutorialLaunchService launcher;
    std::vector<std::unique_ptr<FakeTutorial>> tutorials;
    std::vector<std::unique_ptr<ITutorialParams>> params;
};

TEST(TutorialLaunchServiceTest, StartsTheFirstRegisteredThatCanLaunchAndNeverTwo) {
    struct Case {
        bool firstCan, secondCan;
        int firstLaunches, secondLaunches;
    };
    const Case cases[] = {{true, true, 1, 0}, {false, true, 0, 1}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        Game game;
        game.launcher.Load(std::vector<TutorialData>{});
        FakeTutorial& first = game.Register(ETutorialType::Merge);
        FakeTutorial& second = game.Register(ETutorialType::SpawnBox);
        first.canLaunch = c.firstCan;
        second.canLaunch = c.secondCan;
        game.launcher.UpdateServiceState();
        // The second update must change nothing: a running tutorial is neither launched again nor
        // joined by the other, so the counts stay at 1 and 0 in the first case.
        game.launcher.UpdateServiceState();
        EXPECT_EQ(first.launches, c.firstLaunches);
        EXPECT_EQ(second.launches, c.secondLaunches);
        EXPECT_EQ(game.launcher.SomeTutorialIsLaunched(), c.firstCan || c.secondCan);
        // The counter is raised once for the running tutorial, not once per update.
        EXPECT_EQ(game.counters.GetCounter(ECounterType::Tutorial), (c.firstCan || c.secondCan) ? 1 : 0);
    }
}

TEST(TutorialLaunchServiceTest, EachStepListensOnlyWhileCurrentAndSavesItself) {
    Game game;
    game.launcher.Load(std::vector<TutorialData>{});
    FakeTutorial& tutorial = game.Register(ETutorialType::Merge);
    tutorial.canLaunch = true;
    int finished = 0;
    auto connection = game.launcher.Finished.Subscribe([&] { ++finished; });
    game.bus.Fire(Ping{});  // before the launch: nothing listens
    EXPECT_EQ(tutorial.Record()->lastStep, 0);
    game.launcher.UpdateServiceState();
    EXPECT_TRUE(tutorial.Machine()->Listening(EStep::First));
    EXPECT_FALSE(tutorial.Machine()->Listening(EStep::Second));
    // Pong arrives while First is current and is dropped, not kept for later: the next Ping leads
    // to step 2 and not to the end.
    game.bus.Fire(Pong{});  // the second step's trigger, not yet live
    EXPECT_EQ(tutorial.Record()->lastStep, 1);
    game.bus.Fire(Ping{});
    EXPECT_EQ(tutorial.Record()->lastStep, 2);
    EXPECT_FALSE(tutorial.Machine()->Listening(EStep::First));
    EXPECT_TRUE(tutorial.Machine()->Listening(EStep::Second));
    game.bus.Fire(Pong{});
    EXPECT_EQ(tutorial.Record()->lastStep, 3);
    EXPECT_TRUE(tutorial.Record()->completed);
    EXPECT_FALSE(game.launcher.SomeTutorialIsLaunched());
    EXPECT_EQ(finished, 1);
    // The counter raised at launch is back at 0 once the tutorial has finished by itself.
    EXPECT_EQ(game.counters.GetCounter(ECounterType::Tutorial), 0);
    EXPECT_TRUE(game.launcher.IsCompleted(ETutorialType::Merge));
}

TEST(TutorialLaunchServiceTest, ResumesFromTheSavedStepAndSkipsCompletedRecords) {
    Game game;
    TutorialData merge(ETutorialType::Merge, "");
    merge.lastStep = 2;
    TutorialData spawn(ETutorialType::SpawnBox, "");
    spawn.completed = true;
    TutorialData future;
    // The number matches no tutorial registered here, yet the record must come back unchanged in
    // the section data.
    future.type = 42;  // a kind this version does not know: kept
    game.launcher.Load(std::vector<TutorialData>{merge, spawn, future});
    FakeTutorial& resumed = game.Register(ETutorialType::Merge);
    FakeTutorial& done = game.Register(ETutorialType::SpawnBox);
    resumed.canLaunch = done.canLaunch = true;
    game.launcher.UpdateServiceState();
    // Only Second is entered, since the saved step was 2. The completed SpawnBox record keeps its
    // tutorial off the registered list, though all three records stay in the data.
    EXPECT_EQ(resumed.entered, std::vector<EStep>{EStep::Second});
    EXPECT_EQ(game.launcher.Registered().size(), 1u);
    EXPECT_EQ(game.launcher.GetSectionData().size(), 3u);
    EXPECT_EQ(game.launcher.GetSectionData()[2].type, 42);
}

TEST(TutorialLaunchServiceTest, RegistersEachTutorialOnceWhateverTheRooms) {
    Game game;
    // Loading nullopt stands for having no saved section, which LoadedWithoutRecords reports
    // afterwards; an empty list is the other tests' way to start.
    game.launcher.Load(std::nullopt);
    game.Register(ETutorialType::Merge);
    // Adding the same parameters twice more creates neither a second entry nor a second record.
    game.launcher.Add(*game.params.back());
    game.launcher.Add(*game.params.back());
    EXPECT_EQ(game.launcher.Registered().size(), 1u);
    EXPECT_EQ(game.launcher.Data().size(), 1u);
    EXPECT_TRUE(game.launcher.LoadedWithoutRecords());
}

TEST(TutorialLaunchServiceTest, ForcedEndsCompleteAndGiveTheCounterBack) {
    struct Case {
        const char* how;
        bool finishedRaised;
    };
    // Three ways to end a tutorial early. Only ending the current one raises Finished; ending all
    // of them, or completing through CanFinish, does so silently.
    for (const Case c : {Case{"tutor.end", true}, Case{"tutor.all.end", false}, Case{"CanFinish", false}}) {
        SCOPED_TRACE(c.how);
        Game game;
        game.launcher.Load(std::vector<TutorialData>{});
        FakeTutorial& tutorial = game.Register(ETutorialType::Merge);
        FakeTutorial& other = game.Register(ETutorialType::SpawnBox);
        int finished = 0;
        auto connection = game.launcher.Finished.Subscribe([&] { ++finished; });
        const std::string how = c.how;
        if (how == "CanFinish") {
            // Nothing is running here, and the tutorial could both finish and launch. The single
            // update below must complete it and leave the counter at 0.
            tutorial.canFinish = true;
            tutorial.canLaunch = true;
        } else {
            tutorial.canLaunch = true;
            game.launcher.UpdateServiceState();
            ASSERT_TRUE(game.launcher.SomeTutorialIsLaunched());
        }
        if (how == "tutor.end") game.launcher.FinishCurrentTutorial();
        if (how == "tutor.all.end") game.launcher.FinishAllTutorials();
        // In the first two cases this update comes after the forced end and must not finish the
        // tutorial again, so finishes stays at 1.
        game.launcher.UpdateServiceState();
        EXPECT_TRUE(tutorial.Record()->completed);
        EXPECT_NE(tutorial.Record()->completeTime, 0);
        EXPECT_EQ(tutorial.finishes, 1);
        EXPECT_EQ(finished, c.finishedRaised ? 1 : 0);
        EXPECT_EQ(game.counters.GetCounter(ECounterType::Tutorial), 0);
        // The other tutorial was not launched, so only the request to end all can complete its
        // record.
        EXPECT_EQ(other.Record()->completed, how == "tutor.all.end");
    }
}

TEST(TutorialLaunchServiceTest, AskedToEndAllBeforeTheyRegisterEndsThemAtTheFirstTick) {
    Game game;
    // The request comes before any record or tutorial exists. It has to be remembered until the
    // first update, which completes the tutorial instead of launching it.
    game.launcher.FinishAllTutorials();
    game.launcher.Load(std::nullopt);
    FakeTutorial& tutorial = game.Register(ETutorialType::Merge);
    tutorial.canLaunch = true;
    game.launcher.UpdateServiceState();
    EXPECT_EQ(tutorial.launches, 0);
    EXPECT_TRUE(game.launcher.IsCompleted(ETutorialType::Merge));
}

TEST(TutorialLaunchServiceTest, CompletionKeepsItsFirstTimeAndMissingTypesCountAsDone) {
    TutorialData record(ETutorialType::Merge, "");
    record.MarkAsCompleted(100);
    // Completing a completed record again leaves the first time, 100, in place.
    record.MarkAsCompleted(200);
    EXPECT_EQ(record.completeTime, 100);
    Game game;
    game.launcher.Load(std::nullopt);
    // A type without a record counts as completed, but the name "preAltar" does not until Merge
    // and Light are treated as past.
    EXPECT_TRUE(game.launcher.IsCompleted(ETutorialType::Altar));
    EXPECT_FALSE(game.launcher.IsCompleted("preAltar"));
    game.launcher.TreatAsPastTutorials({ETutorialType::Merge, ETutorialType::Light});
    EXPECT_TRUE(game.launcher.IsCompleted(ETutorialType::Merge));
    EXPECT_TRUE(game.launcher.IsCompleted("preAltar"));
}

}  // namespace
}  // namespace game
