/*
 * Maps a placement id to its own check on the mediator, then runs the checks shared by the four
 * placements and ends with Execute, whose result tells the caller whether the chain passed.
 */
#include "monetization/interstitials/InterstitialCallSites.h"

#include "engine/log/Log.h"

namespace game {

bool InterstitialCallSites::TryShow(const std::string& placement) {
    InterstitialAdsMediator& m = mediator_->IfAdIsEnabled();
    if (placement == kPuppetBuy) {
        m.IfCanShowInterstitialPuppetBuy();
    } else if (placement == kLevelUpClose) {
        m.IfCanShowInterstitialLevelUp();
    } else if (placement == kBoosterOfferClose) {
        m.IfCanShowInterstitialBoosterOffer();
    } else if (placement == kGodUp) {
        m.IfCanShowInterstitialGodUp();
    } else {
        // IfAdIsEnabled has already begun a chain, so it is executed here too, with no ShowAd step
        // added.
        mediator_->Execute();
        engine::log::Error("\"" + placement + "\" is not a moment that shows an interstitial");
        return false;
    }
    return m.IfCanShowInterstitialByAvailablePuppet()
        .IfCanShowInterstitialByTime()
        .IfAnyProductsAlreadyOffered()
        .IfHasNotPurchaseBeenMade()
        .IfInterstitialAdsIsReady()
        .LoadAdsAfterClose()
        .ShowAd(placement)
        .Execute();
}

}  // namespace game
