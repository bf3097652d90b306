/*
 * Keeps loot counts in a plain vector searched from the front, which preserves the order of entry
 * for display and saving. Loading replaces the whole content quietly, while adding and spending
 * first check the id against the catalogue and raise OnDataChanged after the count is updated.
 * Both directions keep each count between 0 and kMostOfOneId.
 */
#include "loot/LootInventory.h"

#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "loot/LootList.h"

#include <algorithm>
#include <limits>

namespace game {

void LootInventory::Load(const LootSavedInventory& inventory) {
    items_.clear();
    for (const LootSavedItem& saved : inventory.items) {
        std::int64_t quantity = saved.quantity;
        if (quantity < 0 || quantity > kMostOfOneId) {
            const std::int64_t kept = std::clamp<std::int64_t>(quantity, 0, kMostOfOneId);
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       engine::text::Format("The saved loot quantity {0} of \"{1}\" is not a "
                                                            "count; it is kept as {2}",
                                                            quantity, saved.id, kept));
            quantity = kept;
        }
        // A repeated id keeps its first place but takes the last count: "a" 3, "b" 1, "a" 7 loads
        // as "a" 7, "b" 1.
        if (Entry* entry = Find(saved.id)) {
            entry->second = static_cast<std::uint32_t>(quantity);
        } else {
            items_.emplace_back(saved.id, static_cast<std::uint32_t>(quantity));
        }
    }
}

void LootInventory::SaveTo(LootSavedInventory& inventory) const {
    inventory.items.clear();
    for (const Entry& entry : items_) inventory.items.push_back({entry.first, entry.second});
}

void LootInventory::AddLoot(std::string_view id, std::uint32_t n) {
    if (!IsIdExistInList(id)) return;
    AddNewIdIfIdNotExist(id);
    // The reference is taken after the id is entered, because appending to the vector can move its
    // entries. For the same reason the Find result needs no null check.
    std::uint32_t& count = Find(id)->second;
    // Comparing n with the room left avoids computing count + n, which could wrap. With
    // 999,999,990 held the room is 10, so adding 20 stops at 1,000,000,000. The min keeps the
    // subtraction itself from going below 0.
    if (n > kMostOfOneId - std::min(count, kMostOfOneId)) {
        engine::log::Warning(engine::text::Format("The loot \"{0}\" holds at most {1}; {2} more over {3} stop there",
                                                  id, kMostOfOneId, n, count));
        count = kMostOfOneId;
    } else {
        count += n;
    }
    OnDataChanged.Invoke();
}

bool LootInventory::SpendLoot(std::string_view id, std::uint32_t n) {
    if (!IsIdExistInList(id)) return false;
    // This test must come before the subtraction, as an unsigned count would wrap to a huge
    // number.
    if (GetLootNum(id) < n) {
        engine::log::Error("Impossible spend loot!");
        return false;
    }
    // The entry can be missing here only when n is 0 for an id never entered; that still counts as
    // a success and raises the event.
    if (Entry* entry = Find(id)) entry->second -= n;
    OnDataChanged.Invoke();
    return true;
}

std::uint32_t LootInventory::GetLootNum(std::string_view id) const {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->second : 0;
}

std::uint32_t LootInventory::GetLootNum(const LootItem& item) const { return GetLootNum(item.id); }

// Looks entries up directly, so an id outside the catalogue gives false without a logged error,
// unlike the overload for a single id.
bool LootInventory::HasLoot(const std::vector<Entry>& loot) const {
    for (const Entry& wanted : loot) {
        const Entry* entry = Find(wanted.first);
        if (entry == nullptr || entry->second < wanted.second) return false;
    }
    return true;
}

bool LootInventory::HasLoot(std::string_view id) const { return IsIdExistInList(id) && Find(id) != nullptr; }

bool LootInventory::IsIdExistInList(std::string_view id) const {
    if (list_->IsIdExist(id)) return true;
    engine::log::Error("Id: \"" + std::string(id) + "\" is not exist!");
    return false;
}

void LootInventory::AddNewIdIfIdNotExist(std::string_view id) {
    if (Find(id) == nullptr) items_.emplace_back(std::string(id), 0);
}

// The pointer holds only until items_ grows or is cleared.
LootInventory::Entry* LootInventory::Find(std::string_view id) {
    for (Entry& entry : items_) {
        if (entry.first == id) return &entry;
    }
    return nullptr;
}

const LootInventory::Entry* LootInventory::Find(std::string_view id) const {
    for (const Entry& entry : items_) {
        if (entry.first == id) return &entry;
    }
    return nullptr;
}

}  // namespace game
