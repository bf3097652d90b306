#pragma once

#include "economy/links/IAdsShow.h"
#include "monetization/interstitials/InterstitialAdsMediator.h"

#include <string>
#include <string_view>

namespace game {

// The four moments that may show an interstitial, by their placement ids,
// each behind the one launch chain with the moment's own remote switch:
// enabled, the switch, the unlocked doll, the interval, a premium offer
// shown, no purchase made, one loaded; then the next is asked for after the
// close, and the ad plays. An unknown placement shows nothing.
class InterstitialCallSites final : public IInterstitialAdsShow {
public:
    static constexpr std::string_view kPuppetBuy = "PuppetBuy";
    static constexpr std::string_view kLevelUpClose = "LvlUpPopupClose";
    static constexpr std::string_view kBoosterOfferClose = "BoosterOfferClose";
    static constexpr std::string_view kGodUp = "GodUp";

    explicit InterstitialCallSites(InterstitialAdsMediator& mediator) : mediator_(&mediator) {}

    bool TryShow(const std::string& placement) override;

private:
    InterstitialAdsMediator* mediator_;
};

}  // namespace game
