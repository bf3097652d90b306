/*
 * Reads achievement tiers and looks them up by event id or by type. The event id is not stored:
 * EventId builds it from the type's name and the tier, so GetByAchievementId formats a string for
 * each row it checks. Parse also reads the default sprite held by the database object, so
 * SetDefaultSprite affects only rows parsed after it is called.
 */
#include "data/tables/tasks/AchievementsDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/text/Format.h"

namespace game {

std::string AchievementVo::EventId() const {
    return engine::text::Format("{0}_{1}", EnumUtils<EGameEventSignalType>::NameOf(type), tier);
}

const AchievementVo* AchievementsDatabase::GetByAchievementId(std::string_view eventId) const {
    for (const AchievementVo& row : data) {
        if (row.EventId() == eventId) return &row;
    }
    return nullptr;
}

std::vector<AchievementVo> AchievementsDatabase::GetByAchievementType(EGameEventSignalType type) const {
    std::vector<AchievementVo> rows;
    for (const AchievementVo& row : data) {
        if (row.type == type) rows.push_back(row);
    }
    return rows;
}

int AchievementsDatabase::GetMaxTier(EGameEventSignalType type) const {
    int count = 0;
    // Rows are counted and their tier numbers are not looked at, so three rows of a type give 3
    // and a type without rows gives 0.
    for (const AchievementVo& row : data) count += row.type == type ? 1 : 0;
    return count;
}

std::vector<AchievementVo> AchievementsDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<AchievementVo>(worksheet, KeyColumn(), [this](const auto& c, AchievementVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [this, &row](const WorksheetCell& cell) {
            if (cell.column == "AchievementType") {
                // A name that is not a member becomes None instead of failing the import, so the
                // row is kept but is not found under a real type.
                row.type =
                    TableParser::ParseMemberExact<EGameEventSignalType>(cell.text).value_or(EGameEventSignalType::None);
            } else if (cell.column == "Tier") {
                row.tier = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxLevel);
            } else if (cell.column == "NumOccurence") {
                row.numOccurrences = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            } else if (cell.column == "SpriteId") {
                // The cell's own text is not used; its presence alone gives the row the default
                // picture.
                row.sprite = defaultSprite_;
            } else if (cell.column == "DescriptionId") {
                row.descriptionId = cell.text;
            } else if (cell.column == "CrystalAmount") {
                row.crystalAmount = TableParser::ParseLongWholeIn(cell.text, 0, table_limits::kMaxAmount);
            }
        });
    });
}

}  // namespace game
