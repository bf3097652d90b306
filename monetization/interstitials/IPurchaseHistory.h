#pragma once

namespace game {

// What the interstitials ask of the purchase service: whether the player
// ever completed a store purchase (its saved count of them is above 0).
class IPurchaseHistory {
public:
    virtual ~IPurchaseHistory() = default;

    virtual bool HasPurchaseBeenMade() const = 0;
};

}  // namespace game
