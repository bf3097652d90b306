/*
 * Fills and drives the panel that raises one artifact with loot. The two-argument UpdateUI stores
 * the artifact and its description, and the parameterless one turns that stored state into texts,
 * loot rows and the button state, so later calls can refresh against changed loot without new
 * parameters. Show, Hide and UpdateUI raise Changed for the view to redraw; levelling and the
 * purchase popup are left to the collaborators handed over in Construct, which has to run first.
 */
#include "loot/windows/ArtifactPurchaseUpgradeSubWindow.h"

#include "foundation/text/TextReplace.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"

#include <algorithm>

namespace game {

void ArtifactPurchaseUpgradeSubWindow::Construct(const LootList& lootList, LootInventory& lootInventory,
                                                 const LocalizationDatabase* localization,
                                                 AdditionalPurchaseLootPopup& additionalPurchaseLootPopup,
                                                 ArtifactLevelingThroughLoot& artifactLevelingThroughLoot,
                                                 GameSounds* sounds, engine::Object* soundSource) {
    list_ = &lootList;
    inventory_ = &lootInventory;
    localization_ = localization;
    popup_ = &additionalPurchaseLootPopup;
    leveling_ = &artifactLevelingThroughLoot;
    sounds_ = sounds;
    soundSource_ = soundSource;
}

// Without a localization database the key itself is shown, so a text is still readable.
std::string ArtifactPurchaseUpgradeSubWindow::Localized(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : key;
}

ArtifactPurchaseUpgradeSubWindow& ArtifactPurchaseUpgradeSubWindow::UpdateUI(const UpgradeTableListItemParams& params,
                                                                             std::string description) {
    itemData_ = params;
    description_ = std::move(description);
    UpdateUI();
    return *this;
}

// Returns before Construct has run, leaving the old texts and raising no Changed.
void ArtifactPurchaseUpgradeSubWindow::UpdateUI() {
    if (leveling_ == nullptr || inventory_ == nullptr) return;
    // Levels are stored from 0 and shown from 1: level 0 fills "{level}" with 1, and the button
    // for next level 1 ends in 2.
    titleText_ = Localized(itemData_.itemInfo.nameLocalizationKey) + "\n" +
                 ReplaceAll(Localized("TableItemLevelShort"), "{level}", std::to_string(itemData_.itemInfo.level + 1));
    descriptionText_ = description_;
    upgradeButtonText_ = Localized(kUpgradeButtonTextKey) + " " + std::to_string(itemData_.nextLevelItemInfo.level + 1);
    // Clears the rows of the previous artifact, since a shorter cost list would otherwise leave
    // some of them shown.
    rows_ = {};
    int i = 0;
    for (const auto& [id, need] : leveling_->GetLootDictionaryForUpgrade(itemData_.type, itemData_.itemInfo.level)) {
        // Loot the level does not ask for gets no row: nothing to hold, nothing to buy.
        if (need == 0) continue;
        // rows_ has kLootRows slots; a further loot id would index past its end. Skipped zero
        // costs do not use up a slot.
        if (i >= kLootRows) break;
        // The owned count is capped at the need: owning 8 of 5 reads "5/5" with a check mark,
        // owning 2 reads "2/5" with a buy button.
        const std::uint32_t have = std::min(need, inventory_->GetLootNum(id));
        LootRow& row = rows_[static_cast<std::size_t>(i++)];
        row.shown = true;
        row.checkMark = have >= need;
        row.buyButton = have < need;
        const LootItem* item = list_ != nullptr ? list_->GetLootById(id) : nullptr;
        row.quantity.Construct(item != nullptr ? item->icon : nullptr,
                               std::to_string(have) + "/" + std::to_string(need));
    }
    // The same question the level-up asks: a level without a cost is not free.
    upgradeInteractable_ = leveling_->CanLevelArtefact(itemData_.type);
    Changed.Invoke();
}

void ArtifactPurchaseUpgradeSubWindow::Show() {
    shown_ = true;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, soundSource_);
    Showed.Invoke();
    Changed.Invoke();
}

void ArtifactPurchaseUpgradeSubWindow::Hide() {
    shown_ = false;
    Closed.Invoke();
    Changed.Invoke();
}

// The artifact's type is all that is passed on, so the level-up decides by the current state and
// not by the levels stored here. The panel closes on refusal too, and a blocked exit does not hold
// it, because Hide does not ask exitBlocked_.
bool ArtifactPurchaseUpgradeSubWindow::UpgradeButtonClick() {
    const bool upgraded = leveling_ != nullptr && leveling_->UpgradeArtefact(itemData_.type);
    ShopWindowSupport::Play(sounds_, upgraded ? GameSounds::LevelUp : GameSounds::Denied, soundSource_);
    Hide();
    return upgraded;
}

void ArtifactPurchaseUpgradeSubWindow::BuyButtonClick(int) {
    if (leveling_ == nullptr || popup_ == nullptr) return;
    const auto missing = leveling_->GetMissingLootDictionary(itemData_);
    if (missing.empty()) {
        engine::log::Error("Incorrect quantity of \"missing loot\"!");
        return;
    }
    popup_->UpdateUI(missing, itemData_);
    popup_->Show();
}

}  // namespace game
