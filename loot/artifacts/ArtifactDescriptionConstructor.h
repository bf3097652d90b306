#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "loot/artifacts/TableItemInfo.h"

#include <string>
#include <vector>

namespace game {

class LocalizationDatabase;

// Writes an artifact's effects as text: per effect its name, a new line,
// the value with its symbols and, when a next level exists, " > " and the
// next value in green.
class ArtifactDescriptionConstructor {
public:
    static constexpr const char* COLOR_TEXT_TAG = "<color=#4EFF42>";
    static constexpr const char* COLOR_TEXT_TAG_END = "</color>";

    // The localization (none: the keys themselves) must outlive the builder.
    explicit ArtifactDescriptionConstructor(const LocalizationDatabase* localization) : localization_(localization) {}

    std::string CreateDescriptionText(const std::vector<TableItemBoosterEffectInfo>& boosterEffects,
                                      const std::vector<TableItemBoosterEffectInfo>& nextLevelBoosterEffects,
                                      bool canUpgrade) const;

    static std::string SymbolBeforeValue(EBoosterType type);
    static std::string SymbolAfterValue(EBoosterType type);
    // The value as shown: income and experience as percents.
    static float ValueByBoosterEffectType(EBoosterType type, float value);
    // A single-precision number in its short general form ("105", "1.5").
    static std::string FormatValue(float value);

private:
    std::string Localized(const std::string& key) const;

    const LocalizationDatabase* localization_;
};

}  // namespace game
