#pragma once

#include "foundation/analytics/AnalyticsSignal.h"
#include "monetization/purchases/IOfferGrants.h"

#include <string>
#include <utility>

namespace game {

// A pack's goods were received or a pack was recorded as bought: "Buy_Pack"
// with the pack key and how it was paid ("Crystal", "Money").
class IAPOfferReceiveGoodsOfOfferSignal : public AnalyticsSignal {
public:
    IAPOfferReceiveGoodsOfOfferSignal(std::string id, EBuyingType type) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"ID", std::move(id)}, {"Type", type == EBuyingType::Crystal ? "Crystal" : "Money"}};
    }

    std::string eventName() const override { return "Buy_Pack"; }
};

}  // namespace game
