/*
 * Turns an artifact's booster effects into display text. For each effect the type decides the
 * sign, the scale and the unit, and the value passes through scaling and then number formatting.
 * The helpers are static and depend only on their arguments; the localization is used just for the
 * effect names.
 */
#include "loot/artifacts/ArtifactDescriptionConstructor.h"

#include "data/localization/LocalizationDatabase.h"

#include <cstdio>

namespace game {

// The percent effects fall to the default and carry no sign, so an income of 1.05 reads "105%".
std::string ArtifactDescriptionConstructor::SymbolBeforeValue(EBoosterType type) {
    switch (type) {
        case EBoosterType::Box:
        case EBoosterType::EvilSpiritDamage: return "+";
        case EBoosterType::SpawnTimer: return "-";
        case EBoosterType::EvilSpiritDamageMultiplier:
        // The spawn speed is a factor of the box timers' pace.
        case EBoosterType::SpawnTimerSpeed: return "x";
        default: return "";
    }
}

namespace {

// The effects shown in percent: the income and experience shares, and the
// gift chance (a share of the spawned boxes).
bool InPercent(EBoosterType type) {
    return type == EBoosterType::Income || type == EBoosterType::MetaExperience ||
           type == EBoosterType::GiftBoxChance;
}

}  // namespace

std::string ArtifactDescriptionConstructor::SymbolAfterValue(EBoosterType type) { return InPercent(type) ? "%" : ""; }

float ArtifactDescriptionConstructor::ValueByBoosterEffectType(EBoosterType type, float value) {
    return InPercent(type) ? value * 100.0f : value;
}

std::string ArtifactDescriptionConstructor::FormatValue(float value) {
    char buffer[32];
    // Seven significant digits hide the rounding noise of a float, so 1.05 scaled to percent
    // prints "105". The longest result, with sign and exponent, fits well within the buffer.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string ArtifactDescriptionConstructor::Localized(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : key;
}

// An effect going from +2 to +3 boxes gives its name, a new line, then "+2 > " and "+3" inside the
// colour tags. Each effect ends with a new line, the last one included, and no effects give an
// empty text.
std::string ArtifactDescriptionConstructor::CreateDescriptionText(
    const std::vector<TableItemBoosterEffectInfo>& boosterEffects,
    const std::vector<TableItemBoosterEffectInfo>& nextLevelBoosterEffects, bool canUpgrade) const {
    std::string text;
    for (std::size_t i = 0; i < boosterEffects.size(); ++i) {
        const TableItemBoosterEffectInfo& effect = boosterEffects[i];
        const EBoosterType type = effect.boosterType;
        text += Localized(effect.effectLocalizationKey);
        text += "\n";
        text += SymbolBeforeValue(type) + FormatValue(ValueByBoosterEffectType(type, effect.value)) +
                SymbolAfterValue(type);
        // Effects are paired by position, so both levels must list them in the same order. An
        // effect beyond the end of the next level's list shows its present value only.
        if (canUpgrade && i < nextLevelBoosterEffects.size()) {
            const TableItemBoosterEffectInfo& next = nextLevelBoosterEffects[i];
            text += " > ";
            text += COLOR_TEXT_TAG;
            text += SymbolBeforeValue(next.boosterType) +
                    FormatValue(ValueByBoosterEffectType(next.boosterType, next.value)) +
                    SymbolAfterValue(next.boosterType);
            text += COLOR_TEXT_TAG_END;
        }
        text += "\n";
    }
    return text;
}

}  // namespace game
