#pragma once

#include "engine/core/System.h"
#include "engine/io/WriteRetry.h"
#include "engine/sdk/store/IPurchaseStore.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// How the player answers the store's confirm dialog.
enum class PurchaseAnswer {
    Confirm,  // pays; the purchase completes
    Cancel,   // closes the dialog; the purchase fails as cancelled
    Decline,  // the payment is refused; the purchase fails as declined
};

// The local stand-in of the purchase store. Its catalogue is a JSON file
// shipped with the game (assets/store/catalogue.json):
//
//     {"products": [{"id": "crystals_80", "type": "Consumable",
//                    "payoutSubtype": "Crystal", "payoutQuantity": 80,
//                    "price": 0.99, "isoCurrencyCode": "USD",
//                    "localizedPriceText": "$0.99", "title": "...",
//                    "description": "..."}]}
//
// Initialize reads it after a short delay. A purchase opens a transaction
// and asks the player to confirm (ConfirmationRequested; the dialog view
// calls Answer), one dialog at a time. A confirmed transaction is paid and,
// after the payment's processing time, handed to the game through
// PurchaseCompleted; it stays open, delivered, until the game finishes it
// (FinishTransaction). The open transactions and the products owned for good
// are kept in the file "store_transactions.json" of the data folder, written
// at once when a transaction opens, is paid or is finished, so a transaction
// that was not finished when the game stopped is asked again (awaiting an
// answer) or handed over again (paid or delivered) once the store is
// initialised in the next run. A second
// purchase of a product whose transaction is still open joins it. Answers can
// be scripted. Add it to the engine as a system.
class LocalPurchaseStore final : public IPurchaseStore, public ISystem {
public:
    static constexpr std::string_view kTransactionsFileName = "store_transactions.json";
    // Transaction numbers run below this one, 2^53: no game makes that many.
    static constexpr std::int64_t kLastTransaction = std::int64_t{1} << 53;
    static constexpr double kDefaultInitializeDelaySeconds = 0.5;

    // Reads the catalogue from catalogueFile; keeps its transactions at
    // transactionsFile (the data folder's file when empty).
    explicit LocalPurchaseStore(std::filesystem::path catalogueFile, std::filesystem::path transactionsFile = {});
    ~LocalPurchaseStore() override;
    LocalPurchaseStore(const LocalPurchaseStore&) = delete;
    LocalPurchaseStore& operator=(const LocalPurchaseStore&) = delete;

    bool IsInitialized() const override { return initialized_; }
    void Initialize() override;
    const std::vector<StoreProduct>& Products() const override;
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void FinishTransaction(const std::string& transactionId) override;
    bool HasOpenTransaction(std::string_view productId) const override;
    bool IsOwned(std::string_view productId) const override;
    void RestorePurchases() override;
    PurchaseStoreEvents& Events() override { return events_; }

    void Tick(const FrameTime& time) override;

    // The delay of Initialize; 0 initialises inside the call.
    void SetInitializeDelay(double seconds);
    // Seconds between a confirmation and the hand-over (0 at first).
    void SetProcessingDelay(double seconds);
    // Queues the player's answer to the next dialogs, given after a delay.
    void ScriptAnswer(PurchaseAnswer answer, double afterSeconds = 0.0);
    // Answers the dialog on screen; false when none is.
    bool Answer(PurchaseAnswer answer);
    // The product whose dialog is on screen, if any.
    std::optional<StoreProduct> AwaitingConfirmation() const;
    // How many transactions are open (awaiting an answer, paid, or handed
    // over and not finished yet).
    std::size_t OpenTransactionCount() const;
    // Writes the transactions file now when something changed (also while
    // failed writes wait; each frame tries them again only when due).
    void Flush();

    // Raised when a dialog asks the player to confirm a purchase.
    Event<const StoreProduct&> ConfirmationRequested;
    // Raised when the dialog on screen goes away.
    Event<> ConfirmationClosed;

    // Reads a catalogue file; nothing (logged) when it is unusable.
    static std::optional<std::vector<StoreProduct>> ReadCatalogue(const std::filesystem::path& file);

private:
    enum class TransactionState { AwaitingAnswer, Paid, Delivered };
    struct Transaction {
        std::string id;
        std::string productId;
        TransactionState state = TransactionState::AwaitingAnswer;
        double deliverIn = 0.0;
    };
    struct ScriptedAnswer {
        PurchaseAnswer answer;
        double afterSeconds;
    };

    void LoadTransactions();
    void FinishInitialize();
    void PromptNext();
    void Deliver();
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    StoreProduct ProductFor(const std::string& productId, const std::string& transactionId) const;
    Transaction* Prompted();
    void Write();

    std::filesystem::path catalogueFile_;
    mutable std::filesystem::path transactionsFile_;
    PurchaseStoreEvents events_;
    std::vector<StoreProduct> products_;
    std::vector<Transaction> transactions_;
    std::vector<std::string> owned_;
    std::int64_t nextTransaction_ = 1;
    bool initialized_ = false;
    std::optional<double> initializeRemaining_;
    double initializeDelay_ = kDefaultInitializeDelaySeconds;
    double processingDelay_ = 0.0;
    std::deque<ScriptedAnswer> script_;
    std::optional<double> scriptedAnswerIn_;
    std::string promptedId_;
    bool dirty_ = false;
    bool loaded_ = false;
    io::WriteRetry writes_;
    double now_ = 0.0;
};

}  // namespace engine::sdk
