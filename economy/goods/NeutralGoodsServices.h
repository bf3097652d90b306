#pragma once

#include "economy/links/IAdsRewarded.h"
#include "economy/links/IEvilSpiritService.h"
#include "economy/links/IIAPOfferService.h"
#include "economy/links/IInterstitialAdsLaunchCondition.h"
#include "economy/links/IMetaGameService.h"
#include "economy/links/IRitualAltarService.h"
#include "data/remote/IRemoteValues.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Stand-ins for the services of later parts of the game that goods reach,
// each doing the least that keeps the goods whole, until the real service
// is bound in its place.
namespace game {

// No gods yet: nothing can pay with skill points, and what goods would give
// the gods is logged and kept nowhere.
class NoGods final : public IMetaGameService {
public:
    bool CanSubtractSkillPoints(int, int) const override { return false; }
    bool TryAddSkillPoints(int number, int characterIndex) override;
    bool TrySubtractSkillPoints(int, int) override { return false; }
    void AddLevelForCharacter(int characterIndex, int count) override;
    void OpenCharacter(int characterIndex) override;
    void SetLevelForCharacter(int characterIndex, int level) override;
    float AdditionalCharacterLevelsPercents() const override { return 0.0f; }
};

// No altar yet: its current goddess is the first god.
class FirstGoddessAltar final : public IRitualAltarService {
public:
    int IndexCurrentGodness() const override { return 0; }
};

// No evil spirits yet: the spirits' default base damage.
class DefaultSpiritDamage final : public IEvilSpiritService {
public:
    static constexpr float kDamageBase = 10.0f;
    float BaseDamageToSpirit() const override { return kDamageBase; }
};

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

// No interstitial ads yet: switching them off is remembered and logged.
class InterstitialSwitch final : public IInterstitialAdsLaunchCondition {
public:
    void DisableInterstitialsAds() override;
    bool enabled = true;
};

// No rewarded-ad service yet: switching ads off is remembered and logged.
class RewardedAdsSwitch final : public IAdsRewarded {
public:
    void DisableAds() override;
    bool enabled = true;
};

}  // namespace game
