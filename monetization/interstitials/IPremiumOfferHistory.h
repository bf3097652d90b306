#pragma once

#include <string_view>

namespace game {

// What the interstitials ask of the offer scheduler about one premium offer:
// whether the offer configuration enables the offer of that name and the
// scheduler has shown it at least once. A name the configuration does not
// hold counts as never offered.
class IPremiumOfferHistory {
public:
    virtual ~IPremiumOfferHistory() = default;

    virtual bool IsOfferEnabledAndShown(std::string_view offerName) const = 0;
};

}  // namespace game
