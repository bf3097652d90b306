#pragma once

#include <cstdint>

namespace game::window_module {

// Where something that is switched on and off stands; the two "To" states
// mean a transition is running.
enum class ActivatableState : std::int32_t {
    Inactive = 0,
    Active = 1,
    ToActive = 2,
    ToInactive = 3,
};

// The readable name of a state, for logs.
constexpr const char* ToString(ActivatableState state) {
    switch (state) {
        case ActivatableState::Inactive: return "Inactive";
        case ActivatableState::Active: return "Active";
        case ActivatableState::ToActive: return "ToActive";
        case ActivatableState::ToInactive: return "ToInactive";
    }
    return "Unknown";
}

}  // namespace game::window_module
