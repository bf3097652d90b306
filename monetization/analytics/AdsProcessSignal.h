#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// The progress of an ad: "Ads_Shown" with the kind of ad, the placement the
// game asked for and how far the ad got.
class AdsProcessSignal final : public AnalyticsSignal {
public:
    enum class AdType { Interstitial = 0, Rewarded = 1 };
    enum class AdState { Shown = 0, Finished = 1, Skipped = 2 };

    AdsProcessSignal(AdType type, std::string placement, AdState state,
                     EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticsSignal(analyticSystems) {
        parameters_ = {{"Type", TypeName(type)}, {"Placement", std::move(placement)}, {"State", StateName(state)}};
    }

    std::string eventName() const override { return "Ads_Shown"; }

    static std::string TypeName(AdType type) { return type == AdType::Interstitial ? "Interstitial" : "Rewarded"; }
    static std::string StateName(AdState state) {
        switch (state) {
            case AdState::Shown: return "Shown";
            case AdState::Finished: return "Finished";
            case AdState::Skipped: return "Skipped";
        }
        return "Shown";
    }
};

}  // namespace game
