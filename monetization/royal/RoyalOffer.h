#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/ConnectionGroup.h"
#include "monetization/offers/OfferBase.h"

#include <string>
#include <vector>

namespace game {

class GameResourceService;
class IAPOfferService;
class IRitualAltarService;
class IShopField;
class InAppService;
class MetaGameService;
class PolaroidService;
class RoyalOfferPopup;
class TableUpgradeService;
class TutorialLaunchService;

// The royal offer: for money, one goddess raised to level 99 (and the
// altar's goddess too when the bundle is for the next one), five dolls above
// the room's highest, all her polaroids, a level on every artifact and all
// her skills at their top. Ready 60 hours (local clock) after the altar
// tutorial, while the room holds a doll; a player who bought anything before
// must have been shown it once. The purchase notes the shown goddess and
// first doll level in "IAP data"; the grant reads them back, so a purchase
// completed after a restart grants what was shown. It runs whole within the
// purchase's completion.
class RoyalOffer final : public OfferBase {
public:
    static constexpr const char* NAME = "RoyalOffer";
    static constexpr const char* OFFER_KEY_ID = "RoyalOffer";

    RoyalOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, RoyalOfferPopup& popup, MetaGameService* metaGameService,
                   IRitualAltarService* ritualAltarService, TableUpgradeService* tableUpgradeService,
                   GameResourceService* gameResourceService, PolaroidService* polaroidService,
                   IAPOfferService* iapOfferService, InAppService* inAppService,
                   TutorialLaunchService* tutorialLaunchService, IShopField* shopField);

    bool IsReady() const override;
    // The index of the goddess the bundle is for; -1 without one.
    int GetGoddessIndexForReward() const;
    // The bundle's dolls for the room on screen now (world levels).
    std::vector<int> BundleDollLevels() const;
    // The grant of a bundle: the goddess (and the altar's one), the dolls
    // from the first world level, her photos, the artifacts, her skills. A
    // goddess id no god has grants the rest without her goods (logged).
    void ReceiveRoyalRewards(const std::string& goddessId, int firstDollIndex);

protected:
    void Open() override;
    void Close() override;
    void Apply() override;
    void PrepareForWork() override;
    void OnDestroyOffer() override { connections_.DisconnectAll(); }

private:
    void GrantArtifacts();

    engine::Handle<RoyalOfferPopup> popup_;
    MetaGameService* gods_ = nullptr;
    IRitualAltarService* altar_ = nullptr;
    TableUpgradeService* artifacts_ = nullptr;
    GameResourceService* goods_ = nullptr;
    PolaroidService* polaroids_ = nullptr;
    IAPOfferService* packs_ = nullptr;
    InAppService* inApp_ = nullptr;
    TutorialLaunchService* tutorials_ = nullptr;
    IShopField* field_ = nullptr;
    engine::ConnectionGroup connections_;
};

}  // namespace game
