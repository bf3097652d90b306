#pragma once

#include "engine/random/Random.h"

namespace game {

// A stored range {"min": A, "max": B} with a membership test and a random pick.
template <class T>
class Range {
public:
    Range() = default;
    Range(T minValue, T maxValue) : min(minValue), max(maxValue) {}
    virtual ~Range() = default;

    // Whether the value lies in the range.
    [[nodiscard]] virtual bool Contains(T value) const = 0;
    // A value drawn from the range.
    [[nodiscard]] virtual T GetRandom(engine::IRandom& random) const = 0;

    T min{};
    T max{};
};

}  // namespace game
