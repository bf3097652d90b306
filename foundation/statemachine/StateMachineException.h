#pragma once

#include <stdexcept>
#include <string>

namespace game::state_machine {

// A programming error in the declaration or use of a state machine: an
// undeclared state, a pop with nothing to pop, a repeated state or event
// name, or an event payload of the wrong type.
class StateMachineException : public std::logic_error {
public:
    explicit StateMachineException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace game::state_machine
