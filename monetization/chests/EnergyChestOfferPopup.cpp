/*
 * Shows the energy chest's contents and price and forwards the buy press to the offer. EnqueueShow
 * waits its turn in the window queue and then calls Show, which reads the amounts from the remote
 * pack before opening. The price is not stored here: PriceText asks the offer each time, and the
 * offer's PriceChanged is passed on as Changed. Opening and closing tell the offer so through
 * SetPopupActive. Bind has to run before a purchase can go through.
 */
#include "monetization/chests/EnergyChestOfferPopup.h"

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteRead.h"
#include "data/remote/packs/GoodRecordReader.h"
#include "data/tables/enums/EGoodName.h"
#include "economy/shop/ShopWindowSupport.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/chests/EnergyChestOffer.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

// "x" and the amount.
std::string Times(int amount) {
    std::string text = std::to_string(amount);
    text.insert(text.begin(), 'x');
    return text;
}

}  // namespace

void EnergyChestOfferPopup::Construct(WindowManager& windowManager, const IRemoteValues* remoteValues,
                                      GameSounds* sounds) {
    windowManager_ = &windowManager;
    remote_ = remoteValues;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void EnergyChestOfferPopup::Bind(EnergyChestOffer& offer) {
    offer_ = offer.GetHandle<EnergyChestOffer>();
    // The store may answer while the popup is open; passing this on makes the view read the price
    // again.
    priceChanged_ = offer.PriceChanged.Subscribe([this] { Changed.Invoke(); });
}

void EnergyChestOfferPopup::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    // Taps on the chest before the queue shows the popup queue it once.
    if (queued_ || windowManager_->WindowIsOpen(ClassName)) return;
    queued_ = true;
    const engine::Handle<EnergyChestOfferPopup> self = GetHandle<EnergyChestOfferPopup>();
    windowManager_->EnqueueWindow<EnergyChestOfferPopup>([self] {
        if (EnergyChestOfferPopup* popup = self.Get()) {
            // Cleared before Show, so the popup can be queued again later even if Show finds it
            // already open and returns.
            popup->queued_ = false;
            popup->Show();
        }
    });
}

void EnergyChestOfferPopup::Show() {
    if (windowManager_ != nullptr && windowManager_->WindowIsOpen(ClassName)) return;
    // The amounts are read at each opening, so the popup follows the pack's current remote value.
    UpdateUI();
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void EnergyChestOfferPopup::UpdateUI() {
    const std::string text = RemoteTextOr(remote_, EnergyChestOffer::OFFER_KEY_ID);
    const std::optional<engine::json::Json> json = engine::json::Parse(text);
    // Text that does not parse, is no object or lacks a goods array stops here: the texts keep
    // their last values, "x0" at first, and Changed is not raised.
    if (!json || !json->is_object() || !json->contains("goods") || !(*json)["goods"].is_array()) {
        engine::log::Error("The resource pack \"energy_chest_pack\" has no goods to show");
        return;
    }
    for (const engine::json::Json& entry : (*json)["goods"]) {
        const Good good = GoodRecordReader::ReadGood(entry);
        // Each match overwrites its text, so amounts are not summed: of two crystal goods of 20
        // and 50, the later one shows, "x50". A kind missing from the pack keeps its earlier text.
        if (good.goodName == EGoodName::ReceiveCrystals) {
            crystalText_ = Times(good.receiveCrystalsAmount);
        } else if (good.goodName == EGoodName::ReceiveEnergyAmount) {
            energyText_ = Times(good.receiveEnergyAmount);
        }
    }
    Changed.Invoke();
}

std::string EnergyChestOfferPopup::PriceText() const {
    const EnergyChestOffer* offer = offer_.Get();
    return offer != nullptr ? offer->PriceText() : std::string();
}

void EnergyChestOfferPopup::BuyButtonClick() {
    EnergyChestOffer* offer = offer_.Get();
    // Without an offer the press does nothing, not even the click sound.
    if (offer == nullptr) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    offer->PurchaseProduct();
}

void EnergyChestOfferPopup::ExitButtonClick() { Close(false); }

void EnergyChestOfferPopup::Activate(bool immediately) {
    Window<EnergyChestOfferPopup>::Activate(immediately);
    // Paired with the false in Deactivate; the chest's timer stands still between the two.
    if (EnergyChestOffer* offer = offer_.Get()) offer->SetPopupActive(true);
    Changed.Invoke();
}

void EnergyChestOfferPopup::Deactivate(bool immediately) {
    Window<EnergyChestOfferPopup>::Deactivate(immediately);
    // Closing also clears the flag, so a later tap on the chest is not refused as already queued.
    queued_ = false;
    if (EnergyChestOffer* offer = offer_.Get()) offer->SetPopupActive(false);
}

}  // namespace game
