#pragma once

#include "economy/links/IAdsRewarded.h"
#include "economy/links/IIAPOfferService.h"
#include "economy/links/IInterstitialAdsLaunchCondition.h"
#include "data/remote/IRemoteValues.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Stand-ins for the services that goods reach and that the game does not
// have yet (the pack service, the interstitial and rewarded ad services),
// each doing the least that keeps the goods whole, until the real service
// is bound in its place.
namespace game {

// No pack service yet: the pack records are read from the remote
// configuration as the pack service will read them; what is bought is kept
// in memory for this run.
class RemotePackRecords final : public IIAPOfferService {
public:
    // The remote values must outlive the stand-in.
    explicit RemotePackRecords(const IRemoteValues& remote) : remote_(&remote) {}

    std::optional<PaidOfferRemoteData> GetOfferRemoteData(std::string_view packKey) const override;
    bool IsOfferPurchased(std::string_view packKey) const override;
    void RegisterAcceptedOffers(const std::vector<std::string>& packKeys) override;

    // The keys recorded as bought, in order.
    std::vector<std::string> purchased;

private:
    const IRemoteValues* remote_;
};

// No rewarded-ad service yet: switching ads off is remembered and logged.
class RewardedAdsSwitch final : public IAdsRewarded {
public:
    void DisableAds() override;
    bool enabled = true;
};

}  // namespace game
