/*
 * Turns the worksheet into a map from card frame to the level it starts at. It fills a parse
 * context by hand because the result is a map, not a list of rows, and each row adds one entry.
 */
#include "data/tables/gods/CharacterCardsFramesDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"

namespace game {

HashMap<ECardFrameType, int> CharacterCardsFramesDatabase::Parse(const Worksheet& worksheet) {
    TableParseContext<HashMap<ECardFrameType, int>> context;
    context.ss = &worksheet;
    context.init = [](auto& c) { c.value.Clear(); };
    context.parseRow = [](auto& c) {
        const ECardFrameType frame =
            ReadKeyCell(c, [](std::string_view text) { return TableParser::RequireMemberExact<ECardFrameType>(text); });
        // Marks a level that no cell has set. Parsed levels start at 0, so a real level 0 is told
        // apart from an absent one.
        int level = -1;
        ReadRowCells(c, [&level](const WorksheetCell& cell) {
            if (cell.column == "Starting from the level") level = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxLevel);
        });
        if (level < 0 || frame == ECardFrameType::None) engine::log::Error("Couldn't collect the data!");
        try {
            // Add throws on a frame already in the map; the error is rethrown with the worksheet
            // source and cell position so the faulty row can be found.
            c.value.Add(frame, level);
        } catch (const ArgumentError& error) {
            throw TableError(c.ss->Source(), c.cell->Position(), c.cell->column, error.what());
        }
    };
    return TableParser::ParseTable(context, KeyColumn());
}

}  // namespace game
