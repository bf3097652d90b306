#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "loot/artifacts/TableItemInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class ArtefactLevelingDatabase;
class ArtefactLootIdDatabase;
class ArtifactLevelingThroughLootWindow;
class IRemoteValues;
class LootInventory;
class SaveDataService;
class TableUpgradeService;

// Levels artifacts with loot: the loot cost of each level (the two
// levelling sheets times "loot_spend_mult "), which artifacts can be
// levelled now, and the level-up itself. A level without a cost row or an
// artifact without loot ids has no cost and is never levelable. Listeners
// hear the levelable list after every loot or artifact change.
class ArtifactLevelingThroughLoot final : public engine::Object {
public:
    using Entry = std::pair<std::string, std::uint32_t>;
    using LootMap = std::vector<Entry>;

    ArtifactLevelingThroughLoot() : engine::Object("ArtifactLevelingThroughLoot") {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(LootInventory& lootInventory, TableUpgradeService& tableUpgradeService,
                   SaveDataService* saveDataService, const ArtefactLootIdDatabase& artefactLootIdDatabase,
                   const ArtefactLevelingDatabase& artefactLevelingDatabase,
                   ArtifactLevelingThroughLootWindow* artifactLevelingThroughLootWindow,
                   const IRemoteValues* remoteValues);

    // At load complete (called by the artifacts): builds the artifact
    // window's rows and tells the listeners.
    void Initialize();

    // The loot that rising from the level costs, in slot order X, Y, Z;
    // none (logged) when the level has no cost row or the artifact no loot ids.
    std::optional<LootMap> TryGetLootDictionaryForUpgrade(ETableItemType type, int level) const;
    // The same as a map, empty when there is no cost.
    LootMap GetLootDictionaryForUpgrade(ETableItemType type, int level) const;
    LootMap GetLootDictionaryForUpgrade(const UpgradeTableListItemParams& params) const;
    // Whether the inventory holds every count (an id never entered holds 0).
    bool IsCanLeveling(const LootMap& cost) const;
    std::uint32_t GetLootNumInInventory(const std::string& id, std::uint32_t needed) const;
    // The ids still short for the record's level, with the count missing.
    LootMap GetMissingLootDictionary(const UpgradeTableListItemParams& params) const;
    // Whether the artifact can rise a level now: below its maximum, with a
    // cost for its level, all of it owned. The badges, the upgrade panel and
    // the level-up ask this one question.
    bool CanLevelArtefact(ETableItemType type) const;
    // The artifacts that can rise a level now, in the artifacts' order.
    std::vector<ETableItemType> ArtifactsForLeveling() const;
    // Spends the cost and raises the artifact one level; false (nothing
    // spent) when it cannot be levelled now.
    bool UpgradeArtefact(ETableItemType type);
    // Recomputes the list and raises both events.
    void CallEventOnArtifactsForLevelingChanged();

    engine::Event<const std::vector<ETableItemType>&> OnArtifactsForLevelingListChanged;
    engine::Event<const std::vector<ETableItemType>&> OnCollectionArtifactsForLevelingChanged;

protected:
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    std::uint32_t SpendMultiplier() const;

    LootInventory* inventory_ = nullptr;
    TableUpgradeService* artifacts_ = nullptr;
    const ArtefactLootIdDatabase* lootIds_ = nullptr;
    const ArtefactLevelingDatabase* leveling_ = nullptr;
    ArtifactLevelingThroughLootWindow* window_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    engine::ConnectionGroup connections_;
};

}  // namespace game
