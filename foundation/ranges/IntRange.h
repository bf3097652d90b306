#pragma once

#include <limits>

#include "engine/json/Record.h"
#include "engine/random/Random.h"
#include "foundation/ranges/Range.h"

namespace game {

// A range of whole numbers: Contains is half-open (min included, max
// excluded); GetRandom includes both ends. A range whose min equals its max
// contains nothing and picks that value.
class IntRange final : public Range<int> {
public:
    IntRange() = default;
    IntRange(int minValue, int maxValue) : Range<int>(minValue, maxValue) {}

    [[nodiscard]] bool Contains(int value) const override { return min <= value && value < max; }

    // A uniform whole number from min to max, both included (min when max < min).
    [[nodiscard]] int GetRandom(engine::IRandom& random) const override {
        if (max == std::numeric_limits<int>::max()) {
            // max + 1 does not exist: draw one lower and shift, so max stays reachable.
            if (min == max) return max;
            if (min > std::numeric_limits<int>::min()) return random.Range(min - 1, max) + 1;
            return random.Range(min, max);
        }
        return random.Range(min, max + 1);
    }

    bool operator==(const IntRange& other) const { return min == other.min && max == other.max; }
};

POPPET_RECORD(IntRange, min, max)

}  // namespace game
