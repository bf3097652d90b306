/*
 * Looks up catalogue items by walking the vector from the front, so each lookup costs time in
 * proportion to its size.
 */
#include "loot/LootList.h"

#include "engine/log/Log.h"

namespace game {

bool LootList::IsTypeExist(ELootType type) const {
    for (const LootItem& item : items_) {
        if (item.type == type) return true;
    }
    return false;
}

// The pointer refers into items_ and lives no longer than the list's current content.
const LootItem* LootList::GetLootById(std::string_view id) const {
    for (const LootItem& item : items_) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

// An id the catalogue lacks changes nothing and is not logged, while GetLootIcon reports it as an
// error.
void LootList::SetIcon(std::string_view id, engine::render::SpriteRef icon) {
    for (LootItem& item : items_) {
        if (item.id == id) item.icon = icon;
    }
}

engine::render::SpriteRef LootList::GetLootIcon(std::string_view id) const {
    if (const LootItem* item = GetLootById(id)) return item->icon;
    engine::log::Error("Id: \"" + std::string(id) + "\" is not exist!");
    return nullptr;
}

}  // namespace game
