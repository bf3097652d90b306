/*
 * Grants a count of one loot item through the inventory and takes its picture from the loot list,
 * using Id as the key for both.
 */
#include "economy/goods/LootResource.h"

#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/links/ILootInventory.h"
#include "economy/links/ILootList.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace game {

bool LootResource::Has(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Has"); }

void LootResource::Receive(const GameResourceLinks& links) const {
    // This must come before the cast to unsigned, where -1 would turn into 4294967295 items. Zero
    // is let through to the inventory.
    if (Number < 0) {
        engine::log::Error(engine::text::Format("The loot \"{0}\" cannot be granted {1} times", Id, Number));
        return;
    }
    if (ILootInventory* inventory = LinkedService(links.lootInventory, "LootInventory")) {
        inventory->AddLoot(Id, static_cast<std::uint32_t>(Number));
    }
}

bool LootResource::Spend(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Spend"); }

std::string LootResource::GetDescription(const GameResourceLinks&) const {
    return engine::text::Format("{0}", Number);
}

engine::render::SpriteRef LootResource::GetSprite(const GameResourceLinks& links) const {
    const ILootList* list = LinkedService(links.lootList, "LootList");
    // The icon is looked up by Id instead of by a kind of good, so each loot item can have its
    // own.
    return list != nullptr ? list->GetLootIcon(Id) : nullptr;
}

}  // namespace game
