#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Splits CSV text into rows of cells: cells are separated by ',', a cell in
// double quotes may hold commas, line breaks and doubled quotes (""), and a
// row ends at LF or CR LF. A leading UTF-8 byte-order mark is dropped, and so
// is a last empty line. Line breaks inside a quoted cell are kept as written.
// Empty when the text is malformed (an unclosed quote, or text after a closing
// quote); `error` then says where.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text, std::string* error = nullptr);

}  // namespace game
