#pragma once

#include <functional>
#include <span>

#include "data/tables/core/Worksheet.h"

namespace game {

// The state of one table walk: how to start the table and read a row, the
// table being built, the worksheet, and the row being read.
template <class T>
struct TableParseContext {
    // Reads the current row into `value`.
    std::function<void(TableParseContext&)> parseRow;
    // Puts a new empty table into `value`.
    std::function<void(TableParseContext&)> init;
    // The table being built.
    T value{};
    // The worksheet being read.
    const Worksheet* ss = nullptr;
    // The cells of the current row, left to right.
    std::span<const WorksheetCell> row;
    // The key cell of the current row.
    const WorksheetCell* cell = nullptr;
};

}  // namespace game
