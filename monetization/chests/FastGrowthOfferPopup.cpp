/*
 * Holds what the purchase window shows (doll pictures, price and waiting flag) and fires Changed
 * after each accepted update so that a view can redraw. It does not buy anything itself: a press
 * goes out as BuyPressed.
 */
#include "monetization/chests/FastGrowthOfferPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "engine/log/Log.h"
#include "shell/windows/WindowManager.h"

namespace game {

void FastGrowthOfferPopup::Construct(WindowManager& windowManager) {
    windowManager_ = &windowManager;
    windowManager.RegisterCreatedWindow(*this);
}

void FastGrowthOfferPopup::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    const engine::Handle<FastGrowthOfferPopup> self = GetHandle<FastGrowthOfferPopup>();
    // The queued callback may run later, so it holds a handle and does nothing if the window is
    // gone by then.
    windowManager_->EnqueueWindow<FastGrowthOfferPopup>([self] {
        if (FastGrowthOfferPopup* popup = self.Get()) popup->Show();
    });
}

void FastGrowthOfferPopup::Show() {
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void FastGrowthOfferPopup::SetDollsSprites(const std::vector<engine::render::SpriteRef>& sprites) {
    if (static_cast<int>(sprites.size()) != kDollImages) {
        engine::log::Error("Incorrect quantity of sprites!");
        return;
    }
    dolls_ = sprites;
    Changed.Invoke();
}

void FastGrowthOfferPopup::SetPrice(std::string price) {
    price_ = std::move(price);
    Changed.Invoke();
}

void FastGrowthOfferPopup::SetWaiting(bool waiting) {
    waiting_ = waiting;
    Changed.Invoke();
}

void FastGrowthOfferPopup::OnBuyButton() {
    // Ignores presses while a purchase is waiting, so a double tap asks the store once.
    if (!waiting_) BuyPressed.Invoke();
}

void FastGrowthOfferPopup::OnExitButton() { Close(false); }

void FastGrowthOfferPopup::Deactivate(bool immediately) {
    Window<FastGrowthOfferPopup>::Deactivate(immediately);
    // Clears the flag so the next showing does not start with a blocked button.
    waiting_ = false;
    Changed.Invoke();
}

}  // namespace game
