/*
 * Opens the received-goods popup whenever the pack service reports a granted pack. Construct makes
 * that subscription, and the event's key goes straight to Initialize.
 */
#include "monetization/packs/ReceiveOfferPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/packs/IAPOfferService.h"

namespace game {

void ReceiveOfferPopup::Construct(WindowManager& windowManager, IAPOfferService& packs, GameSounds* sounds) {
    windowManager_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
    connections_.DisconnectAll();
    connections_ += packs.GoodsOfOfferReceived.Subscribe([this](const std::string& key) { Initialize(key); });
}

void ReceiveOfferPopup::Initialize(const std::string& packKey) {
    // The key is stored before Changed is raised, so listeners already read the new pack.
    packKey_ = packKey;
    Changed.Invoke();
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void ReceiveOfferPopup::OnReceive() {
    Close(false);
}

}  // namespace game
