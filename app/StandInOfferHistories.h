#pragma once

#include "monetization/interstitials/IPremiumOfferHistory.h"
#include "monetization/interstitials/IPurchaseHistory.h"

#include <string_view>

namespace app {

// Until the purchase service is bound: no purchase was ever made. Tests and
// the console may say otherwise for the run.
class StandInPurchaseHistory final : public game::IPurchaseHistory {
public:
    bool HasPurchaseBeenMade() const override { return purchaseMade; }
    bool purchaseMade = false;
};

// Until the offer scheduler is bound: the max-gods offers were never shown,
// so no interstitial plays. Tests and the console may say otherwise for the run.
class StandInPremiumOfferHistory final : public game::IPremiumOfferHistory {
public:
    bool IsOfferEnabledAndShown(std::string_view) const override { return offered; }
    bool offered = false;
};

}  // namespace app
