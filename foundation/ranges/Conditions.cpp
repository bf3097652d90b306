/*
 * Tests a large number against an origin, with the value on the left of the operator: origin 10
 * and value 5 fit Less but not More.
 */
#include "foundation/ranges/Conditions.h"

#include "foundation/collections/ArgumentErrors.h"

namespace game {

bool SerializableLargeNumberCondition::Fit(const engine::LargeNumber& originValue, const engine::LargeNumber& value,
                                           EConditionType conditionType) const {
    switch (conditionType) {
        case EConditionType::Less: return value < originValue;
        case EConditionType::LessOrEquals: return value <= originValue;
        case EConditionType::Equals: return value == originValue;
        case EConditionType::MoreOrEquals: return value >= originValue;
        case EConditionType::More: return value > originValue;
    }
    // Reached only by a number outside the enum, such as 7 cast to it.
    throw ArgumentOutOfRangeError("Specified argument was out of the range of valid values.", "type");
}

}  // namespace game
