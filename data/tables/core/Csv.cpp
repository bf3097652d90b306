/*
 * Turns CSV text into rows of cells in a single pass over the characters. A cell grows until a
 * comma or line break ends it, and a row until a line break or the end of the text. Quoted cells
 * are read by an inner loop in which separators lose their meaning, and a line counter runs along
 * for the error messages.
 */
#include "data/tables/core/Csv.h"

namespace game {

std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text, std::string* error) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<std::vector<std::string>>> {
        if (error != nullptr) *error = "line " + std::to_string(line) + ": " + reason;
        return std::nullopt;
    };
    // Tells an empty line, which is skipped, from a line such as "," which is a row of two empty
    // cells.
    bool lineHasContent = false;
    while (i < n) {
        const char c = text[i];
        const bool lineBreak = c == '\n' || (c == '\r' && i + 1 < n && text[i + 1] == '\n');
        if (!lineBreak) lineHasContent = true;
        // A quote opens a quoted cell only at the cell's start; in ab"c it is an ordinary
        // character.
        if (c == '"' && cell.empty()) {
            const int startLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == '"') {
                    // A doubled quote stands for one quote and does not close the cell: "a""b"
                    // gives a"b.
                    if (i + 1 < n && text[i + 1] == '"') {
                        cell.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (text[i] == '\n') ++line;
                cell.push_back(text[i]);
                ++i;
            }
            if (!closed) {
                // The count has run on to the end of the text by now, so it goes back to the line
                // where the quote was opened.
                line = startLine;
                return fail("a quoted cell is not closed");
            }
            if (i < n && text[i] != ',' && text[i] != '\n' && !(text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')) {
                return fail("text follows the closing quote of a cell");
            }
            // The finished cell stays in `cell`; the separator that follows stores it on the next
            // pass, or the code after the loop does.
            continue;
        }
        if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            ++i;
            continue;
        }
        if (c == '\n' || (c == '\r' && i + 1 < n && text[i + 1] == '\n')) {
            if (!lineHasContent) {
                // A line with no characters at all is not a row.
                i += c == '\r' ? 2 : 1;
                ++line;
                continue;
            }
            lineHasContent = false;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            i += c == '\r' ? 2 : 1;
            ++line;
            continue;
        }
        cell.push_back(c);
        ++i;
    }
    // Stores the last row when the text does not end in a line break.
    if (lineHasContent) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace game
