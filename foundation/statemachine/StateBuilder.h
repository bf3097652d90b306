#pragma once

#include "foundation/statemachine/AbstractState.h"
#include "foundation/statemachine/EventArgs.h"
#include "foundation/statemachine/State.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace game::state_machine {

// Declares one state of class T in a machine being built, then returns to
// TParent, the builder it was started from. Every call but End returns this
// builder, so a state reads as one chain:
//
//     builder.State(ECharacterState::Idle)
//         .Enter([](auto& state) { ... })
//         .Event("OnClick", [](auto& state) { ... })
//         .End()
//
// A builder refers to its parent builder, so the whole chain is written in
// one expression (or the builders are kept as locals).
template <class T, class TParent, class TEnum>
class StateBuilder {
    static_assert(std::is_base_of_v<AbstractState<TEnum>, T>, "a state class derives from AbstractState");
    static_assert(std::default_initializable<T>, "a state class has a constructor without arguments");

public:
    // Creates the state and declares it at once as child `enumState` of
    // `parentState`; throws when that key is taken there.
    StateBuilder(TParent& parentBuilder, AbstractState<TEnum>& parentState, TEnum enumState)
        : parentBuilder(parentBuilder) {
        auto created = std::make_unique<T>();
        state = created.get();
        parentState.AddChild(std::move(created), enumState);
    }

    // Starts the declaration of a child of this state, of class NewStateT.
    template <class NewStateT>
    StateBuilder<NewStateT, StateBuilder, TEnum> State(TEnum enumState) {
        return StateBuilder<NewStateT, StateBuilder, TEnum>(*this, *state, enumState);
    }

    // Starts the declaration of a plain child of this state.
    StateBuilder<state_machine::State<TEnum>, StateBuilder, TEnum> State(TEnum enumState) {
        return StateBuilder<state_machine::State<TEnum>, StateBuilder, TEnum>(*this, *state, enumState);
    }

    // Sets the entry action, called with this state.
    StateBuilder& Enter(std::function<void(T&)> onEnter) {
        state->SetEnterAction(Bind(std::move(onEnter)));
        return *this;
    }

    // Sets the exit action, called with this state.
    StateBuilder& Exit(std::function<void(T&)> onExit) {
        state->SetExitAction(Bind(std::move(onExit)));
        return *this;
    }

    // Sets the update action, called with this state and the step.
    StateBuilder& Update(std::function<void(T&, float)> onUpdate) {
        if (!onUpdate) {
            state->SetUpdateAction(nullptr);
        } else {
            state->SetUpdateAction(
                [target = state, onUpdate = std::move(onUpdate)](float deltaTime) { onUpdate(*target, deltaTime); });
        }
        return *this;
    }

    // Adds a condition whose action is called with this state.
    StateBuilder& Condition(std::function<bool()> predicate, std::function<void(T&)> action) {
        state->SetCondition(std::move(predicate), Bind(std::move(action)));
        return *this;
    }

    // Registers a named event whose action ignores the payload.
    StateBuilder& Event(const std::string& identifier, std::function<void(T&)> action) {
        state->SetEvent(identifier, [target = state, action = std::move(action)](const EventArgs*) {
            if (action) action(*target);
        });
        return *this;
    }

    // Registers a named event whose action takes the payload as a TEvent;
    // a payload of another type throws when the event is triggered.
    template <class TEvent>
    StateBuilder& Event(const std::string& identifier, std::function<void(T&, const TEvent*)> action) {
        state->template SetEvent<TEvent>(
            identifier, std::function<void(const TEvent*)>(
                            [target = state, action = std::move(action)](const TEvent* args) {
                                if (action) action(*target, args);
                            }));
        return *this;
    }

    // Finishes this state and returns to the builder it was started from.
    TParent& End() { return parentBuilder; }

private:
    std::function<void()> Bind(std::function<void(T&)> action) const {
        if (!action) return nullptr;
        return [target = state, action = std::move(action)] { action(*target); };
    }

    TParent& parentBuilder;
    // Owned by its parent state in the tree being built.
    T* state = nullptr;
};

}  // namespace game::state_machine
