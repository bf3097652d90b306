#pragma once

#include <cmath>
#include <limits>

namespace game {

// The nearest whole number, halves going to the even neighbour (2.5 → 2,
// 3.5 → 4), as the game's rounding of counts and booster sums asks.
inline double RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return down + 1.0;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// RoundHalfEven as an int, held to the int's range; NaN gives the smallest int.
inline int RoundHalfEvenToInt(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded > static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(rounded < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

}  // namespace game
