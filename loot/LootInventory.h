#pragma once

#include "economy/links/ILootInventory.h"
#include "engine/signal/Event.h"
#include "loot/LootSaveData.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class LootList;
struct LootItem;

// The loot the player holds: a count per loot id, in the order the ids were
// first entered. An id once entered stays, also at a count of 0. Only ids of
// the catalogue can be added or spent; every change raises OnDataChanged.
class LootInventory final : public ILootInventory {
public:
    using Entry = std::pair<std::string, std::uint32_t>;
    // The most of one id the inventory holds: well below the end of the
    // count's type, so that no sum of counts and grants wraps.
    static constexpr std::uint32_t kMostOfOneId = 1'000'000'000;

    // The catalogue must outlive the inventory.
    explicit LootInventory(const LootList& lootList) : list_(&lootList) {}

    const std::vector<Entry>& Items() const { return items_; }

    // Takes the saved counts (a later entry of one id overwrites an earlier
    // one); a count below 0 or above kMostOfOneId is brought within, with a
    // warning that counts as a repair of the file. No catalogue check and no
    // event: ids the catalogue lacks are kept and written back.
    void Load(const LootSavedInventory& inventory);
    // Writes every entry, zeros included, in the inventory's order.
    void SaveTo(LootSavedInventory& inventory) const;

    // Adds n of a catalogue id, up to kMostOfOneId; an unknown id is refused
    // with a logged error.
    void AddLoot(std::string_view id, std::uint32_t n) override;
    // Spends n of a catalogue id; false, with a logged error and no change,
    // for an unknown id or more than is owned.
    bool SpendLoot(std::string_view id, std::uint32_t n);
    // The count owned; 0 for an id never entered.
    std::uint32_t GetLootNum(std::string_view id) const;
    std::uint32_t GetLootNum(const LootItem& item) const;
    // True when every id of the map is entered and holds at least its count
    // (an empty map: true). An id never entered fails even at a count of 0.
    bool HasLoot(const std::vector<Entry>& loot) const;
    // Whether a catalogue id is entered (even at 0); false, logged, for an
    // id outside the catalogue.
    bool HasLoot(std::string_view id) const;
    // Whether the catalogue holds the id; logs "Id: "..." is not exist!" when not.
    bool IsIdExistInList(std::string_view id) const;
    // Enters the id at 0 when absent.
    void AddNewIdIfIdNotExist(std::string_view id);

    engine::Event<> OnDataChanged;

private:
    Entry* Find(std::string_view id);
    const Entry* Find(std::string_view id) const;

    const LootList* list_;
    std::vector<Entry> items_;
};

}  // namespace game
