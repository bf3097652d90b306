/*
 * Reads the god skills and answers questions about their costs, bonuses and owners. Each row's id
 * also decides its type, which the lookups by type and the log messages rely on. Bonuses are
 * checked against the level costs, so within a row the costs have to be read first. Once the rows
 * are replaced, the total of all costs is worked out and kept.
 */
#include "data/tables/gods/MetaSkillDatabase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace game {

namespace {
// The prefixes a "Bonuses" cell may start with. None is a prefix of another, so a cell matches one
// at most.
constexpr std::array<std::string_view, 8> kBonusListNames = {
    "GoldIncomeMultiplier",  "CrystalIncomeChance", "PrayPointChance",  "UnitPriceMultiplier",
    "MergeExperienceChance", "MergeCrystalChance",  "BetterGiftChance", "Bonuses"};
}  // namespace

// With bonuses {0, 0.5, 1}, level 1 gives 0.5, while level 3 is past the list and gives 3. A
// negative level also comes back as itself, as does any level of a skill without bonuses.
float MetaSkillVo::GetBonusValue(int level) const {
    if (level >= 0 && level < static_cast<int>(bonuses.size())) return bonuses[static_cast<std::size_t>(level)];
    return static_cast<float>(level);
}

bool MetaSkillVo::IsCharacterIdInFilter(std::string_view godId) const {
    return characterFilter.empty() ||
           std::find(characterFilter.begin(), characterFilter.end(), godId) != characterFilter.end();
}

// Rows whose id is not a skill name all have type None, so asking for None finds the first of
// them.
const MetaSkillVo* MetaSkillDatabase::GetByType(EMetaSkillType type) const {
    for (const MetaSkillVo& row : data) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

const MetaSkillVo* MetaSkillDatabase::GetById(std::string_view id) const {
    for (const MetaSkillVo& row : data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

int MetaSkillDatabase::GetLevelCoastsSumUpToAndIncludingLevel(EMetaSkillType type, int level) const {
    const MetaSkillVo* skill = GetByType(type);
    if (skill == nullptr) {
        engine::log::Error(
            "You try get non exist skill!" +
            engine::text::Format("\n{0}: {1}", "Game.Enums.EMetaSkillType", EnumUtils<EMetaSkillType>::NameOf(type)));
        return -1;
    }
    // Caps the count at the list's length; a negative level leaves it negative and the loop does
    // not run. Costs {5, 10, 20, 40} with level 3 add up to 35.
    const int count = std::min(level, static_cast<int>(skill->levelCosts.size()));
    // Summed in 64 bits and capped on return, so a long list of large costs cannot overflow int.
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += skill->levelCosts[static_cast<std::size_t>(i)];
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// For "Bonuses{1/2/3}" the name and braces are stripped, leaving "1/2/3" and three values. Values
// are appended to the skill's list. Text that starts with no listed name adds nothing and is not
// checked.
void MetaSkillDatabase::ParseBonuses(std::string_view text, MetaSkillVo& skill) {
    for (std::string_view name : kBonusListNames) {
        if (!text.starts_with(name)) continue;
        std::string rest;
        // Removes every occurrence of the name, not just the leading one, and keeps the other
        // characters in order.
        for (std::size_t i = 0; i < text.size();) {
            if (text.substr(i).starts_with(name)) {
                i += name.size();
            } else {
                if (text[i] != '{' && text[i] != '}') rest.push_back(text[i]);
                ++i;
            }
        }
        // A name with nothing but braces after it means no bonuses, and the count check is
        // skipped.
        if (rest.empty()) break;
        for (const std::string& part : TableParser::ParsePlainList(rest, '/')) {
            skill.bonuses.push_back(static_cast<float>(TableParser::ParseRealIn(part, 0.0, table_limits::kMaxFactor)));
        }
        // One more than the costs, because bonuses start at level 0, which costs nothing: two
        // costs call for three bonuses. A mismatch is only logged and the values stay.
        const std::size_t expected = skill.levelCosts.size() + 1;
        if (skill.bonuses.size() != expected) {
            engine::log::Error(engine::text::Format(
                "Skill bonuses validation error: wrong count ({0}) of bonuses instand of {1} in skil {2}",
                skill.bonuses.size(), expected, EnumUtils<EMetaSkillType>::NameOf(skill.type)));
        }
    }
}

std::vector<MetaSkillVo> MetaSkillDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<MetaSkillVo>(worksheet, KeyColumn(), [](const auto& c, MetaSkillVo& row) {
        row.id = c.cell->text;
        // An unknown id does not fail the import; the row stays reachable through GetById.
        row.type = TableParser::ParseMemberExact<EMetaSkillType>(c.cell->text).value_or(EMetaSkillType::None);
        ReadRowCells(
            c,
            [&row](const WorksheetCell& cell) {
                if (cell.column == "RequiredSkill") {
                    row.requiredSkillId = cell.text;
                } else if (cell.column == "NameId") {
                    row.nameId = cell.text;
                } else if (cell.column == "DescriptionId") {
                    row.descriptionId = cell.text;
                } else if (cell.column == "LevelCosts") {
                    row.levelCosts.clear();
                    for (const std::string& part : TableParser::ParseStringList(cell.text, '/')) {
                        row.levelCosts.push_back(TableParser::ParseWholeIn(part, 0, table_limits::kMaxAmount));
                    }
                } else if (cell.column == "CharacterFilter") {
                    row.characterFilter = TableParser::ParseStringList(cell.text, '/');
                } else if (cell.column == "Bonuses") {
                    // Needs row.type and row.levelCosts already set. The type comes from the key
                    // above, but the costs depend on the LevelCosts cell being read before this
                    // one.
                    ParseBonuses(cell.text, row);
                } else if (cell.column == "DisplayText") {
                    row.displayText = cell.text;
                } else if (cell.column == "MaxDisplayText") {
                    row.maxDisplayText = cell.text;
                } else if (cell.column == "IsExtraLevel") {
                    row.isHasExtraLevel = TableParser::ParseFlag(cell.text);
                } else if (cell.column == "BaseCrystalPrice") {
                    row.baseCrystalPrice = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
                } else if (cell.column == "CrystalPriceGrowth") {
                    row.crystalPriceGrowth =
                        static_cast<float>(TableParser::ParseRealIn(cell.text, 0.0, table_limits::kMaxFactor));
                }
            },
            true);
    });
}

void MetaSkillDatabase::OnDataReplaced() {
    // Each cost is bounded, their number is not: the sum stops at the largest int.
    std::int64_t sum = 0;
    for (const MetaSkillVo& skill : data) {
        // Capping after each addition keeps the running sum within int range, so the 64-bit
        // addition cannot overflow however many skills there are.
        for (int cost : skill.levelCosts) sum = std::min<std::int64_t>(sum + cost, std::numeric_limits<int>::max());
    }
    levelCoastsSum_ = static_cast<int>(sum);
}

}  // namespace game
