/*
 * Steps through loot that was already granted, one item per press, and then lets the player
 * collect. Initialize must run before Show; it resets the progress, which ButtonNextReward
 * advances and the view reads back after each Changed. Nothing here grants loot: collecting only
 * informs the offer and closes the window.
 */
#include "monetization/chests/LootChestRewardPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/chests/LootChestOffer.h"
#include "shell/windows/WindowManager.h"

namespace game {

void LootChestRewardPopup::Construct(WindowManager& windowManager, GameSounds* sounds) {
    windowManager_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void LootChestRewardPopup::Bind(LootChestOffer& offer) { offer_ = offer.GetHandle<LootChestOffer>(); }

void LootChestRewardPopup::Initialize(std::vector<std::string> loot, bool openInShop) {
    loot_ = std::move(loot);
    currentLootId_ = 0;
    openInShop_ = openInShop;
    // An empty draw has no tile to open, so collecting is possible at once.
    collectShown_ = loot_.empty();
    Changed.Invoke(-1);
}

std::string LootChestRewardPopup::CounterText() const {
    const int count = static_cast<int>(loot_.size());
    // With 10 items and 3 opened this reads "7/10".
    return std::to_string(count - currentLootId_) + "/" + std::to_string(count);
}

void LootChestRewardPopup::ButtonNextReward() {
    if (currentLootId_ >= static_cast<int>(loot_.size())) return;
    const int opened = currentLootId_++;
    ShopWindowSupport::Play(sounds_, GameSounds::BoxOpen, this);
    // Updated before Changed, so the redraw for the last tile also swaps the buttons.
    if (currentLootId_ >= static_cast<int>(loot_.size())) collectShown_ = true;
    Changed.Invoke(opened);
}

void LootChestRewardPopup::ButtonCollect() {
    if (!collectShown_) return;
    // Cleared first, so a second press while the window closes does not reach the offer again.
    collectShown_ = false;
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    if (LootChestOffer* offer = offer_.Get()) offer->HideChestFromGameField(openInShop_);
    Close(false);
}

void LootChestRewardPopup::Show() {
    if (windowManager_ != nullptr && windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

}  // namespace game
