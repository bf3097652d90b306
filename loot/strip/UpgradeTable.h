#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/signal/ConnectionGroup.h"

#include <string>
#include <vector>

namespace engine {
class SignalBus;
}

namespace game {

class ArtifactLevelingThroughLoot;
class ArtifactLevelingThroughLootWindow;
class IArtifactGuide;
class IRemoteValues;
class RootController;
class SaveDataService;
class TableUpgradeService;
class WindowManager;

// The artifact strip of the main screen: one button per artifact with its
// picture for its level, a level label, a badge when it can be levelled now
// (never for a closed one) and half transparency while closed. It unlocks
// when the room's dolls reach "tutorial_artifact_start_doll" and hides while
// a full-screen window is open.
class UpgradeTable final : public engine::Object {
public:
    static constexpr float BLOCK_ITEM_TRANSPARENCY = 0.5f;
    static constexpr float UNBLOCK_ITEM_TRANSPARENCY = 1.0f;
    static constexpr std::int64_t kDefaultStartDoll = 5;

    // One artifact button.
    struct UpgradeTableItem {
        ETableItemType itemType = ETableItemType::NullObject;
        engine::render::SpriteRef itemIcon;
        std::string levelInfo;
        int level = 0;
        float alpha = BLOCK_ITEM_TRANSPARENCY;
        bool warningShown = false;
        bool interactable = true;
        // Raised each time the last open window closes (the label's bounce).
        int launchCount = 0;
    };

    UpgradeTable();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, WindowManager& windowManager, SaveDataService* saveDataService,
                   TableUpgradeService& tableUpgradeService, ArtifactLevelingThroughLoot& artifactLevelingThroughLoot,
                   ArtifactLevelingThroughLootWindow& artifactLevelingThroughLootWindow, RootController* rootController,
                   const IRemoteValues* remoteValues, IArtifactGuide* guide = nullptr);

    // Unlocks by the highest unlocked world level and shows or hides the strip.
    void SetMaxOpenedLevelInfo(int maxOpenedLevel, bool force);
    void ForceShowTable();
    void Show();
    void Close();
    void BlockItemButtons();
    void UnblockItemButtons();
    std::vector<ETableItemType> ArtifactTypes() const;
    std::vector<ETableItemType> ClosedArtifacts() const;
    void EnableWarningImageFor(ETableItemType type);
    void DisableWarningImageFor(ETableItemType type);
    // An artifact button: opens the artifact window.
    void ItemButton(ETableItemType type);
    // The guide button: the artifacts' three guide pages.
    void GuideButton();
    static const std::vector<std::string>& GuideGroups();

    bool IsUpgradeTableOpened() const { return opened_; }
    bool IsShown() const { return shown_; }
    const std::vector<UpgradeTableItem>& Items() const { return items_; }

protected:
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    UpgradeTableItem* Find(ETableItemType type);
    // "Lv 3" in the current language for a level counted from 0.
    std::string LevelText(int level) const;
    void LoadComplete();
    void Evaluate(bool force);
    void ArtifactsForLevelingListChanged(const std::vector<ETableItemType>& list);
    void SetItemSpriteByLevel(UpgradeTableItem& item, int level);
    void SetTransparencyForIcon(UpgradeTableItem& item);

    WindowManager* windowManager_ = nullptr;
    TableUpgradeService* artifacts_ = nullptr;
    ArtifactLevelingThroughLootWindow* window_ = nullptr;
    RootController* root_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    IArtifactGuide* guide_ = nullptr;
    std::vector<UpgradeTableItem> items_;
    bool opened_ = false;
    bool shown_ = false;
    bool underlayOpened_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
