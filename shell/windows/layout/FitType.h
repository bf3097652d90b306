#pragma once

#include <cstdint>

namespace game {

// How an adaptive grid finds its rows and columns: both fixed, fixed
// columns, or fixed rows.
enum class FitType : std::int32_t {
    Uniform = 0,
    Width = 1,
    Height = 2,
};

// The same for a square grid, which can also lay its children in one line.
enum class SquareFitType : std::int32_t {
    Uniform = 0,
    Width = 1,
    Height = 2,
    AutoLine = 3,
};

}  // namespace game
