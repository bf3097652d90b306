#pragma once

#include <cstdint>
#include <string_view>

namespace game::LongExtensions {

// The low 32 bits of value as a signed int. A value above the int maximum
// logs "\"value\" is above then Int32.MaxValue!" and wraps; one below the
// minimum wraps without a log.
int AsInt(std::int64_t value);
// The same, logging the caller's message instead.
int AsInt(std::int64_t value, std::string_view message);

}  // namespace game::LongExtensions
