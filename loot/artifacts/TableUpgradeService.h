#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "economy/links/ITableUpgradeService.h"
#include "loot/artifacts/TableItemInfo.h"
#include "loot/artifacts/TableUpgradeServiceData.h"
#include "shell/save/ISavedSection.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SignalBus;
}

namespace game {

class AdditionalPurchaseLootPopup;
class ArtifactLevelingThroughLoot;
class BoosterService;
class LootInventoryWindow;
class ResourceDatabase;
class SaveDataService;
class TableItemsDatabase;
struct TableItemsVo;

// The four artifacts: their levels, whether they are opened, and the
// permanent boosters "TableUpgradeBooster{type}{i}" that follow each level.
// Saved in the main save's section "tableUpgradeServiceData"; every change
// raises OnDataChanged (the main save is marked for a write).
class TableUpgradeService final : public engine::Object,
                                  public ISavedSection<TableUpgradeServiceData>,
                                  public ITableUpgradeService {
public:
    TableUpgradeService() : engine::Object("TableUpgradeService") {}

    void InjectDependencies(engine::di::Container& container) override;
    // The windows and the levelling service are initialised at load
    // complete, in this order: inventory window, levelling, missing-loot popup.
    void Construct(engine::SignalBus& signalBus, BoosterService& boosterService, SaveDataService* saveDataService,
                   const ResourceDatabase* resourceDatabase, const TableItemsDatabase& tableItemsDatabase,
                   LootInventoryWindow* lootInventoryWindow, AdditionalPurchaseLootPopup* additionalPurchaseLootPopup,
                   ArtifactLevelingThroughLoot* artifactLevelingThroughLoot);

    // Adopts the section (or a new one), adds the artifacts it lacks and
    // lowers levels past the maximum (with a warning).
    void Load(std::optional<TableUpgradeServiceData> section) override;
    const TableUpgradeServiceData& GetSectionData() const override;
    const TableUpgradeServiceData& GetData() const { return data_; }
    // Drops the discarded items' boosters and grants every artifact's
    // boosters again; then initialises the artifact windows.
    void OnLoadComplete();

    // The artifacts in their order.
    const std::vector<TableItemData>& Items() const { return data_.itemsData; }
    int GetItemLevel(ETableItemType type) const;
    bool ItemIsOpened(ETableItemType type) const;
    void SetItemLevel(ETableItemType type, int level);
    // One level up, to the maximum; fires "Artifact_Upgraded". False when
    // nothing changed.
    bool UpgradeItem(ETableItemType type);
    void SetItemAsOpen(ETableItemType type);

    bool TryGetItemMaxLevel(ETableItemType type, int& maxLevel) const;
    bool IsMaxLevel(ETableItemType type, int level) const;
    bool IsCanUpgrade(ETableItemType type) const;
    static bool IsValidItemType(ETableItemType type) { return type != ETableItemType::NullObject; }
    // The last level from which a level-up exists (maxLevel - 1).
    bool TryGetItemWithLastValidLevel(ETableItemType type, int& level) const;
    bool IsValidItemLevel(ETableItemType type, int level) const;
    // The table row; false for NullObject and (with a warning) a type without a row.
    const TableItemsVo* TryGetItemModel(ETableItemType type) const;

    engine::render::SpriteRef GetItemSprite(ETableItemType type, std::optional<int> level = std::nullopt) const;
    static std::string GetItemNameLocalizationKey(ETableItemType type);
    int GetItemUpgradePrice(ETableItemType type, std::optional<int> level = std::nullopt) const;
    std::vector<TableItemBoosterEffectInfo> GetItemBoosterEffects(ETableItemType type,
                                                                  std::optional<int> level = std::nullopt) const;
    TableItemInfo GetItemInfo(ETableItemType type, std::optional<int> level = std::nullopt) const;
    UpgradeTableListItemParams CreateUpgradeTableListItemParams(const TableItemData& item,
                                                                std::optional<int> level = std::nullopt) const;
    UpgradeTableListItemParams CreateUpgradeTableListItemParams(ETableItemType type) const;

    engine::Event<> OnDataChanged;
    engine::Event<ETableItemType> TableItemIsWasOpened;
    engine::Event<ETableItemType, int> OnTableItemChanged;

protected:
    void OnDestroy() override;

private:
    TableItemData* Find(ETableItemType type);
    const TableItemData* Find(ETableItemType type) const;
    void SynchronizeTableItemBoosters(ETableItemType type);
    void RemoveBoosters(std::vector<std::string>& ids);

    engine::SignalBus* bus_ = nullptr;
    BoosterService* boosters_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    const TableItemsDatabase* table_ = nullptr;
    LootInventoryWindow* inventoryWindow_ = nullptr;
    AdditionalPurchaseLootPopup* purchasePopup_ = nullptr;
    ArtifactLevelingThroughLoot* leveling_ = nullptr;
    TableUpgradeServiceData data_;
    mutable TableUpgradeServiceData written_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
