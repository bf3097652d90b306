/*
 * Packs a level-up into an analytics event for all systems, carrying the level, what was received
 * and the balances afterwards.
 */
#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// The player reached a new level and is offered its rewards: "Level_Start".
class PlayerLevelUppedSignal : public AnalyticsSignal {
public:
    // All six arguments are strings, so the compiler will not notice two that are swapped: the
    // amounts received come before the balances.
    PlayerLevelUppedSignal(std::string levelNumber, std::string goldReceived, std::string crystalReceived,
                           std::string goldAfterReceiveLevel, std::string crystalAfterReceiveLevel,
                           std::string cellsAfterReceiveLevel)
        : AnalyticsSignal(EAnalyticSystem::All) {
        // The strings are moved out of the parameters, so they must not be read after this.
        parameters_ = {{"ID", std::move(levelNumber)},
                       {"Gold", std::move(goldReceived)},
                       {"Crystal", std::move(crystalReceived)},
                       {"GoldBalance", std::move(goldAfterReceiveLevel)},
                       {"CrystalBalance", std::move(crystalAfterReceiveLevel)},
                       {"CellBalance", std::move(cellsAfterReceiveLevel)}};
    }

    std::string eventName() const override { return "Level_Start"; }
};

}  // namespace game
