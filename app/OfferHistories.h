#pragma once

#include "monetization/interstitials/IPremiumOfferHistory.h"
#include "monetization/interstitials/IPurchaseHistory.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/purchases/IIAPService.h"

#include <functional>
#include <utility>

#include <string_view>

namespace app {

// The purchase service's record of purchases, found when asked since the
// purchases are wired after the interstitials; without it, none was made.
// Tests and the console may say one was made for the run.
class ServicePurchaseHistory final : public game::IPurchaseHistory {
public:
    explicit ServicePurchaseHistory(std::function<const game::IIAPService*()> purchases)
        : purchases_(std::move(purchases)) {}
    bool HasPurchaseBeenMade() const override {
        if (purchaseMade) return true;
        const game::IIAPService* purchases = purchases_ ? purchases_() : nullptr;
        return purchases != nullptr && purchases->HasPurchaseBeenMade();
    }
    bool purchaseMade = false;

private:
    std::function<const game::IIAPService*()> purchases_;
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
