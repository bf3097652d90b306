/*
 * Exercises the animator, a state machine whose transitions wait for parameters, for elapsed time
 * or for both. A test declares parameters and states, links them with transitions and then calls
 * Update with time steps, reading back the current state, the time spent in it and the enter and
 * exit callbacks. One step may pass through several states, and time left over is carried into the
 * next one. Callbacks live as long as their Connection, so the tests keep each one in a variable.
 * The fixture holds the machine that several tests share; the others build small ones of their
 * own.
 */
#include "engine/animator/Animator.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The god figure's animator: it idles until "Spawned" plays "Spawning",
// which returns to idle when it has played through; "IsBottomIdle" picks
// the bottom idle variant.
class GodFigureAnimator : public testing::Test {
protected:
    void SetUp() override {
        animator.AddTrigger("Spawned");
        animator.AddBool("IsBottomIdle");
        // The first state added is the one the animator starts in, so the order of these calls
        // matters.
        animator.AddState("Idle", 2.0);
        animator.AddState("BottomIdle", 2.0);
        animator.AddState("Spawning", 1.0);
        // An empty source name stands for whatever state is current. The last field is the exit
        // time; nullopt lets the transition fire as soon as its conditions hold.
        animator.AddTransition({"", "Spawning", {AnimatorCondition::Trigger("Spawned")}, std::nullopt});
        // With no conditions the exit time alone decides. It is a share of the state's duration,
        // so 1.0 means played through once.
        animator.AddTransition({"Spawning", "Idle", {}, 1.0});
        animator.AddTransition({"Idle", "BottomIdle", {AnimatorCondition::Bool("IsBottomIdle", true)}, std::nullopt});
        animator.AddTransition({"BottomIdle", "Idle", {AnimatorCondition::Bool("IsBottomIdle", false)}, std::nullopt});
        // The returned connections are kept in members, because dropping one ends its
        // subscription.
        spawningLeft = animator.OnStateExit("Spawning", [this] { ++exits; });
        spawningEntered = animator.OnStateEnter("Spawning", [this] { ++entries; });
    }

    Animator animator;
    Animator::Connection spawningLeft;
    Animator::Connection spawningEntered;
    int exits = 0;
    int entries = 0;
};

TEST_F(GodFigureAnimator, SpawningIsEnteredOnItsTriggerAndLeftOnceAfterItsDuration) {
    // There is no state until the first Update or Play; even a step of zero enters the starting
    // state.
    EXPECT_EQ(animator.CurrentState(), "");
    animator.Update(0.0);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("Spawned");
    animator.Update(0.1);
    EXPECT_EQ(animator.CurrentState(), "Spawning");
    EXPECT_FALSE(animator.IsTriggerSet("Spawned")) << "the transition consumes its trigger";
    EXPECT_EQ(entries, 1);

    // The trigger is taken at the start of the step, so all of its 0.1 seconds count for the new
    // state.
    EXPECT_NEAR(animator.StateTime(), 0.1, 1e-9);
    animator.Update(0.6);
    // The time in the state is now 0.1 + 0.6 + 0.29 = 0.99, just short of the duration of 1.0.
    animator.Update(0.29);
    EXPECT_EQ(animator.CurrentState(), "Spawning");
    EXPECT_EQ(exits, 0);
    // This makes 1.01: the state ends at 1.0 and the remaining 0.01 passes into "Idle".
    animator.Update(0.02);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(animator.StateTime(), 0.01, 1e-9) << "the rest of the step goes to the next state";

    for (int i = 0; i < 10; ++i) animator.Update(1.0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(entries, 1);
}

TEST_F(GodFigureAnimator, ATriggerSetBeforeTheStartAndALongStepPassThroughSpawningOnce) {
    animator.SetTrigger("Spawned");
    // The trigger is taken at once, one second goes to "Spawning" and the other four to "Idle",
    // with each callback heard once.
    animator.Update(5.0);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(GodFigureAnimator, TheBoolPicksTheIdleVariant) {
    animator.Update(0.0);
    animator.SetBool("IsBottomIdle", true);
    EXPECT_TRUE(animator.GetBool("IsBottomIdle"));
    animator.Update(0.016);
    EXPECT_EQ(animator.CurrentState(), "BottomIdle");
    animator.Update(0.016);
    EXPECT_EQ(animator.CurrentState(), "BottomIdle") << "a bool is not consumed and does not retrigger";

    // Spawning from the bottom idle returns to the plain idle, then the bool
    // sends it on to the bottom variant in the same step.
    animator.SetTrigger("Spawned");
    animator.Update(0.016);
    EXPECT_EQ(animator.CurrentState(), "Spawning");
    animator.Update(1.0);
    EXPECT_EQ(animator.CurrentState(), "BottomIdle");
    EXPECT_EQ(exits, 1);

    animator.SetBool("IsBottomIdle", false);
    animator.Update(0.016);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(GodFigureAnimator, AnUnusedTriggerWaitsUntilResetOrUsed) {
    animator.Update(0.0);
    animator.SetTrigger("Spawned");
    animator.Update(0.1);
    // The transition from whatever state does not restart the state it leads to, so the trigger
    // stays set.
    animator.SetTrigger("Spawned");  // already spawning: nothing takes it yet
    animator.Update(0.5);
    EXPECT_TRUE(animator.IsTriggerSet("Spawned"));
    // Without the reset the waiting trigger would start "Spawning" again as soon as the state is
    // left, and entries would be 2.
    animator.ResetTrigger("Spawned");
    animator.Update(0.6);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(entries, 1);
}

TEST_F(GodFigureAnimator, PlaySwitchesAtOnceAndReplayingRestartsWithoutLeaving) {
    // Play needs neither a transition nor an earlier Update, and the enter callback runs before it
    // returns.
    animator.Play("Spawning");
    EXPECT_EQ(animator.CurrentState(), "Spawning");
    EXPECT_EQ(entries, 1);
    animator.Update(0.9);
    // Replaying the current state sets its time back to zero but does not count as leaving it.
    animator.Play("Spawning");
    EXPECT_EQ(animator.StateTime(), 0.0);
    EXPECT_EQ(exits, 0);
    animator.Play("Idle");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(GodFigureAnimator, ADroppedConnectionHearsNothing) {
    spawningLeft.Disconnect();
    EXPECT_FALSE(spawningLeft.Connected());
    EXPECT_TRUE(spawningEntered.Connected());
    {
        // The connection ends with this block. Were the callback still alive, leaving the state
        // below would raise exits by 10.
        Animator::Connection scoped = animator.OnStateExit("Spawning", [this] { exits += 10; });
    }
    animator.Play("Spawning");
    animator.Update(2.0);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(entries, 1);
}

// The set of listeners is fixed when a round of callbacks starts. One removed during the round is
// still heard in it, and one added has to wait for the next.
TEST(Animator, ListenersAddedOrRemovedDuringACallbackCountFromTheNextChange) {
    Animator animator;
    animator.AddState("A", 0.0);
    animator.AddState("B", 0.0);
    std::vector<std::string> heard;
    Animator::Connection late;
    // Declared before the first callback, which captures it by reference and disconnects it while
    // the round is running.
    Animator::Connection second;
    Animator::Connection first = animator.OnStateEnter("B", [&] {
        heard.push_back("first");
        second.Disconnect();
        late = animator.OnStateEnter("B", [&] { heard.push_back("late"); });
    });
    second = animator.OnStateEnter("B", [&] { heard.push_back("second"); });
    animator.Play("B");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    // Going by way of "A" makes the next Play a real change of state and not a replay of "B".
    animator.Play("A");
    animator.Play("B");
    // In the second round "first" replaces the "late" listener. The old one is still heard in this
    // round and the new one is not, so "late" appears once.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first", "late"}));
}

TEST(Animator, ACallbackMayDestroyItsAnimator) {
    auto animator = std::make_unique<Animator>();
    animator->AddState("Spawning", 0.5);
    animator->AddState("Idle", 1.0);
    animator->AddTransition({"Spawning", "Idle", {}, 1.0});
    int idleEntered = 0;
    // Resetting the pointer destroys the animator in the middle of its own Update, which then has
    // to return without touching its members or entering "Idle".
    Animator::Connection onExit = animator->OnStateExit("Spawning", [&] { animator.reset(); });
    Animator::Connection onEnter = animator->OnStateEnter("Idle", [&] { ++idleEntered; });
    animator->Update(1.0);
    EXPECT_EQ(animator, nullptr);
    EXPECT_EQ(idleEntered, 0);
    // A connection may outlive its animator and then reports that it is no longer connected.
    EXPECT_FALSE(onExit.Connected());
}

TEST(Animator, NumbersDriveTransitionsAndChainsEndWithinAStep) {
    Animator animator;
    animator.AddInt("Level");
    animator.AddFloat("Speed");
    animator.AddState("Small", 1.0);
    animator.AddState("Big", 1.0);
    animator.AddState("Fast", 0.0);
    // Greater and Less are strict: Level 3 is above 2 and not below 3, so the machine settles in
    // "Big" instead of switching back and forth.
    animator.AddTransition({"Small", "Big", {AnimatorCondition::Greater("Level", 2)}, std::nullopt});
    animator.AddTransition({"Big", "Small", {AnimatorCondition::Less("Level", 3)}, std::nullopt});
    animator.AddTransition({"Big", "Fast", {AnimatorCondition::Greater("Speed", 0.5f)}, std::nullopt});
    // Two states that hand over to each other without taking time.
    animator.AddTransition({"Fast", "Big", {}, 0.0});

    animator.SetInt("Level", 3);
    animator.Update(0.1);
    EXPECT_EQ(animator.CurrentState(), "Big");
    EXPECT_EQ(animator.GetInt("Level"), 3);
    animator.SetFloat("Speed", 1.0f);
    animator.Update(0.1);  // Big and Fast keep handing over; the step still ends
    // Where the chain of handovers is cut off is left open; what matters is that Update returns.
    EXPECT_TRUE(animator.CurrentState() == "Big" || animator.CurrentState() == "Fast");
    // Speed 0 closes the way from "Big" to "Fast" and Level 1 opens the one to "Small". If the
    // machine stands in "Fast", it passes through "Big" within the same step.
    animator.SetFloat("Speed", 0.0f);
    animator.SetInt("Level", 1);
    animator.Update(0.1);
    EXPECT_EQ(animator.CurrentState(), "Small");
}

// The doll's shape: states left only on a trigger, one left after its
// duration. Waiting on a trigger costs an update nothing but the time; a
// transition added later, or a trigger set for another state, still counts.
TEST(Animator, StatesLeftOnlyOnATriggerWaitAndAnythingAddedLaterCounts) {
    Animator animator;
    // Triggers and states are named separately, so "Tapped" and "Dragged" can each be both.
    animator.AddTrigger("Tapped");
    animator.AddTrigger("Dragged");
    animator.AddState("Idle", 1.0);
    animator.AddState("Tapped", 0.25);
    animator.AddState("Dragged", 1.0);
    animator.AddTransition({"", "Dragged", {AnimatorCondition::Trigger("Dragged")}, std::nullopt});
    animator.AddTransition({"Idle", "Tapped", {AnimatorCondition::Trigger("Tapped")}, std::nullopt});
    animator.AddTransition({"Tapped", "Idle", {}, 1.0});

    double waited = 0.0;
    for (int i = 0; i < 600; ++i) {
        animator.Update(1.0 / 60.0);
        waited += 1.0 / 60.0;
    }
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Compared exactly, so the animator must add up the steps one at a time as the loop does; a
    // sum formed another way could round differently. The time also runs on past the state's
    // duration of 1.0.
    EXPECT_EQ(animator.StateTime(), waited) << "an idle doll's time runs on, step by step";

    animator.SetTrigger("Tapped");
    animator.Update(0.1);
    EXPECT_EQ(animator.CurrentState(), "Tapped");
    EXPECT_FALSE(animator.IsTriggerSet("Tapped"));
    animator.SetTrigger("Tapped");  // no transition of "Tapped" takes it
    // 0.1 + 0.2 = 0.3 is past the duration of 0.25. The state is left for "Idle", the waiting
    // trigger leads straight back, and the remaining 0.05 is the new time in the state.
    animator.Update(0.2);
    EXPECT_EQ(animator.CurrentState(), "Tapped") << "back in the idle state, the waiting trigger is taken";
    EXPECT_FALSE(animator.IsTriggerSet("Tapped"));
    EXPECT_NEAR(animator.StateTime(), 0.05, 1e-9);

    // 0.05 + 0.5 = 0.55 leaves "Tapped" at 0.25, which puts 0.3 seconds on "Idle".
    animator.Update(0.5);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.AddTransition({"Idle", "Dragged", {}, 0.5});
    // The time in "Idle" goes from 0.3 to 0.9 and passes the new exit time at 0.5.
    animator.Update(0.6);
    EXPECT_EQ(animator.CurrentState(), "Dragged") << "a transition added later leaves the idle state";
}

TEST(Animator, MistakesAreLoggedAndChangeNothing) {
    engine::log::Capture capture;
    Animator animator;
    animator.AddTrigger("Spawned");
    animator.AddBool("Show");
    animator.AddState("Idle", 1.0);

    animator.SetTrigger("Missing");
    animator.SetBool("Spawned", true);
    EXPECT_FALSE(animator.GetBool("Spawned"));
    EXPECT_FALSE(animator.IsTriggerSet("Spawned"));
    // The three are the unknown trigger, the trigger set as a bool and the trigger read as a bool.
    // IsTriggerSet asks for the right kind and adds none.
    EXPECT_EQ(capture.Warnings().size(), 3u);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "\"Missing\""));

    animator.Play("Nowhere");
    animator.AddTransition({"Idle", "Nowhere", {}, 1.0});
    animator.AddTransition({"Idle", "Idle", {AnimatorCondition::Trigger("Show")}, std::nullopt});
    animator.AddBool("Show");
    animator.AddState("Broken", -1.0);
    // One error for each call since the warnings: an unknown state to play, an unknown target, a
    // trigger condition on a bool, a parameter name used twice and a negative duration.
    EXPECT_EQ(capture.Errors().size(), 5u);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "\"Nowhere\""));
    EXPECT_EQ(animator.CurrentState(), "");
    animator.Update(3.0);
    // The step is longer than the state's duration, so a rejected transition that had been stored
    // would show here.
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace engine
