/*
 * Grants the fixed crystals and switches off both kinds of ads, each through its own service in
 * the links. Has and Spend go to the shared refusal, so the good cannot serve as a price. It keeps
 * no state of its own about the ads; the two ad services are told once, at the grant.
 */
#include "economy/goods/DisableAdsPack.h"

#include "economy/goods/GoodIcon.h"
#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/links/IAdsRewarded.h"
#include "economy/links/IInterstitialAdsLaunchCondition.h"
#include "economy/wallet/WalletService.h"

namespace game {

bool DisableAdsPack::Has(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Has"); }

void DisableAdsPack::Receive(const GameResourceLinks& links) const {
    if (WalletService* wallet = LinkedService(links.walletService, "WalletService")) {
        wallet->TryAddCrystal(CRYSTALS_FOR_REWARD);
    }
    // Each link is tested on its own, so a null one skips its step and the others still run.
    if (IAdsRewarded* ads = LinkedService(links.adsRewarded, "IAdsRewarded")) ads->DisableAds();
    if (IInterstitialAdsLaunchCondition* interstitials =
            LinkedService(links.interstitialAdsLaunchCondition, "InterstitialAdsLaunchCondition")) {
        interstitials->DisableInterstitialsAds();
    }
}

bool DisableAdsPack::Spend(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Spend"); }

std::string DisableAdsPack::GetDescription(const GameResourceLinks&) const { return {}; }

engine::render::SpriteRef DisableAdsPack::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::DisableAdsPack);
}

}  // namespace game
