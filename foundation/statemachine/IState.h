#pragma once

#include "foundation/statemachine/EventArgs.h"

#include <string>

namespace game::state_machine {

// One state of a hierarchical state machine whose states are named by the
// values of TEnum.
template <class TEnum>
class IState {
public:
    virtual ~IState() = default;

    // The state that holds this one as a child, or none for a root.
    virtual IState* Parent() const = 0;
    // Sets the state that holds this one as a child.
    virtual void Parent(IState* parent) = 0;
    // Replaces the current child (if any) with the declared child `enumState`.
    virtual void ChangeState(TEnum enumState) = 0;
    // Enters the declared child `enumState` on top of the current one.
    virtual void PushState(TEnum enumState) = 0;
    // Leaves the current child, uncovering the one below it.
    virtual void PopState() = 0;
    // Advances the deepest active state by a step in seconds.
    virtual void Update(float deltaTime) = 0;
    // Runs the entry action.
    virtual void Enter() = 0;
    // Runs the exit action, then leaves every active child.
    virtual void Exit() = 0;
    // Delivers a named event without a payload to the deepest active state.
    virtual void TriggerEvent(const std::string& name) = 0;
    // Delivers a named event with a payload (none allowed) to the deepest
    // active state.
    virtual void TriggerEvent(const std::string& name, const EventArgs* eventArgs) = 0;
};

}  // namespace game::state_machine
