#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Stored data that cannot be turned back into the object it describes, such
// as a stored dictionary that holds one key twice.
class SerializationError : public std::runtime_error {
public:
    explicit SerializationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
