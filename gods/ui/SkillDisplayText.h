#pragma once

#include "gods/SkillViewData.h"

#include <string>

namespace game {

class LocalizationDatabase;

// The texts a skill row and the buy-skill popup show for one skill.
namespace SkillDisplayText {

// The bonus text with its placeholders ("{level}", "{bonus}",
// "{multiplierSkillValue}" and the rest) replaced from the view, in the
// fixed order the rows use.
std::string ReplacePlaceholders(const SkillViewData& view, std::string text);
// The view's bonus text in the current language: the key "Skill{Type}Bonus"
// when the texts have it (with the localized "MAX: " prefix at the top
// level), else the table's own text; placeholders replaced.
std::string BonusText(const SkillViewData& view, const LocalizationDatabase* localization);
// "MAX" past the top level, else the experience sprite and the point cost.
std::string CostText(const SkillViewData& view);
// "level/levels", with a green "+1" once the extra level is bought.
std::string ProgressText(const SkillViewData& view);
// The localized text of a key, or the key itself without texts.
std::string Localized(const LocalizationDatabase* localization, const std::string& key);

}  // namespace SkillDisplayText
}  // namespace game
