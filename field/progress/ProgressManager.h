#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/merge/MergeChainDatabase.h"
#include "engine/core/Object.h"
#include "engine/signal/Event.h"
#include "field/progress/ProgressUnit.h"
#include "foundation/collections/HashMap.h"
#include "foundation/collections/ListDictionary.h"
#include "shell/save/ISavedSection.h"
#include "shell/save/SaveDataService.h"

namespace game {

// The stored form of the doll progress: the main save's "progressData".
using ProgressSaveData = ListDictionary<std::string, ProgressUnit>;

// Remembers, per doll kind, whether the player has ever had the doll
// (opened) and how often it was bought in the doll shop. The highest opened
// level bounds gift boxes, offers, shop rows and spawn boosts. Its record is
// the main save's section "progressData"; every DataChanged asks for a save.
class ProgressManager : public engine::Object, public ISavedSection<ProgressSaveData> {
public:
    explicit ProgressManager(std::string name = "ProgressManager");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Registers with the save service, when there is one.
    void Construct(SaveDataService* saveDataService);

    // Takes the saved section; none gives an empty record. A repeated unit id
    // is logged and its later entries are dropped.
    void Load(std::optional<ProgressSaveData> section) override;
    const ProgressSaveData& GetSectionData() const override;
    std::optional<ProgressSaveData> FreshSection() const override { return ProgressSaveData(); }

    // Unit id -> progress.
    const HashMap<std::string, ProgressUnit>& Data() const { return data_; }
    // The record of the id; a missing id gets a new record, stored without DataChanged.
    ProgressUnit GetProgress(const std::string& id);
    bool IsUnitOpened(const std::string& id) const;
    // Marks the unit opened; raises DataChanged every time.
    void OpenUnit(const std::string& id);
    // Counts a doll-shop purchase.
    void BuyUnit(const std::string& id, bool isCrystal);
    // Both purchase counts over every opened record.
    int GetTotalBuyCount() const;
    // The world level of the last opened node that is followed by an
    // unopened one; the chain's last level when there is no such boundary.
    int GetMaxUnlockedLevel(const MergeChainVo& chain, int startLevel) const;
    // Raises DataChanged (the root calls it when the offline window closes).
    void OnDataChanged() { DataChanged.Invoke(); }

    engine::Event<> DataChanged;

private:
    HashMap<std::string, ProgressUnit> data_;
    mutable ProgressSaveData saved_;
};

}  // namespace game
