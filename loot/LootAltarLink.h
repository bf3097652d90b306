#pragma once

#include "gods/altar/IAltarLoot.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class ArtifactLevelingThroughLoot;
class LootGenerator;
class LootInventory;
class TableUpgradeService;

// The altar's loot over the loot services: draws through the generator,
// owned counts from the inventory, and the loot the next level of the
// alchemy set, the summoning scroll and the magic ball asks (in that order;
// the spirit book levels otherwise). All four must outlive the link.
class LootAltarLink final : public IAltarLoot {
public:
    LootAltarLink(const LootGenerator& generator, const LootInventory& inventory,
                  const TableUpgradeService& artifacts, const ArtifactLevelingThroughLoot& leveling);

    std::string RandomLootId(EAltarLootKind kind) override;
    int OwnedLoot(const std::string& id) const override;
    std::vector<std::pair<std::string, int>> ArtifactNeeds() const override;

private:
    const LootGenerator* generator_;
    const LootInventory* inventory_;
    const TableUpgradeService* artifacts_;
    const ArtifactLevelingThroughLoot* leveling_;
};

}  // namespace game
