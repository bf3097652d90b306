#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// What the economy needs of the loot inventory: adding loot.
class ILootInventory {
public:
    virtual ~ILootInventory() = default;

    // Adds n of the loot item with the id (ids the catalogue lacks are ignored).
    virtual void AddLoot(std::string_view id, std::uint32_t n) = 0;
};

}  // namespace game
