/*
 * Brings worksheets into tables from a file, from CSV text or from a worksheet already read. The
 * file and text forms first build a Worksheet with the table's key column and then share
 * ImportWorksheet. That one checks the layout and hands the worksheet to the table only when the
 * check finds nothing, so a bad layout leaves the table untouched. Failures are logged under the
 * worksheet's name and, if the caller gave a list, added to it.
 */
#include "data/tables/core/TableImport.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "data/tables/core/TableError.h"
#include "data/tables/core/TableParser.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace game {

std::optional<Worksheet> ReadWorksheetFile(const std::filesystem::path& file, std::string_view keyColumn,
                                           std::string* error) {
    const auto text = engine::io::ReadAllText(file);
    if (!text) {
        if (error != nullptr)
            *error = TableErrorMessage(file.string(), "", "", "the worksheet file is missing or unreadable");
        return std::nullopt;
    }
    std::string reason;
    auto worksheet = Worksheet::FromCsv(*text, file.string(), keyColumn, &reason);
    // The reason from FromCsv does not go out bare; it is wrapped so that the message names the
    // file.
    if (!worksheet && error != nullptr) *error = TableErrorMessage(file.string(), "", "", reason);
    return worksheet;
}

// Collects all the problems it can find instead of stopping at the first, so that one import shows
// them together. Only a missing key column ends it early, since the rows are walked by their keys.
std::vector<std::string> CheckWorksheetLayout(const Worksheet& worksheet, const IAbstractDatabase& table) {
    std::vector<std::string> problems;
    const std::string& source = worksheet.Source();
    const std::string keyColumn = table.KeyColumn();
    auto report = [&](const WorksheetCell& cell, const std::string& reason) {
        problems.push_back(TableErrorMessage(source, cell.Position(), cell.column, reason));
    };
    const auto header = worksheet.Header();
    if (std::none_of(header.begin(), header.end(), [&](const WorksheetCell& c) { return c.text == keyColumn; })) {
        problems.push_back(TableErrorMessage(source, "", "", "the key column \"" + keyColumn + "\" is missing"));
        return problems;
    }
    // An empty list means that the table reads every column, so the test for unknown columns is
    // then left out.
    const std::vector<std::string> known = table.KnownColumns();
    std::unordered_set<std::string> seen;
    std::vector<int> unnamedColumns;
    for (const WorksheetCell& cell : header) {
        if (cell.text.empty()) {
            // An unnamed column is no problem in itself; it is remembered, and only filled cells
            // in it are reported below.
            unnamedColumns.push_back(cell.columnIndex);
            continue;
        }
        // The duplicate test comes first, so an unknown column named twice is called unknown once
        // and a duplicate once.
        if (!seen.insert(cell.text).second) {
            report(cell, "the column \"" + cell.text + "\" appears twice");
        } else if (!known.empty() && std::find(known.begin(), known.end(), cell.text) == known.end()) {
            report(cell, "unknown column \"" + cell.text + "\"");
        }
    }
    std::unordered_map<std::string, int> keyRows;
    // The walk ends at "--", so notes below the end marker may have empty or repeated keys.
    ForEachTableRow(worksheet, [&](const std::vector<WorksheetCell>& row) {
        for (int index : unnamedColumns) {
            // The header's column index is used on the row directly, which needs rows at least as
            // wide as the header.
            const WorksheetCell& cell = row[static_cast<std::size_t>(index)];
            if (!TableParser::IsBlank(cell.text)) report(cell, "the cell \"" + cell.text + "\" has no column name");
        }
        const WorksheetCell* key = nullptr;
        for (const WorksheetCell& cell : row) {
            if (cell.column == keyColumn) {
                key = &cell;
                break;
            }
        }
        if (key == nullptr) return;
        if (TableParser::IsBlank(key->text)) {
            report(*key, "the key is empty");
            return;
        }
        // try_emplace keeps the row that had the key first. With one key in rows 3, 7 and 9, both
        // 7 and 9 are reported as repeating row 3.
        const auto [found, added] = keyRows.try_emplace(key->text, key->rowNumber);
        if (!added) {
            report(*key, "the key \"" + key->text + "\" repeats the key of row " + std::to_string(found->second));
        }
    });
    return problems;
}

namespace {

// Logs a problem with a table's worksheet, led by the worksheet's name.
void LogWorksheetError(const IAbstractDatabase& table, std::string_view problem) {
    std::string line = "[";
    line.append(table.AssociatedWorksheet()).append("] ").append(problem);
    engine::log::Error(line);
}

}  // namespace

bool ImportWorksheet(IAbstractDatabase& table, const Worksheet& worksheet, std::vector<std::string>* problems) {
    const std::vector<std::string> layout = CheckWorksheetLayout(worksheet, table);
    if (!layout.empty()) {
        for (const std::string& problem : layout) {
            LogWorksheetError(table, problem);
            if (problems != nullptr) problems->push_back(problem);
        }
        // This closing line goes to the log only; the caller's list holds just the problems.
        LogWorksheetError(table, worksheet.Source() + ": the table keeps its previous content");
        return false;
    }
    if (table.UpdateDatabase(worksheet)) return true;
    // Nothing is logged here because AbstractDatabase has already logged the failure in its
    // update.
    if (problems != nullptr) problems->push_back(table.LastError());
    return false;
}

bool ImportWorksheetText(IAbstractDatabase& table, std::string_view csv, const std::string& source,
                         std::vector<std::string>* problems) {
    std::string reason;
    // The key column comes from the table, so the worksheet is keyed the way the layout check and
    // the row walk expect.
    auto worksheet = Worksheet::FromCsv(csv, source, table.KeyColumn(), &reason);
    if (!worksheet) {
        const std::string message = TableErrorMessage(source, "", "", reason);
        LogWorksheetError(table, message);
        if (problems != nullptr) problems->push_back(message);
        return false;
    }
    return ImportWorksheet(table, *worksheet, problems);
}

bool ImportWorksheetFile(IAbstractDatabase& table, const std::filesystem::path& file,
                         std::vector<std::string>* problems) {
    std::string reason;
    auto worksheet = ReadWorksheetFile(file, table.KeyColumn(), &reason);
    if (!worksheet) {
        // The reason already names the file, so it is logged and passed on as it is.
        LogWorksheetError(table, reason);
        if (problems != nullptr) problems->push_back(reason);
        return false;
    }
    return ImportWorksheet(table, *worksheet, problems);
}

}  // namespace game
