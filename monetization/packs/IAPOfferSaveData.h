#pragma once

#include "engine/json/Record.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The main save's section "iapOfferSaveData": every pack or offer key
// recorded as bought, and the keys whose card was withdrawn for good.
struct IAPOfferSaveData {
    std::vector<std::string> purchasedOffers;
    std::vector<std::string> cancelledOffers;

    // Each appends the key when it is absent; true when it was added.
    bool AddsAcquiredOffer(std::string_view key) { return AddOnce(purchasedOffers, key); }
    bool CancelOffer(std::string_view key) { return AddOnce(cancelledOffers, key); }
    bool IsOfferPurchased(std::string_view key) const { return Holds(purchasedOffers, key); }
    bool IsOfferCancelled(std::string_view key) const { return Holds(cancelledOffers, key); }

private:
    static bool Holds(const std::vector<std::string>& list, std::string_view key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    }
    static bool AddOnce(std::vector<std::string>& list, std::string_view key) {
        if (Holds(list, key)) return false;
        list.emplace_back(key);
        return true;
    }
};
POPPET_RECORD(IAPOfferSaveData, purchasedOffers, cancelledOffers)

}  // namespace game
