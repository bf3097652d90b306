#pragma once

#include <stdexcept>
#include <string_view>

namespace game {

// A good was asked for an operation it does not support: a mistake in the
// calling code.
class UnsupportedGoodOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Reports a good asked for an operation it does not support. The error is
// logged; a development build then stops with UnsupportedGoodOperation, a
// release build goes on with false as the operation's answer.
bool RefuseUnsupportedOperation(std::string_view goodName, std::string_view operation);

}  // namespace game
