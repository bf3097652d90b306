/*
 * Narrows 64-bit integers to int, with the one-argument form passing a stock message to the other.
 */
#include "foundation/ranges/LongExtensions.h"

#include <limits>

#include "engine/log/Log.h"

namespace game::LongExtensions {

int AsInt(std::int64_t value) { return AsInt(value, "\"value\" is above then Int32.MaxValue!"); }

int AsInt(std::int64_t value, std::string_view message) {
    if (value > std::numeric_limits<std::int32_t>::max()) engine::log::Error(message);
    // The unsigned steps drop the high half: 4294967297 becomes 1, and -2147483649 becomes
    // 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace game::LongExtensions
