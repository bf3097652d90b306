/*
 * Reads how much of each of three loot slots an artifact level costs and hands the amounts out by
 * slot. A row's position in the table is its level, counted from 0, so the order of the rows
 * matters. Lookups go through the level check first, which logs a bad level.
 */
#include "data/tables/loot/ArtefactLevelingDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::uint32_t ParseQuantity(std::string_view text) {
    // The lower bound of 0 is what makes the cast to unsigned sound: a negative number would turn
    // into a huge quantity.
    return static_cast<std::uint32_t>(TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount));
}

}  // namespace

// With a LevelCount() of 5, levels 0 to 4 pass and 5 fails. Each failure writes an error to the
// log, so this is not meant for silent probing.
bool ArtefactLevelingDatabase::IsArtefactLevelCorrect(int level) const {
    if (level >= 0 && level < LevelCount()) return true;
    engine::log::Error("Incorrect artefact level: \"" + std::to_string(level) + "\"");
    return false;
}

std::optional<std::map<ELootIdType, std::uint32_t>> ArtefactLevelingDatabase::GetLootQuantityDictionary(
    int level) const {
    if (!IsArtefactLevelCorrect(level)) return std::nullopt;
    // Indexes without a bounds check of its own and relies on the test above.
    const ArtefactLevelingVo& row = data[static_cast<std::size_t>(level)];
    // All three slots are present, even those whose quantity is 0.
    return std::map<ELootIdType, std::uint32_t>{{ELootIdType::X, row.x}, {ELootIdType::Y, row.y},
                                                {ELootIdType::Z, row.z}};
}

std::vector<ArtefactLevelingVo> ArtefactLevelingDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<ArtefactLevelingVo>(worksheet, KeyColumn(), [](const auto& c, ArtefactLevelingVo& row) {
        // The key cell's value is not stored.
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "x") {
                row.x = ParseQuantity(cell.text);
            } else if (cell.column == "y") {
                row.y = ParseQuantity(cell.text);
            } else if (cell.column == "z") {
                row.z = ParseQuantity(cell.text);
            }
        });
    });
}

}  // namespace game
