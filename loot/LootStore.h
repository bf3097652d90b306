#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class SignalBus;
}

namespace game {

class IRemoteValues;
class LootInventory;
class LootList;
class WalletService;

// Sells the loot an artifact level still lacks, for crystals.
class LootStore final : public engine::Object {
public:
    using Entry = std::pair<std::string, std::uint32_t>;
    static constexpr std::int64_t kDefaultCommonPrice = 3;
    static constexpr std::int64_t kDefaultRarePrice = 9;

    LootStore() : engine::Object("LootStore") {}

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the bus (analytics), the catalogue, the inventory, the wallet and
    // the remote values (none: the default prices).
    void Construct(engine::SignalBus& signalBus, const LootList& lootList, LootInventory& lootInventory,
                   WalletService& walletService, const IRemoteValues* remoteValues);

    // The crystals for the whole map: count x "loot_common_price" for an
    // ordinary item, x "loot_rare_price" for a rare one. 0, with a logged
    // error, when an id is not in the catalogue.
    std::uint32_t GetAllMissingLootPrice(const std::vector<Entry>& loot) const;
    // One purchase: refuses ids outside the catalogue, checks and spends the
    // crystals, adds every count, then fires the analytics. False (nothing
    // changed) when the crystals do not reach or the map is unusable.
    bool TryBuyButtonClick(std::uint32_t allMissingLootPrice, const std::vector<Entry>& loots,
                           const std::string& artifactId, std::int32_t artifactNewLevel);

private:
    std::int64_t Remote(const char* key, std::int64_t fallback) const;

    engine::SignalBus* bus_ = nullptr;
    const LootList* list_ = nullptr;
    LootInventory* inventory_ = nullptr;
    WalletService* wallet_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
};

}  // namespace game
