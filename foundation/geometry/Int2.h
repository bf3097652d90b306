/*
 * Gives grid cells integer arithmetic, an ordering and a hash, so they can be keys in both sorted
 * and hashed containers.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/json/Record.h"

namespace game {

// A whole-number 2D vector: cell coordinates on a grid. Stored as {"x": X, "y": Y}.
struct Int2 {
    int x = 0;
    int y = 0;

    constexpr Int2() = default;
    constexpr Int2(int xValue, int yValue) : x(xValue), y(yValue) {}

    constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
    constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
    // Compares x first and y only on a tie, so (1, 9) sorts before (2, 0). Defaulting it also
    // supplies the == that hashed containers need.
    constexpr auto operator<=>(const Int2&) const = default;

    // "(x, y)", for messages.
    [[nodiscard]] std::string ToString() const {
        std::string text = "(";
        text.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
        return text;
    }
};

POPPET_RECORD(Int2, x, y)

}  // namespace game

template <>
struct std::hash<game::Int2> {
    std::size_t operator()(const game::Int2& v) const noexcept {
        // The cast of y to unsigned keeps a negative y from spilling ones over x: (1, -1) packs to
        // 0x00000001FFFFFFFF.
        const auto packed = (static_cast<unsigned long long>(static_cast<unsigned int>(v.x)) << 32) |
                            static_cast<unsigned int>(v.y);
        return std::hash<unsigned long long>{}(packed);
    }
};
