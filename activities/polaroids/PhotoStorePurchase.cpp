/*
 * Turns the payment for one store product into a photo. Buy notes the god and photo with the
 * polaroid service before it calls the store, and the store's two events later settle that note: a
 * completed payment takes it and grants the photo, a failed one drops it. The pending flag and the
 * saved notes together keep a second purchase from starting before the first is answered.
 */
#include "activities/polaroids/PhotoStorePurchase.h"

#include "activities/polaroids/PolaroidService.h"
#include "engine/log/Log.h"
#include "engine/sdk/store/IPurchaseStore.h"
#include "gods/MetaGameService.h"
#include "shell/save/SaveDataService.h"

namespace game {

void PhotoStorePurchase::Construct(engine::sdk::IPurchaseStore* store, PolaroidService& polaroids, MetaGameService* gods,
                                   SaveDataService* saveDataService) {
    store_ = store;
    polaroids_ = &polaroids;
    gods_ = gods;
    save_ = saveDataService;
    // Dropped first, so a repeated Construct does not handle each store event twice.
    connections_.DisconnectAll();
    if (store != nullptr) {
        connections_ += store->Events().PurchaseCompleted.Subscribe(
            [this](const engine::sdk::StoreProduct& product) { OnCompleted(product); });
        connections_ += store->Events().PurchaseFailed.Subscribe(
            [this](const engine::sdk::StoreProduct& product, engine::sdk::PurchaseFailureReason) { OnFailed(product); });
    }
}

bool PhotoStorePurchase::Buy(const std::string& godId, int index) {
    if (store_ == nullptr || IsPending() || polaroids_ == nullptr || !polaroids_->IsValidPhoto(godId, index)) return false;
    // Flag, note and save all precede the store call, so an answer that arrives during the call
    // already finds them.
    pending_ = true;
    polaroids_->AddPendingPurchase(godId, index);
    SaveAtOnce();
    store_->InitiatePurchase(std::string(kProductId));
    return true;
}

bool PhotoStorePurchase::IsPending() const {
    // The flag is lost on a restart while the notes are part of the save, so a note alone also
    // counts as pending.
    return pending_ || (polaroids_ != nullptr && polaroids_->HasPendingPurchase());
}

std::string PhotoStorePurchase::PriceText() const {
    const engine::sdk::StoreProduct* product = store_ != nullptr ? store_->FindProduct(kProductId) : nullptr;
    return product != nullptr ? product->localizedPriceText : std::string();
}

void PhotoStorePurchase::OnCompleted(const engine::sdk::StoreProduct& product) {
    if (product.id != kProductId || polaroids_ == nullptr) return;
    pending_ = false;
    std::optional<PolaroidPurchase> bought = polaroids_->TakePendingPurchase();
    if (!bought || !polaroids_->IsValidPhoto(bought->characterId, bought->polaroidIndex)) {
        // Paid without a photo noted (or for one that is gone): the player
        // gets the first photo of the current god not received yet.
        const std::string god = gods_ != nullptr ? gods_->CurrentCharacterId() : std::string();
        engine::log::Error("The photo purchase " + product.transactionId +
                           " has no photo noted; the next photo of \"" + god + "\" is granted");
        polaroids_->ReceivePolaroids(god, 1, 0);
        SaveAtOnce();
        store_->FinishTransaction(product.transactionId);
        // Index -1 stands for no particular photo, so listeners must not use it as a position.
        Granted.Invoke(god, -1);
        return;
    }
    polaroids_->ReceivePolaroid(bought->characterId, bought->polaroidIndex);
    SaveAtOnce();
    // Closed only once the photo is on disk.
    store_->FinishTransaction(product.transactionId);
    Granted.Invoke(bought->characterId, bought->polaroidIndex);
}

void PhotoStorePurchase::OnFailed(const engine::sdk::StoreProduct& product) {
    if (product.id != kProductId || polaroids_ == nullptr) return;
    pending_ = false;
    // Older notes stay, since their payments may still arrive.
    polaroids_->DropNewestPendingPurchase();
    Failed.Invoke();
}

void PhotoStorePurchase::SaveAtOnce() {
    if (save_ != nullptr && save_->IsLoaded()) save_->SaveForPurchase();
}

}  // namespace game
