#pragma once

#include "foundation/statemachine/IStateBuilder.h"
#include "foundation/statemachine/State.h"
#include "foundation/statemachine/StateBuilder.h"
#include "foundation/statemachine/StateMachineException.h"

#include <memory>

namespace game::state_machine {

// Declares a state machine's tree once and hands over its root:
//
//     auto root = StateMachineBuilder<ECharacterState>()
//                     .State(ECharacterState::InBox).Enter(...).End()
//                     .State(ECharacterState::Idle).Enter(...).End()
//                     .Build();
//     root->ChangeState(ECharacterState::Idle);
//
// The root is never entered or exited by the machine itself; its owner keeps
// it and drives it with ChangeState, TriggerEvent and Update.
template <class TEnum>
class StateMachineBuilder {
public:
    using RootBuilder = StateBuilder<state_machine::State<TEnum>, StateMachineBuilder, TEnum>;

    StateMachineBuilder() : rootState(std::make_unique<state_machine::State<TEnum>>()) {}

    // Starts the declaration of a child of the root, of class T.
    // Throws once the root has been handed over.
    template <class T>
    StateBuilder<T, StateMachineBuilder, TEnum> State(TEnum state) {
        return StateBuilder<T, StateMachineBuilder, TEnum>(*this, Root(), state);
    }

    // Starts the declaration of a plain child of the root.
    RootBuilder State(TEnum state) { return RootBuilder(*this, Root(), state); }

    // Hands over the root with every declared state; no state is entered.
    // The builder is empty afterwards.
    std::unique_ptr<state_machine::State<TEnum>> Build() { return std::move(rootState); }

private:
    state_machine::State<TEnum>& Root() {
        if (!rootState) throw StateMachineException("The state machine was already built.");
        return *rootState;
    }

    std::unique_ptr<state_machine::State<TEnum>> rootState;
};

}  // namespace game::state_machine
