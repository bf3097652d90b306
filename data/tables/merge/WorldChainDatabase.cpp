/*
 * Keeps one world chain rather than a list: each parsed row overwrites the one before.
 */
#include "data/tables/merge/WorldChainDatabase.h"

#include "data/tables/core/TableParser.h"

namespace game {

const std::string& WorldChainVo::First() const {
    // First returns a reference, so the empty id needs static lifetime.
    static const std::string none;
    return nodes.empty() ? none : nodes.front();
}

std::optional<WorldChainVo> WorldChainDatabase::Parse(const Worksheet& worksheet) {
    TableParseContext<std::optional<WorldChainVo>> context;
    context.ss = &worksheet;
    // Starting from an empty optional is what lets a sheet without rows end as none.
    context.init = [](auto& c) { c.value.reset(); };
    context.parseRow = [](auto& c) {
        WorldChainVo row;
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Nodes") row.nodes = TableParser::ParsePlainList(cell.text);
        });
        c.value = std::move(row);
    };
    return TableParser::ParseTable(context, KeyColumn());
}

}  // namespace game
