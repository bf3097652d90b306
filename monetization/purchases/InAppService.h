#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/sdk/store/IPurchaseStore.h"
#include "engine/signal/ConnectionGroup.h"
#include "monetization/purchases/IAPData.h"
#include "monetization/purchases/IIAPService.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {
class IAttributionTracker;
}  // namespace engine::sdk

namespace game {

class IOfferGrants;
class SaveDataService;
class WalletService;

// The purchase service: starts store purchases, notes them as pending in
// "IAP data" before the store is asked, and grants each transaction the
// store hands over exactly once, also across a kill at any instant:
//
//   1. a transaction already in the ledger is only finished;
//   2. the whole grant is applied at once (goods, pack keys, offer uses),
//      and the tracker hears of the purchase;
//   3. every save file the grant changed and, last, "IAP data" (count + 1,
//      pending id gone, the transaction in the ledger) go to disk as one
//      commit, flushed: they land together or not at all;
//   4. only then is the store asked to finish the transaction;
//   5. then the caller's action, the packs' popups (ShowMoneyGrants) and
//      OnProductPurchased.
//
// A kill before the commit lands leaves the transaction open in the store,
// which hands it over again at the next start; a kill after it finds it in
// the ledger. Deliveries are held until every owner has loaded. A purchase
// still pending at start opens no new payment: the store hands it over, or
// the id is dropped when the store holds no transaction for it.
class InAppService final : public engine::Object,
                           public IIAPService,
                           public ISavedData<IAPData>,
                           public ILoadedData {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "IAP data";

    InAppService();

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the store (none: nothing can be bought), the save service, the
    // wallet (crystal packs), the pack service (packs and offers; may be
    // bound later through UseOfferGrants) and the attribution tracker.
    void Construct(engine::sdk::IPurchaseStore* store, SaveDataService* saveDataService, WalletService* wallet,
                   IOfferGrants* offers, engine::sdk::IAttributionTracker* tracker);
    void UseOfferGrants(IOfferGrants* offers) { offers_ = offers; }

    // ILoadedData / ISavedData.
    void Load() override;
    std::string FileName() const override { return std::string(SAVE_FILE_NAME); }
    const IAPData& GetData() const override { return data_; }
    void DataChanged();

    // IIAPService.
    bool HasPurchaseBeenMade() const override { return data_.inAppBoughtCount > 0; }
    int InAppBoughtCount() const override { return data_.inAppBoughtCount; }
    void PurchaseProduct(const std::string& productId, std::function<void()> additionalAction,
                         const std::vector<PurchaseDataEntry>& dataForSave) override;
    std::optional<ProductDetails> TryGetProductDetails(std::string_view productId) const override;
    bool IsPurchasePending(std::string_view productId) const override;

    // The handling of one hand-over and one failure of the store, as their
    // events call them (public for tests that play the store's part).
    void OnPurchaseCompleted(const engine::sdk::StoreProduct& product);
    void OnPurchaseFailed(const engine::sdk::StoreProduct& product);
    // Once loaded, the first time the store is found ready: the pending ids
    // the store holds nothing for are dropped, OnInitializeComplete is
    // raised. Each frame asks it.
    void CheckStore();

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    void OnLoadComplete();
    void OnStoreReady();
    void Grant(const engine::sdk::StoreProduct& product);
    bool IsGranted(const engine::sdk::StoreProduct& product) const;
    bool RemovePending(const std::string& productId);
    // Writes "IAP data" with every file written before it in this frame, as
    // one commit flushed to disk.
    void SaveAndFlush();

    engine::sdk::IPurchaseStore* store_ = nullptr;
    SaveDataService* save_ = nullptr;
    WalletService* wallet_ = nullptr;
    IOfferGrants* offers_ = nullptr;
    engine::sdk::IAttributionTracker* tracker_ = nullptr;
    IAPData data_;
    // The callers' actions of this run, by product id.
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> actions_;
    // Hand-overs that came before every owner had loaded.
    std::vector<engine::sdk::StoreProduct> held_;
    bool loaded_ = false;
    bool storeReady_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
