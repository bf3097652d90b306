/*
 * Turns the store's events into grants, with data_ as the lasting record of what is pending and
 * what was granted. PurchaseProduct notes the product and asks the store; the answer returns
 * through OnPurchaseCompleted, which sorts out repeats and passes new purchases to Grant, or
 * through OnPurchaseFailed. Nothing is granted before loading has finished, so earlier hand-overs
 * wait in held_. CheckStore settles leftover pending ids once the store is ready. The callers'
 * actions live in memory only, so a purchase completed after a restart is granted without them.
 */
#include "monetization/purchases/InAppService.h"

#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/sdk/store/IPurchaseStore.h"
#include "monetization/analytics/AnalyticsService.h"
#include "monetization/purchases/IOfferGrants.h"
#include "monetization/purchases/ProductGrants.h"
#include "monetization/purchases/PurchaseKillPoint.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>

namespace game {

InAppService::InAppService() : engine::Object("InAppService") {}

void InAppService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void InAppService::Construct(engine::sdk::IPurchaseStore* store, SaveDataService* saveDataService,
                             WalletService* wallet, IOfferGrants* offers,
                             engine::sdk::IAttributionTracker* tracker) {
    store_ = store;
    save_ = saveDataService;
    wallet_ = wallet;
    offers_ = offers;
    tracker_ = tracker;
    // Dropping the old subscriptions first keeps a repeated Construct from handling one store
    // event twice.
    connections_.DisconnectAll();
    if (save_ != nullptr) {
        save_->AddComponent(ELoadStep::IAPService, *this);
        connections_ += save_->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    } else {
        // Without a save service no load event will come, and hand-overs would wait in held_
        // forever.
        loaded_ = true;
    }
    if (store_ != nullptr) {
        connections_ += store_->Events().PurchaseCompleted.Subscribe(
            [this](const engine::sdk::StoreProduct& product) { OnPurchaseCompleted(product); });
        connections_ += store_->Events().PurchaseFailed.Subscribe(
            [this](const engine::sdk::StoreProduct& product, engine::sdk::PurchaseFailureReason) {
                OnPurchaseFailed(product);
            });
    }
}

void InAppService::Load() {
    std::optional<IAPData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    data_ = stored.value_or(IAPData{});
    if (data_.inAppBoughtCount < 0) {
        engine::log::Error("\"IAP data\" holds a negative purchase count (" + std::to_string(data_.inAppBoughtCount) +
                           "); counting from 0");
        data_.inAppBoughtCount = 0;
    }
    // No id twice.
    std::vector<std::string> pending;
    // Keeps the first of equal ids, so {"a", "b", "a"} becomes {"a", "b"}. RemovePending erases a
    // single entry, so a duplicate would leave the product pending after its purchase was settled.
    for (std::string& id : data_.pendingPurchases) {
        if (std::find(pending.begin(), pending.end(), id) == pending.end()) pending.push_back(std::move(id));
    }
    data_.pendingPurchases = std::move(pending);
}

void InAppService::DataChanged() { OnSaveData.Invoke(*this); }

void InAppService::SaveAndFlush() {
    DataChanged();
    if (save_ != nullptr) save_->SaveForPurchase();
}

void InAppService::OnLoadComplete() {
    // Must be set before the loop below, or OnPurchaseCompleted would put each product straight
    // back into held_.
    loaded_ = true;
    engine::log::Info("Start TryLoadPendingPurchases " + std::to_string(data_.pendingPurchases.size()));
    std::vector<engine::sdk::StoreProduct> held = std::move(held_);
    held_.clear();
    // Held hand-overs are settled before OnStoreReady, which then checks only the ids that are
    // still pending.
    for (const engine::sdk::StoreProduct& product : held) OnPurchaseCompleted(product);
    if (store_ != nullptr && store_->IsInitialized()) OnStoreReady();
}

void InAppService::Update(const engine::FrameTime&) { CheckStore(); }

void InAppService::CheckStore() {
    // storeReady_ makes this a one-time step, although it is asked every frame.
    if (loaded_ && !storeReady_ && store_ != nullptr && store_->IsInitialized()) OnStoreReady();
}

void InAppService::OnStoreReady() {
    storeReady_ = true;
    // A pending purchase opens no new payment: the store hands over what it
    // holds; an id it holds nothing for never completed and is dropped.
    bool dropped = false;
    for (auto it = data_.pendingPurchases.begin(); it != data_.pendingPurchases.end();) {
        if (store_->HasOpenTransaction(*it)) {
            ++it;
            continue;
        }
        engine::log::Warning("The pending purchase of \"" + *it +
                             "\" has no transaction in the store; it never completed and is dropped");
        it = data_.pendingPurchases.erase(it);
        dropped = true;
    }
    if (dropped) SaveAndFlush();
    engine::log::Info("Finish TryLoadPendingPurchases");
    OnInitializeComplete.Invoke();
}

void InAppService::PurchaseProduct(const std::string& productId, std::function<void()> additionalAction,
                                   const std::vector<PurchaseDataEntry>& dataForSave) {
    // The caller gets its answer at once, through the failure event with only the id filled in.
    // Nothing is noted as pending and the action is discarded.
    if (store_ == nullptr || !loaded_) {
        engine::log::Error("The purchase of \"" + productId + "\" cannot start: " +
                           (store_ == nullptr ? "there is no store" : "the game has not loaded yet"));
        PurchasedProduct product;
        product.Id = productId;
        OnProductPurchaseFailed.Invoke(product);
        return;
    }
    // Only a string followed by an int is accepted; other data leaves the noted values as they
    // were. For a newly pending product, the save below writes these fields along with its id.
    if (dataForSave.size() >= 2 && std::holds_alternative<std::string>(dataForSave[0]) &&
        std::holds_alternative<int>(dataForSave[1])) {
        if (productId == "new_photo") {
            data_.newPhotoCharacterId = std::get<std::string>(dataForSave[0]);
            data_.newPhotoPolaroidIndex = std::get<int>(dataForSave[1]);
        } else if (productId == "royal_offer") {
            data_.royalOfferGoddesId = std::get<std::string>(dataForSave[0]);
            data_.royalOfferFirstDollIndex = std::get<int>(dataForSave[1]);
        }
    }
    // Read before the id is added, because the last line also needs to know whether this call
    // started the purchase.
    const bool pending = IsPurchasePending(productId);
    if (!pending) {
        data_.pendingPurchases.push_back(productId);
        SaveAndFlush();
        ReachedPurchaseStep(EPurchaseStep::PendingWritten);
    }
    // Queued before the store is asked, so that an answer given during InitiatePurchase already
    // finds the action.
    if (additionalAction) actions_[productId].push_back(std::move(additionalAction));
    // A second tap while the dialog is open joins the open transaction.
    store_->InitiatePurchase(productId);
    if (!pending) ReachedPurchaseStep(EPurchaseStep::StoreAsked);
}

std::optional<ProductDetails> InAppService::TryGetProductDetails(std::string_view productId) const {
    if (store_ == nullptr || !store_->IsInitialized()) return std::nullopt;
    const engine::sdk::StoreProduct* product = store_->FindProduct(productId);
    if (product == nullptr) return std::nullopt;
    return ProductDetails::From(*product);
}

bool InAppService::IsPurchasePending(std::string_view productId) const {
    return std::find(data_.pendingPurchases.begin(), data_.pendingPurchases.end(), productId) !=
           data_.pendingPurchases.end();
}

// Two records are consulted: the transaction id for any product, and the product id for those
// bought once, whose restore may carry a different transaction id. An empty transaction id is
// skipped because it identifies no purchase.
bool InAppService::IsGranted(const engine::sdk::StoreProduct& product) const {
    const auto& ledger = data_.grantedTransactions;
    if (!product.transactionId.empty() &&
        std::find(ledger.begin(), ledger.end(), product.transactionId) != ledger.end()) {
        return true;
    }
    const auto& owned = data_.grantedProducts;
    return product.type == engine::sdk::ProductType::NonConsumable &&
           std::find(owned.begin(), owned.end(), product.id) != owned.end();
}

// The result tells the caller whether data_ changed, so a save is made only when an id was really
// removed.
bool InAppService::RemovePending(const std::string& productId) {
    const auto found = std::find(data_.pendingPurchases.begin(), data_.pendingPurchases.end(), productId);
    if (found == data_.pendingPurchases.end()) return false;
    data_.pendingPurchases.erase(found);
    return true;
}

void InAppService::OnPurchaseCompleted(const engine::sdk::StoreProduct& product) {
    if (!loaded_) {
        held_.push_back(product);
        return;
    }
    const ProductGrant* grant = FindProductGrant(product.id);
    // The photo of the minigame's time shop is granted and finished by its
    // own purchase.
    if (grant != nullptr && grant->grant == EProductGrant::OwnPurchase) return;
    if (IsGranted(product)) {
        engine::log::Info("The purchase of \"" + product.id + "\" (transaction " + product.transactionId +
                          ") was granted before; it is only finished");
        // The id can be pending here when a product already owned was tapped again. The queued
        // actions are dropped without running, and no purchase event is raised.
        if (RemovePending(product.id)) SaveAndFlush();
        if (!product.transactionId.empty()) store_->FinishTransaction(product.transactionId);
        actions_.erase(product.id);
        return;
    }
    ReachedPurchaseStep(EPurchaseStep::Paid);
    if (grant == nullptr) {
        // Left open in the store: a game that sells it grants it then.
        engine::log::Error("The purchase of \"" + product.id + "\" (transaction " + product.transactionId +
                           ") is of no product the game sells; nothing is granted");
        if (RemovePending(product.id)) SaveAndFlush();
        actions_.erase(product.id);
        return;
    }
    Grant(product);
}

// Relies on OnPurchaseCompleted having turned away products without a grant entry, as the lookup
// is dereferenced unchecked.
void InAppService::Grant(const engine::sdk::StoreProduct& product) {
    const PurchasedProduct purchased = PurchasedProduct::From(product);
    ApplyProductGrant(*FindProductGrant(product.id), purchased, wallet_, offers_);
    ReachedPurchaseStep(EPurchaseStep::GrantApplied);
    // Reported with the grant: a kill before the commit below reports it
    // again with the same transaction id, one after it never.
    if (tracker_ != nullptr) AnalyticsService::AttributionTrackerTrackPurchaseEvent(*tracker_, product);

    ++data_.inAppBoughtCount;
    RemovePending(product.id);
    if (!product.transactionId.empty()) {
        data_.grantedTransactions.push_back(product.transactionId);
        // Trims from the front, where the oldest entries are: with 201 entries and 200 kept, the
        // first one goes.
        if (data_.grantedTransactions.size() > kGrantedTransactionsKept) {
            data_.grantedTransactions.erase(data_.grantedTransactions.begin(),
                                            data_.grantedTransactions.end() - kGrantedTransactionsKept);
        }
    }
    if (product.type == engine::sdk::ProductType::NonConsumable) data_.grantedProducts.push_back(product.id);
    // Every file the grant changed and, last, "IAP data" with the ledger go
    // to disk as one commit, flushed: they land together or not at all.
    SaveAndFlush();
    ReachedPurchaseStep(EPurchaseStep::LedgerWritten);

    // Comes after the commit because a finished transaction is not handed over again; a kill
    // between finishing and saving would lose what the player paid for.
    if (!product.transactionId.empty()) store_->FinishTransaction(product.transactionId);
    ReachedPurchaseStep(EPurchaseStep::StoreFinished);

    // Only now what the player sees: the caller's action, the popups of what
    // the grant gave, and the listeners.
    if (const auto found = actions_.find(product.id); found != actions_.end()) {
        // Moved out and erased before running, so an action that buys the same product again fills
        // a new queue instead of changing the one being walked.
        std::vector<std::function<void()>> actions = std::move(found->second);
        actions_.erase(found);
        for (const auto& action : actions) action();
    }
    if (offers_ != nullptr) offers_->ShowMoneyGrants();
    OnProductPurchased.Invoke(purchased);
}

void InAppService::OnPurchaseFailed(const engine::sdk::StoreProduct& product) {
    if (FindProductGrant(product.id) != nullptr && FindProductGrant(product.id)->grant == EProductGrant::OwnPurchase) {
        return;
    }
    // Dropping the actions keeps them from running on a later purchase of the same product. The
    // pending id goes before the event, so listeners asking IsPurchasePending get false.
    actions_.erase(product.id);
    if (RemovePending(product.id)) SaveAndFlush();
    OnProductPurchaseFailed.Invoke(PurchasedProduct::From(product));
}

}  // namespace game
