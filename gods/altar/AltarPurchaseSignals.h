#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// Crystals spent at the altar, reported with the amount as text under
// "CrystalsSpend"; each goes to every analytics target.
class AltarCrystalsSpendSignal : public AnalyticsSignal {
public:
    AltarCrystalsSpendSignal(std::string eventName, int crystals)
        : AnalyticsSignal(EAnalyticSystem::All), eventName_(std::move(eventName)) {
        parameters_ = {{"CrystalsSpend", std::to_string(crystals)}};
    }

    std::string eventName() const override { return eventName_; }

private:
    std::string eventName_;
};

// The premium altar was bought: "Altar_Premium_Buy".
class AltarPremiumBuySignal : public AltarCrystalsSpendSignal {
public:
    explicit AltarPremiumBuySignal(int crystals) : AltarCrystalsSpendSignal("Altar_Premium_Buy", crystals) {}
};

// A running ritual was skipped for crystals: "Altar_Skip_Buy".
class AltarSkipBuySignal : public AltarCrystalsSpendSignal {
public:
    explicit AltarSkipBuySignal(int crystals) : AltarCrystalsSpendSignal("Altar_Skip_Buy", crystals) {}
};

// The goods an order lacked were bought for crystals: "Altar_Items_Buy".
class AltarItemsBuySignal : public AltarCrystalsSpendSignal {
public:
    explicit AltarItemsBuySignal(int crystals) : AltarCrystalsSpendSignal("Altar_Items_Buy", crystals) {}
};

}  // namespace game
