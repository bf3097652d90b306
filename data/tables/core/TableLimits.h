#pragma once

#include <cstdint>

namespace game::table_limits {

// The ranges a number read from a table cell may take. Each is far beyond
// what the shipped tables hold, and small enough that the game's own
// arithmetic on it (a sum of a few, a count times a level, seconds turned
// into ticks) stays within its integer types.

// The highest level a table may name: doll, world, god, altar or item level.
inline constexpr int kMaxLevel = 10'000;
// The largest count, amount, price or id a cell may hold.
inline constexpr int kMaxAmount = 100'000'000;
// The longest duration in seconds: ten years.
inline constexpr std::int64_t kMaxSeconds = 10LL * 366 * 24 * 60 * 60;
// The longest duration a 64-bit cell may give, in seconds: a thousand years,
// which in ticks still leaves room to add it to any moment of the clock.
inline constexpr std::int64_t kMaxLongSeconds = 1000LL * 366 * 24 * 60 * 60;
// The largest multiplier, booster value, bonus or chance weight.
inline constexpr double kMaxFactor = 1'000'000.0;
// The largest coordinate of a cell on a room's grid.
inline constexpr int kMaxGridCoordinate = 99;
// The largest side of a drawn picture, in pixels.
inline constexpr int kMaxPictureSide = 4096;

}  // namespace game::table_limits
