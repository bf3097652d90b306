/*
 * Reads the rows that tie an altar upgrade to a level of a parent upgrade, then builds a two-step
 * lookup from them. Parse only fills the row list; OnDataReplaced derives the index from data, so
 * it has to run after the new rows are in place.
 */
#include "data/tables/gods/AltarUpgradeDependencyDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

std::vector<AltarUpgradeDependencyVo> AltarUpgradeDependencyDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<AltarUpgradeDependencyVo>(
        worksheet, KeyColumn(), [](const auto& c, AltarUpgradeDependencyVo& row) {
            row.id = ReadKeyCell(c, [](std::string_view text) {
                return TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount);
            });
            ReadRowCells(c, [&row](const WorksheetCell& cell) {
                if (cell.column == "AltarUpgradeId") {
                    row.upgradeId = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
                } else if (cell.column == "ParentUpgradeId") {
                    row.parentUpgradeId = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
                } else if (cell.column == "RequiredParentLevel") {
                    row.requiredParentLevel = TableParser::ParseLongWholeIn(cell.text, 0, table_limits::kMaxLevel);
                }
            });
        });
}

// With rows (upgrade 2, parent 1, level 5) and then (2, 1, 8), the index ends as 2 -> {1 -> 8}. An
// upgrade without rows has no entry at all.
void AltarUpgradeDependencyDatabase::OnDataReplaced() {
    // Built afresh from the new rows, so a second import does not keep pairs of the first.
    index_.Clear();
    for (const AltarUpgradeDependencyVo& row : data) {
        HashMap<int, std::int64_t>* parents = index_.Find(row.upgradeId);
        if (parents == nullptr) {
            index_.Add(row.upgradeId, {});
            // Looked up again because parents is still null here and the row below is written
            // through it into the stored map.
            parents = index_.Find(row.upgradeId);
        }
        parents->Set(row.parentUpgradeId, row.requiredParentLevel);
    }
}

}  // namespace game
