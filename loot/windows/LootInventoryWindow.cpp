/*
 * Turns the player's loot counts into a list of icon cells and opens or closes the window that
 * shows them. Showing does not rebuild the cells, so UpdateUI has to run before Show when the
 * inventory has changed.
 */
#include "loot/windows/LootInventoryWindow.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "shell/windows/WindowManager.h"

namespace game {

void LootInventoryWindow::Construct(const LootList& lootList, LootInventory& lootInventory,
                                    WindowManager& windowManager, GameSounds* sounds) {
    list_ = &lootList;
    inventory_ = &lootInventory;
    windowManager_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

// Without an inventory or a list the result is an empty set of cells, yet the rebuild is still
// counted and Changed still raised, so the view drops old cells.
LootInventoryWindow& LootInventoryWindow::UpdateUI() {
    panels_.clear();
    ++rebuilds_;
    if (inventory_ != nullptr && list_ != nullptr) {
        for (const auto& [id, count] : inventory_->Items()) {
            if (count == 0) continue;
            const LootItem* item = list_->GetLootById(id);
            // Without a list entry there is no icon or name to build a cell from.
            if (item == nullptr) continue;
            LootQuantityUIPanel panel;
            panel.Construct(item->icon, std::to_string(count), item->localizationNameId);
            panels_.push_back(std::move(panel));
        }
    }
    Changed.Invoke();
    return *this;
}

void LootInventoryWindow::Show() {
    if (ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

// The queue runs Show later, so whether the window is already open is checked at that moment and
// not when it is queued.
void LootInventoryWindow::EnqueueShow() {
    if (windowManager_ != nullptr) windowManager_->EnqueueWindow(ClassName, [this] { Show(); });
}

void LootInventoryWindow::CloseButtonClick() {
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    Close(true);
}

}  // namespace game
