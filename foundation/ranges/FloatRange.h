#pragma once

#include "engine/json/Record.h"
#include "engine/random/Random.h"
#include "foundation/ranges/Range.h"

namespace game {

// A range of reals: Contains is half-open (min included, max excluded);
// GetRandom includes both ends. A range whose min equals its max contains
// nothing and picks that value.
class FloatRange final : public Range<float> {
public:
    FloatRange() = default;
    FloatRange(float minValue, float maxValue) : Range<float>(minValue, maxValue) {}

    [[nodiscard]] bool Contains(float value) const override { return min <= value && value < max; }

    // A uniform real from min to max, both included.
    [[nodiscard]] float GetRandom(engine::IRandom& random) const override { return random.Range(min, max); }

    bool operator==(const FloatRange& other) const { return min == other.min && max == other.max; }
};

POPPET_RECORD(FloatRange, min, max)

}  // namespace game
