#pragma once

#include "shell/settings/TimeData.h"

#include <cstdint>

namespace game {

// The fixed tunables of the energy mechanic, built in code each time the
// energy service initialises.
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

}  // namespace game
