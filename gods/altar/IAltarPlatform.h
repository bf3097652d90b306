#pragma once

#include "engine/signal/Connection.h"

#include <functional>
#include <string>

namespace game {

// What the altar needs of the ads and the store: a rewarded ad for a
// ritual skip, whether one is ready, whether ads were bought off, and the
// count of completed store purchases with its change.
class IAltarPlatform {
public:
    virtual ~IAltarPlatform() = default;

    // Shows a rewarded ad under the placement; onSuccess runs when it paid,
    // never when it failed or was closed early.
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onSuccess) = 0;
    virtual bool IsRewardedReady() const = 0;
    // False after the no-ads purchase.
    virtual bool RewardedAdsEnabled() const = 0;
    virtual int PurchaseCount() const = 0;
    // Called after every completed store purchase.
    virtual engine::Connection SubscribePurchased(std::function<void()> listener) = 0;
};

}  // namespace game
