/*
 * Builds small hierarchical state machines with the fluent builder and checks which actions run,
 * and in which order. Each state keeps a stack of active children: ChangeState replaces the top,
 * PushState covers it and PopState uncovers it, while updates and events go down to the deepest
 * active state. Build returns only the root, so tests that steer a nested state first catch it in
 * its enter action. Most actions write to the fixture's journal, which is compared as a whole so
 * that a missing, extra or misplaced call fails.
 */
#include "foundation/statemachine/StateMachineBuilder.h"

#include "foundation/collections/EnumUtils.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace game::state_machine {
namespace {

enum class EStep { A = 0, B = 1, C = 2 };

// The error texts print these names; a value outside the list, such as 7, is printed as its
// number.
POPPET_ENUM(EStep, A, B, C)

// A state machine over A, B and C (C a child of A) whose actions write what
// they do to a journal.
class StateMachineTest : public ::testing::Test {
protected:
    using Journal = std::vector<std::string>;

    // The text is captured by value because the returned function is run long after this call. It
    // also holds the fixture, which outlives the machines since those are locals of the test
    // bodies.
    std::function<void(State<EStep>&)> Note(std::string text) {
        return [this, text](State<EStep>&) { journal.push_back(text); };
    }

    // End closes the innermost open state and returns to its parent's builder. C is declared
    // before A's End and so becomes A's child, while B comes after it and is A's sibling. B has no
    // update action, so updating it leaves no entry.
    std::unique_ptr<State<EStep>> BuildMachine() {
        return StateMachineBuilder<EStep>()
            .State(EStep::A)
                .Enter(Note("enter A"))
                .Exit(Note("exit A"))
                .Update([this](State<EStep>&, float step) { journal.push_back("update A " + std::to_string(step)); })
                .Event("OnClick", Note("click A"))
                .State(EStep::C)
                    .Enter(Note("enter C"))
                    .Exit(Note("exit C"))
                    .Update([this](State<EStep>&, float) { journal.push_back("update C"); })
                    .Event("OnClick", Note("click C"))
                .End()
            .End()
            .State(EStep::B)
                .Enter(Note("enter B"))
                .Exit(Note("exit B"))
                .Event("OnClick", Note("click B"))
            .End()
            .Build();
    }

    // The message of a state machine error thrown by `action`.
    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const StateMachineException& e) {
            return e.what();
        }
        // Matches no expected message, so a call that fails to throw shows up as a failed
        // comparison. Exceptions of other types pass through to the test.
        return "(nothing thrown)";
    }

    Journal journal;
};

TEST_F(StateMachineTest, FreshMachineHasNoActiveStateAndRunsOnlyTheRoot) {
    std::unique_ptr<State<EStep>> root = BuildMachine();
    int rootUpdates = 0;
    int rootConditionActions = 0;
    // The fixture's machine gives the root no actions, so these counters are the only trace of the
    // root's own work.
    root->SetUpdateAction([&](float) { ++rootUpdates; });
    root->SetCondition([] { return true; }, [&] { ++rootConditionActions; });

    // No child is active, so the event stops at the root, which has no handler for it; that is not
    // an error.
    root->TriggerEvent("OnClick");
    root->Update(0.5f);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(rootUpdates, 1);
    EXPECT_EQ(rootConditionActions, 1);
    EXPECT_EQ(ErrorOf([&] { root->PopState(); }), "PopState called on state with no active children to pop.");
}

TEST_F(StateMachineTest, UndeclaredStateIsRefusedAndTheCurrentOneStays) {
    std::unique_ptr<State<EStep>> root = BuildMachine();
    root->ChangeState(EStep::B);
    journal.clear();

    // C is declared, but under A. A state can change only to its direct children, so the root
    // refuses it.
    EXPECT_EQ(ErrorOf([&] { root->ChangeState(EStep::C); }),
              "Tried to change to state \"C\", but it is not in the list of children.");
    EXPECT_EQ(ErrorOf([&] { root->PushState(static_cast<EStep>(7)); }),
              "Tried to change to state \"7\", but it is not in the list of children.");

    // B still answers, and no "exit B" was written: the target is looked up before the current
    // state is left.
    root->TriggerEvent("OnClick");
    EXPECT_EQ(journal, (Journal{"click B"}));
}

TEST_F(StateMachineTest, ChangeReplacesOnlyTheTopOfTheStack) {
    std::unique_ptr<State<EStep>> root = BuildMachine();
    root->ChangeState(EStep::A);
    root->PushState(EStep::B);
    // The stack goes from A to A, B and then to A, A. The lower A is neither exited nor reused,
    // and B alone is replaced.
    root->ChangeState(EStep::A);
    EXPECT_EQ(journal, (Journal{"enter A", "enter B", "exit B", "enter A"}));

    // A is on the stack twice: two pops exit it twice, a third finds nothing.
    journal.clear();
    root->PopState();
    root->PopState();
    EXPECT_EQ(journal, (Journal{"exit A", "exit A"}));
    EXPECT_THROW(root->PopState(), StateMachineException);
}

TEST_F(StateMachineTest, PopUncoversTheStateBelowWithoutEnteringIt) {
    std::unique_ptr<State<EStep>> root = BuildMachine();
    root->ChangeState(EStep::A);
    root->PushState(EStep::B);
    // A has an update action in this machine, so a step leaking down to it would add an "update A"
    // entry.
    root->Update(0.25f);  // B is current: A gets nothing while covered
    root->PopState();
    root->TriggerEvent("OnClick");
    EXPECT_EQ(journal, (Journal{"enter A", "enter B", "exit B", "click A"}));
}

TEST_F(StateMachineTest, NestedStatesUpdateAndExitInOrder) {
    // Filled by A's enter action, so it is null until A is first entered.
    State<EStep>* aState = nullptr;
    std::unique_ptr<State<EStep>> root = StateMachineBuilder<EStep>()
        .State(EStep::A)
            .Enter([&](State<EStep>& a) { aState = &a; journal.push_back("enter A"); })
            .Exit(Note("exit A"))
            .Update([this](State<EStep>&, float) { journal.push_back("update A"); })
            .State(EStep::C)
                .Enter(Note("enter C"))
                .Exit(Note("exit C"))
                .Update([this](State<EStep>&, float) { journal.push_back("update C"); })
            .End()
        .End()
        .Build();

    root->ChangeState(EStep::A);
    ASSERT_NE(aState, nullptr);
    EXPECT_EQ(aState->Parent(), root.get());
    // C has to be activated through A, because the root does not know it as a child.
    aState->ChangeState(EStep::C);
    root->Update(1.0f);  // only the leaf updates
    // Exiting the root unwinds the whole chain from the outside in: "exit A" is written before
    // "exit C".
    root->Exit();
    EXPECT_EQ(journal, (Journal{"enter A", "enter C", "update C", "exit A", "exit C"}));

    // The stacks are empty afterwards: the root's own update runs again.
    journal.clear();
    root->Update(1.0f);
    // A and C both have update actions, so an empty journal shows that neither is still active.
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, EventsGoOnlyToTheDeepestActiveState) {
    State<EStep>* aState = nullptr;
    std::unique_ptr<State<EStep>> root = StateMachineBuilder<EStep>()
        .State(EStep::A)
            .Enter([&](State<EStep>& a) { aState = &a; })
            .Event("OnClick", Note("click A"))
            .Event("OnHold", Note("hold A"))
            .State(EStep::C)
                .Event("OnClick", Note("click C"))
            .End()
        .End()
        .Build();
    root->ChangeState(EStep::A);
    aState->ChangeState(EStep::C);

    root->TriggerEvent("OnClick");
    root->TriggerEvent("OnHold");    // the parent's handler is not a fallback
    root->TriggerEvent("onclick");   // names are case-sensitive
    EXPECT_EQ(journal, (Journal{"click C"}));

    // With C gone, A is the deepest active state and receives the event it was denied above.
    aState->PopState();
    root->TriggerEvent("OnHold");
    EXPECT_EQ(journal, (Journal{"click C", "hold A"}));
}

struct TapArgs : EventArgs {
    int taps = 0;
};

// Shares the EventArgs base with TapArgs but is not one, which makes the typed handler's cast
// fail.
struct OtherArgs : EventArgs {};

TEST_F(StateMachineTest, TypedEventsCheckTheirPayload) {
    std::vector<int> seen;
    std::unique_ptr<State<EStep>> root = StateMachineBuilder<EStep>()
        .State(EStep::A)
            .Event<TapArgs>("OnTap", [&](State<EStep>&, const TapArgs* args) {
                // Null becomes -1, which cannot be confused with the 3 taps sent in the payload.
                seen.push_back(args == nullptr ? -1 : args->taps);
            })
        .End()
        .Build();
    root->ChangeState(EStep::A);

    TapArgs three;
    three.taps = 3;
    root->TriggerEvent("OnTap", &three);
    // An explicit null is a valid payload and reaches the handler as null, unlike leaving the
    // argument out.
    root->TriggerEvent("OnTap", nullptr);
    EXPECT_EQ(seen, (std::vector<int>{3, -1}));

    // Without a payload the handler gets the shared empty one, which is not
    // a TapArgs; a payload of another type fails the same way.
    OtherArgs other;
    // Pairs a faulty call with the type name its error message has to print.
    const struct {
        std::function<void()> trigger;
        std::string type;
    } wrong[] = {
        {[&] { root->TriggerEvent("OnTap"); }, "EventArgs"},
        {[&] { root->TriggerEvent("OnTap", &other); }, "OtherArgs"},
    };
    for (const auto& w : wrong) {
        SCOPED_TRACE(w.type);
        try {
            w.trigger();
            ADD_FAILURE() << "nothing thrown";
        } catch (const StateMachineException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Could not invoke event \"OnTap\" with argument of type " + w.type + ". Expected TapArgs");
            // The state machine error carries the failed cast inside it. With nothing nested,
            // rethrow_if_nested would return quietly and this check would fail.
            EXPECT_THROW(std::rethrow_if_nested(e), std::bad_cast);
        }
    }
    // Still the two entries from above, so neither wrong payload reached the handler.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(StateMachineTest, EveryTrueConditionRunsInTheSamePass) {
    State<EStep>* aState = nullptr;
    int late = 0;
    // Declared before the build because the first condition's action captures it by reference; it
    // is assigned by the time Update runs that action.
    std::unique_ptr<State<EStep>> root;
    root = StateMachineBuilder<EStep>()
        .State(EStep::A)
            .Enter([&](State<EStep>& a) { aState = &a; journal.push_back("enter A"); })
            .Exit(Note("exit A"))
            .Condition([] { return true; },
                       [&](State<EStep>&) {
                           journal.push_back("first");
                           root->ChangeState(EStep::B);
                       })
            .Condition([] { return true; },
                       [&](State<EStep>& a) {
                           journal.push_back("second");
                           // Added during the pass: tested in the same pass.
                           a.SetCondition([] { return true; }, [&] { ++late; });
                       })
        .End()
        .State(EStep::B)
            .Enter(Note("enter B"))
        .End()
        .Build();

    root->ChangeState(EStep::A);
    root->Update(0.1f);
    // The first action swaps A for B in the middle of A's pass, yet the pass goes on, so "second"
    // follows "enter B". The condition that the second action adds to A is reached in that pass
    // too, which leaves late at 1.
    EXPECT_EQ(journal, (Journal{"enter A", "first", "exit A", "enter B", "second"}));
    EXPECT_EQ(late, 1);
    ASSERT_NE(aState, nullptr);
}

TEST_F(StateMachineTest, RepeatedDeclarationsAreRefused) {
    StateMachineBuilder<EStep> builder;
    // End returns to the top level, so the next State call declares a sibling of A and collides
    // with its name.
    builder.State(EStep::A).End();
    EXPECT_EQ(ErrorOf([&] { builder.State(EStep::A); }), "State with name \"A\" already exists in list of children.");

    // A state can also be used by itself, without a builder. Its event names are unique, and a
    // second handler is refused rather than replacing the first.
    State<EStep> state;
    state.SetEvent("OnClick", [](const EventArgs*) {});
    EXPECT_THROW(state.SetEvent("OnClick", [](const EventArgs*) {}), StateMachineException);

    // The first child stays in place.
    std::unique_ptr<State<EStep>> root = builder.Build();
    EXPECT_NO_THROW(root->ChangeState(EStep::A));
    // Build closes the builder: even an unused name such as B is refused afterwards.
    EXPECT_THROW(builder.State(EStep::B), StateMachineException);
}

TEST_F(StateMachineTest, AnActionMayReplaceItselfWhileItRuns) {
    State<EStep> state;
    std::string seen;
    state.SetEnterAction([&] {
        const std::string before = "first";
        // The running closure holds the reference to seen that the next line uses. It must
        // therefore stay alive until it returns, although the state already stores another action.
        state.SetEnterAction([&] { seen += "+second"; });
        seen += before;  // still running after being replaced
    });
    state.Enter();
    // The first call adds "first" and installs the replacement; this one runs the replacement and
    // adds "+second".
    state.Enter();
    EXPECT_EQ(seen, "first+second");
}

// A state class of its own, reached by its actions.
class CountingState : public AbstractState<EStep> {
public:
    int entries = 0;
};

// Checked while compiling: the builder for a custom state class has to satisfy IStateBuilder just
// as the tests use it.
static_assert(IStateBuilder<StateBuilder<CountingState, StateMachineBuilder<EStep>, EStep>, CountingState,
                            StateMachineBuilder<EStep>, EStep>);

TEST_F(StateMachineTest, ActionsReceiveTheirOwnStateClass) {
    CountingState* counted = nullptr;
    std::unique_ptr<State<EStep>> root = StateMachineBuilder<EStep>()
        .State<CountingState>(EStep::B)
            .Enter([&](CountingState& state) {
                // The action gets a CountingState and not its base class, so its own members are
                // reachable without a cast.
                ++state.entries;
                counted = &state;
            })
        .End()
        .Build();
    root->ChangeState(EStep::B);
    root->ChangeState(EStep::B);  // an active state is exited and entered again
    ASSERT_NE(counted, nullptr);
    // Both entries raised the same counter, so the state object is kept and reused rather than
    // built anew.
    EXPECT_EQ(counted->entries, 2);
}

}  // namespace
}  // namespace game::state_machine
