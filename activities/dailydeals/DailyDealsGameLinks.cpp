/*
 * Connects the daily deals to the rest of the game through two adapters. DailyDealsWorldLink
 * answers the questions asked while a deal is made, and DailyDealsGoodsPurse charges prices and
 * hands over goods when one is bought. Long-lived objects are reached through handles and the
 * others through the container at each call, so each answer has a fallback for when its source is
 * absent. Both adapters keep a reference to the container, which must outlive them.
 */
#include "activities/dailydeals/DailyDealsGameLinks.h"

#include "data/remote/IRemoteValues.h"
#include "data/tables/merge/LevelDatabase.h"
#include "economy/energy/ui/PlayerEnergyStore.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/GoldResource.h"
#include "economy/links/IGoodsRoot.h"
#include "economy/links/IRitualAltarService.h"
#include "economy/wallet/WalletService.h"
#include "engine/di/Container.h"
#include "field/income/IncomeController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "loot/LootGenerator.h"
#include "loot/LootService.h"

namespace game {

// The root is required, while the energy store and the income may be null; their handles then stay
// unset and the methods use their fallbacks.
DailyDealsWorldLink::DailyDealsWorldLink(RootController& root, PlayerEnergyStore* energyStore,
                                         IncomeController* income, engine::di::Container& container)
    : root_(root.GetHandle<RootController>()), container_(container) {
    if (energyStore != nullptr) energyStore_ = energyStore->GetHandle<PlayerEnergyStore>();
    if (income != nullptr) income_ = income->GetHandle<IncomeController>();
}

int DailyDealsWorldLink::MaxUnitUnlockedLevel() const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    // With 0 here, a deal in offset mode falls to the lowest doll unless its offset is negative.
    return world != nullptr ? world->GetMaxUnitUnlockedLevel() : 0;
}

std::int32_t DailyDealsWorldLink::EnergyStoreAmount() const {
    const PlayerEnergyStore* store = energyStore_.Get();
    return store != nullptr ? store->GetEnergyAvailableForPurchase() : 0;
}

std::int32_t DailyDealsWorldLink::EnergyStoreCrystalPrice() const {
    const PlayerEnergyStore* store = energyStore_.Get();
    return store != nullptr ? store->GetEnergyPrice() : 0;
}

engine::LargeNumber DailyDealsWorldLink::IncomeOverTime(int seconds) const {
    const IncomeController* income = income_.Get();
    // Without an income controller the answer is one gold per second, so 3600 seconds give 3600
    // gold and the price does not drop to zero.
    if (income == nullptr) return engine::LargeNumber(seconds);
    return income->GetIncomeOverTime(seconds, engine::LargeNumber(1));
}

// The level counts from 1, as GetDealGoldPrice passes it. Without the table or the row the price
// is 1 gold.
engine::LargeNumber DailyDealsWorldLink::UnitGoldPrice(int level) const {
    const LevelDatabase* levels = container_.TryResolve<LevelDatabase>();
    const LevelVo* row = levels != nullptr ? levels->GetLevel(level) : nullptr;
    return row != nullptr ? row->GetGoldPrice(0, 1.0, container_.TryResolve<IRemoteValues>())
                          : engine::LargeNumber(1);
}

std::optional<Good> DailyDealsWorldLink::DrawLoot(bool rare) {
    LootService* loot = container_.TryResolve<LootService>();
    if (loot == nullptr) return std::nullopt;
    const std::vector<const LootItem*> drawn =
        loot->Generator().GenerateRandomLoot(rare ? ELootType::Rare : ELootType::Ordinary, 1);
    const std::vector<Good> goods = LootService::ConvertLootToGood(drawn);
    // An empty result is passed on as nullopt, which leaves the deal's slot empty.
    if (goods.empty()) return std::nullopt;
    return goods.front();
}

int DailyDealsWorldLink::CurrentGoddess() const {
    const IRitualAltarService* altar = container_.TryResolve<IRitualAltarService>();
    return altar != nullptr ? altar->IndexCurrentGodness() : 0;
}

DailyDealsGoodsPurse::DailyDealsGoodsPurse(GameResourceService& goods, engine::di::Container& container)
    : goods_(goods.GetHandle<GameResourceService>()), container_(container) {}

// Crystals and gold go into one payment, so a single SpendResource call decides on both. Parts
// that are zero are left out: 30 crystals and no gold make a list of one.
bool DailyDealsGoodsPurse::Charge(const DealPrice& price) {
    GameResourceService* goods = goods_.Get();
    if (goods == nullptr || price.crystals < 0 || price.gold.IsNegative()) return false;
    GameResources payment;
    if (price.crystals > 0) payment.push_back(std::make_shared<CrystalResource>(price.crystals));
    if (price.gold > engine::LargeNumber(0)) payment.push_back(std::make_shared<GoldResource>(price.gold));
    return goods->SpendResource(payment);
}

// Gives back the same parts that Charge takes, so it must be called with the very price that was
// charged.
void DailyDealsGoodsPurse::Refund(const DealPrice& price) {
    GameResourceService* goods = goods_.Get();
    if (goods == nullptr) return;
    if (price.crystals > 0) goods->ReceiveResource(CrystalResource(price.crystals));
    if (price.gold > engine::LargeNumber(0)) goods->ReceiveResource(GoldResource(price.gold));
}

// Only asks and reserves nothing, so Receive asks again.
bool DailyDealsGoodsPurse::CanReceive(const Good& good) const {
    const GameResourceService* goods = goods_.Get();
    if (goods == nullptr || goods->ConvertGoodToResource(good) == nullptr) return false;
    if (good.goodName != EGoodName::Unit) return true;
    const IGoodsRoot* root = goods->Links().rootController;
    if (root == nullptr) return false;
    // A free cell is enough in either mode; the search for a lower doll is needed only in a full
    // room.
    if (root->CanAddUnit()) return true;
    if (!good.isUnitUpgradeMode) return false;
    // A full room takes the doll over its lowest one below that level.
    for (int level = 0; level < good.unitLevel - 1; ++level) {
        // The room counts levels from 0 and the good from 1. A good of level 4 looks at 0, 1 and
        // 2; a good of level 1 finds nothing to replace and is refused.
        if (root->IdleUnitCount(level) > 0) return true;
    }
    return false;
}

// False means that nothing was handed over, and BuyDeal relies on this when it gives the price
// back.
bool DailyDealsGoodsPurse::Receive(const Good& good) {
    GameResourceService* goods = goods_.Get();
    if (goods == nullptr || !CanReceive(good)) return false;
    const GameResource resource = goods->ConvertGoodToResource(good);
    if (resource == nullptr) return false;
    goods->ReceiveResource(*resource);
    return true;
}

std::int32_t DailyDealsGoodsPurse::CrystalBalance() const {
    const WalletService* wallet = container_.TryResolve<WalletService>();
    return wallet != nullptr ? wallet->Crystal() : 0;
}

}  // namespace game
