#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace game {

// A programming error about one argument of a call: the message says what is
// wrong, the parameter name says which argument.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}

    // The name of the offending parameter, or empty.
    [[nodiscard]] const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// An argument that lies outside the values the call accepts.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(const std::string& message, std::string paramName = {})
        : std::out_of_range(message), paramName_(std::move(paramName)) {}

    // The name of the offending parameter, or empty.
    [[nodiscard]] const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace game
