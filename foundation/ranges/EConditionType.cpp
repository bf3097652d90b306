/*
 * Maps each comparison type to its operator text through a switch without a default, so a number
 * outside the enum falls through to the throw at the end.
 */
#include "foundation/ranges/EConditionType.h"

#include "foundation/collections/ArgumentErrors.h"

namespace game {

std::string ConditionTypeToString(EConditionType conditionType) {
    switch (conditionType) {
        case EConditionType::Less: return "<";
        case EConditionType::LessOrEquals: return "<=";
        case EConditionType::Equals: return "==";
        case EConditionType::MoreOrEquals: return ">=";
        case EConditionType::More: return ">";
    }
    throw ArgumentOutOfRangeError("Specified argument was out of the range of valid values.", "conditionType");
}

}  // namespace game
