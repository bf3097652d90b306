/*
 * Runs the purchase side of the loot chest: it queues and shows the window, settles the crystal
 * price, takes the payment and passes the purchase to the bound offer. Construct and Bind must
 * come before the first opening. Three flags guard against repeats: queued_ for the window queue,
 * priceRead_ for the remote price and paid_ for the payment within one opening.
 */
#include "monetization/chests/LootChestOfferPopup.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "data/tables/enums/EResourceType.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "data/remote/IRemoteValues.h"
#include "monetization/chests/LootChestOffer.h"
#include "shell/windows/WindowManager.h"

#include <limits>

namespace game {

void LootChestOfferPopup::Construct(WindowManager& windowManager, WalletService* walletService,
                                    NotEnoughResourcesPopup* notEnoughResourcesPopup,
                                    const IRemoteValues* remoteValues, GameSounds* sounds) {
    windowManager_ = &windowManager;
    wallet_ = walletService;
    // With no notice given the handle stays empty, and ButtonBuy then only plays the denied sound.
    if (notEnoughResourcesPopup != nullptr) notEnough_ = notEnoughResourcesPopup->GetHandle<NotEnoughResourcesPopup>();
    remote_ = remoteValues;
    sounds_ = sounds;
    // Gives the view a price to show before the first opening reads the remote one.
    priceText_ = "<sprite index=0> " + std::to_string(price_);
    windowManager.RegisterCreatedWindow(*this);
}

void LootChestOfferPopup::Bind(LootChestOffer& offer) { offer_ = offer.GetHandle<LootChestOffer>(); }

void LootChestOfferPopup::ReadPrice() {
    if (priceRead_) return;
    // Set before the value is checked, so a refused price is not read again either.
    priceRead_ = true;
    const std::int64_t price = RemoteLongOr(remote_, RemoteConfigConst::Key::LOOT_CHEST_PRICE);
    // Only 0 to 2147483647 fits the cast below; a remote -1, for example, is logged and the price
    // becomes 100.
    if (price < 0 || price > std::numeric_limits<std::int32_t>::max()) {
        engine::log::Error("The remote \"loot_chest_price\" is " + std::to_string(price) + "; the chest costs " +
                           std::to_string(kDefaultPrice));
        price_ = kDefaultPrice;
    } else {
        price_ = static_cast<int>(price);
    }
    priceText_ = "<sprite index=0> " + std::to_string(price_);
    Changed.Invoke();
}

void LootChestOfferPopup::Activate(bool immediately) {
    Window<LootChestOfferPopup>::Activate(immediately);
    ReadPrice();
    // Each opening allows one new payment.
    paid_ = false;
    if (LootChestOffer* offer = offer_.Get()) offer->SetPopupActive(true);
    Changed.Invoke();
}

void LootChestOfferPopup::Deactivate(bool immediately) {
    Window<LootChestOfferPopup>::Deactivate(immediately);
    queued_ = false;
    if (LootChestOffer* offer = offer_.Get()) offer->SetPopupActive(false);
}

void LootChestOfferPopup::ButtonBuy() {
    LootChestOffer* offer = offer_.Get();
    if (paid_ || offer == nullptr || wallet_ == nullptr) return;
    if (!wallet_->TrySubtractCrystal(price_)) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        if (NotEnoughResourcesPopup* notice = notEnough_.Get()) notice->Show(EResourceType::Crystal);
        return;
    }
    // Set before the offer is told, since the purchase may close this popup during the call. It
    // stays set until the next Activate, so further presses return at the top.
    paid_ = true;
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    offer->TakeReward(price_);
}

void LootChestOfferPopup::ButtonClose() { Close(false); }

void LootChestOfferPopup::Show() {
    if (windowManager_ != nullptr && windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void LootChestOfferPopup::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    // Taps on the chest before the queue shows the popup queue it once.
    if (queued_ || windowManager_->WindowIsOpen(ClassName)) return;
    queued_ = true;
    // The queue may run the callback much later, so it holds a handle and does nothing if the
    // popup is gone by then.
    const engine::Handle<LootChestOfferPopup> self = GetHandle<LootChestOfferPopup>();
    windowManager_->EnqueueWindow<LootChestOfferPopup>([self] {
        if (LootChestOfferPopup* popup = self.Get()) {
            // Cleared before showing, so that a later tap can queue the popup again.
            popup->queued_ = false;
            popup->Show();
        }
    });
}

}  // namespace game
