/*
 * Turns a SkillViewData into display strings and keeps no state between calls. BonusText chooses a
 * template, either the localized one or the view's own DisplayText, and hands it to
 * ReplacePlaceholders, which swaps each token for a formatted number. Tokens that depend on an
 * absent Bonus or NextBonus stay in the text as written. CostText and ProgressText read the levels
 * directly and need no localization.
 */
#include "gods/ui/SkillDisplayText.h"

#include "data/localization/LocalizationDatabase.h"
#include "engine/text/Format.h"
#include "foundation/collections/EnumUtils.h"
#include "foundation/ranges/SumFunctions.h"
#include "foundation/text/TextReplace.h"

#include <string_view>

namespace game::SkillDisplayText {
namespace {

constexpr std::string_view kMaxPrefix = "MAX: ";

std::string Plain(float value) { return engine::text::Format("{0}", value); }
std::string TwoPlaces(float value) { return engine::text::Format("{0:0.##}", value); }
std::string Whole(float value) { return engine::text::Format("{0:0}", value); }

}  // namespace

std::string ReplacePlaceholders(const SkillViewData& view, std::string text) {
    // A bought extra level counts as one more here: Level 4 with the extra gives {level} 5 and
    // {nextLevel} 6.
    const int level = view.Level + (view.IsExtraLevelBought ? 1 : 0);
    text = ReplaceAll(std::move(text), "{level}", engine::text::Format("{0}", level));
    text = ReplaceAll(std::move(text), "{nextLevel}", engine::text::Format("{0}", level + 1));
    if (view.Bonus) {
        const float bonus = *view.Bonus;
        text = ReplaceAll(std::move(text), "{bonus}", TwoPlaces(bonus));
        text = ReplaceAll(std::move(text), "{bonusPercent}", Plain(bonus * 100.0f));
        // The percentage left over from the whole, for bonuses that reduce something: a bonus of
        // 0.75 gives 25.
        text = ReplaceAll(std::move(text), "{bonusInversePercent}", Plain(100.0f - bonus * 100.0f));
        // The gain over a neutral multiplier of 1: a bonus of 1.25 gives 25, and one below 1 gives
        // a negative number.
        text = ReplaceAll(std::move(text), "{multiplierBonusPercent}", Whole(bonus * 100.0f - 100.0f));
    }
    // Without an AbsoluteSkillValue callback the value stays 1, so {multiplierSkillValue} is still
    // replaced.
    float absolute = 1.0f;
    if (view.AbsoluteSkillValue) absolute = view.AbsoluteSkillValue(view.Type, 1.0f, SumFunctions::Multiply());
    text = ReplaceAll(std::move(text), "{multiplierSkillValue}", TwoPlaces(absolute));
    if (view.NextBonus) {
        const float next = *view.NextBonus;
        text = ReplaceAll(std::move(text), "{nextBonus}", TwoPlaces(next));
        text = ReplaceAll(std::move(text), "{nextBonusPercent}", Plain(next * 100.0f));
        text = ReplaceAll(std::move(text), "{nextBonusInversePercent}", Plain(100.0f - next * 100.0f));
        float nextAbsolute = absolute;
        // Divides the current bonus out of the product so that the next one can take its place: a
        // product of 3 with bonus 1.5 and next bonus 2 gives 3 / 1.5 * 2 = 4. A bonus of 0 skips
        // the division.
        if (view.Bonus && *view.Bonus != 0.0f) nextAbsolute = absolute / *view.Bonus;
        text = ReplaceAll(std::move(text), "{nextMultiplierSkillValue}", TwoPlaces(nextAbsolute * next));
        text = ReplaceAll(std::move(text), "{nextMultiplierBonusPercent}", Whole(next * 100.0f - 100.0f));
    }
    return text;
}

std::string Localized(const LocalizationDatabase* localization, const std::string& key) {
    if (localization == nullptr || !localization->IsContainsField(key)) return key;
    return localization->GetTextInCurrentLocale(key);
}

std::string BonusText(const SkillViewData& view, const LocalizationDatabase* localization) {
    std::string text = view.DisplayText;
    const std::string key = "Skill" + std::string(EnumUtils<EMetaSkillType>::NameOf(view.Type)) + "Bonus";
    if (localization != nullptr && localization->IsContainsField(key)) {
        // The top level is recognized by the "MAX: " at the start of DisplayText, not by comparing
        // levels, so that text has to keep this exact prefix.
        const bool atTop = std::string_view(view.DisplayText).substr(0, kMaxPrefix.size()) == kMaxPrefix;
        std::string prefix = atTop ? Localized(localization, "SkillMaxPrefix") : std::string();
        if (!prefix.empty() && prefix.back() != ' ') prefix += ' ';
        text = prefix + localization->GetTextInCurrentLocale(key);
    }
    return ReplacePlaceholders(view, std::move(text));
}

std::string CostText(const SkillViewData& view) {
    // Level may reach MaxLevel + 1. With MaxLevel 9, level 9 still shows a cost and "9/10", and
    // level 10 shows "MAX" and "10/10".
    if (view.Level > view.MaxLevel) return "MAX";
    return engine::text::Format("<size=86%><voffset=1.2px><sprite name=XP></voffset></size><space=5>{0}",
                                view.UpgradeCost);
}

std::string ProgressText(const SkillViewData& view) {
    std::string text = engine::text::Format("{0}/{1}", view.Level, view.MaxLevel + 1);
    if (view.IsExtraLevelBought) text += "<space=19px><color=#4B8D00>+1";
    return text;
}

}  // namespace game::SkillDisplayText
