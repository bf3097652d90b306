/*
 * Answers yes-or-no questions about an activatable from a single read of its state. The two "Or"
 * tests group a transition with the state it leads to, which makes them exact opposites over the
 * four states.
 */
#pragma once

#include "shell/windows/module/IActivatable.h"

namespace game::window_module {

// Tests on the current state of an activatable.

inline bool IsActive(const IActivatable& activatable) {
    return activatable.GetActivatableState() == ActivatableState::Active;
}

inline bool IsInactive(const IActivatable& activatable) {
    return activatable.GetActivatableState() == ActivatableState::Inactive;
}

// True while a transition runs.
inline bool IsBusy(const IActivatable& activatable) {
    const ActivatableState state = activatable.GetActivatableState();
    return state == ActivatableState::ToActive || state == ActivatableState::ToInactive;
}

// ToActive counts too, so something still switching on is treated as on.
inline bool IsActiveOrActivated(const IActivatable& activatable) {
    const ActivatableState state = activatable.GetActivatableState();
    return state == ActivatableState::Active || state == ActivatableState::ToActive;
}

inline bool IsInactiveOrDeactivated(const IActivatable& activatable) {
    const ActivatableState state = activatable.GetActivatableState();
    return state == ActivatableState::Inactive || state == ActivatableState::ToInactive;
}

}  // namespace game::window_module
