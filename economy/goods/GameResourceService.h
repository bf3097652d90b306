#pragma once

#include "data/remote/packs/Good.h"
#include "data/remote/packs/PaidOfferRemoteData.h"
#include "economy/goods/GameResourceLinks.h"
#include "economy/goods/IGameResource.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"

#include <string>
#include <vector>

namespace game {

// The one way to grant, spend, test for, describe or picture a good, singly
// or as a list, and to build goods from the records written as data. It
// hands every good the links to the services, filled once by Construct.
//
// A list is paid all or nothing: SpendResource tests the whole list first,
// amounts of one kind added up, and spends only when every good can be
// paid, so a failed payment changes nothing. A none in a list is a good that
// cannot be paid (logged); ReceiveResource skips it.
class GameResourceService : public engine::Object {
public:
    GameResourceService();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Stores the services, and the service itself, in the links.
    void Construct(WalletService& walletService, const IAPOfferGoodResources& iapOfferGoodResources,
                   IMetaGameService& metaGameService, const ILootList& lootList, ILootInventory& lootInventory,
                   const ResourceDatabase& resourceDatabase, IGoodsRoot& rootController, SkullsService& skullsService,
                   const IRitualAltarService& ritualAltarService, BoosterService& boosterService,
                   PlayerEnergy& playerEnergy, const IEvilSpiritService& evilSpiritService,
                   IIAPOfferService& iapOfferService, ITableUpgradeService& tableUpgradeService,
                   IInterstitialAdsLaunchCondition& interstitialAdsLaunchCondition, IAdsRewarded& adsRewarded);

    // The good's own operations, with the links.
    bool HasResource(const IGameResource& resource) const;
    void ReceiveResource(const IGameResource& resource);
    bool SpendResource(const IGameResource& resource);
    std::string GetDescription(const IGameResource& resource) const;
    engine::render::SpriteRef GetSprite(const IGameResource& resource) const;

    // True when the player can pay the whole list at once; an empty list is paid.
    bool HasResource(const GameResources& resources) const;
    // Grants every good of the list in order.
    void ReceiveResource(const GameResources& resources);
    // True when every good of the list would take effect if granted now.
    bool CanReceiveResource(const GameResources& resources) const;
    // Spends the whole list, or nothing of it when it cannot all be paid.
    bool SpendResource(const GameResources& resources);

    // The good of a record by its kind (see GoodFactory::ConvertGoodToResource).
    GameResource ConvertGoodToResource(const Good& good) const;
    // The goods of the records in order, a none in the place of each record that gives none.
    GameResources ConvertGoodToResource(const std::vector<Good>& goods) const;
    // The permanent pack of a pack record (see GoodFactory::CreateResourceByRemoteData).
    GameResource CreateResourceByRemoteData(const PaidOfferRemoteData& remoteData) const;

    // The links handed to the goods.
    const GameResourceLinks& Links() const { return links_; }

private:
    GameResourceLinks links_;
};

}  // namespace game
