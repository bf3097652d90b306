/*
 * Describes three artifact events for analytics: missing loot bought, a level gained, and an
 * artifact opened for crystals. Each signal goes to all analytics systems, fills its parameters
 * once when built and answers with a fixed event name. Numbers are sent as decimal text.
 */
#pragma once

#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "foundation/analytics/AnalyticsSignal.h"

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// Missing loot of an artifact level was bought: "Artifact_Loot_Buy".
class ArtifactLootBuySignal : public AnalyticsSignal {
public:
    ArtifactLootBuySignal(std::string artifactId, std::int32_t level, std::uint32_t crystalsSpend)
        : AnalyticsSignal(EAnalyticSystem::All) {
        // Filled in the body because parameters_ belongs to the base class and cannot stand in
        // this initializer list. The id is taken by value and moved on.
        parameters_ = {{"ID", std::move(artifactId)},
                       {"Level", std::to_string(level)},
                       {"CrystalsSpend", std::to_string(crystalsSpend)}};
    }
    std::string eventName() const override { return "Artifact_Loot_Buy"; }
};

// An artifact rose a level: "Artifact_Upgraded".
class TableItemUpgradedSignal : public AnalyticsSignal {
public:
    TableItemUpgradedSignal(std::string type, int level) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"ID", std::move(type)}, {"Level", std::to_string(level)}};
    }
    std::string eventName() const override { return "Artifact_Upgraded"; }
};

// An artifact was opened for crystals: "Artifact_Premium_Buy".
class BuyingSpecialArtifactSignal : public AnalyticsSignal {
public:
    explicit BuyingSpecialArtifactSignal(std::string type) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"ID", std::move(type)}};
    }
    std::string eventName() const override { return "Artifact_Premium_Buy"; }
};

}  // namespace game
