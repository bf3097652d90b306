#pragma once

namespace game {

class BoosterService;
class GameResourceService;
class IAdsRewarded;
class IAPOfferGoodResources;
class IEvilSpiritService;
class IGoodsRoot;
class IIAPOfferService;
class IInterstitialAdsLaunchCondition;
class ILootInventory;
class ILootList;
class IMetaGameService;
class IRitualAltarService;
class ITableUpgradeService;
class PlayerEnergy;
class ResourceDatabase;
class SkullsService;
class WalletService;

// The services a good may need, filled once by GameResourceService and
// handed unchanged to every operation of every good. Goods reach the game's
// services only through it.
struct GameResourceLinks {
    GameResourceService* gameResourceService = nullptr;
    WalletService* walletService = nullptr;
    const IAPOfferGoodResources* iapOfferGoodResources = nullptr;
    IMetaGameService* metaGameService = nullptr;
    const ILootList* lootList = nullptr;
    ILootInventory* lootInventory = nullptr;
    const ResourceDatabase* resourceDatabase = nullptr;
    IGoodsRoot* rootController = nullptr;
    SkullsService* skullsService = nullptr;
    const IRitualAltarService* ritualAltarService = nullptr;
    BoosterService* boosterService = nullptr;
    PlayerEnergy* playerEnergy = nullptr;
    const IEvilSpiritService* evilSpiritService = nullptr;
    IIAPOfferService* iapOfferService = nullptr;
    ITableUpgradeService* tableUpgradeService = nullptr;
    IInterstitialAdsLaunchCondition* interstitialAdsLaunchCondition = nullptr;
    IAdsRewarded* adsRewarded = nullptr;
};

}  // namespace game
