/*
 * Checks how coroutine routines start, wait, nest, fail and stop when an object owns them and the
 * engine's frames drive them. Routines write words into a journal, so the order and the frame of
 * each resumption can be compared, while a counter held in their frames shows whether those frames
 * were destroyed. A test starts a routine on an owner from the fixture's scene, advances the
 * engine by fixed steps, then compares journal and counter. Routines receive pointers to the
 * test's variables, so those variables have to outlive them.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Waits translate into frames through this step: 0.3 s is three frames and 1.0 s is ten.
constexpr double kStep = 0.1;

// Counts live instances: a routine's locals must be destroyed when it stops.
struct LiveCounter {
    explicit LiveCounter(int* live) : count(live) { ++*count; }
    ~LiveCounter() { --*count; }
    // A copy would lower the count in its destructor without having raised it.
    LiveCounter(const LiveCounter&) = delete;
    LiveCounter& operator=(const LiveCounter&) = delete;
    int* count;
};

struct RoutineFixture : ::testing::Test {
    // Declared before the engine and so destroyed after it: routine frames that go down with the
    // engine still point to a living journal.
    Journal journal;
    Engine engine;
    Scene* scene = nullptr;

    void SetUp() override {
        // The scene has to be registered before it can be loaded, and loaded before owners can be
        // created in it.
        engine.Scenes().Register(0, SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().LoadScene(0);
        scene = engine.Scenes().ActiveScene();
    }
    Object& NewOwner(const std::string& name = "owner") { return scene->Create<Object>(name); }
    std::size_t Running() {
        RoutineRunner* runner = engine.GetSystem<RoutineRunner>();
        // The engine may have no runner, which counts as no routine running.
        return runner != nullptr ? runner->RunningCount() : 0;
    }
};

// Each entry carries the frame count read at the moment the body goes on, so the journal shows
// when a wait ended and not just that it ended.
Routine Waits(Journal* journal, Engine* engine) {
    journal->push_back("begin@" + std::to_string(engine->Time().frameCount));
    co_await NextFrame{};
    journal->push_back("next@" + std::to_string(engine->Time().frameCount));
    co_await WaitForSeconds(0.3);
    journal->push_back("seconds@" + std::to_string(engine->Time().frameCount));
    co_await WaitForSecondsRealtime(0.2);
    journal->push_back("realtime@" + std::to_string(engine->Time().frameCount));
}

TEST_F(RoutineFixture, BodyRunsAtOnceThenEachWaitResumesInALaterTick) {
    engine.Step(kStep);  // frame 1
    RoutineHandle handle = StartRoutine(NewOwner(), Waits(&journal, &engine));
    EXPECT_EQ(journal, (Journal{"begin@1"}));
    EXPECT_TRUE(handle.IsRunning());

    engine.RunFrames(7, kStep);  // frames 2..8
    // 0.3 s waited from frame 2 is over at frame 5; 0.2 s more at frame 7.
    EXPECT_EQ(journal, (Journal{"begin@1", "next@2", "seconds@5", "realtime@7"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Running(), 0u);
}

// Both forms wait for the flag to become true, one by its condition and one by the negated
// condition. The lambdas copy the pointer and not the value, so they see a change the test makes
// later.
Routine WaitForFlag(Journal* journal, const bool* flag, bool until) {
    if (until) {
        co_await WaitUntil([flag] { return *flag; });
    } else {
        co_await WaitWhile([flag] { return !*flag; });
    }
    journal->push_back(until ? "until" : "while");
}

TEST_F(RoutineFixture, ConditionWaitsResumeAtTheFirstTickThatFindsThemMetAndSkipWaitingWhenAlreadyMet) {
    for (const bool until : {true, false}) {
        journal.clear();
        bool flag = false;
        StartRoutine(NewOwner(), WaitForFlag(&journal, &flag, until));
        engine.RunFrames(3, kStep);
        EXPECT_TRUE(journal.empty());
        flag = true;
        engine.Step(kStep);
        EXPECT_EQ(journal.size(), 1u);

        journal.clear();
        StartRoutine(NewOwner(), WaitForFlag(&journal, &flag, until));
        // No frame has run since the start: the flag was still true, so the body went through to
        // its end inside StartRoutine.
        EXPECT_EQ(journal.size(), 1u) << "a condition that already holds does not wait";
    }
}

Routine ScaledAndRealtime(Journal* journal, const char* name, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime(0.5);
    } else {
        co_await WaitForSeconds(0.5);
    }
    journal->push_back(name);
}

TEST_F(RoutineFixture, ScaledWaitFreezesAtTimeScaleZeroWhileRealtimeWaitGoesOn) {
    Object& owner = NewOwner();
    StartRoutine(owner, ScaledAndRealtime(&journal, "scaled", false));
    StartRoutine(owner, ScaledAndRealtime(&journal, "realtime", true));
    engine.SetTimeScale(0.0);
    // Twenty frames are 2 s of real time, four times the realtime wait, but add nothing to the
    // scaled one.
    engine.RunFrames(20, kStep);
    EXPECT_EQ(journal, (Journal{"realtime"}));

    engine.SetTimeScale(0.5);
    // At half scale a frame adds 0.05 s: nine frames make 0.45 s, short of 0.5 s, and the tenth
    // completes it.
    engine.RunFrames(9, kStep);
    EXPECT_EQ(journal, (Journal{"realtime"}));
    engine.Step(kStep);
    EXPECT_EQ(journal, (Journal{"realtime", "scaled"}));
}

// The counter is raised when the body starts and falls when the frame is destroyed, whether the
// body finished or was stopped during the wait.
Routine Guarded(Journal* journal, int* live) {
    LiveCounter guard(live);
    journal->push_back("before");
    co_await WaitForSeconds(1.0);
    journal->push_back("after");
}

TEST_F(RoutineFixture, RoutineEndsWithItsOwnerDestroyedOrDeactivatedMidWait) {
    enum class Ending { Destroy, Deactivate, DeactivateAndReactivate, DeactivateParent, Stop, StopAll };
    for (const Ending ending : {Ending::Destroy, Ending::Deactivate, Ending::DeactivateAndReactivate,
                                Ending::DeactivateParent, Ending::Stop, Ending::StopAll}) {
        SCOPED_TRACE(static_cast<int>(ending));
        journal.clear();
        int live = 0;
        Object& parent = NewOwner("parent");
        Object& owner = parent.AddChild<Object>("child");
        RoutineHandle handle = StartRoutine(owner, Guarded(&journal, &live));
        // Three frames are 0.3 s of the 1.0 s wait, so each ending strikes in the middle of it.
        engine.RunFrames(3, kStep);
        ASSERT_EQ(live, 1);

        switch (ending) {
            case Ending::Destroy: owner.Destroy(); break;
            case Ending::Deactivate: owner.SetActive(false); break;
            // Both calls happen with no frame between them. Deactivation has to end the routine
            // for good; one that merely looked at the active state in the next tick would miss it.
            case Ending::DeactivateAndReactivate:
                owner.SetActive(false);
                owner.SetActive(true);
                break;
            // The routine belongs to the child, so this ending has to reach it through the
            // hierarchy.
            case Ending::DeactivateParent: parent.SetActive(false); break;
            case Ending::Stop: StopRoutine(handle); break;
            case Ending::StopAll: StopAllRoutines(owner); break;
        }
        // Twenty frames are 2 s, enough for the wait to run out, so a missing "after" means the
        // routine really ended.
        engine.RunFrames(20, kStep);
        EXPECT_EQ(journal, (Journal{"before"}));
        EXPECT_EQ(live, 0);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(Running(), 0u);
        // In most rounds the parent is still there; destroying it keeps it out of the next round.
        parent.Destroy();
    }
}

TEST_F(RoutineFixture, StoppingLeavesTheOwnersOtherRoutinesAndOtherOwnersAlone) {
    int live = 0;
    Object& first = NewOwner("first");
    Object& second = NewOwner("second");
    RoutineHandle a = StartRoutine(first, Guarded(&journal, &live));
    RoutineHandle b = StartRoutine(first, Guarded(&journal, &live));
    RoutineHandle c = StartRoutine(second, Guarded(&journal, &live));
    StopRoutine(a);
    EXPECT_EQ(live, 2) << "a stopped routine's frame is destroyed at once";
    StopAllRoutines(second);
    EXPECT_TRUE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    engine.RunFrames(10, kStep);
    // Three routines began, a and c were stopped, and the ten frames of 0.1 s complete the wait of
    // b alone.
    EXPECT_EQ(journal, (Journal{"before", "before", "before", "after"}));
}

// With 0 frames it finishes without waiting at all, which lets a caller be tested on a nested
// routine that is done at once.
Routine Inner(Journal* journal, const char* name, int frames) {
    journal->push_back(std::string(name) + ":in");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    journal->push_back(std::string(name) + ":out");
}

Routine Outer(Journal* journal, int* live) {
    LiveCounter guard(live);
    journal->push_back("outer:start");
    co_await Inner(journal, "instant", 0);
    journal->push_back("outer:middle");
    co_await Inner(journal, "slow", 2);
    journal->push_back("outer:end");
}

TEST_F(RoutineFixture, AwaitedRoutineRunsNestedAndTheCallerGoesOnWhenItFinishes) {
    int live = 0;
    StartRoutine(NewOwner(), Outer(&journal, &live));
    // One StartRoutine call gets this far: "instant" never waits, so the outer body goes straight
    // on until "slow" reaches its first wait.
    EXPECT_EQ(journal, (Journal{"outer:start", "instant:in", "instant:out", "outer:middle", "slow:in"}));
    engine.Step(kStep);
    EXPECT_EQ(journal.size(), 5u);
    // The second of the two waits ends here. The nested routine finishes and the outer one goes on
    // in the same tick, without losing a frame.
    engine.Step(kStep);
    EXPECT_EQ(journal.back(), "outer:end");
    EXPECT_EQ(live, 0);

    // Stopped while the nested one waits: both frames go.
    journal.clear();
    Object& owner = NewOwner();
    StartRoutine(owner, Outer(&journal, &live));
    owner.Destroy();
    engine.RunFrames(5, kStep);
    EXPECT_EQ(journal.back(), "slow:in");
    EXPECT_EQ(live, 0);
}

// With atOnce the error arises inside StartRoutine, otherwise in a later tick. The guard is
// destroyed in both cases.
Routine Throws(Journal* journal, int* live, bool atOnce) {
    LiveCounter guard(live);
    if (!atOnce) co_await NextFrame{};
    journal->push_back("throwing");
    throw std::runtime_error("broken step");
}

Routine CatchesNested(Journal* journal, int* live) {
    try {
        co_await Throws(journal, live, false);
    } catch (const std::runtime_error& e) {
        journal->push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame{};
    journal->push_back("went on");
}

TEST_F(RoutineFixture, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
    log::Capture capture;
    int live = 0;
    Object& owner = NewOwner("thrower");
    StartRoutine(owner, Throws(&journal, &live, true));
    StartRoutine(owner, Throws(&journal, &live, false));
    StartRoutine(owner, Guarded(&journal, &live));
    bool flag = false;
    // The flag comes in as a parameter, which is copied into the coroutine's frame. A capture
    // would live in the lambda object, which is gone after this statement, while the routine is
    // still waiting.
    StartRoutine(owner, [](bool* f) -> Routine {
        co_await WaitUntil([f]() -> bool {
            if (*f) throw std::runtime_error("bad condition");
            return false;
        });
    }(&flag));
    // Set after the start, so the condition first returns false and throws only when a tick asks
    // it again.
    flag = true;
    // Two frames more than the ten that the guarded routine needs to reach "after" beside its
    // failing neighbours.
    engine.RunFrames(12, kStep);
    EXPECT_EQ(journal, (Journal{"throwing", "before", "throwing", "after"}));
    // One error for the throw at the start, one for the throw in a tick and one for the condition.
    EXPECT_EQ(capture.Errors().size(), 3u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Routine on \"thrower\" stopped by an error: broken step"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "bad condition"));
    EXPECT_EQ(live, 0);

    journal.clear();
    StartRoutine(owner, CatchesNested(&journal, &live));
    engine.RunFrames(3, kStep);
    // An error in an awaited routine comes out at the caller's co_await, where an ordinary catch
    // takes it, and the caller can wait again afterwards.
    EXPECT_EQ(journal, (Journal{"throwing", "caught broken step", "went on"}));
}

TEST_F(RoutineFixture, InactiveOwnerStartsNothing) {
    log::Capture capture;
    int live = 0;
    Object& owner = NewOwner("sleeper");
    owner.SetActive(false);
    RoutineHandle handle = StartRoutine(owner, Guarded(&journal, &live));
    Object& gone = NewOwner("gone");
    gone.Destroy();
    StartRoutine(gone, Guarded(&journal, &live));
    EXPECT_FALSE(handle.IsRunning());
    // A started body would have written "before" at once, so an empty journal shows that neither
    // body was entered.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Routine not started: \"sleeper\" is inactive"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "\"gone\""));
}

// Starts a routine from its Update on one chosen frame.
class UpdateStarter : public Object {
public:
    UpdateStarter(Journal* journal, std::int64_t frame) : journal_(journal), frame_(frame) {}

protected:
    void Update(const FrameTime& time) override {
        // Comparing for equality starts the routine in one frame only; a later frame must not
        // start a second one.
        if (time.frameCount == frame_) StartRoutine(*this, Inner(journal_, "fromUpdate", 1));
    }

private:
    Journal* journal_;
    std::int64_t frame_;
};

Routine StartsAnother(Journal* journal, Object* owner) {
    co_await NextFrame{};
    journal->push_back("starter");
    StartRoutine(*owner, Inner(journal, "fromTick", 1));
    journal->push_back("starter:after");
}

TEST_F(RoutineFixture, RoutineStartedDuringAFrameResumesNoEarlierThanTheNextTick) {
    scene->Create<UpdateStarter>(&journal, 2);
    engine.Step(kStep);
    engine.Step(kStep);  // frame 2: Update starts it, this frame's tick must not resume it
    EXPECT_EQ(journal, (Journal{"fromUpdate:in"}));
    engine.Step(kStep);
    EXPECT_EQ(journal, (Journal{"fromUpdate:in", "fromUpdate:out"}));

    journal.clear();
    Object& owner = NewOwner();
    StartRoutine(owner, StartsAnother(&journal, &owner));
    engine.Step(kStep);
    // The new routine runs up to its first wait inside StartRoutine, then the starter continues.
    // "fromTick:out" must not appear yet, although the tick that started the routine is still
    // going on.
    EXPECT_EQ(journal, (Journal{"starter", "fromTick:in", "starter:after"}));
    engine.Step(kStep);
    EXPECT_EQ(journal.back(), "fromTick:out");
}

// Takes a pointer to the handle, because the handle is assigned only when StartRoutine returns.
// The first wait makes sure that this has happened before the handle is read.
Routine StopsItself(Journal* journal, RoutineHandle* self) {
    co_await NextFrame{};
    // A coroutine's frame must not be destroyed while its body is executing, so this stop can take
    // effect only at the next wait.
    StopRoutine(*self);
    journal->push_back("runs on to its next wait");
    co_await NextFrame{};
    journal->push_back("never");
}

TEST_F(RoutineFixture, RoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    self = StartRoutine(NewOwner(), StopsItself(&journal, &self));
    engine.RunFrames(4, kStep);
    EXPECT_EQ(journal, (Journal{"runs on to its next wait"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineFixture, RoutinesStillWaitingWhenTheEngineGoesAwayAreReleased) {
    // Run under the sanitizer: a leaked frame fails the leak check.
    auto local = std::make_unique<Engine>();
    local->Scenes().Register(0, SceneDefinition{"Initial", nullptr, {}});
    local->Scenes().LoadScene(0);
    int live = 0;
    // Outer is left waiting on its nested "slow" routine, so two frames are alive when the engine
    // goes.
    StartRoutine(local->Scenes().ActiveScene()->Create<Object>("owner"), Outer(&journal, &live));
    EXPECT_EQ(live, 1);
    // Reset by hand, because the counter was declared after the engine and would otherwise leave
    // scope first, while the guard still points to it.
    local.reset();
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace engine
