#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// The loot kinds the altar draws.
enum class EAltarLootKind { Ordinary, Rare };

// What the altar needs of loot: a random item of a kind, the owned count of
// an item, and what the artifacts' next levels ask. The loot services
// implement it; granting loot goes through the goods.
class IAltarLoot {
public:
    virtual ~IAltarLoot() = default;

    // The id of one random loot item of the kind; empty when there is none.
    virtual std::string RandomLootId(EAltarLootKind kind) = 0;
    // How many of the item the inventory holds.
    virtual int OwnedLoot(const std::string& id) const = 0;
    // The loot the next level of each artifact asks (the spirit book left
    // out), artifact by artifact in the altar's order, as (id, count)
    // entries; an id asked by two artifacts appears twice.
    virtual std::vector<std::pair<std::string, int>> ArtifactNeeds() const = 0;
};

}  // namespace game
