/*
 * Keeps what the popup shows as plain fields and fires Changed after each setter, so that a
 * subscriber redraws from the getters. A buy press leaves through BuyPressed, and the outcome
 * comes back through SetWaiting or PresentPrize. Construct has to run first: without a window
 * manager neither EnqueueShow nor Show does anything.
 */
#include "monetization/chests/StarterChestOfferPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "shell/windows/WindowManager.h"

namespace game {

void StarterChestOfferPopup::Construct(WindowManager& windowManager) {
    windowManager_ = &windowManager;
    windowManager.RegisterCreatedWindow(*this);
}

void StarterChestOfferPopup::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    // The queue may run the callback later, so it holds a handle, and a popup destroyed meanwhile
    // is skipped.
    const engine::Handle<StarterChestOfferPopup> self = GetHandle<StarterChestOfferPopup>();
    windowManager_->EnqueueWindow<StarterChestOfferPopup>([self] {
        if (StarterChestOfferPopup* popup = self.Get()) popup->Show();
    });
}

void StarterChestOfferPopup::Show() {
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void StarterChestOfferPopup::SetOffer(engine::render::SpriteRef artifact, int nextLevel, std::string price) {
    artifact_ = std::move(artifact);
    nextLevel_ = nextLevel;
    price_ = std::move(price);
    Changed.Invoke();
}

void StarterChestOfferPopup::PresentPrize() {
    prize_ = true;
    waiting_ = false;
    Changed.Invoke();
}

void StarterChestOfferPopup::SetWaiting(bool waiting) {
    waiting_ = waiting;
    Changed.Invoke();
}

void StarterChestOfferPopup::OnBuyButton() {
    // A second press during a store request, or after the purchase, raises no second BuyPressed.
    if (prize_ || waiting_) return;
    BuyPressed.Invoke();
}

void StarterChestOfferPopup::OnAcceptButton() { Close(false); }

void StarterChestOfferPopup::OnExitButton() { Close(false); }

void StarterChestOfferPopup::Deactivate(bool immediately) {
    Window<StarterChestOfferPopup>::Deactivate(immediately);
    // The prize is shown once; a later opening would be for a new offer.
    prize_ = false;
    // A popup closed during a request opens again with a usable buy button.
    waiting_ = false;
    Changed.Invoke();
}

}  // namespace game
