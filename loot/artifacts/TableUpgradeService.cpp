/*
 * Keeps the level, opened flag and booster ids of the artifacts, and rebuilds an artifact's
 * boosters when its level is set or it is opened. Load repairs the saved entries without touching
 * the booster service; OnLoadComplete then removes the boosters of dropped entries, grants the
 * rest again and initialises the windows, so Load has to run first. Later changes go through
 * SetItemLevel or SetItemAsOpen, which raise OnDataChanged, rebuild the boosters and then tell the
 * views. The price, sprite and effect getters combine the table row with a level and change
 * nothing.
 */
#include "loot/artifacts/TableUpgradeService.h"

#include "data/resources/ResourceDatabase.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "engine/text/Format.h"
#include "loot/analytics/LootAnalyticsSignals.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"
#include "loot/windows/LootInventoryWindow.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>

namespace game {

void TableUpgradeService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }
namespace {

std::string TypeName(ETableItemType type) { return std::string(EnumUtils<ETableItemType>::NameOf(type)); }

// The types a save may hold, and the order in which Load adds missing artifacts. A type left out
// here has its saved entry dropped. NullObject is listed too, which is why Load tests for it
// separately.
constexpr ETableItemType kAllTypes[] = {ETableItemType::NullObject, ETableItemType::DemonicBook,
                                        ETableItemType::AlchemySet, ETableItemType::SummoningScroll,
                                        ETableItemType::MagicBall};

}  // namespace

void TableUpgradeService::Construct(engine::SignalBus& signalBus, BoosterService& boosterService,
                                    SaveDataService* saveDataService, const ResourceDatabase* resourceDatabase,
                                    const TableItemsDatabase& tableItemsDatabase,
                                    LootInventoryWindow* lootInventoryWindow,
                                    AdditionalPurchaseLootPopup* additionalPurchaseLootPopup,
                                    ArtifactLevelingThroughLoot* artifactLevelingThroughLoot) {
    bus_ = &signalBus;
    boosters_ = &boosterService;
    resources_ = resourceDatabase;
    table_ = &tableItemsDatabase;
    inventoryWindow_ = lootInventoryWindow;
    purchasePopup_ = additionalPurchaseLootPopup;
    leveling_ = artifactLevelingThroughLoot;
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::TableUpgradeService, *this);
        saveDataService->AddSaveTrigger(OnDataChanged);
        // The callback captures this; connections_ holds the subscription so that OnDestroy can
        // cut it.
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    }
}

void TableUpgradeService::OnDestroy() { connections_.DisconnectAll(); }

// ---------------------------------------------------------------- load

void TableUpgradeService::Load(std::optional<TableUpgradeServiceData> section) {
    // A missing section becomes an empty record, and the loop over kAllTypes then adds the
    // artifacts that have a table row, at level 0. The two unstored lists are emptied in case the
    // section passed in carries them.
    data_ = section.value_or(TableUpgradeServiceData{});
    data_.itemsData.clear();
    data_.outdatedData.clear();
    for (TableItemData& item : data_.itemsList) {
        // Find searches the entries accepted so far, so the first entry of a type wins:
        // DemonicBook saved at level 3 and again at level 5 stays at 3.
        if (item.itemType == ETableItemType::NullObject || Find(item.itemType) != nullptr ||
            std::find(std::begin(kAllTypes), std::end(kAllTypes), item.itemType) == std::end(kAllTypes)) {
            // The entry is dropped; the artifact it may have stood for starts again.
            engine::json::ReportRepair(
                engine::log::Level::Warning,
                engine::text::Format("The saved artifact itemType {0} (level {1}) is {2}; it is dropped",
                                     static_cast<long long>(item.itemType), item.level,
                                     Find(item.itemType) != nullptr ? "a second entry of its type" : "no artifact's"));
            // Dropped entries are kept until OnLoadComplete because their boosterIds name boosters
            // that still have to be removed.
            data_.outdatedData.push_back(std::move(item));
        } else {
            data_.itemsData.push_back(std::move(item));
        }
    }
    data_.itemsList.clear();
    for (ETableItemType type : kAllTypes) {
        const TableItemsVo* row = TryGetItemModel(type);
        if (row == nullptr) continue;
        if (TableItemData* item = Find(type)) {
            // With a maximum of 10, a saved 12 becomes 10 and a saved -1 becomes 0. The warning is
            // formatted before the level is overwritten, so it shows the saved value.
            if (item->level > row->maxLevel) {
                engine::json::ReportRepair(engine::log::Level::Warning,
                                           engine::text::Format("The saved level {0} of the artifact {1} is past its "
                                                                "maximum {2}; it is lowered",
                                                                item->level, TypeName(type), row->maxLevel));
                item->level = row->maxLevel;
            }
            if (item->level < 0) {
                engine::json::ReportRepair(engine::log::Level::Warning,
                                           engine::text::Format(
                                               "The saved level {0} of the artifact {1} is below 0; it is raised to 0",
                                               item->level, TypeName(type)));
                item->level = 0;
            }
        } else {
            TableItemData fresh;
            fresh.itemType = type;
            fresh.isOpened = row->isOpenedFromStart;
            data_.itemsData.push_back(std::move(fresh));
        }
    }
    const bool anyOpened = std::any_of(data_.itemsData.begin(), data_.itemsData.end(),
                                       [](const TableItemData& item) { return item.isOpened; });
    // When nothing is opened, artifacts at level 0 take the flag from the table again; one already
    // levelled keeps its flag as saved.
    if (!anyOpened) {
        for (TableItemData& item : data_.itemsData) {
            const TableItemsVo* row = table_->GetByType(item.itemType);
            if (item.level == 0 && row != nullptr) item.isOpened = row->isOpenedFromStart;
        }
    }
}

const TableUpgradeServiceData& TableUpgradeService::GetSectionData() const {
    // Copied into a mutable member because the method returns a reference; the next call
    // overwrites what an earlier reference shows.
    written_.itemsList = data_.itemsData;
    return written_;
}

void TableUpgradeService::OnLoadComplete() {
    // Runs before the grants below, so that clearing a dropped entry's old ids cannot hit a
    // booster just granted.
    for (TableItemData& item : data_.outdatedData) RemoveBoosters(item.boosterIds);
    data_.outdatedData.clear();
    // A copy of types and levels, since listeners of OnTableItemChanged run inside the loop and
    // may change itemsData.
    std::vector<std::pair<ETableItemType, int>> items;
    for (const TableItemData& item : data_.itemsData) items.emplace_back(item.itemType, item.level);
    for (const auto& [type, level] : items) {
        SynchronizeTableItemBoosters(type);
        OnTableItemChanged.Invoke(type, level);
    }
    if (inventoryWindow_ != nullptr) inventoryWindow_->Initialize();
    if (leveling_ != nullptr) leveling_->Initialize();
    if (purchasePopup_ != nullptr) purchasePopup_->Initialize();
}

// ---------------------------------------------------------------- levels

TableItemData* TableUpgradeService::Find(ETableItemType type) {
    for (TableItemData& item : data_.itemsData) {
        if (item.itemType == type) return &item;
    }
    return nullptr;
}

const TableItemData* TableUpgradeService::Find(ETableItemType type) const {
    for (const TableItemData& item : data_.itemsData) {
        if (item.itemType == type) return &item;
    }
    return nullptr;
}

int TableUpgradeService::GetItemLevel(ETableItemType type) const {
    const TableItemData* item = Find(type);
    return item != nullptr ? item->level : 0;
}

bool TableUpgradeService::ItemIsOpened(ETableItemType type) const {
    const TableItemData* item = Find(type);
    return item != nullptr && item->isOpened;
}

// Does nothing for a type without an entry or a table row. Listeners are told even when the
// clamped level equals the old one.
void TableUpgradeService::SetItemLevel(ETableItemType type, int level) {
    TableItemData* item = Find(type);
    const TableItemsVo* row = item != nullptr ? TryGetItemModel(type) : nullptr;
    if (row == nullptr) return;
    item->level = std::clamp(level, 0, row->maxLevel);
    // Copied before the events, so that item need not stay valid while listeners run.
    const int stored = item->level;
    OnDataChanged.Invoke();
    SynchronizeTableItemBoosters(type);
    // The level kept, not the one asked for: the views label what the artifact has.
    OnTableItemChanged.Invoke(type, stored);
}

bool TableUpgradeService::UpgradeItem(ETableItemType type) {
    const TableItemsVo* row = TryGetItemModel(type);
    if (row == nullptr || Find(type) == nullptr) return false;
    const int current = GetItemLevel(type);
    // The min turns a level-up at the maximum into no change: with a maximum of 10, level 4 gives
    // 5, while level 10 gives 10 and returns false. No cost is checked or taken here.
    const int next = std::min(current + 1, row->maxLevel);
    if (next == current) return false;
    SetItemLevel(type, next);
    if (bus_ != nullptr) bus_->Fire<AnalyticsSignal>(TableItemUpgradedSignal(TypeName(type), next));
    return true;
}

void TableUpgradeService::SetItemAsOpen(ETableItemType type) {
    TableItemData* item = Find(type);
    if (item == nullptr) return;
    item->isOpened = true;
    OnDataChanged.Invoke();
    SynchronizeTableItemBoosters(type);
    TableItemIsWasOpened.Invoke(type);
}

// ---------------------------------------------------------------- boosters

void TableUpgradeService::RemoveBoosters(std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (boosters_->IsBoosterIdExist(id)) boosters_->RemoveBooster(id, true);
    }
    ids.clear();
}

// Removes what the artifact granted before, then grants its row's boosters at the stored level, so
// repeated calls do not pile boosters up. The new ids are saved with the artifact, which lets a
// later session find what to remove.
void TableUpgradeService::SynchronizeTableItemBoosters(ETableItemType type) {
    TableItemData* item = Find(type);
    if (item == nullptr) return;
    RemoveBoosters(item->boosterIds);
    const TableItemsVo* row = TryGetItemModel(type);
    if (row == nullptr) return;
    int index = 0;
    for (const auto& pair : row->boosters) {
        const BoosterLevels& levels = pair.value;
        // The lowest of three limits: a booster with a MaxLevel of 5 on an artifact at level 7 of
        // 10 is granted at 5.
        const int level = std::min({levels.MaxLevel(), row->maxLevel, item->level});
        const float value = levels.GetBoosterValue(level, 0.0f);
        const BoosterInitParams params(pair.key, -1.0f, value,
                                       "TableUpgradeBooster" + TypeName(type) + std::to_string(index));
        // A refused booster does not use up an index, so granted ones are numbered without gaps:
        // TableUpgradeBoosterMagicBall0, then TableUpgradeBoosterMagicBall1.
        if (!boosters_->CanAddBooster(params)) continue;
        // The booster service may grow while it adds: the item is found again.
        const std::string id = boosters_->AddBooster(params);
        if (TableItemData* again = Find(type)) again->boosterIds.push_back(id);
        ++index;
    }
    OnDataChanged.Invoke();
}

// ---------------------------------------------------------------- rows and views

bool TableUpgradeService::TryGetItemMaxLevel(ETableItemType type, int& maxLevel) const {
    const TableItemsVo* row = TryGetItemModel(type);
    maxLevel = row != nullptr ? row->maxLevel : 0;
    return row != nullptr;
}

bool TableUpgradeService::IsMaxLevel(ETableItemType type, int level) const {
    const TableItemsVo* row = TryGetItemModel(type);
    return row != nullptr && level >= row->maxLevel;
}

bool TableUpgradeService::IsCanUpgrade(ETableItemType type) const {
    const TableItemsVo* row = TryGetItemModel(type);
    return row != nullptr && GetItemLevel(type) < row->maxLevel;
}

bool TableUpgradeService::TryGetItemWithLastValidLevel(ETableItemType type, int& level) const {
    const TableItemsVo* row = TryGetItemModel(type);
    level = row != nullptr ? row->maxLevel - 1 : 0;
    return row != nullptr;
}

// With a maximum of 10, levels 0 to 9 pass and 10 fails, as no level-up starts there. A maximum of
// 0 makes last -1, so no level passes.
bool TableUpgradeService::IsValidItemLevel(ETableItemType type, int level) const {
    int last = 0;
    return IsValidItemType(type) && TryGetItemWithLastValidLevel(type, last) && level >= 0 && level <= last;
}

// Load passes NullObject as part of kAllTypes, so it returns null without a warning; the warning
// is kept for other types that have no row.
const TableItemsVo* TableUpgradeService::TryGetItemModel(ETableItemType type) const {
    if (type == ETableItemType::NullObject || table_ == nullptr) return nullptr;
    const TableItemsVo* row = table_->GetByType(type);
    if (row == nullptr) engine::log::Warning("[TabeItems][" + TypeName(type) + "] item model not found!");
    return row;
}

engine::render::SpriteRef TableUpgradeService::GetItemSprite(ETableItemType type, std::optional<int> level) const {
    if (resources_ == nullptr) return nullptr;
    return resources_->GetTableItemTextures(type).GetItemSprite(level.value_or(GetItemLevel(type)));
}

std::string TableUpgradeService::GetItemNameLocalizationKey(ETableItemType type) {
    return "TableItem" + TypeName(type) + "Name";
}

int TableUpgradeService::GetItemUpgradePrice(ETableItemType type, std::optional<int> level) const {
    const TableItemsVo* row = TryGetItemModel(type);
    return row != nullptr ? row->GetLevelPrice(level.value_or(GetItemLevel(type))) : 0;
}

std::vector<TableItemBoosterEffectInfo> TableUpgradeService::GetItemBoosterEffects(ETableItemType type,
                                                                                   std::optional<int> level) const {
    std::vector<TableItemBoosterEffectInfo> effects;
    const TableItemsVo* row = TryGetItemModel(type);
    if (row == nullptr) return effects;
    const int at = level.value_or(GetItemLevel(type));
    for (const auto& pair : row->boosters) {
        const BoosterLevels& levels = pair.value;
        // A MaxLevel of 5 under an artifact maximum of 10 shows as 5 of 5 at artifact level 7.
        const int cap = std::min(levels.MaxLevel(), row->maxLevel);
        TableItemBoosterEffectInfo effect;
        effect.boosterType = pair.key;
        effect.value = levels.GetBoosterValue(at, 0.0f);
        effect.level = std::min(cap, at);
        effect.maxLevel = cap;
        effect.effectLocalizationKey =
            "TableItem" + std::string(EnumUtils<EBoosterType>::NameOf(pair.key)) + "BoosterEffect";
        effects.push_back(std::move(effect));
    }
    return effects;
}

TableItemInfo TableUpgradeService::GetItemInfo(ETableItemType type, std::optional<int> level) const {
    TableItemInfo info;
    // Resolved once and handed on, so that the icon, price and effects describe the same level.
    info.level = level.value_or(GetItemLevel(type));
    info.icon = GetItemSprite(type, info.level);
    info.nameLocalizationKey = GetItemNameLocalizationKey(type);
    info.upgradePrice = GetItemUpgradePrice(type, info.level);
    info.boosterEffects = GetItemBoosterEffects(type, info.level);
    info.canUpgrade = !IsMaxLevel(type, info.level);
    return info;
}

// The item supplies just its type: with no level given, the stored artifact's level is used, not
// item.level.
UpgradeTableListItemParams TableUpgradeService::CreateUpgradeTableListItemParams(const TableItemData& item,
                                                                                 std::optional<int> level) const {
    UpgradeTableListItemParams params;
    params.type = item.itemType;
    params.itemInfo = GetItemInfo(item.itemType, level);
    // Not capped: at level 10 of 10 the next record is for level 11, and canUpgrade is false in
    // both.
    params.nextLevelItemInfo = GetItemInfo(item.itemType, params.itemInfo.level + 1);
    return params;
}

UpgradeTableListItemParams TableUpgradeService::CreateUpgradeTableListItemParams(ETableItemType type) const {
    TableItemData item;
    item.itemType = type;
    return CreateUpgradeTableListItemParams(item, GetItemLevel(type));
}

}  // namespace game
