/*
 * Prices the loot an artifact level still lacks and sells it for crystals. The price comes from
 * the catalogue's item types and the remote unit prices. The purchase takes that price back from
 * its caller as given and does not work it out again. Construct must run first, since it supplies
 * the catalogue, inventory and wallet that both steps read.
 */
#include "loot/LootStore.h"

#include "data/remote/IRemoteValues.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/analytics/LootAnalyticsSignals.h"

#include <limits>

namespace game {

void LootStore::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void LootStore::Construct(engine::SignalBus& signalBus, const LootList& lootList, LootInventory& lootInventory,
                          WalletService& walletService, const IRemoteValues* remoteValues) {
    bus_ = &signalBus;
    list_ = &lootList;
    inventory_ = &lootInventory;
    wallet_ = &walletService;
    remote_ = remoteValues;
}

// The fallback applies only when there is no remote source. With one present, its answer is used
// as it comes, whatever the key.
std::int64_t LootStore::Remote(const char* key, std::int64_t fallback) const {
    return remote_ != nullptr ? remote_->GetLongValue(key) : fallback;
}

// Sums count times unit price over the entries. With the default prices, 4 ordinary and 2 rare
// pieces cost 4 x 3 + 2 x 9 = 30. An unknown id or an item type without a price gives up the whole
// sum, so a partial price is not returned.
std::uint32_t LootStore::GetAllMissingLootPrice(const std::vector<Entry>& loot) const {
    std::uint32_t price = 0;
    for (const auto& [id, count] : loot) {
        const LootItem* item = list_ != nullptr ? list_->GetLootById(id) : nullptr;
        if (item == nullptr) {
            engine::log::Error("Id: \"" + id + "\" is not exist!");
            return 0;
        }
        std::int64_t unit = 0;
        switch (item->type) {
            case ELootType::Ordinary: unit = Remote("loot_common_price", kDefaultCommonPrice); break;
            case ELootType::Rare: unit = Remote("loot_rare_price", kDefaultRarePrice); break;
            default:
                engine::log::Error("Incorrect loot type: \"" + std::to_string(static_cast<int>(item->type)) + "\"!");
                return 0;
        }
        price += count * static_cast<std::uint32_t>(unit);
    }
    return price;
}

bool LootStore::TryBuyButtonClick(std::uint32_t allMissingLootPrice, const std::vector<Entry>& loots,
                                  const std::string& artifactId, std::int32_t artifactNewLevel) {
    if (wallet_ == nullptr || inventory_ == nullptr) return false;
    // Every id is checked before any crystal is taken: a purchase is whole or nothing.
    for (const Entry& entry : loots) {
        if (!inventory_->IsIdExistInList(entry.first)) return false;
    }
    // The wallet counts in signed 32 bits. Without this test a price of 4000000000 would be cast
    // to -294967296.
    if (allMissingLootPrice > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        engine::log::Error("The loot price " + std::to_string(allMissingLootPrice) + " is past any crystal count");
        return false;
    }
    if (!wallet_->TrySubtractCrystal(static_cast<std::int32_t>(allMissingLootPrice))) return false;
    for (const Entry& entry : loots) inventory_->AddLoot(entry.first, entry.second);
    // Fired after the crystals are taken, so the balance reported is the one left by the purchase.
    // Without a bus the sale still stands.
    if (bus_ != nullptr) {
        bus_->Fire<AnalyticsSignal>(ArtifactLootBuySignal(artifactId, artifactNewLevel, allMissingLootPrice));
        bus_->Fire<AnalyticsSignal>(
            HardCurrencyUpdateSignal("Artifact_Loot_Buy", allMissingLootPrice, wallet_->Crystal()));
    }
    return true;
}

}  // namespace game
