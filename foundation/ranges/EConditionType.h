#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections/EnumUtils.h"

namespace game {

// How a stored condition compares a value with its origin. Stored as its number.
enum class EConditionType : std::int32_t {
    Less = 0,
    LessOrEquals = 1,
    Equals = 2,
    MoreOrEquals = 3,
    More = 4,
};
POPPET_ENUM(EConditionType, Less, LessOrEquals, Equals, MoreOrEquals, More)

// "<", "<=", "==", ">=" or ">"; any other value throws
// ArgumentOutOfRangeError naming "conditionType".
std::string ConditionTypeToString(EConditionType conditionType);

}  // namespace game
