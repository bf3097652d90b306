#pragma once

#include "foundation/statemachine/EventArgs.h"

#include <concepts>
#include <functional>
#include <string>

namespace game::state_machine {

// What the builder of one state offers, in the order of its operations:
// child states (of a named class or plain), entry, exit and update actions,
// conditions, events with and without a typed payload, and End back to the
// parent builder. Two of the operations are templates, so this is a concept
// that StateBuilder meets rather than a base class.
template <class B, class T, class TParent, class TEnum>
concept IStateBuilder = requires(B builder, TEnum enumState, std::string identifier) {
    builder.State(enumState);
    { builder.Enter(std::function<void(T&)>{}) } -> std::same_as<B&>;
    { builder.Exit(std::function<void(T&)>{}) } -> std::same_as<B&>;
    { builder.Update(std::function<void(T&, float)>{}) } -> std::same_as<B&>;
    { builder.Condition(std::function<bool()>{}, std::function<void(T&)>{}) } -> std::same_as<B&>;
    { builder.Event(identifier, std::function<void(T&)>{}) } -> std::same_as<B&>;
    { builder.template Event<EventArgs>(identifier, std::function<void(T&, const EventArgs*)>{}) } -> std::same_as<B&>;
    { builder.End() } -> std::same_as<TParent&>;
};

}  // namespace game::state_machine
