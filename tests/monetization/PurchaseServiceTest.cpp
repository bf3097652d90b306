/*
 * Runs InAppService against a fake store, fake offers and a fake tracker that all write into one
 * shared Trace, so the order of effects across them can be compared as a plain list of strings. A
 * purchase starts with PurchaseProduct, stays open in the fake store, and ends when the test calls
 * Deliver or Fail. The wallet is real, and the fixture's save handler writes each save to a
 * temporary folder, which is what lets Start() play a restart. Later tests call the grant table
 * and the payout parsing directly, without the service.
 */
#include "monetization/purchases/InAppService.h"

#include "economy/wallet/WalletService.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/sdk/store/IPurchaseStore.h"
#include "monetization/purchases/IOfferGrants.h"
#include "monetization/purchases/ProductGrants.h"
#include "shell/save/SaveDataService.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::sdk::ProductType;
using engine::sdk::StoreProduct;

// What happened, in order, across the store, the packs and the service.
using Trace = std::vector<std::string>;

// Only id, type and payout vary between products; the price fields are the same for each. No
// transaction id is set here, since Deliver adds it to its own copy.
StoreProduct Product(std::string id, ProductType type, std::string subtype, double quantity) {
    StoreProduct product;
    product.id = std::move(id);
    product.type = type;
    product.payoutSubtype = std::move(subtype);
    product.payoutQuantity = quantity;
    product.price = 0.99;
    product.localizedPriceText = "$0.99";
    product.isoCurrencyCode = "USD";
    return product;
}

// A store that the test plays: it hands over what the test says and notes
// what the game asks of it.
class FakeStore final : public engine::sdk::IPurchaseStore {
public:
    explicit FakeStore(Trace& trace) : trace_(&trace) {
        // Both crystal expectations, 80 for one delivery and 160 for two, come from the quantity
        // in the first row. The store lists loot_chest although the game has no grant for it,
        // which makes it the unsold product of the ledger cases.
        products_ = {Product("crystals_pack_1", ProductType::Consumable, "Crystal", 80),
                     Product("no_ads", ProductType::NonConsumable, "NoAds", 1),
                     Product("iap_offer_second_2", ProductType::NonConsumable, "GodsMaxPack", 1),
                     Product("loot_chest", ProductType::Consumable, "LootChestOffer", 1)};
    }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    const std::vector<StoreProduct>& Products() const override { return products_; }
    // The pointer leads into products_, which is filled in the constructor and not changed
    // afterwards, so it stays valid for the life of the store. An unknown id gives null.
    const StoreProduct* FindProduct(std::string_view id) const override {
        for (const StoreProduct& p : products_) {
            if (p.id == id) return &p;
        }
        return nullptr;
    }
    // Notes the request and opens the transaction, but reports no result. The purchase therefore
    // stays pending until the test decides how it ends.
    void InitiatePurchase(const std::string& id) override {
        trace_->push_back("ask " + id);
        open.insert(id);
    }
    // Leaves a trace line and touches nothing else, so a test may deliver the same transaction
    // again after it was finished.
    void FinishTransaction(const std::string& id) override { trace_->push_back("finish " + id); }
    bool HasOpenTransaction(std::string_view id) const override { return open.contains(std::string(id)); }
    bool IsOwned(std::string_view) const override { return false; }
    void RestorePurchases() override {}
    engine::sdk::PurchaseStoreEvents& Events() override { return events_; }

    // Hands a purchase over as the store does.
    void Deliver(const std::string& id, const std::string& transaction) {
        // Works on a copy, so the catalogue entry keeps no transaction id from one delivery to the
        // next. The id must be one of the products above, because the result is dereferenced
        // directly.
        StoreProduct product = *FindProduct(id);
        product.transactionId = transaction;
        // Closed before the event goes out, so a handler that asks HasOpenTransaction during the
        // callback already gets false.
        open.erase(id);
        events_.PurchaseCompleted.Invoke(product);
    }
    // Closes the transaction before reporting, like Deliver, but passes the catalogue entry
    // itself, which carries no transaction id.
    void Fail(const std::string& id) {
        open.erase(id);
        events_.PurchaseFailed.Invoke(*FindProduct(id), engine::sdk::PurchaseFailureReason::UserCancelled);
    }

    // Public so that a test can set what the store remembers across a restart, independently of
    // what the service has saved as pending.
    std::set<std::string> open;

private:
    Trace* trace_;
    std::vector<StoreProduct> products_;
    engine::sdk::PurchaseStoreEvents events_;
};

// Each way of granting leaves its own first word in the trace (resource, goods or accepted), so a
// test sees which route a product took and not just that something was granted.
class FakeOffers final : public IOfferGrants {
public:
    explicit FakeOffers(Trace& trace) : trace_(&trace) {}
    void ReceiveOfferResource(const std::string& key, EBuyingType) override { trace_->push_back("resource " + key); }
    void ReceiveGoodsOfOffer(const std::string& key, EBuyingType, int price) override {
        trace_->push_back("goods " + key + " " + std::to_string(price));
        // Held back until ShowMoneyGrants, so the trace shows the popup at the moment it is asked
        // for, apart from the grant itself.
        toShow_.push_back(key);
    }
    void AddsAcquiredOffer(const std::string& key, EBuyingType, int price) override {
        trace_->push_back("accepted " + key + " " + std::to_string(price));
    }
    void ShowMoneyGrants() override {
        for (const std::string& key : toShow_) trace_->push_back("receive popup " + key);
        // Emptied after showing, so a second call does not repeat earlier popups.
        toShow_.clear();
    }

private:
    Trace* trace_;
    std::vector<std::string> toShow_;
};

// The tracker, which hears of each purchase.
class FakeTracker final : public engine::sdk::IAttributionTracker {
public:
    explicit FakeTracker(Trace& trace) : trace_(&trace) {}
    void SetDebugMode(bool) override {}
    void Start(const std::string&) override {}
    void TrackEvent(const std::string&, const std::vector<engine::sdk::EventParameter>&) override {}
    void Flush() override {}
    // Records the transaction id and not the product id, which ties the line to one delivery, as
    // in "track T5".
    void TrackPurchase(const StoreProduct& product) override { trace_->push_back("track " + product.transactionId); }

private:
    Trace* trace_;
};

// Puts a comma before each item once there is text: T1 and T2 give "T1,T2", and an empty list
// gives "". An empty item after T3 still shows, as "T3,".
std::string Joined(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& item : list) text += (text.empty() ? "" : ",") + item;
    return text;
}

// The service over the fake store and packs and a real wallet, in a data
// folder of its own; every write of "IAP data" is noted with its ledger.
class PurchaseFixture : public ::testing::Test {
public:
    PurchaseFixture() : store(trace), offers(trace), tracker(trace) {
        wallet.Construct(nullptr, nullptr, nullptr);
        wallet.Load();
        Start();
    }

    // A new run of the game over the same folder.
    void Start() {
        // Replacing the service discards its memory, so the new one knows just what was written to
        // the folder. The store's open transactions, the wallet and the trace carry over from the
        // previous run.
        service = std::make_unique<InAppService>();
        service->Construct(&store, nullptr, &wallet, &offers, &tracker);
        // Subscribed before Load below, so a save raised while loading would also be traced and
        // written.
        saves = service->OnSaveData.Subscribe([this](ISavedData<IAPData>& owner) {
            const IAPData& data = owner.GetData();
            // Count, pending ids and ledger go into one trace line, so a test can tell that they
            // changed in the same write and not in two.
            trace.push_back("save count " + std::to_string(data.inAppBoughtCount) + " pending [" +
                            Joined(data.pendingPurchases) + "] ledger [" + Joined(data.grantedTransactions) + "]");
            // As the save service would write it.
            engine::io::AtomicWrite(SaveDataService::GetLocalPath(owner.FileName()),
                                    engine::json::ToJson(data).dump(4));
        });
        purchased = service->OnProductPurchased.Subscribe(
            [this](const PurchasedProduct& p) { trace.push_back("purchased " + p.Id + " " + p.TransactionId); });
        service->Load();
    }

    int Crystals() const { return wallet.Crystal(); }

    // Declared first, so the folder exists before the constructor body loads the wallet and the
    // service, and is destroyed after them.
    testing::TempDataFolder folder{"poppet-purchases"};
    Trace trace;
    FakeStore store;
    FakeOffers offers;
    FakeTracker tracker;
    WalletService wallet;
    std::unique_ptr<InAppService> service;
    // The connections are declared after the service, so they are destroyed before it when the
    // fixture goes away.
    engine::Connection saves;
    engine::Connection purchased;
};

// The order matters if a run ends halfway. The ledger is on disk before the store is told to
// finish, so a transaction that is delivered again is recognised by its id instead of being
// granted twice.
TEST_F(PurchaseFixture, TheGrantThenItsFilesWithTheLedgerThenTheStoreThenThePopups) {
    struct Case {
        const char* product;
        const char* grant;
        const char* popup;
    };
    // Crystal packs are left out because their grant goes to the real wallet and leaves no trace
    // line. The two rows differ in the popup: goods queue one, a resource does not.
    const Case kCases[] = {
        {"no_ads", "resource disable_ads_pack", nullptr},
        {"iap_offer_second_2", "goods gods_max_pack 0", "receive popup gods_max_pack"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.product);
        // The folder is emptied before Start so that each row begins with count 0 and an empty
        // ledger; otherwise the second row would save count 2. The trace is cleared last, to drop
        // whatever starting up wrote.
        folder.Clear();
        Start();
        trace.clear();
        const std::string product = c.product;
        service->PurchaseProduct(product, [this] { trace.push_back("action"); }, {});
        store.Deliver(product, "T5");
        Trace expected = {
            "save count 0 pending [" + product + "] ledger []",  // pending on disk before the store is asked
            "ask " + product,
            c.grant,                                   // the whole grant
            "track T5",                                // the tracker, with the grant
            "save count 1 pending [] ledger [T5]",     // the ledger in the grant's commit
            "finish T5",                               // only then the store
            "action",                                  // then what the player sees
        };
        // The popup comes after the player's action and before the purchased event, so it has to
        // be added at this point of the list.
        if (c.popup != nullptr) expected.push_back(c.popup);
        expected.push_back("purchased " + product + " T5");
        EXPECT_EQ(trace, expected);
        EXPECT_TRUE(service->HasPurchaseBeenMade());
    }
}

// One row per case of the ledger: what the store hands over, and what the
// player ends with.
struct LedgerCase {
    const char* name;
    // "id:transaction" deliveries in order; "restart" starts a new run.
    std::vector<std::string> steps;
    // The difference in the wallet over the whole row, not the final balance.
    int crystalsAdded;
    int count;
    int noAdsGrants;
    // Transaction ids in the order they were finished, joined by commas. A transaction finished
    // twice appears twice.
    const char* finished;
};

// A repeated T1 adds no crystals and no count but is finished again, so the store can let go of
// it. The restore arrives with an empty transaction id, and "T3" shows that nothing was finished
// for it, as that would read "T3,". The unsold product is neither granted nor finished.
const LedgerCase kLedgerCases[] = {
    {"a new transaction", {"crystals_pack_1:T1"}, 80, 1, 0, "T1"},
    {"a duplicate callback", {"crystals_pack_1:T1", "crystals_pack_1:T1"}, 80, 1, 0, "T1,T1"},
    {"a redelivery after a restart", {"crystals_pack_1:T1", "restart", "crystals_pack_1:T1"}, 80, 1, 0, "T1,T1"},
    {"two transactions", {"crystals_pack_1:T1", "crystals_pack_1:T2"}, 160, 2, 0, "T1,T2"},
    {"a restore of a product owned for good", {"no_ads:T3", "restart", "no_ads:"}, 0, 1, 1, "T3"},
    {"a product the game does not sell", {"loot_chest:T4"}, 0, 0, 0, ""},
};

TEST_F(PurchaseFixture, TheLedgerGrantsEachTransactionOnce) {
    for (const LedgerCase& c : kLedgerCases) {
        SCOPED_TRACE(c.name);
        folder.Clear();
        // Reloaded after the folder is cleared, so crystals of the previous row do not carry over
        // in memory.
        wallet.Load();
        Start();
        trace.clear();
        const int before = Crystals();
        // Created inside the loop, so errors logged by one row are not counted for another.
        engine::log::Capture capture;
        for (const std::string& step : c.steps) {
            if (step == "restart") {
                // The trace is kept across the restart, so finish calls of both runs end up in one
                // list.
                Start();
                continue;
            }
            // Splits "crystals_pack_1:T1" into product and transaction. For "no_ads:" the colon is
            // the last character, so the second part is an empty string.
            const std::size_t colon = step.find(':');
            store.Deliver(step.substr(0, colon), step.substr(colon + 1));
        }
        EXPECT_EQ(Crystals() - before, c.crystalsAdded);
        EXPECT_EQ(service->InAppBoughtCount(), c.count);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "resource disable_ads_pack"), c.noAdsGrants);
        std::vector<std::string> finished;
        for (const std::string& line : trace) {
            // 7 is the length of "finish " with its space, so what remains is the transaction id.
            if (line.starts_with("finish ")) finished.push_back(line.substr(7));
        }
        EXPECT_EQ(Joined(finished), c.finished);
        if (c.count == 0) {
            EXPECT_FALSE(capture.Errors().empty()) << "an unsold product is logged";
        }
    }
}

TEST_F(PurchaseFixture, AFileWrittenBeforeTheLedgerLoadsWithAnEmptyOne) {
    // Written after the fixture's constructor has already started one run, so the Start below is
    // the one that reads it. The text has no grantedTransactions key, and loading must accept
    // that.
    engine::io::AtomicWrite(SaveDataService::GetLocalPath("IAP data"),
                            R"({"inAppBoughtCount": 3, "pendingPurchases": ["crystals_pack_1"],
                                "newPhotoCharacterId": "", "newPhotoPolaroidIndex": 0,
                                "royalOfferGoddesId": "", "royalOfferFirstDollIndex": 0})");
    // The store must still hold this transaction, because a pending id that the store does not
    // know may be dropped, as the next test shows for no_ads.
    store.open.insert("crystals_pack_1");
    Start();
    EXPECT_EQ(service->InAppBoughtCount(), 3);
    EXPECT_TRUE(service->GetData().grantedTransactions.empty());
    EXPECT_TRUE(service->IsPurchasePending("crystals_pack_1"));
    // T9 takes the loaded count from 3 to 4 and becomes the first ledger entry, so the old values
    // are continued and not reset.
    store.Deliver("crystals_pack_1", "T9");
    EXPECT_EQ(service->InAppBoughtCount(), 4);
    EXPECT_EQ(service->GetData().grantedTransactions, (std::vector<std::string>{"T9"}));
    EXPECT_FALSE(service->IsPurchasePending("crystals_pack_1"));
}

TEST_F(PurchaseFixture, APendingPurchaseAtStartOpensNoNewPayment) {
    // Both requests leave a pending id in the saved file, and the line below then makes the store
    // disagree about one of them.
    service->PurchaseProduct("crystals_pack_1", nullptr, {});
    service->PurchaseProduct("no_ads", nullptr, {});
    // The store kept the crystals' transaction, and knows nothing of no_ads.
    store.open = {"crystals_pack_1"};
    // Removes the two "ask" lines of the purchases above, so any that follow would come from the
    // restart or from CheckStore.
    trace.clear();
    Start();
    service->CheckStore();
    EXPECT_TRUE(std::none_of(trace.begin(), trace.end(), [](const std::string& l) { return l.starts_with("ask"); }));
    EXPECT_TRUE(service->IsPurchasePending("crystals_pack_1"));
    EXPECT_FALSE(service->IsPurchasePending("no_ads")) << "never completed: dropped";
}

TEST_F(PurchaseFixture, AFailureDropsThePendingIdAndTheActionAndGrantsNothing) {
    int actions = 0;
    service->PurchaseProduct("crystals_pack_1", [&] { ++actions; }, {});
    service->PurchaseProduct("crystals_pack_1", [&] { ++actions; }, {});  // a double tap joins the first
    store.Fail("crystals_pack_1");
    EXPECT_FALSE(service->IsPurchasePending("crystals_pack_1"));
    // Bought again without an action. Had the two earlier actions survived the failure, this
    // delivery would run them and the counter would not stay at 0.
    service->PurchaseProduct("crystals_pack_1", nullptr, {});
    const int before = Crystals();
    store.Deliver("crystals_pack_1", "T1");
    EXPECT_EQ(actions, 0) << "the actions of the failed purchase are dropped";
    EXPECT_EQ(Crystals() - before, 80);
    EXPECT_EQ(service->InAppBoughtCount(), 1);
}

// Every product the game sells and what its purchase grants.
TEST_F(PurchaseFixture, EachProductGrantsItsPackOrItsCrystals) {
    // Applied straight to the grant table, so no ledger, save or store takes part. The trailing 0
    // of goods and accepted is the price passed on.
    const std::vector<std::pair<std::string, std::string>> kGrants = {
        {"permanent_bonus_xp", "resource gold_almanac"},
        {"permanent_bonus_damage", "resource magic_sword"},
        {"permanent_bonus_energy", "resource charging_station"},
        {"no_ads", "resource disable_ads_pack"},
        {"permanent_bonuses_full_pack", "resource full_additional_pack"},
        {"iap_offer_first_2", "goods gold_and_unit_pack 0"},
        {"iap_offer_second_2", "goods gods_max_pack 0"},
        {"artifact_chest", "accepted ArtifactChest 0"},
        {"energy_chest", "resource energy_chest_pack"},
        {"starter_chest", "accepted StarterChest 0"},
        {"photo_offer", "accepted PhotoPackOffer 0"},
        {"fast_growth", "accepted GrowChest 0"},
        {"royal_offer", "accepted RoyalOffer 0"},
    };
    for (const auto& [product, grant] : kGrants) {
        SCOPED_TRACE(product);
        trace.clear();
        const ProductGrant* found = FindProductGrant(product);
        ASSERT_NE(found, nullptr);
        // The payout stays at its default, since these grants are chosen by product id and do not
        // depend on it.
        PurchasedProduct purchased;
        purchased.Id = product;
        EXPECT_TRUE(ApplyProductGrant(*found, purchased, &wallet, &offers));
        // Compares the whole trace with one line, so an extra grant or a popup would fail the row.
        EXPECT_EQ(trace, Trace{grant});
    }
    // Crystal packs: the payout handed over with the purchase, Crystal only.
    for (int pack = 1; pack <= 5; ++pack) {
        const ProductGrant* found = FindProductGrant("crystals_pack_" + std::to_string(pack));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->grant, EProductGrant::Crystals);
    }
    PurchasedProduct crystals;
    crystals.Id = "crystals_pack_3";
    crystals.Payout = {500, EResourceType::Crystal};
    const int before = Crystals();
    EXPECT_TRUE(ApplyProductGrant(*FindProductGrant("crystals_pack_3"), crystals, &wallet, &offers));
    EXPECT_EQ(Crystals() - before, 500);
    // Starts after the successful grant, so the single error counted below belongs to the refused
    // payout.
    engine::log::Capture capture;
    crystals.Payout = {500, EResourceType::None};  // a subtype that is no payout kind
    EXPECT_FALSE(ApplyProductGrant(*FindProductGrant("crystals_pack_3"), crystals, &wallet, &offers));
    // Still 500 above the baseline: the refused grant added nothing to the first one.
    EXPECT_EQ(Crystals() - before, 500);
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(FindProductGrant("loot_chest"), nullptr) << "bought with crystals, not with money";
}

// The fraction is cut and not rounded, so 80.9 gives 80 and not 81. Subtype names are
// case-sensitive: "crystal" matches no kind, and the amount then becomes 0 even though the
// quantity was 80.
TEST(ProductDetailsTest, ThePayoutIsAnExactMemberNameAndAWholeQuantity) {
    EXPECT_EQ(ProductDetails::From(Product("a", ProductType::Consumable, "Crystal", 80.9)).Payout.Amount, 80);
    EXPECT_EQ(ProductDetails::From(Product("a", ProductType::Consumable, "Crystal", 80)).Payout.ResourceType,
              EResourceType::Crystal);
    const Payout lower = ProductDetails::From(Product("a", ProductType::Consumable, "crystal", 80)).Payout;
    EXPECT_EQ(lower.ResourceType, EResourceType::None);
    EXPECT_EQ(lower.Amount, 0);
}

}  // namespace
}  // namespace game
