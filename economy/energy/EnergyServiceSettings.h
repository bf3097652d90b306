#pragma once

#include "engine/json/Record.h"
#include "shell/settings/TimeData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The fixed tunables of the energy mechanic: the game's settings file
// "energy_settings.json" when it has one, else the defaults below.
struct EnergyServiceSettings {
    // Energy ads allowed per ad window.
    std::int32_t QuantityDisplaysAdsOnDay = 4;
    // Energy spent per spawned doll.
    std::int32_t EnergyExpended = 1;
    // The ad count resets this long after the last energy ad.
    TimeData SpanForUpdateAdDisplaysQuantity{0, 4, 0, 0};
    // The span between two regenerations.
    TimeData SpanBetweenRegenerationPlayerEnergy{0, 0, 0, 90};
    // The span between two regenerations in minimum-energy mode.
    TimeData SpanBetweenRegenerationPlayerEnergyMinimumMode{0, 0, 9, 0};
};
POPPET_RECORD(EnergyServiceSettings, QuantityDisplaysAdsOnDay, EnergyExpended, SpanForUpdateAdDisplaysQuantity,
              SpanBetweenRegenerationPlayerEnergy, SpanBetweenRegenerationPlayerEnergyMinimumMode)

// The values the energy mechanic cannot run with, each a finished message
// naming the field and quoting its value: a negative count or cost, and a
// span of no time (regeneration would never wait).
std::vector<std::string> CheckEnergyServiceSettings(const EnergyServiceSettings& settings);

}  // namespace game
