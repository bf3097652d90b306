/*
 * Loads the merge chains and finds them by a linear search in table order, so with duplicate ids
 * or categories the earlier row wins.
 */
#include "data/tables/merge/MergeChainDatabase.h"

#include "data/tables/core/TableParser.h"

namespace game {

const std::string& MergeChainVo::Get(int index) const {
    // A static empty string gives the returned reference something that outlives the call; a
    // reference to a local would dangle.
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(nodes.size())) return none;
    return nodes[static_cast<std::size_t>(index)];
}

const MergeChainVo* MergeChainDatabase::GetChainByCategory(EMergeCategory category) const {
    for (const MergeChainVo& chain : data) {
        if (chain.category == category) return &chain;
    }
    return nullptr;
}

const MergeChainVo* MergeChainDatabase::GetChainById(std::string_view id) const {
    for (const MergeChainVo& chain : data) {
        if (chain.id == id) return &chain;
    }
    return nullptr;
}

std::vector<MergeChainVo> MergeChainDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<MergeChainVo>(worksheet, KeyColumn(), [](const auto& c, MergeChainVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Category") {
                // An unknown category name does not drop the row but files it under Ghost, so
                // GetChainByCategory(Ghost) may return such a chain.
                row.category = TableParser::ParseMemberExact<EMergeCategory>(cell.text).value_or(EMergeCategory::Ghost);
            } else if (cell.column == "Nodes") {
                row.nodes = TableParser::ParsePlainList(cell.text);
            } else if (cell.column == "StartFrom") {
                row.startFrom = cell.text;
            } else if (cell.column == "EndWith") {
                row.endWith = TableParser::ParsePlainList(cell.text);
            }
        });
    });
}

}  // namespace game
