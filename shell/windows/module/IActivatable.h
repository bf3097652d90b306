#pragma once

#include "engine/signal/Event.h"
#include "shell/windows/module/ActivatableState.h"

namespace game::window_module {

// What a state change reports: the state now and the state before.
struct ActivatableStateChangedEventArgs {
    ActivatableState CurrentState = ActivatableState::Inactive;
    ActivatableState PreviousState = ActivatableState::Inactive;
};

// Anything that is switched on and off, with optional transitions.
class IActivatable {
public:
    using StateChangedEvent = engine::Event<IActivatable&, const ActivatableStateChangedEventArgs&>;

    virtual ~IActivatable() = default;

    // The current state.
    virtual ActivatableState GetActivatableState() const = 0;
    // Raised with the sender on every change of state.
    virtual StateChangedEvent& ActivatableStateChangedEvent() = 0;
    // Switches on; `immediately` skips a transition where there is one.
    virtual void Activate(bool immediately) = 0;
    // Switches off; `immediately` skips a transition where there is one.
    virtual void Deactivate(bool immediately) = 0;
};

}  // namespace game::window_module
