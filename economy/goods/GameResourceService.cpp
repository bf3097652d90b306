/*
 * Runs operations on goods, singly or as lists, by handing each good the same set of service
 * links. Construct must fill those links before any good is used, since goods find the wallet and
 * the other services there. A single good answers for itself, while a list that is tested or paid
 * is first added up into one GoodsPrice and judged as a whole. Building goods from records is
 * passed on to GoodFactory.
 */
#include "economy/goods/GameResourceService.h"

#include "data/resources/IAPOfferGoodResources.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/goods/GoodFactory.h"
#include "economy/goods/GoodsPrice.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/links/IAdsRewarded.h"
#include "economy/links/IEvilSpiritService.h"
#include "economy/links/IGoodsRoot.h"
#include "economy/links/IIAPOfferService.h"
#include "economy/links/IInterstitialAdsLaunchCondition.h"
#include "economy/links/ILootInventory.h"
#include "economy/links/ILootList.h"
#include "economy/links/IMetaGameService.h"
#include "economy/links/IRitualAltarService.h"
#include "economy/links/ITableUpgradeService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Adds the list to a price; false when a good of it cannot be part of one
// (reported as that good's unsupported Spend) or the list holds a none.
bool TallyPrice(const GameResources& resources, const GameResourceLinks& links, GoodsPrice& price) {
    // Stops at the first good that cannot be added, leaving the price half filled; SpendResource
    // then drops it without reading it.
    for (const GameResource& resource : resources) {
        if (resource == nullptr) {
            engine::log::Error("A price holds no good in one of its places; it cannot be paid");
            return false;
        }
        // The refusal is logged under the good's own name, and its result becomes the result of
        // the tally.
        if (!resource->AddToPrice(price, links)) return RefuseUnsupportedOperation(resource->Name(), "Spend");
    }
    return true;
}

}  // namespace

GameResourceService::GameResourceService() : engine::Object("GameResourceService") {}

void GameResourceService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// Only addresses are kept and nothing is owned, so the services must outlive this object and every
// use of its links.
void GameResourceService::Construct(WalletService& walletService, const IAPOfferGoodResources& iapOfferGoodResources,
                                    IMetaGameService& metaGameService, const ILootList& lootList,
                                    ILootInventory& lootInventory, const ResourceDatabase& resourceDatabase,
                                    IGoodsRoot& rootController, SkullsService& skullsService,
                                    const IRitualAltarService& ritualAltarService, BoosterService& boosterService,
                                    PlayerEnergy& playerEnergy, const IEvilSpiritService& evilSpiritService,
                                    IIAPOfferService& iapOfferService, ITableUpgradeService& tableUpgradeService,
                                    IInterstitialAdsLaunchCondition& interstitialAdsLaunchCondition,
                                    IAdsRewarded& adsRewarded) {
    // Lets a good grant other goods through this service, as FullAdditionalPack does with its
    // packs.
    links_.gameResourceService = this;
    links_.walletService = &walletService;
    links_.iapOfferGoodResources = &iapOfferGoodResources;
    links_.metaGameService = &metaGameService;
    links_.lootList = &lootList;
    links_.lootInventory = &lootInventory;
    links_.resourceDatabase = &resourceDatabase;
    links_.rootController = &rootController;
    links_.skullsService = &skullsService;
    links_.ritualAltarService = &ritualAltarService;
    links_.boosterService = &boosterService;
    links_.playerEnergy = &playerEnergy;
    links_.evilSpiritService = &evilSpiritService;
    links_.iapOfferService = &iapOfferService;
    links_.tableUpgradeService = &tableUpgradeService;
    links_.interstitialAdsLaunchCondition = &interstitialAdsLaunchCondition;
    links_.adsRewarded = &adsRewarded;
}

bool GameResourceService::HasResource(const IGameResource& resource) const { return resource.Has(links_); }

void GameResourceService::ReceiveResource(const IGameResource& resource) { resource.Receive(links_); }

// No tally is made for a single good: its own Spend is both the test and the payment.
bool GameResourceService::SpendResource(const IGameResource& resource) { return resource.Spend(links_); }

std::string GameResourceService::GetDescription(const IGameResource& resource) const {
    return resource.GetDescription(links_);
}

engine::render::SpriteRef GameResourceService::GetSprite(const IGameResource& resource) const {
    return resource.GetSprite(links_);
}

bool GameResourceService::HasResource(const GameResources& resources) const {
    GoodsPrice price;
    for (const GameResource& resource : resources) {
        if (resource == nullptr) {
            engine::log::Error("A list of goods holds no good in one of its places; the list is not held");
            return false;
        }
        // Goods that are no amount (the packs) answer for themselves, in order.
        if (!resource->AddToPrice(price, links_) && !resource->Has(links_)) return false;
    }
    // Testing the sum matters when goods share a currency: with 60 crystals held, prices of 30 and
    // 50 would each pass alone, but their sum of 80 does not.
    return price.CanBePaid(links_);
}

void GameResourceService::ReceiveResource(const GameResources& resources) {
    // Goods are granted one by one with no test beforehand; a caller that needs one asks
    // CanReceiveResource first.
    for (const GameResource& resource : resources) {
        if (resource == nullptr) {
            engine::log::Error("A list of goods holds no good in one of its places; that place grants nothing");
            continue;
        }
        resource->Receive(links_);
    }
}

bool GameResourceService::CanReceiveResource(const GameResources& resources) const {
    for (const GameResource& resource : resources) {
        // An empty place does not count against the list, which matches ReceiveResource skipping
        // it. An empty list gives true.
        if (resource != nullptr && !resource->CanReceive(links_)) return false;
    }
    return true;
}

bool GameResourceService::SpendResource(const GameResources& resources) {
    GoodsPrice price;
    // Both tests finish before anything is spent, so a false here leaves the player's holdings as
    // they were. A tally that succeeds also proves that no place in the list is null, which the
    // loop below relies on when it calls each good without checking.
    if (!TallyPrice(resources, links_, price) || !price.CanBePaid(links_)) return false;
    for (const GameResource& resource : resources) {
        // Each good is paid separately and not from the tallied sum; GoldByTimeResource, for one,
        // works its amount out again at this point.
        if (!resource->Spend(links_)) {
            engine::log::Error("The good \"" + std::string(resource->Name()) +
                               "\" of a price that could be paid was refused; the goods before it stay spent");
            return false;
        }
    }
    return true;
}

GameResource GameResourceService::ConvertGoodToResource(const Good& good) const {
    return GoodFactory::ConvertGoodToResource(good);
}

GameResources GameResourceService::ConvertGoodToResource(const std::vector<Good>& goods) const {
    GameResources resources;
    resources.reserve(goods.size());
    // A refused record is pushed as null rather than dropped, so index i of the result still
    // belongs to goods[i].
    for (const Good& good : goods) resources.push_back(GoodFactory::ConvertGoodToResource(good));
    return resources;
}

GameResource GameResourceService::CreateResourceByRemoteData(const PaidOfferRemoteData& remoteData) const {
    return GoodFactory::CreateResourceByRemoteData(remoteData);
}

}  // namespace game
