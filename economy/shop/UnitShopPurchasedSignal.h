#pragma once

#include <string>
#include <utility>

#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

// A doll bought in the doll shop: "Puppet_Buy" with the doll's world level,
// the price paid and its kind ("Gold" or "Crystal").
class UnitShopPurchasedSignal : public AnalyticsSignal {
public:
    UnitShopPurchasedSignal(int level, std::string price, std::string priceType)
        : level_(level), price_(std::move(price)), priceType_(std::move(priceType)) {}

    std::string eventName() const override { return "Puppet_Buy"; }
    AnalyticsParameters parameters() const override {
        return {{"Level", std::to_string(level_)}, {"Price", price_}, {"PriceType", priceType_}};
    }

private:
    int level_ = 0;
    std::string price_;
    std::string priceType_;
};

}  // namespace game
