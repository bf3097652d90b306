/*
 * Checks the local purchase store: loading its catalogue, asking for confirmation, handing over
 * paid transactions and keeping unfinished ones across restarts. A purchase opens a transaction,
 * an answer confirms or ends it, PurchaseCompleted hands it to the game, and FinishTransaction
 * closes it. Until that last step it stays in transactions.json and is handed over again by the
 * next store. Tests play a restart by destroying one store and building another over the same
 * folder, and compare the events recorded in `heard`.
 */
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/sdk/store/LocalPurchaseStore.h"

#include <gtest/gtest.h>

#include "tests/support/FrameStep.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::sdk;

using engine::test::Step;

// Two of the four entries are usable: "broken" has a type the store does not take, and the last
// one repeats an id already seen.
constexpr const char* kCatalogue = R"({"products": [
    {"id": "crystals_80", "type": "Consumable", "payoutSubtype": "Crystal", "payoutQuantity": 80,
     "price": 0.99, "isoCurrencyCode": "USD", "localizedPriceText": "$0.99"},
    {"id": "no_ads", "type": "NonConsumable", "payoutSubtype": "NoAds", "payoutQuantity": 1,
     "price": 2.99, "isoCurrencyCode": "USD", "localizedPriceText": "$2.99"},
    {"id": "broken", "type": "Subscription", "price": 1},
    {"id": "crystals_80", "type": "Consumable", "price": 5}
]})";

// The folder belongs to the fixture, not to a store, so the transaction file outlives the stores a
// test creates. `heard` also runs on across stores, and tests clear it where a new run should
// start from nothing.
class PurchaseStoreTest : public testing::Test {
protected:
    PurchaseStoreTest() {
        io::AtomicWrite(folder / "catalogue.json", kCatalogue);
    }

    // A store as a new run of the game makes it, listening like the game:
    // each transaction handed over is finished, unless `finish` is false.
    std::unique_ptr<LocalPurchaseStore> NewStore(bool finish = true) {
        auto store = std::make_unique<LocalPurchaseStore>(folder / "catalogue.json", folder / "transactions.json");
        // Without a delay Initialize finishes inside the call, so no test needs a Tick before
        // using the store.
        store->SetInitializeDelay(0.0);
        connections.clear();
        // The handler keeps a plain pointer, as ownership goes to the caller. Moving the
        // unique_ptr does not move the store, so the pointer holds for as long as the store lives.
        LocalPurchaseStore* s = store.get();
        connections.push_back(store->Events().PurchaseCompleted.Subscribe([this, s, finish](const StoreProduct& p) {
            heard.push_back("completed:" + p.id);
            // Finishes from inside the store's own event, so the store must cope with a
            // transaction closing while it is being handed over. Without a transaction id there is
            // nothing to finish.
            if (finish && !p.transactionId.empty()) s->FinishTransaction(p.transactionId);
        }));
        connections.push_back(store->Events().PurchaseFailed.Subscribe(
            [this](const StoreProduct& p, PurchaseFailureReason r) {
                heard.push_back("failed:" + p.id + ":" + std::string(PurchaseFailureReasonName(r)));
            }));
        return store;
    }

    io::testing::TempFolder folder{"poppet_store"};
    std::vector<std::string> heard;
    std::vector<Connection> connections;
};

TEST_F(PurchaseStoreTest, TheCatalogueKeepsItsUsableProducts) {
    log::Capture capture;
    auto store = NewStore();
    EXPECT_TRUE(store->Products().empty());
    store->Initialize();
    ASSERT_TRUE(store->IsInitialized());
    ASSERT_EQ(store->Products().size(), 2u);
    // The price of $0.99 shows that the first "crystals_80" entry is kept and the repeated one,
    // priced 5, is dropped.
    EXPECT_EQ(store->FindProduct("crystals_80")->localizedPriceText, "$0.99");
    EXPECT_DOUBLE_EQ(store->FindProduct("crystals_80")->payoutQuantity, 80.0);
    EXPECT_EQ(capture.Warnings().size(), 2u);  // the unknown type and the repeated id
}

TEST_F(PurchaseStoreTest, AnUnreadableCatalogueFailsTheStart) {
    // Valid JSON, but an array where an object with "products" is expected. It replaces the good
    // catalogue written by the constructor.
    io::AtomicWrite(folder / "catalogue.json", "[]");
    auto store = NewStore();
    std::string reason;
    auto c = store->Events().InitializeFailed.Subscribe([&](const std::string& r) { reason = r; });
    log::Capture capture;
    store->Initialize();
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_FALSE(reason.empty());
    // A store that failed to start answers a purchase with a failure event instead of keeping it
    // for later.
    store->InitiatePurchase("crystals_80");
    EXPECT_EQ(heard, (std::vector<std::string>{"failed:crystals_80:PurchasingUnavailable"}));
}

TEST_F(PurchaseStoreTest, TheDialogsAnswersCompleteFailOrCancel) {
    auto store = NewStore();
    store->Initialize();
    std::vector<std::string> asked;
    auto c = store->ConfirmationRequested.Subscribe([&](const StoreProduct& p) { asked.push_back(p.id); });

    store->InitiatePurchase("crystals_80");
    ASSERT_TRUE(store->AwaitingConfirmation().has_value());
    store->InitiatePurchase("crystals_80");  // joins the open transaction: no second dialog
    EXPECT_EQ(store->OpenTransactionCount(), 1u);
    EXPECT_TRUE(store->Answer(PurchaseAnswer::Cancel));
    store->InitiatePurchase("crystals_80");
    store->Answer(PurchaseAnswer::Decline);
    store->InitiatePurchase("crystals_80");
    store->Answer(PurchaseAnswer::Confirm);
    store->InitiatePurchase("unknown");
    // The unknown product failed at once and opened no dialog, so there is nothing left to answer.
    EXPECT_FALSE(store->Answer(PurchaseAnswer::Confirm));

    // Four purchases of "crystals_80" were begun but three dialogs shown, as the second purchase
    // joined the first.
    EXPECT_EQ(asked, (std::vector<std::string>{"crystals_80", "crystals_80", "crystals_80"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"failed:crystals_80:UserCancelled", "failed:crystals_80:PaymentDeclined",
                                               "completed:crystals_80", "failed:unknown:ProductUnavailable"}));
    // Cancelled and declined transactions end with their answer; the confirmed one was finished by
    // the fixture's handler.
    EXPECT_EQ(store->OpenTransactionCount(), 0u);
}

TEST_F(PurchaseStoreTest, ScriptedAnswersComeAfterTheirDelayAndOwnershipIsKept) {
    auto store = NewStore();
    store->Initialize();
    store->ScriptAnswer(PurchaseAnswer::Confirm, 1.0);
    store->InitiatePurchase("no_ads");
    store->Tick(Step(0.5));
    EXPECT_TRUE(heard.empty());
    // The two half-second steps add up to exactly the scripted 1.0, which is enough for the answer
    // to arrive.
    store->Tick(Step(0.5));
    EXPECT_EQ(heard, (std::vector<std::string>{"completed:no_ads"}));
    EXPECT_TRUE(store->IsOwned("no_ads"));
    // A non-consumable that is already owned cannot be bought again, whereas "crystals_80" can be.
    store->InitiatePurchase("no_ads");
    EXPECT_EQ(heard.back(), "failed:no_ads:DuplicateTransaction");

    // Ends the first run before the next store opens the same transaction file.
    store.reset();
    heard.clear();
    auto next = NewStore();
    next->Initialize();
    EXPECT_TRUE(next->IsOwned("no_ads"));
    next->RestorePurchases();
    // The single entry comes from RestorePurchases; loading an owned product does not announce it
    // by itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"completed:no_ads"}));
}

TEST_F(PurchaseStoreTest, UnfinishedTransactionsAreKeptAcrossRestarts) {
    {
        auto store = NewStore();
        store->Initialize();
        // The hand-over is due 3 seconds after the confirmation, and the run below lasts a single
        // 0.1 second tick, so the payment is taken but not delivered.
        store->SetProcessingDelay(3.0);
        store->InitiatePurchase("crystals_80");
        store->Answer(PurchaseAnswer::Confirm);  // paid, but the game stops before the hand-over
        store->InitiatePurchase("no_ads");       // the dialog is on screen when the game stops
        store->Tick(Step(0.1));
    }
    EXPECT_TRUE(heard.empty());

    auto store = NewStore();
    std::vector<std::string> asked;
    // Subscribed before Initialize, because the dialog left open by the last run is asked for
    // again inside that call.
    auto c = store->ConfirmationRequested.Subscribe([&](const StoreProduct& p) { asked.push_back(p.id); });
    store->Initialize();
    EXPECT_EQ(heard, (std::vector<std::string>{"completed:crystals_80"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"no_ads"}));
    store->Answer(PurchaseAnswer::Confirm);
    store->Tick(Step(0.1));
    EXPECT_EQ(store->OpenTransactionCount(), 0u);

    heard.clear();
    auto third = NewStore();
    third->Initialize();
    EXPECT_TRUE(heard.empty());  // finished transactions are not handed over twice
}

TEST_F(PurchaseStoreTest, APaidTransactionWaitsForSomeoneToHearIt) {
    // Built by hand because NewStore would subscribe to PurchaseCompleted straight away.
    auto store = std::make_unique<LocalPurchaseStore>(folder / "catalogue.json", folder / "transactions.json");
    store->SetInitializeDelay(0.0);
    store->Initialize();
    store->InitiatePurchase("crystals_80");
    store->Answer(PurchaseAnswer::Confirm);
    store->Tick(Step(0.1));
    // With no listener the paid transaction is held, even over a Tick. The first Tick after
    // someone subscribes hands it over.
    EXPECT_EQ(store->OpenTransactionCount(), 1u);
    std::string completed;
    auto c = store->Events().PurchaseCompleted.Subscribe([&](const StoreProduct& p) { completed = p.transactionId; });
    store->Tick(Step(0.1));
    EXPECT_FALSE(completed.empty());
    EXPECT_EQ(store->OpenTransactionCount(), 1u) << "handed over, not finished";
    store->FinishTransaction(completed);
    EXPECT_EQ(store->OpenTransactionCount(), 0u);
}

TEST_F(PurchaseStoreTest, AHandedOverTransactionIsHandedOverAgainUntilTheGameFinishesIt) {
    std::string first;
    {
        // This handler records the completion but does not finish it, so the transaction stays
        // open.
        auto store = NewStore(false);
        store->Initialize();
        store->InitiatePurchase("crystals_80");
        store->Answer(PurchaseAnswer::Confirm);
        ASSERT_EQ(heard, (std::vector<std::string>{"completed:crystals_80"}));
        EXPECT_EQ(store->OpenTransactionCount(), 1u);
        // The game stops (killed) before it finishes the transaction; the
        // file was written as the payment was handed over.
    }
    heard.clear();
    {
        auto store = NewStore(true);
        std::string id;
        // Joins the fixture's handler on the same event: that one finishes the transaction, this
        // one keeps the id for the repeated finish below.
        auto c = store->Events().PurchaseCompleted.Subscribe([&](const StoreProduct& p) { id = p.transactionId; });
        store->Initialize();
        EXPECT_EQ(heard, (std::vector<std::string>{"completed:crystals_80"}));
        EXPECT_FALSE(id.empty()) << "handed over again with its transaction id";
        EXPECT_EQ(store->OpenTransactionCount(), 0u);
        // Capturing starts after Initialize, so the one warning counted belongs to the repeated
        // finish.
        log::Capture capture;
        store->FinishTransaction(id);  // a second finish changes nothing
        EXPECT_EQ(capture.Warnings().size(), 1u);
    }
    heard.clear();
    auto third = NewStore();
    third->Initialize();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
