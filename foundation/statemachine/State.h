#pragma once

#include "foundation/statemachine/AbstractState.h"

namespace game::state_machine {

// The plain state the builder makes when no state class is named.
template <class TEnum>
class State : public AbstractState<TEnum> {
public:
    State() = default;
};

}  // namespace game::state_machine
