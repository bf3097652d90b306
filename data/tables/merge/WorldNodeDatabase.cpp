/*
 * Loads the worlds with their chain ids and finds one by id, the first row winning among
 * duplicates.
 */
#include "data/tables/merge/WorldNodeDatabase.h"

#include "data/tables/core/TableParser.h"

namespace game {

const WorldNodeVo* WorldNodeDatabase::GetNodeById(std::string_view id) const {
    for (const WorldNodeVo& node : data) {
        if (node.id == id) return &node;
    }
    return nullptr;
}

std::vector<WorldNodeVo> WorldNodeDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<WorldNodeVo>(worksheet, KeyColumn(), [](const auto& c, WorldNodeVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "FirstChain") {
                // The cell text is copied as it stands, so it has to match a chain's id exactly
                // for MergeChainDatabase::GetChainById to find it.
                row.firstChainId = cell.text;
            } else if (cell.column == "SecondChain") {
                row.secondChainId = cell.text;
            } else if (cell.column == "ThirdChain") {
                row.thirdChainId = cell.text;
            }
        });
    });
}

}  // namespace game
