#pragma once

#include "engine/bignum/LargeNumber.h"

namespace game {

// The income per second of the field's idle dolls, as the offline offer reads it.
class IIncomeReader {
public:
    virtual ~IIncomeReader() = default;
    virtual engine::LargeNumber IncomePerSecond() const = 0;
};

}  // namespace game
