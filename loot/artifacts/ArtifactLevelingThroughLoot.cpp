/*
 * Decides which artifacts can gain a level with the loot in hand, and carries out the upgrade. The
 * cost joins two tables: the quantities per slot for a level and the loot id per slot for an
 * artifact. Any change to the inventory or the artifacts, or a finished load, makes the list of
 * ready artifacts be worked out anew and sent to listeners. Construct has to come before the other
 * calls, as they use its pointers unchecked.
 */
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"

#include "data/tables/loot/ArtefactLevelingDatabase.h"
#include "data/tables/loot/ArtefactLootIdDatabase.h"
#include "data/remote/IRemoteValues.h"
#include "loot/LootInventory.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>

namespace game {

void ArtifactLevelingThroughLoot::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void ArtifactLevelingThroughLoot::Construct(LootInventory& lootInventory, TableUpgradeService& tableUpgradeService,
                                            SaveDataService* saveDataService,
                                            const ArtefactLootIdDatabase& artefactLootIdDatabase,
                                            const ArtefactLevelingDatabase& artefactLevelingDatabase,
                                            ArtifactLevelingThroughLootWindow* artifactLevelingThroughLootWindow,
                                            const IRemoteValues* remoteValues) {
    inventory_ = &lootInventory;
    artifacts_ = &tableUpgradeService;
    lootIds_ = &artefactLootIdDatabase;
    leveling_ = &artefactLevelingDatabase;
    window_ = artifactLevelingThroughLootWindow;
    remote_ = remoteValues;
    if (saveDataService != nullptr) {
        // The callbacks hold a bare this, so the connections are kept in a member of this object.
        // The pointers above are set first because the callbacks read them.
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { CallEventOnArtifactsForLevelingChanged(); });
    }
    connections_ += lootInventory.OnDataChanged.Subscribe([this] { CallEventOnArtifactsForLevelingChanged(); });
    connections_ += tableUpgradeService.OnDataChanged.Subscribe([this] { CallEventOnArtifactsForLevelingChanged(); });
}

// The window receives its starting list before listeners are told, so it is set up by the time
// they react.
void ArtifactLevelingThroughLoot::Initialize() {
    if (window_ != nullptr) window_->Initialize(ArtifactsForLeveling());
    CallEventOnArtifactsForLevelingChanged();
}

std::uint32_t ArtifactLevelingThroughLoot::SpendMultiplier() const {
    return remote_ != nullptr ? static_cast<std::uint32_t>(remote_->GetLongValue("loot_spend_mult ")) : 1u;
}

// Looks up the cost of leaving the given level, which callers pass as the artifact's present one.
// No value means that the level has no quantities or the artifact has no loot ids. A slot without
// an id adds no entry. A quantity of 4 with a multiplier of 2 costs 8.
std::optional<ArtifactLevelingThroughLoot::LootMap> ArtifactLevelingThroughLoot::TryGetLootDictionaryForUpgrade(
    ETableItemType type, int level) const {
    const auto quantities = leveling_->GetLootQuantityDictionary(level);
    if (!quantities) return std::nullopt;
    const auto ids = lootIds_->GetLootIdDictionary(type);
    if (!ids || ids->empty()) return std::nullopt;
    const std::uint32_t multiplier = SpendMultiplier();
    LootMap cost;
    for (const auto& [slot, quantity] : *quantities) {
        const auto id = ids->find(slot);
        if (id != ids->end()) cost.emplace_back(id->second, quantity * multiplier);
    }
    return cost;
}

ArtifactLevelingThroughLoot::LootMap ArtifactLevelingThroughLoot::GetLootDictionaryForUpgrade(ETableItemType type,
                                                                                              int level) const {
    // Here a missing cost becomes an empty one. Code that must tell the two apart has to call the
    // Try form.
    return TryGetLootDictionaryForUpgrade(type, level).value_or(LootMap{});
}

ArtifactLevelingThroughLoot::LootMap ArtifactLevelingThroughLoot::GetLootDictionaryForUpgrade(
    const UpgradeTableListItemParams& params) const {
    return GetLootDictionaryForUpgrade(params.type, params.itemInfo.level);
}

// True for an empty cost as well, so the caller must first make sure that a cost exists. Entries
// are tested one by one, not summed by id.
bool ArtifactLevelingThroughLoot::IsCanLeveling(const LootMap& cost) const {
    return std::all_of(cost.begin(), cost.end(),
                       [this](const Entry& entry) { return inventory_->GetLootNum(entry.first) >= entry.second; });
}

// Caps the count at what is needed: with 9 held and 5 needed it returns 5. The missing count
// relies on this, as the unsigned subtraction there would otherwise wrap around.
std::uint32_t ArtifactLevelingThroughLoot::GetLootNumInInventory(const std::string& id, std::uint32_t needed) const {
    return std::min(needed, inventory_->GetLootNum(id));
}

ArtifactLevelingThroughLoot::LootMap ArtifactLevelingThroughLoot::GetMissingLootDictionary(
    const UpgradeTableListItemParams& params) const {
    LootMap missing;
    for (const auto& [id, needed] : GetLootDictionaryForUpgrade(params)) {
        const std::uint32_t have = GetLootNumInInventory(id, needed);
        // With 5 needed and 3 held the entry is 2. Loot that is fully covered is left out, so an
        // empty result means nothing has to be bought.
        if (have != needed) missing.emplace_back(id, needed - have);
    }
    return missing;
}

// The level limit and the artifact's own upgrade condition are tested before the tables are read.
// The optional is kept because an empty cost would pass as affordable.
bool ArtifactLevelingThroughLoot::CanLevelArtefact(ETableItemType type) const {
    const int level = artifacts_->GetItemLevel(type);
    if (artifacts_->IsMaxLevel(type, level) || !artifacts_->IsCanUpgrade(type)) return false;
    const auto cost = TryGetLootDictionaryForUpgrade(type, level);
    return cost.has_value() && IsCanLeveling(*cost);
}

std::vector<ETableItemType> ArtifactLevelingThroughLoot::ArtifactsForLeveling() const {
    std::vector<ETableItemType> levelable;
    for (const TableItemData& item : artifacts_->Items()) {
        if (CanLevelArtefact(item.itemType)) levelable.push_back(item.itemType);
    }
    return levelable;
}

bool ArtifactLevelingThroughLoot::UpgradeArtefact(ETableItemType type) {
    if (!CanLevelArtefact(type)) return false;
    // The cost is copied before anything is spent, since it depends on the level that the last
    // step raises.
    const LootMap cost = GetLootDictionaryForUpgrade(type, artifacts_->GetItemLevel(type));
    for (const auto& [id, count] : cost) inventory_->SpendLoot(id, count);
    return artifacts_->UpgradeItem(type);
}

// Works the list out once so that both signals carry the same one. It is not compared with the
// previous list, so listeners may get the same content again.
void ArtifactLevelingThroughLoot::CallEventOnArtifactsForLevelingChanged() {
    const std::vector<ETableItemType> levelable = ArtifactsForLeveling();
    OnArtifactsForLevelingListChanged.Invoke(levelable);
    OnCollectionArtifactsForLevelingChanged.Invoke(levelable);
}

}  // namespace game
