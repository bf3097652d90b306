#include "loot/LootGenerator.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "loot/LootList.h"

namespace game {

LootGenerator::LootGenerator(const LootList& lootList, engine::IRandom& random, std::vector<Chance> chances)
    : list_(&lootList), random_(&random) {
    // Ids are unique in the table: a repeated id keeps its first weight.
    for (Chance& chance : chances) {
        bool seen = false;
        for (const Chance& kept : chances_) seen = seen || kept.first == chance.first;
        if (seen) {
            engine::log::Warning("The loot \"" + chance.first + "\" has two weights; the first one is kept");
            continue;
        }
        chances_.push_back(std::move(chance));
    }
}

std::vector<LootGenerator::Chance> LootGenerator::ChancesForRandomSelection(ELootType type) const {
    std::vector<Chance> pool;
    for (const Chance& chance : chances_) {
        const LootItem* item = list_->GetLootById(chance.first);
        if (item != nullptr && item->type == type) pool.push_back(chance);
    }
    return pool;
}

std::optional<std::string> LootGenerator::GenerateRandomLootId(ELootType type) const {
    if (!list_->IsTypeExist(type)) {
        engine::log::Error("Loot list is not contained: \"" + std::string(EnumUtils<ELootType>::NameOf(type)) + "\"");
        return std::nullopt;
    }
    const std::vector<Chance> pool = ChancesForRandomSelection(type);
    std::uint64_t total = 0;
    for (const Chance& chance : pool) total += chance.second;
    if (total == 0) {
        // Nothing of this kind can be drawn: handing out another kind's
        // loot would be a plain wrong reward.
        engine::log::Error("The loot pool of \"" + std::string(EnumUtils<ELootType>::NameOf(type)) +
                           "\" has no weight to draw from");
        return std::nullopt;
    }
    const float u = random_->Value();
    std::uint64_t r = static_cast<std::uint64_t>(static_cast<double>(u) * static_cast<double>(total));
    // u = 1 lands on the total itself: it belongs to the pool's last drawable entry.
    if (r >= total) r = total - 1;
    for (const Chance& chance : pool) {
        if (r < chance.second) return chance.first;
        r -= chance.second;
    }
    return pool.back().first;
}

std::vector<const LootItem*> LootGenerator::GenerateRandomLoot(ELootType type, std::uint32_t quantity) const {
    std::vector<const LootItem*> loot;
    for (std::uint32_t i = 0; i < quantity; ++i) {
        const std::optional<std::string> id = GenerateRandomLootId(type);
        if (!id) break;
        loot.push_back(list_->GetLootById(*id));
    }
    return loot;
}

}  // namespace game
