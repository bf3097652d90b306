#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// The offline gold was taken: "Offline_Reward" with the multiplier "K", how
// it was raised ("Type"), the gold, "Crystal" = "0" and the balances after.
class PlayerReceivedOfflineIncomeSignal : public AnalyticsSignal {
public:
    explicit PlayerReceivedOfflineIncomeSignal(AnalyticsParameters parameters)
        : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = std::move(parameters);
    }

    std::string eventName() const override { return "Offline_Reward"; }
};

}  // namespace game
