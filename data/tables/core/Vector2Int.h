#pragma once

#include <cstddef>
#include <functional>

#include "engine/json/Record.h"

namespace game {

// A pair of whole numbers: a cell's coordinates on a room's grid, or a size
// in cells.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
};

POPPET_RECORD(Vector2Int, x, y)

}  // namespace game

template <>
struct std::hash<game::Vector2Int> {
    std::size_t operator()(const game::Vector2Int& v) const noexcept {
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
    }
};
