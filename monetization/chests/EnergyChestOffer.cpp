/*
 * Sets the energy chest's terms and conditions on top of the shared offer chest, which handles the
 * field and the store. IsReady decides whether the chest may be offered; the popup's buy button
 * comes in through PurchaseProduct and goes on to the store. The pack service's OfferAccepted
 * removes the chest, while the completed store purchase closes the popup. These are separate
 * signals, so the chest can go even when no popup is open.
 */
#include "monetization/chests/EnergyChestOffer.h"

#include "economy/energy/PlayerEnergy.h"
#include "engine/signal/SignalBus.h"
#include "field/world/RootController.h"
#include "monetization/chests/EnergyChestOfferPopup.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/IIAPService.h"

namespace game {
namespace {

// The row is handed to the base constructor, so it must be built without touching the offer
// object, which does not exist yet.
OfferChestRow EnergyChestRow() {
    OfferChestRow row;
    row.boxType = EnergyChestOffer::BOX_TYPE;
    row.lifeSeconds = EnergyChestOffer::BOX_TIMER_SECONDS;
    row.openingTestsRoom = true;
    row.popupPausesTimer = true;
    row.payment = EChestPayment::StoreProduct;
    row.productId = EnergyChestOffer::kProductId;
    return row;
}

}  // namespace

EnergyChestOffer::EnergyChestOffer() : OfferChest(NAME, EnergyChestRow()) {}

void EnergyChestOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void EnergyChestOffer::Construct(OfferManager& offerManager, engine::SignalBus& signalBus,
                                 EnergyChestOfferPopup& energyChestOfferPopup, RootController* rootController,
                                 PlayerEnergy* playerEnergy, IAPOfferService* iapOfferService,
                                 IIAPService* iapService) {
    popup_ = energyChestOfferPopup.GetHandle<EnergyChestOfferPopup>();
    energy_ = playerEnergy;
    packs_ = iapOfferService;
    // Popup and offer refer to each other through handles, and each side checks its handle before
    // use.
    energyChestOfferPopup.Bind(*this);
    BindChest(offerManager, signalBus, rootController, iapService);
}

bool EnergyChestOffer::IsReady() const {
    if (!CanAddChest()) return false;
    // The limit is exclusive: 4 energy passes, 5 does not. Without the energy service the chest is
    // not offered.
    if (energy_ == nullptr || energy_->Energy() >= ENERGY_LIMIT) return false;
    return HighestUnlockedLevel() >= DOLL_LEVEL_FOR_READY_OFFER;
}

void EnergyChestOffer::PrepareForWork() {
    OfferChest::PrepareForWork();
    // Dropping the old subscription first keeps a repeated call from handling one grant twice.
    connections_.DisconnectAll();
    if (packs_ != nullptr) {
        connections_ += packs_->OfferAccepted.Subscribe(
            [this](const std::string& key, EBuyingType) { OnOfferAccepted(key); });
    }
}

void EnergyChestOffer::OnDestroyOffer() {
    OfferChest::OnDestroyOffer();
    connections_.DisconnectAll();
}

void EnergyChestOffer::QueuePurchasePopup() {
    if (EnergyChestOfferPopup* popup = popup_.Get()) popup->EnqueueShow();
}

void EnergyChestOffer::PurchaseProduct() { BuyFromStore(); }

// The event carries the keys of other packs too, hence the comparison.
void EnergyChestOffer::OnOfferAccepted(const std::string& offerKeyId) {
    // The pack was granted: the chest goes with the grant's commit. No use
    // is recorded: the chest is offered again and again.
    if (offerKeyId == OFFER_KEY_ID) RemoveChest();
}

void EnergyChestOffer::OnStorePurchaseCompleted() {
    if (EnergyChestOfferPopup* popup = popup_.Get()) popup->Close(false);
}

}  // namespace game
