#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loot/ELootType.h"

namespace game {

// What the evil spirits need of the loot catalogue and its generator.
class ISpiritLoot {
public:
    virtual ~ISpiritLoot() = default;

    // True when the catalogue holds an item with the id.
    virtual bool IsLootInCatalogue(std::string_view id) const = 0;
    // Draws `count` random items of the kind; fewer (or none) when the
    // catalogue has no such item.
    virtual std::vector<std::string> GenerateRandomLoot(ELootType type, int count) = 0;
};

}  // namespace game
