#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The values each remote number's readers can take. A remote value is
// checked against its key's range before anyone does arithmetic with it:
// an integer outside is clamped to the nearest end, a real that is not a
// finite number falls back to the key's default, a finite real outside is
// clamped. Each is logged once per key and value with a warning that quotes
// both.
struct RemoteLongRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
};

struct RemoteRealRange {
    double min = 0.0;
    double max = 0.0;
};

// The largest count, price or amount a remote integer may hold: far above
// anything the game tunes, and small enough that two of them add up inside
// a 32-bit integer.
inline constexpr std::int64_t kRemoteCountMax = 1'000'000'000;
// The longest remote time, in seconds: ten years.
inline constexpr std::int64_t kRemoteSecondsMax = 315'360'000;
// The highest doll or god level a remote value may name or add.
inline constexpr std::int64_t kRemoteLevelMax = 1'000;

// The range of an integer key; every integer key of the model has one.
std::optional<RemoteLongRange> RemoteLongRangeOf(std::string_view key);
// The range of a real key; nothing for a key that is not read as a number.
std::optional<RemoteRealRange> RemoteRealRangeOf(std::string_view key);

// The integer value inside its key's range: clamped, with a warning logged
// once per key and value, when it lies outside.
std::int64_t CheckRemoteLong(std::string_view key, std::int64_t value);
// The real value inside its key's range: fallback when it is not a finite
// number, clamped when it lies outside; each logged once per key and value.
double CheckRemoteReal(std::string_view key, double value, double fallback);

}  // namespace game
