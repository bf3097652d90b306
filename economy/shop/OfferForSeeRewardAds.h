#pragma once

#include <string_view>

#include "economy/shop/AdNoticeWindow.h"

namespace game {

// Offers the player a reward for watching an ad. Nothing in the game opens it
// yet; it is there for the features that will.
class OfferForSeeRewardAds : public AdNoticeWindow<OfferForSeeRewardAds> {
public:
    static constexpr std::string_view ClassName = "OfferForSeeRewardAds";
};

}  // namespace game
