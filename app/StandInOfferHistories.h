#pragma once

#include "monetization/interstitials/IPremiumOfferHistory.h"
#include "monetization/interstitials/IPurchaseHistory.h"
#include "monetization/offers/OfferManager.h"

#include <functional>
#include <utility>

#include <string_view>

namespace app {

// Until the purchase service is bound: no purchase was ever made. Tests and
// the console may say otherwise for the run.
class StandInPurchaseHistory final : public game::IPurchaseHistory {
public:
    bool HasPurchaseBeenMade() const override { return purchaseMade; }
    bool purchaseMade = false;
};

// The offer scheduler's record of the max-gods offers (enabled in the
// configuration and shown at least once), found when asked since the
// scheduler is wired after the interstitials; without one, never shown.
// Tests and the console may say they were shown for the run.
class SchedulerPremiumOfferHistory final : public game::IPremiumOfferHistory {
public:
    explicit SchedulerPremiumOfferHistory(std::function<const game::OfferManager*()> scheduler)
        : scheduler_(std::move(scheduler)) {}
    bool IsOfferEnabledAndShown(std::string_view name) const override {
        if (offered) return true;
        const game::OfferManager* scheduler = scheduler_ ? scheduler_() : nullptr;
        return scheduler != nullptr && scheduler->IsOfferEnabledAndShowed(name);
    }
    bool offered = false;

private:
    std::function<const game::OfferManager*()> scheduler_;
};

}  // namespace app
