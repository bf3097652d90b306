/*
 * Builds one message for the log and, when NDEBUG is not defined, for the exception too, so both
 * name the good and the operation.
 */
#include "economy/goods/UnsupportedGoodOperation.h"

#include "engine/log/Log.h"

#include <string>

namespace game {

bool RefuseUnsupportedOperation(std::string_view goodName, std::string_view operation) {
    const std::string message =
        "The good \"" + std::string(goodName) + "\" does not implement " + std::string(operation);
    engine::log::Error(message);
#ifndef NDEBUG
    throw UnsupportedGoodOperation(message);
#else
    return false;
#endif
}

}  // namespace game
