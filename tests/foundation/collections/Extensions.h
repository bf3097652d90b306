#pragma once

#include <concepts>
#include <utility>

// Fluent helpers that configure an object in one expression and hand it back.
namespace game::Extensions {

// Runs the action on the object.
template <class T, class TAction>
T& With(T& object, TAction&& action) {
    action(object);
    return object;
}

// Runs the action on the object only when the condition function returns true.
template <class T, class TAction, class TCondition>
    requires requires(TCondition condition) {
        { condition() } -> std::convertible_to<bool>;
    }
T& With(T& object, TAction&& action, TCondition&& condition) {
    if (condition()) action(object);
    return object;
}

// Runs the action on the object only when the flag is true.
template <class T, class TAction>
T& With(T& object, TAction&& action, bool flag) {
    if (flag) action(object);
    return object;
}

}  // namespace game::Extensions
