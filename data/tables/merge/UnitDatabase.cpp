/*
 * Loads the dolls' pause ranges and finds a doll by its id or its merge node id.
 */
#include "data/tables/merge/UnitDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

const UnitVo* UnitDatabase::GetNodeByMergeId(std::string_view id) const {
    for (const UnitVo& unit : data) {
        if (unit.mergeNodeId == id) return &unit;
    }
    return nullptr;
}

const UnitVo* UnitDatabase::GetNodeById(std::string_view id) const {
    for (const UnitVo& unit : data) {
        if (unit.id == id) return &unit;
    }
    return nullptr;
}

std::vector<UnitVo> UnitDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<UnitVo>(worksheet, KeyColumn(), [](const auto& c, UnitVo& row) {
        row.id = c.cell->text;
        // The key fills both fields, so for parsed rows GetNodeByMergeId and GetNodeById find the
        // same doll. The two searches would differ only if this assignment changed.
        row.mergeNodeId = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "BehaviourPauseRange") row.behaviourPauseRange = TableParser::ParseRangeIn(cell.text, 0.0, static_cast<double>(table_limits::kMaxSeconds));
        });
    });
}

}  // namespace game
