/*
 * Reads the evil spirit types and finds them by numeric id or by type id. Parse works in two
 * passes: it first gives every row an optional slot, filled only if the id can be read, then
 * collects the filled slots. The Try lookups are built on the pointer lookups and copy the row
 * out, so their result stays valid when SetRows replaces the table.
 */
#include "data/tables/spirits/EvilSpiritDatabase.h"

#include <optional>

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

const EvilSpiritVo* EvilSpiritDatabase::GetById(int id) const {
    for (const EvilSpiritVo& row : data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

bool EvilSpiritDatabase::TryGetById(int id, EvilSpiritVo& row) const {
    const EvilSpiritVo* found = GetById(id);
    // On a miss the caller's row is left as it was, so only the return value tells whether it was
    // filled.
    if (found != nullptr) row = *found;
    return found != nullptr;
}

const EvilSpiritVo* EvilSpiritDatabase::GetByTypeId(std::string_view typeId) const {
    for (const EvilSpiritVo& row : data) {
        if (row.typeId == typeId) return &row;
    }
    return nullptr;
}

bool EvilSpiritDatabase::TryGetTypeId(std::string_view typeId, EvilSpiritVo& row) const {
    const EvilSpiritVo* found = GetByTypeId(typeId);
    if (found != nullptr) row = *found;
    return found != nullptr;
}

std::vector<EvilSpiritVo> EvilSpiritDatabase::Parse(const Worksheet& worksheet) {
    std::vector<std::optional<EvilSpiritVo>> rows =
        ParseListTable<std::optional<EvilSpiritVo>>(worksheet, KeyColumn(), [](const auto& c, auto& slot) {
            EvilSpiritVo row;
            // The try block covers the id alone. A CellFormatError from a later cell is not caught
            // here and leaves Parse, so a bad level in a valid row is not mistaken for a row to
            // skip.
            try {
                row.id = TableParser::ParseWholeIn(c.cell->text, 0, table_limits::kMaxAmount);
            } catch (const CellFormatError&) {
                return;  // not a row of spirits
            }
            ReadRowCells(c, [&row](const WorksheetCell& cell) {
                if (cell.column == "MinUnitLevel") {
                    row.minUnitLevel = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxLevel);
                } else if (cell.column == "TypeId") {
                    row.typeId = cell.text;
                } else if (cell.column == "IsBossVersionEnabled") {
                    row.isBossVersionEnabled = TableParser::ParseFlag(cell.text);
                } else if (cell.column == "BossChance") {
                    row.bossChance = static_cast<float>(TableParser::ParsePercentIn(cell.text, 0.0, 100.0));
                }
            });
            // The slot is set last, after the remaining cells have been read; until then it stays
            // empty.
            slot = row;
        });
    std::vector<EvilSpiritVo> kept;
    // Moving the filled slots out in order keeps the sheet order, so the first-match rule of the
    // lookups still follows the sheet.
    for (auto& row : rows) {
        if (row) kept.push_back(std::move(*row));
    }
    return kept;
}

}  // namespace game
