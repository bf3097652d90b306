#pragma once

#include "data/remote/packs/PaidOfferRemoteData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What the economy needs of the paid offers: the records of the permanent
// packs and which of them were bought.
class IIAPOfferService {
public:
    virtual ~IIAPOfferService() = default;

    // The record of the pack under the key ("magic_sword", "gold_almanac",
    // "charging_station", ...); none (logged) for a key without one.
    virtual std::optional<PaidOfferRemoteData> GetOfferRemoteData(std::string_view packKey) const = 0;
    // True when the pack under the key was bought.
    virtual bool IsOfferPurchased(std::string_view packKey) const = 0;
    // Records the packs as bought, in order, and takes them out of the shop.
    virtual void RegisterAcceptedOffers(const std::vector<std::string>& packKeys) = 0;
};

}  // namespace game
