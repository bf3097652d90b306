/*
 * Prices a set of missing loot, shows it as quantity panels and sells it in one purchase. UpdateUI
 * must run before the popup is shown, since it stores the price, the loot and the artifact data
 * that BuyButtonClick later hands to the store. The price on the button and the price charged are
 * therefore the same stored number, even if time passes between them.
 */
#include "loot/windows/AdditionalPurchaseLootPopup.h"

#include "data/tables/enums/EResourceType.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "loot/LootList.h"
#include "loot/LootService.h"
#include "loot/LootStore.h"
#include "loot/windows/ArtifactPurchaseUpgradeSubWindow.h"
#include "shell/windows/WindowManager.h"

namespace game {

void AdditionalPurchaseLootPopup::Construct(const LootList& lootList, LootService& lootService,
                                            WindowManager& windowManager,
                                            NotEnoughResourcesPopup* notEnoughResourcesPopup, GameSounds* sounds) {
    list_ = &lootList;
    loot_ = &lootService;
    windowManager_ = &windowManager;
    notEnough_ = notEnoughResourcesPopup;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

AdditionalPurchaseLootPopup& AdditionalPurchaseLootPopup::UpdateUI(const LootMap& missingLoot,
                                                                   const UpgradeTableListItemParams& itemData) {
    if (missingLoot.empty()) {
        engine::log::Error("Incorrect quantity of \"missing loot\"!");
        return *this;
    }
    itemData_ = itemData;
    missing_ = missingLoot;
    // Priced once for the whole set; a price of 120 gives the label "<sprite index=0> 120".
    price_ = loot_ != nullptr ? loot_->Store().GetAllMissingLootPrice(missingLoot) : 0;
    buyButtonText_ = "<sprite index=0> " + std::to_string(price_);
    panels_.clear();
    // LootMap is a vector of pairs, so panels keep the caller's order and a repeated id would get
    // a second panel.
    for (const auto& [id, count] : missingLoot) {
        // An id the list does not know still gets a panel, with its count but no icon or name, so
        // the panels stay in step with missing_.
        const LootItem* item = list_ != nullptr ? list_->GetLootById(id) : nullptr;
        LootQuantityUIPanel panel;
        panel.Construct(item != nullptr ? item->icon : nullptr, std::to_string(count),
                        item != nullptr ? item->localizationNameId : std::string());
        panels_.push_back(std::move(panel));
    }
    Changed.Invoke();
    return *this;
}

void AdditionalPurchaseLootPopup::Show() {
    if (ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void AdditionalPurchaseLootPopup::EnqueueShow() {
    if (ShopWindowSupport::IsOpen(*this) || windowManager_ == nullptr) return;
    // Show repeats the open check when the queue reaches it, as the popup may have been opened by
    // then. The callback holds this, so the popup must outlive its place in the queue.
    windowManager_->EnqueueWindow(ClassName, [this] { Show(); });
}

bool AdditionalPurchaseLootPopup::BuyButtonClick() {
    // missing_ stays empty until a first accepted UpdateUI, so a click before that buys nothing.
    if (loot_ == nullptr || missing_.empty()) return false;
    const bool bought = loot_->Store().TryBuyButtonClick(
        price_, missing_, std::string(EnumUtils<ETableItemType>::NameOf(itemData_.type)),
        itemData_.nextLevelItemInfo.level);
    if (!bought) {
        if (notEnough_ != nullptr) notEnough_->Show(EResourceType::Crystal);
        return false;
    }
    // The panel is refreshed before the popup closes, so it already counts the new loot when it is
    // uncovered.
    if (panel_ != nullptr) panel_->UpdateUI();
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    Close(true);
    return true;
}

void AdditionalPurchaseLootPopup::ExitButtonClick() {
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    Close(true);
}

}  // namespace game
