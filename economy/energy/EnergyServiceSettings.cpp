/*
 * Checks the energy settings field by field and gathers a message for each problem found instead
 * of stopping at the first, so an empty list means that no check objected.
 */
#include "economy/energy/EnergyServiceSettings.h"

#include "shell/settings/SettingsChecks.h"

namespace game {

std::vector<std::string> CheckEnergyServiceSettings(const EnergyServiceSettings& settings) {
    std::vector<std::string> problems;
    // Adds the struct name itself, so callers pass the bare field name. Zero passes:
    // EnergyExpended 0 adds nothing, while -1 adds a message ending in "is -1, below 0".
    auto atLeastZero = [&problems](const char* field, std::int32_t value) {
        if (value < 0) {
            problems.push_back("\"EnergyServiceSettings." + std::string(field) + "\" is " + std::to_string(value) +
                               ", below 0");
        }
    };
    atLeastZero("QuantityDisplaysAdsOnDay", settings.QuantityDisplaysAdsOnDay);
    atLeastZero("EnergyExpended", settings.EnergyExpended);
    CheckDuration(problems, "EnergyServiceSettings.SpanForUpdateAdDisplaysQuantity",
                  settings.SpanForUpdateAdDisplaysQuantity, true);
    CheckDuration(problems, "EnergyServiceSettings.SpanBetweenRegenerationPlayerEnergy",
                  settings.SpanBetweenRegenerationPlayerEnergy, true);
    CheckDuration(problems, "EnergyServiceSettings.SpanBetweenRegenerationPlayerEnergyMinimumMode",
                  settings.SpanBetweenRegenerationPlayerEnergyMinimumMode, true);
    return problems;
}

}  // namespace game
