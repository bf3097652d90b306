#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// Crystals were spent: "Hard_Currency_Update" with the purchase id, the
// price and the crystal balance after payment.
class HardCurrencyUpdateSignal : public AnalyticsSignal {
public:
    HardCurrencyUpdateSignal(std::string id, std::int64_t price, std::int64_t balance) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"ID", std::move(id)}, {"Price", std::to_string(price)}, {"CrystalBalance", std::to_string(balance)}};
    }

    std::string eventName() const override { return "Hard_Currency_Update"; }
};

}  // namespace game
