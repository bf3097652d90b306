#pragma once

#include "engine/signal/Event.h"
#include "loot/artifacts/TableItemInfo.h"
#include "loot/windows/LootQuantityCell.h"

#include <array>
#include <string>

namespace engine {
class Object;
}

namespace game {

class AdditionalPurchaseLootPopup;
class ArtifactLevelingThroughLoot;
class GameSounds;
class LocalizationDatabase;
class LootInventory;
class LootList;

// The upgrade panel inside the artifact window: the artifact's name and
// level, its next picture and effects, the three loot rows with owned and
// needed counts (a check mark or a buy button each) and the upgrade button,
// usable only when the artifact can be levelled now.
class ArtifactPurchaseUpgradeSubWindow {
public:
    static constexpr int kLootRows = 3;
    static constexpr const char* kUpgradeButtonTextKey = "ArtifactPurchaseUpgradeSubWindow_UpgradeButton_Text";

    struct LootRow {
        LootQuantityUIPanel quantity;
        bool checkMark = false;
        bool buyButton = false;
        bool shown = false;
    };

    void Construct(const LootList& lootList, LootInventory& lootInventory, const LocalizationDatabase* localization,
                   AdditionalPurchaseLootPopup& additionalPurchaseLootPopup,
                   ArtifactLevelingThroughLoot& artifactLevelingThroughLoot, GameSounds* sounds,
                   engine::Object* soundSource);
    void Initialize() { initialized_ = true; }

    // Shows an artifact with the description of the row that opened the panel.
    ArtifactPurchaseUpgradeSubWindow& UpdateUI(const UpgradeTableListItemParams& params, std::string description);
    void UpdateUI();
    void Show();
    void Hide();
    void ExitButtonClick() {
        if (!exitBlocked_) Hide();
    }
    // A tutorial holds the panel open until the level-up is done.
    void BlockExitButton() { exitBlocked_ = true; }
    void UnblockExitButton() { exitBlocked_ = false; }
    bool ExitBlocked() const { return exitBlocked_; }
    // Levels the artifact when it can be levelled now; plays the sound
    // (or the refusal) and hides the panel. True when the level rose.
    bool UpgradeButtonClick();
    // Any buy button: offers all the missing loot in the purchase popup.
    void BuyButtonClick(int index);

    bool IsShown() const { return shown_; }
    const UpgradeTableListItemParams& ItemData() const { return itemData_; }
    const std::string& TitleText() const { return titleText_; }
    const std::string& DescriptionText() const { return descriptionText_; }
    const std::string& UpgradeButtonText() const { return upgradeButtonText_; }
    bool UpgradeInteractable() const { return upgradeInteractable_; }
    engine::render::SpriteRef ArtifactIcon() const { return itemData_.nextLevelItemInfo.icon; }
    const std::array<LootRow, kLootRows>& LootRows() const { return rows_; }

    engine::Event<> Showed;
    engine::Event<> Closed;
    // The content changed: the view redraws.
    engine::Event<> Changed;

private:
    std::string Localized(const std::string& key) const;

    const LootList* list_ = nullptr;
    LootInventory* inventory_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    AdditionalPurchaseLootPopup* popup_ = nullptr;
    ArtifactLevelingThroughLoot* leveling_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::Object* soundSource_ = nullptr;
    UpgradeTableListItemParams itemData_;
    std::string description_;
    std::string titleText_;
    std::string descriptionText_;
    std::string upgradeButtonText_;
    bool upgradeInteractable_ = false;
    std::array<LootRow, kLootRows> rows_{};
    bool shown_ = false;
    bool initialized_ = false;
    bool exitBlocked_ = false;
};

}  // namespace game
