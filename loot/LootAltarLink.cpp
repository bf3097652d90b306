/*
 * Answers the altar's loot questions from the four loot services, keeping no state of its own
 * beyond pointers to them. Draws go to the generator, and owned counts and needs are read afresh
 * at each call. Unsigned loot counts are narrowed to the int the altar's interface uses.
 */
#include "loot/LootAltarLink.h"

#include "data/tables/enums/ETableItemType.h"
#include "loot/ELootType.h"
#include "loot/LootGenerator.h"
#include "loot/LootInventory.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

LootAltarLink::LootAltarLink(const LootGenerator& generator, const LootInventory& inventory,
                             const TableUpgradeService& artifacts, const ArtifactLevelingThroughLoot& leveling)
    : generator_(&generator), inventory_(&inventory), artifacts_(&artifacts), leveling_(&leveling) {}

std::string LootAltarLink::RandomLootId(EAltarLootKind kind) {
    const ELootType type = kind == EAltarLootKind::Rare ? ELootType::Rare : ELootType::Ordinary;
    // The generator logs a kind it cannot draw; the altar then gets no id.
    return generator_->GenerateRandomLootId(type).value_or(std::string());
}

int LootAltarLink::OwnedLoot(const std::string& id) const {
    const std::uint32_t owned = inventory_->GetLootNum(id);
    // Clamping before the cast keeps a huge count from turning negative: 3,000,000,000 would
    // become 2,147,483,647 where int has 32 bits.
    return static_cast<int>(std::min<std::uint32_t>(owned, std::numeric_limits<int>::max()));
}

std::vector<std::pair<std::string, int>> LootAltarLink::ArtifactNeeds() const {
    std::vector<std::pair<std::string, int>> needs;
    for (const ETableItemType type : {ETableItemType::AlchemySet, ETableItemType::SummoningScroll,
                                      ETableItemType::MagicBall}) {
        // The level held now picks the loot dictionary, so the needs change as soon as an artifact
        // rises.
        const int level = artifacts_->GetItemLevel(type);
        // A finished artifact asks nothing more.
        if (artifacts_->IsMaxLevel(type, level)) continue;
        for (const auto& [id, count] : leveling_->GetLootDictionaryForUpgrade(type, level)) {
            // Needs are appended without merging: an id asked by two artifacts appears twice, each
            // time with its own count.
            needs.emplace_back(id, static_cast<int>(std::min<std::uint32_t>(count, std::numeric_limits<int>::max())));
        }
    }
    return needs;
}

}  // namespace game
