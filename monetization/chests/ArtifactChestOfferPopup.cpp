/*
 * Holds what the artifact chest popup shows and passes its button presses on. SetOffer and
 * SetWaiting store state and raise Changed, after which a listener reads the getters; a buy press
 * leaves as BuyPressed. Construct has to run first, since both ways of showing the popup return
 * early without a window manager.
 */
#include "monetization/chests/ArtifactChestOfferPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "shell/windows/WindowManager.h"

namespace game {

void ArtifactChestOfferPopup::Construct(WindowManager& windowManager) {
    windowManager_ = &windowManager;
    windowManager.RegisterCreatedWindow(*this);
}

void ArtifactChestOfferPopup::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    const engine::Handle<ArtifactChestOfferPopup> self = GetHandle<ArtifactChestOfferPopup>();
    // The queue may run this later, so it holds a handle and does nothing once the popup is gone.
    windowManager_->EnqueueWindow<ArtifactChestOfferPopup>([self] {
        if (ArtifactChestOfferPopup* popup = self.Get()) popup->Show();
    });
}

void ArtifactChestOfferPopup::Show() {
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void ArtifactChestOfferPopup::SetOffer(engine::render::SpriteRef artifact, std::optional<engine::render::SpriteRef> doll,
                                       int energy, std::string description, std::string price) {
    artifact_ = std::move(artifact);
    doll_ = std::move(doll);
    // An energy of 300 becomes "x300".
    energy_ = std::string(1, 'x').append(std::to_string(energy));
    description_ = std::move(description);
    price_ = std::move(price);
    Changed.Invoke();
}

void ArtifactChestOfferPopup::SetWaiting(bool waiting) {
    waiting_ = waiting;
    Changed.Invoke();
}

void ArtifactChestOfferPopup::OnBuyButton() {
    // A press during a wait is dropped, so it raises no second BuyPressed.
    if (!waiting_) BuyPressed.Invoke();
}

void ArtifactChestOfferPopup::OnExitButton() { Close(false); }

void ArtifactChestOfferPopup::Deactivate(bool immediately) {
    Window<ArtifactChestOfferPopup>::Deactivate(immediately);
    // Ends the wait on closing, so the next opening starts with a live button.
    waiting_ = false;
    Changed.Invoke();
}

}  // namespace game
