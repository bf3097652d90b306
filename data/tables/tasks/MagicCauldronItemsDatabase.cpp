/*
 * Loads the cauldron's rewards and draws one of them at random. Parse checks each row's amount
 * range once its cells are read, and GetRandomItem then picks from the loaded rows by index,
 * giving each row one slot whatever its reward.
 */
#include "data/tables/tasks/MagicCauldronItemsDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"

namespace game {

const MagicCauldronItemVo* MagicCauldronItemsDatabase::GetRandomItem(engine::IRandom& random) const {
    if (data.empty()) {
        engine::log::Error("[MagicCauldronItems] GetRandomItem: the table is empty");
        return nullptr;
    }
    // Range has to leave out its upper bound: with 3 rows the index may be 0, 1 or 2. The pointer
    // leads into data, so it must not be kept across a reload.
    return &data[static_cast<std::size_t>(random.Range(0, static_cast<int>(data.size())))];
}

std::vector<MagicCauldronItemVo> MagicCauldronItemsDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<MagicCauldronItemVo>(worksheet, KeyColumn(), [](const auto& c, MagicCauldronItemVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "RewardType") {
                // An unknown reward type becomes None instead of stopping the import.
                row.type = TableParser::ParseMemberExact<ERewardType>(cell.text).value_or(ERewardType::None);
            } else if (cell.column == "MaxAmount") {
                row.maxAmount = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            } else if (cell.column == "MinAmount") {
                row.minAmount = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            }
        });
        // This waits until the whole row is read, since either amount may come first. Equal
        // amounts pass, so 5 and 5 is a valid range.
        if (row.minAmount > row.maxAmount) {
            throw TableError(c.ss->Source(), c.cell->Position(), c.cell->column,
                             "the reward \"" + row.id + "\" has a MinAmount of " + std::to_string(row.minAmount) +
                                 " above its MaxAmount of " + std::to_string(row.maxAmount));
        }
    });
}

}  // namespace game
