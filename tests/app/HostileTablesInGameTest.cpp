/*
 * Checks that the asset loader refuses a worksheet with one bad number and says exactly where it
 * is. The unchanged assets are loaded first, so a later refusal can be put down to the edited
 * cell. Each case then copies the assets to a fresh folder, rewrites one CSV cell through the
 * small split and join helpers, loads the copy and compares both the failure line and the log with
 * the expected text.
 */
#include "app/ShippedAssets.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// The shipped assets with one worksheet number the game cannot use: the
// start refuses the data with the one line the binary prints, naming the
// worksheet file, the cell and its column and quoting the number.
namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;

fs::path SourceAssets() { return fs::path(POPPET_SOURCE_DIR) / "assets"; }

// Splits at every comma, with no regard for quotes. An empty line gives no cells.
std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    // getline yields nothing after a final comma, so "a,b," would lose its empty third cell and
    // the joined line would come out one column short.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

std::string JoinLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : ",") + cells[i];
    return line;
}

// Writes `value` into the cell of the row keyed `key` under `column` (rows
// of plain cells only); false when there is no such cell.
bool SetCell(const fs::path& worksheet, const std::string& key, const std::string& column, const std::string& value) {
    std::stringstream in(FileContent(worksheet));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) return false;
    const std::vector<std::string> header = SplitLine(lines[0]);
    // The header's size stands for "no such column" and keeps the row loop below from running.
    std::size_t index = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == column) index = i;
    }
    bool found = false;
    for (std::size_t row = 1; row < lines.size() && !found && index < header.size(); ++row) {
        std::vector<std::string> cells = SplitLine(lines[row]);
        // Rows are found by their first cell, and a row too short to reach the column is passed
        // over. The first match ends the search.
        if (cells.empty() || cells[0] != key || cells.size() <= index) continue;
        cells[index] = value;
        lines[row] = JoinLine(cells);
        found = true;
    }
    // The file is written back even when no cell matched, and every line then ends in a newline,
    // the last one included.
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteFile(worksheet, text);
    return found;
}

TEST(HostileTablesInGameTest, AShippedWorksheetNumberTheGameCannotUseStopsTheStartNamingItsCell) {
    struct Case {
        const char* worksheet;
        const char* key;
        const char* column;
        const char* value;
        const char* cell;
        const char* reason = nullptr;  // when not "<value>" is out of range
    };
    const Case cases[] = {
        {"Levels", "1", "StartPrice", "-2E+1", "C2"},
        {"Levels", "2", "Level", "2147483647", "A3"},
        {"Levels", "1", "CrystalIncomeRange", "2/1", "E2"},
        {"GridSettings", "1", "Position", "2147483647/0", "B3"},
        {"BoosterOffers", "1", "Time", "-1e30", "D2"},
        {"BoosterOffers", "1", "Value", "3e38", "C2"},
        {"Monsters", "1", "BossChance", "1000%", "E2"},
        {"DollVoodoo", "1", "BoostTime", "-45", "B2"},
        {"NotificationsTime", "1", "DelaySeconds", "9223372036854775807", "C2"},
        // Within its type, but a doll level the world does not have.
        {"DollVoodoo", "1", "LevelUnit", "46", "A2", "the doll level 46 is above the highest level of Levels (45)"},
    };
    {
        app::ShippedAssets shipped;
        ASSERT_TRUE(app::LoadShippedAssets(SourceAssets(), shipped).Ok()) << "the shipped data loads cleanly";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.worksheet) + " " + c.column + " " + c.value);
        // A new copy for each case, so that an earlier bad cell can't be the one reported.
        TempFolder assets{"poppet-hostile-tables"};
        fs::copy(SourceAssets(), assets.Path(), fs::copy_options::recursive);
        const fs::path worksheet = assets / "worksheets" / (std::string(c.worksheet) + ".csv");
        ASSERT_TRUE(SetCell(worksheet, c.key, c.column, c.value));

        engine::log::Capture capture;
        app::ShippedAssets loaded;
        const app::AssetsLoadReport& report = app::LoadShippedAssets(assets.Path(), loaded);
        ASSERT_FALSE(report.Ok());
        // For the first case the expected text is the worksheet's path followed by: C2
        // (StartPrice): "-2E+1" is out of range. The number is quoted as typed, not as -20.
        const std::string where = worksheet.string() + ": " + c.cell + " (" + c.column + ")";
        std::string reason = "\"";
        reason.append(c.value).append("\" is out of range");
        if (c.reason != nullptr) reason = c.reason;
        const std::string expected = where + ": " + reason;
        const std::string line = report.FailureLine();
        // rfind from position 0 tests for a prefix, so the line may go on after the reason.
        EXPECT_EQ(line.rfind("the game data cannot be used: " + expected, 0), 0u) << line;
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, expected)) << "the log names it too";
    }
}

}  // namespace
}  // namespace game::testing
