/*
 * Keeps the list of rewards and how many have been turned over. UpdateUI fills the list and starts
 * the count at zero, each press of the next button reveals one item, and the collect button closes
 * the window. Nothing is granted here.
 */
#include "monetization/chests/FastGrowthOfferRewardPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"

namespace game {

void FastGrowthOfferRewardPopup::Construct(WindowManager& windowManager, GameSounds* sounds) {
    windowManager_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

FastGrowthOfferRewardPopup& FastGrowthOfferRewardPopup::UpdateUI(int crystalQuantity,
                                                                 const std::vector<engine::render::SpriteRef>& dolls,
                                                                 engine::render::SpriteRef tableItem) {
    // Starts afresh, so a second chest does not add to the first one's rewards. The order sets
    // both reveal order and slots: three dolls take 0 to 2, the crystals 3 and the artifact 4.
    // Returning the window lets the caller chain EnqueueShow.
    items_.clear();
    itemIndexForOpening_ = 0;
    for (const engine::render::SpriteRef& doll : dolls) items_.push_back({FastGrowthItem::EKind::Unit, doll, {}, false});
    items_.push_back({FastGrowthItem::EKind::Crystals, {}, std::to_string(crystalQuantity), false});
    items_.push_back({FastGrowthItem::EKind::TableItem, std::move(tableItem), {}, false});
    Changed.Invoke();
    return *this;
}

void FastGrowthOfferRewardPopup::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    const engine::Handle<FastGrowthOfferRewardPopup> self = GetHandle<FastGrowthOfferRewardPopup>();
    windowManager_->EnqueueWindow<FastGrowthOfferRewardPopup>([self] {
        if (FastGrowthOfferRewardPopup* popup = self.Get()) popup->Show();
    });
}

void FastGrowthOfferRewardPopup::Show() {
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void FastGrowthOfferRewardPopup::Activate(bool immediately) {
    Window<FastGrowthOfferRewardPopup>::Activate(immediately);
    Changed.Invoke();
}

std::string FastGrowthOfferRewardPopup::CounterText() const {
    // Five items with two turned over give "3/5".
    const int count = static_cast<int>(items_.size());
    return std::to_string(count - itemIndexForOpening_) + "/" + std::to_string(count);
}

void FastGrowthOfferRewardPopup::OnNextRewardButton() {
    // Also guards the index below: once every item is revealed, or the list is empty, there is
    // nothing left to turn over.
    if (IsCollectShown()) return;
    const int index = itemIndexForOpening_;
    items_[static_cast<std::size_t>(index)].revealed = true;
    ++itemIndexForOpening_;
    ShopWindowSupport::Play(sounds_, GameSounds::BoxOpen, this);
    // Listeners see the item already revealed and the count advanced. The index sent is that of
    // the item just turned over, not the next one.
    Revealed.Invoke(index);
    Changed.Invoke();
}

void FastGrowthOfferRewardPopup::OnCollectButton() { Close(false); }

}  // namespace game
