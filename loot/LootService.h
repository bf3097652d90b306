#pragma once

#include "data/remote/packs/Good.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "loot/LootSaveData.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class IGameResource;
class LootGenerator;
class LootInventory;
class LootList;
class LootStore;
class SaveDataService;
struct LootItem;

// The loot facade: owns the file "Loot saved data" and hands out the
// catalogue, the inventory, the generator and the store. After the load
// every inventory change rewrites the file at once.
class LootService final : public engine::Object, public ISavedData<LootSaveData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Loot saved data";

    LootService() : engine::Object("LootService") {}

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the loot parts and the save service that loads the file (none:
    // the owner calls Load).
    void Construct(const LootList& lootList, LootInventory& inventory, LootGenerator& generator, LootStore& store,
                   SaveDataService* saveDataService);

    // Reads the file, or starts from an empty inventory.
    void Load() override;
    std::string FileName() const override { return SAVE_FILE_NAME; }
    // The record after the inventory has written itself into it.
    const LootSaveData& GetData() const override;

    const LootList& GetLootList() const { return *list_; }
    LootInventory& Inventory() { return *inventory_; }
    LootGenerator& Generator() { return *generator_; }
    LootStore& Store() { return *store_; }

    // One loot good of quantity 1 per distinct id, in order of first appearance.
    static std::vector<Good> ConvertLootToGood(const std::vector<const LootItem*>& loot);
    static Good ConvertLootToGood(const LootItem& item);
    // One loot good of number 1 per item, in order (no grouping).
    static std::vector<std::shared_ptr<IGameResource>> ConvertLootToResource(const std::vector<const LootItem*>& loot);
    static std::shared_ptr<IGameResource> ConvertLootToResource(const LootItem& item);

protected:
    void OnDestroy() override;

private:
    const LootList* list_ = nullptr;
    LootInventory* inventory_ = nullptr;
    LootGenerator* generator_ = nullptr;
    LootStore* store_ = nullptr;
    mutable LootSaveData data_;
    engine::Connection changed_;
};

}  // namespace game
