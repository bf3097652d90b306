/*
 * Holds the doll progress in one map keyed by unit id, which Load fills and GetSectionData turns
 * back into its stored form. OpenUnit and BuyUnit fetch a copy of the record through GetProgress,
 * change it, store it and then raise DataChanged, which Construct has registered as a save
 * trigger. The queries at the end only read the map.
 */
#include "field/progress/ProgressManager.h"

#include "engine/di/Container.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "shell/save/SaveDataService.h"

namespace game {

ProgressManager::ProgressManager(std::string name) : Object(std::move(name)) {}

void ProgressManager::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void ProgressManager::Construct(SaveDataService* saveDataService) {
    if (saveDataService == nullptr) return;
    saveDataService->AddSection(ELoadStep::ProgressManager, *this);
    saveDataService->AddSaveTrigger(DataChanged);
}

void ProgressManager::Load(std::optional<ProgressSaveData> section) {
    // Cleared before the section is tested, so a missing section also wipes what an earlier Load
    // left.
    data_.Clear();
    if (!section) return;
    for (const auto& item : section->ListDictionaryUnits) {
        if (data_.ContainsKey(item.Key)) {
            engine::json::ReportRepair(engine::log::Level::Error,
                                       "[ProgressManager][Load] The unit \"" + item.Key +
                                           "\" is saved more than once (field progressData); its later entries are "
                                           "dropped");
            continue;
        }
        data_.Add(item.Key, item.Value);
    }
}

const ProgressSaveData& ProgressManager::GetSectionData() const {
    // The stored form is rebuilt on each call and kept in a member, because the caller gets a
    // reference; the next call changes what that reference shows.
    saved_ = ProgressSaveData(data_);
    return saved_;
}

ProgressUnit ProgressManager::GetProgress(const std::string& id) {
    ProgressUnit unit;
    if (data_.TryGetValue(id, unit)) return unit;
    data_.Add(id, unit);
    return unit;
}

bool ProgressManager::IsUnitOpened(const std::string& id) const {
    ProgressUnit unit;
    return data_.TryGetValue(id, unit) && unit.isOpened;
}

void ProgressManager::OpenUnit(const std::string& id) {
    ProgressUnit unit = GetProgress(id);
    unit.isOpened = true;
    // The change was made on a copy, so it counts only once it is set back, and that must come
    // before the signal so that listeners read the new value.
    data_.Set(id, unit);
    DataChanged.Invoke();
}

void ProgressManager::BuyUnit(const std::string& id, bool isCrystal) {
    ProgressUnit unit = GetProgress(id);
    if (isCrystal) {
        ++unit.crystalBuyCount;
    } else {
        ++unit.goldBuyCount;
    }
    data_.Set(id, unit);
    DataChanged.Invoke();
}

int ProgressManager::GetTotalBuyCount() const {
    int total = 0;
    for (const auto& entry : data_) {
        if (entry.value.isOpened) total += entry.value.goldBuyCount + entry.value.crystalBuyCount;
    }
    return total;
}

int ProgressManager::GetMaxUnlockedLevel(const MergeChainVo& chain, int startLevel) const {
    const int count = static_cast<int>(chain.nodes.size());
    int result = startLevel + count - 1;
    for (int i = 1; i < count; ++i) {
        const bool opened = IsUnitOpened(chain.nodes[static_cast<std::size_t>(i)]);
        const bool previousOpened = IsUnitOpened(chain.nodes[static_cast<std::size_t>(i - 1)]);
        // The loop runs on after a boundary, so the last one wins. From start level 10 with nodes
        // opened, unopened, opened, unopened, i = 1 gives 10 and i = 3 then gives 12.
        if (!opened && previousOpened) result = startLevel + i - 1;
    }
    return result;
}

}  // namespace game
