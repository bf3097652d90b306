/*
 * Ties the loot inventory to the save system and turns drawn loot into goods and resources.
 * Construct must run before Load, which fills the inventory from the stored file and then listens
 * for its changes. Each change raises OnSaveData, and GetData copies the inventory into the save
 * record when it is asked for.
 */
#include "loot/LootService.h"
#include "loot/LootGenerator.h"
#include "loot/LootStore.h"

#include "economy/goods/LootResource.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "shell/save/SaveDataService.h"

#include <optional>

namespace game {

void LootService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void LootService::Construct(const LootList& lootList, LootInventory& inventory, LootGenerator& generator,
                            LootStore& store, SaveDataService* saveDataService) {
    list_ = &lootList;
    inventory_ = &inventory;
    generator_ = &generator;
    store_ = &store;
    // Without a save service the loot service still holds its parts but is not registered for the
    // loading step.
    if (saveDataService != nullptr) saveDataService->AddComponent(ELoadStep::LootService, *this);
}

void LootService::Load() {
    std::optional<LootSaveData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    // With nothing stored, empty data is loaded, which also clears whatever the inventory held.
    data_ = stored.value_or(LootSaveData{});
    inventory_->Load(data_.inventory);
    // Dropping the former subscription first keeps a repeated Load from raising OnSaveData twice
    // per change.
    changed_.Disconnect();
    changed_ = inventory_->OnDataChanged.Subscribe([this] { OnSaveData.Invoke(*this); });
}

const LootSaveData& LootService::GetData() const {
    inventory_->SaveTo(data_.inventory);
    return data_;
}

// The handler captures this, so it must be cut off before the service goes away.
void LootService::OnDestroy() { changed_.Disconnect(); }

// Repeats are dropped and first appearances set the order: draws a, b, a give two goods, a and b.
// Null items are skipped.
std::vector<Good> LootService::ConvertLootToGood(const std::vector<const LootItem*>& loot) {
    std::vector<Good> goods;
    std::vector<std::string> seen;
    for (const LootItem* item : loot) {
        if (item == nullptr) continue;
        bool known = false;
        for (const std::string& id : seen) known = known || id == item->id;
        if (known) continue;
        seen.push_back(item->id);
        goods.push_back(ConvertLootToGood(*item));
    }
    return goods;
}

Good LootService::ConvertLootToGood(const LootItem& item) { return Good(item.id, 1); }

// Unlike the conversion to goods, this keeps repeats: a, b, a gives three resources.
std::vector<std::shared_ptr<IGameResource>> LootService::ConvertLootToResource(
    const std::vector<const LootItem*>& loot) {
    std::vector<std::shared_ptr<IGameResource>> goods;
    for (const LootItem* item : loot) {
        if (item != nullptr) goods.push_back(ConvertLootToResource(*item));
    }
    return goods;
}

std::shared_ptr<IGameResource> LootService::ConvertLootToResource(const LootItem& item) {
    return std::make_shared<LootResource>(item.id, 1);
}

}  // namespace game
