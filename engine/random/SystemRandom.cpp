/*
 * Produces random numbers and identifiers from one seeded engine. Each draw that is not answered
 * outright advances that engine, so the results depend on the order of calls as well as on the
 * seed.
 */
#include "engine/random/SystemRandom.h"

#include <algorithm>

namespace engine {

namespace {

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

SystemRandom::SystemRandom() : SystemRandom(EntropySeed()) {}

SystemRandom::SystemRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}

int SystemRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference may not fit in an int, as from the lowest int to the
    // highest.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t threshold = (0 - span) % span;
    // The threshold is 2^64 mod span. For a span of 6 it is 4: draws 0 to 3 are repeated, leaving
    // a count divisible by 6.
    std::uint64_t draw = engine_();
    while (draw < threshold) draw = engine_();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float SystemRandom::Range(float min, float max) {
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * UnitDraw();
    // std::clamp needs ordered bounds, and min may exceed max here. Clamping keeps rounding from
    // stepping past an end.
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    return std::clamp(static_cast<float>(value), low, high);
}

float SystemRandom::Value() { return static_cast<float>(UnitDraw()); }

std::string SystemRandom::NewGuid() {
    std::uint64_t high = engine_();
    std::uint64_t low = engine_();
    // Version 4 (random) with the standard variant bits.
    high = (high & ~0xF000ull) | 0x4000ull;
    // Makes the 17th digit 8, 9, a or b; the line above makes the 13th a 4.
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[static_cast<std::size_t>(15 - i)] = digits[(high >> (4 * i)) & 0xF];
        text[static_cast<std::size_t>(31 - i)] = digits[(low >> (4 * i)) & 0xF];
    }
    return text;
}

double SystemRandom::UnitDraw() {
    // Dividing 53 random bits by their largest value, not by 2^53, makes exactly 1 reachable.
    constexpr std::uint64_t top = (std::uint64_t{1} << 53) - 1;
    return static_cast<double>(engine_() >> 11) / static_cast<double>(top);
}

}  // namespace engine
