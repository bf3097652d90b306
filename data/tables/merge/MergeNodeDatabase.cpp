/*
 * Loads the merge nodes and looks them up by id or category with a scan from the front. The
 * returned pointers refer into data, so they stay valid only while that vector is unchanged.
 */
#include "data/tables/merge/MergeNodeDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

const MergeNodeVo* MergeNodeDatabase::GetNodeById(std::string_view id) const {
    for (const MergeNodeVo& node : data) {
        if (node.id == id) return &node;
    }
    return nullptr;
}

const MergeNodeVo* MergeNodeDatabase::GetNodeByCategory(EMergeCategory category) const {
    for (const MergeNodeVo& node : data) {
        if (node.category == category) return &node;
    }
    return nullptr;
}

std::vector<MergeNodeVo> MergeNodeDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<MergeNodeVo>(worksheet, KeyColumn(), [](const auto& c, MergeNodeVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Category") {
                // An unreadable category falls back to Ghost, the field's own default, so a
                // misspelt name and a missing cell look the same afterwards.
                row.category = TableParser::ParseMemberExact<EMergeCategory>(cell.text).value_or(EMergeCategory::Ghost);
            } else if (cell.column == "Type") {
                row.type = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            }
        });
    });
}

}  // namespace game
