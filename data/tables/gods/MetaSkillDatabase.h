#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EMetaSkillType.h"

namespace game {

// One god skill: its level costs in skill points, its bonus at each level and its texts.
struct MetaSkillVo {
    std::string id;
    EMetaSkillType type = EMetaSkillType::None;
    std::string requiredSkillId;
    // Localization keys of the name and the description.
    std::string nameId;
    std::string descriptionId;
    // The skill-point cost of each level: entry L buys level L + 1.
    std::vector<int> levelCosts;
    // The gods that have the skill; empty means every god.
    std::vector<std::string> characterFilter;
    // The bonus at each level, from level 0.
    std::vector<float> bonuses;
    std::string displayText;
    std::string maxDisplayText;
    // The last level cost buys an extra level.
    bool isHasExtraLevel = false;
    int baseCrystalPrice = 0;
    float crystalPriceGrowth = 1.0f;

    // The highest ordinary level: costs - 1, one less with an extra level.
    int MaxLevel() const { return static_cast<int>(levelCosts.size()) - 1 - (isHasExtraLevel ? 1 : 0); }
    // costs - 1.
    int MaxExtraLevel() const { return static_cast<int>(levelCosts.size()) - 1; }
    // True for the extra level (MaxLevel < level <= MaxExtraLevel).
    bool IsExtraLevel(int level) const {
        return MaxLevel() < level && level <= MaxExtraLevel() && MaxLevel() != MaxExtraLevel();
    }
    // The bonus at a level; past the listed bonuses the level itself.
    float GetBonusValue(int level) const;
    // True when the filter is empty or names the god.
    bool IsCharacterIdInFilter(std::string_view godId) const;
};

// The god skills (worksheet "MetaSkills", key "Id", the id being the skill
// type's name). Blank cells of known columns are read too: a blank number or
// flag fails the import. The table also keeps the sum of every level cost.
class MetaSkillDatabase final : public AbstractDatabase<std::vector<MetaSkillVo>> {
public:
    std::string AssociatedWorksheet() const override { return "MetaSkills"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {
            "Id",      "RequiredSkill", "NameId",         "DescriptionId", "LevelCosts",       "CharacterFilter",
            "Bonuses", "DisplayText",   "MaxDisplayText", "IsExtraLevel",  "BaseCrystalPrice", "CrystalPriceGrowth"};
    }

    // The first skill of that type, or null.
    const MetaSkillVo* GetByType(EMetaSkillType type) const;
    // The first skill with that id, or null.
    const MetaSkillVo* GetById(std::string_view id) const;
    // The sum of all level costs of all skills.
    int LevelCoastsSum() const { return levelCoastsSum_; }
    // The cost of levels 1 to level of a skill (entries 0 to level - 1; 0 for
    // level 0 or less, every entry past the last). A type without a row logs
    // "You try get non exist skill!" with the type and gives -1.
    int GetLevelCoastsSumUpToAndIncludingLevel(EMetaSkillType type, int level) const;

    // Reads a "Bonuses" cell into the skill's bonuses, checking the count
    // against the level costs read so far.
    static void ParseBonuses(std::string_view text, MetaSkillVo& skill);

protected:
    std::vector<MetaSkillVo> Parse(const Worksheet& worksheet) override;
    void OnDataReplaced() override;

private:
    int levelCoastsSum_ = 0;
};

}  // namespace game
