/*
 * Holds the state of the artifact strip: whether it is unlocked, whether it is shown, and the look
 * of each button. Construct wires it to the save, the windows, the artifacts and the signal bus,
 * and from then on their events drive it. opened_ says the dolls have reached the start level and
 * underlayOpened_ that a full-screen window covers the strip; Show needs the first without the
 * second. Buttons act only while the strip is shown and they are not blocked.
 */
#include "loot/strip/UpgradeTable.h"

#include "loot/strip/IArtifactGuide.h"

#include "data/localization/LocalizedFormat.h"
#include "foundation/signals/LanguageChangedSignal.h"

#include "data/remote/IRemoteValues.h"
#include "engine/signal/SignalBus.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "field/signals/UnitOpenedSignal.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/WindowManager.h"

#include <algorithm>

namespace game {

void UpgradeTable::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The list is filled only here, so pointers returned by Find stay valid afterwards.
UpgradeTable::UpgradeTable() : engine::Object("UpgradeTable") {
    for (ETableItemType type : {ETableItemType::DemonicBook, ETableItemType::AlchemySet,
                                ETableItemType::SummoningScroll, ETableItemType::MagicBall}) {
        UpgradeTableItem item;
        item.itemType = type;
        items_.push_back(item);
    }
}

// The pointers are stored before the first subscription because the handlers read them. The
// handlers capture this, so OnDestroy must disconnect them. The save service, root controller,
// remote values and guide may be null.
void UpgradeTable::Construct(engine::SignalBus& signalBus, WindowManager& windowManager,
                             SaveDataService* saveDataService, TableUpgradeService& tableUpgradeService,
                             ArtifactLevelingThroughLoot& artifactLevelingThroughLoot,
                             ArtifactLevelingThroughLootWindow& artifactLevelingThroughLootWindow,
                             RootController* rootController, const IRemoteValues* remoteValues,
                             IArtifactGuide* guide) {
    windowManager_ = &windowManager;
    guide_ = guide;
    artifacts_ = &tableUpgradeService;
    window_ = &artifactLevelingThroughLootWindow;
    root_ = rootController;
    remote_ = remoteValues;
    if (saveDataService != nullptr) connections_ += saveDataService->OnLoadComplete.Subscribe([this] { LoadComplete(); });
    connections_ += windowManager.OnUnderlayWindowOpened.Subscribe([this](window_module::IWindow&, int count) {
        if (count > 0) {
            underlayOpened_ = true;
            Close();
        }
    });
    // The flag must drop before Show, which refuses while it is set. If the strip is still locked,
    // Show leaves it hidden.
    connections_ += windowManager.OnUnderlayWindowClosed.Subscribe([this](const std::string&, int count) {
        if (count <= 0) {
            underlayOpened_ = false;
            Show();
        }
    });
    // Closing one of several windows does not count; the counters rise only when none is left
    // open.
    connections_ += windowManager.WindowClosedEvent.Subscribe([this](auto&&...) {
        if (windowManager_->IsAnyWindowOpened()) return;
        for (UpgradeTableItem& item : items_) ++item.launchCount;
    });
    connections_ += artifactLevelingThroughLoot.OnArtifactsForLevelingListChanged.Subscribe(
        [this](const std::vector<ETableItemType>& list) { ArtifactsForLevelingListChanged(list); });
    connections_ += signalBus.Subscribe<UnitOpenedSignal>([this](const UnitOpenedSignal&) { Evaluate(false); });
    // Only lifts the transparency of opened artifacts; dimming the closed ones is left to
    // LoadComplete.
    connections_ += tableUpgradeService.OnDataChanged.Subscribe([this] {
        for (UpgradeTableItem& item : items_) {
            if (artifacts_->ItemIsOpened(item.itemType)) item.alpha = UNBLOCK_ITEM_TRANSPARENCY;
        }
    });
    // A type without a button on the strip is ignored.
    connections_ += tableUpgradeService.OnTableItemChanged.Subscribe([this](ETableItemType type, int level) {
        if (UpgradeTableItem* item = Find(type)) SetItemSpriteByLevel(*item, level);
    });
    // The levels' short form follows the language.
    connections_ += signalBus.Subscribe<LanguageChangedSignal>(std::function<void()>([this] {
        // Rebuilt from the stored level, so the artifacts need not be asked again.
        for (UpgradeTableItem& item : items_) item.levelInfo = LevelText(item.level);
    }));
}

// Levels are stored from 0 and shown from 1: level 2 reads as 3.
std::string UpgradeTable::LevelText(int level) const {
    return LocalizedFormat(window_ != nullptr ? window_->Localization() : nullptr, "TableItemLevelShort", "{level}",
                           std::to_string(level + 1));
}

UpgradeTable::UpgradeTableItem* UpgradeTable::Find(ETableItemType type) {
    for (UpgradeTableItem& item : items_) {
        if (item.itemType == type) return &item;
    }
    return nullptr;
}

void UpgradeTable::LoadComplete() {
    Evaluate(false);
    for (UpgradeTableItem& item : items_) SetTransparencyForIcon(item);
}

// Without a root controller or a world the highest level counts as 0.
void UpgradeTable::Evaluate(bool force) {
    WorldController* world = root_ != nullptr ? root_->GetWorldController() : nullptr;
    SetMaxOpenedLevelInfo(world != nullptr ? world->GetMaxUnitUnlockedLevel() : 0, force);
}

// Works opened_ out afresh on each call. With the default start of 5, level 4 gives 4 + 1 = 5 and
// unlocks the strip, while level 3 gives 4 and does not.
void UpgradeTable::SetMaxOpenedLevelInfo(int maxOpenedLevel, bool force) {
    const std::int64_t start = remote_ != nullptr ? remote_->GetLongValue("tutorial_artifact_start_doll")
                                                  : kDefaultStartDoll;
    // The remote value may be any number: compared wide.
    opened_ = static_cast<std::int64_t>(maxOpenedLevel) + 1 >= start;
    if (opened_ || force) {
        Show();
    } else {
        Close();
    }
}

void UpgradeTable::ForceShowTable() { Evaluate(true); }

// A call made under a full-screen window changes nothing; the handler for the last such window
// closing calls it again.
void UpgradeTable::Show() {
    if (!underlayOpened_ && opened_) shown_ = true;
}

// Leaves opened_ alone, so hiding does not lock the strip and a later Show can bring it back.
void UpgradeTable::Close() { shown_ = false; }

void UpgradeTable::BlockItemButtons() {
    for (UpgradeTableItem& item : items_) item.interactable = false;
}

void UpgradeTable::UnblockItemButtons() {
    for (UpgradeTableItem& item : items_) item.interactable = true;
}

std::vector<ETableItemType> UpgradeTable::ArtifactTypes() const {
    std::vector<ETableItemType> types;
    for (const UpgradeTableItem& item : items_) types.push_back(item.itemType);
    return types;
}

// Asks the artifact service rather than reading the buttons' alpha, which is only their look.
std::vector<ETableItemType> UpgradeTable::ClosedArtifacts() const {
    std::vector<ETableItemType> closed;
    for (const TableItemData& item : artifacts_->Items()) {
        if (!item.isOpened) closed.push_back(item.itemType);
    }
    return closed;
}

// Does not check whether the artifact is closed; ArtifactsForLevelingListChanged filters those out
// before calling.
void UpgradeTable::EnableWarningImageFor(ETableItemType type) {
    if (UpgradeTableItem* item = Find(type)) item->warningShown = true;
}

void UpgradeTable::DisableWarningImageFor(ETableItemType type) {
    if (UpgradeTableItem* item = Find(type)) item->warningShown = false;
}

// The list is the whole new set, so every badge is cleared first; an artifact that dropped out of
// it loses its badge.
void UpgradeTable::ArtifactsForLevelingListChanged(const std::vector<ETableItemType>& list) {
    const std::vector<ETableItemType> closed = ClosedArtifacts();
    for (UpgradeTableItem& item : items_) item.warningShown = false;
    for (ETableItemType type : list) {
        if (std::find(closed.begin(), closed.end(), type) != closed.end()) continue;
        EnableWarningImageFor(type);
    }
}

// The type only decides which button's state is checked; the same window opens for each artifact.
void UpgradeTable::ItemButton(ETableItemType type) {
    const UpgradeTableItem* item = Find(type);
    if (item == nullptr || !item->interactable || !shown_) return;
    // Shown at once, as the shop and the unlock panel are: the popup queue
    // does not release core windows yet.
    window_->Show();
}

// One blocked artifact button is enough to hold the guide back.
void UpgradeTable::GuideButton() {
    // Held back with the artifact buttons while a tutorial leads elsewhere.
    if (guide_ == nullptr || !shown_ || std::any_of(items_.begin(), items_.end(), [](const UpgradeTableItem& item) {
            return !item.interactable;
        })) {
        return;
    }
    guide_->ShowGuide(GuideGroups());
}

const std::vector<std::string>& UpgradeTable::GuideGroups() {
    static const std::vector<std::string> groups = {"Artifact0", "Artifact1", "Artifact2"};
    return groups;
}

// Keeps the level beside its label so that a language change can write the label again.
void UpgradeTable::SetItemSpriteByLevel(UpgradeTableItem& item, int level) {
    item.itemIcon = artifacts_->GetItemSprite(item.itemType, level);
    item.level = level;
    item.levelInfo = LevelText(level);
}

// Sets the alpha both ways, so a closed artifact is dimmed again after a load.
void UpgradeTable::SetTransparencyForIcon(UpgradeTableItem& item) {
    item.alpha = artifacts_->ItemIsOpened(item.itemType) ? UNBLOCK_ITEM_TRANSPARENCY : BLOCK_ITEM_TRANSPARENCY;
}

}  // namespace game
