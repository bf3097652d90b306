/*
 * Runs purchases as a small state machine over saved transactions: each waits for an answer,
 * becomes paid, is delivered through an event and is erased when finished. Initialize loads the
 * saved state, then the catalogue, and only then prompts or delivers; Tick counts down the delays
 * and retries failed writes. Changes set dirty_, and the file is written before the dialog opens
 * or a paid product is handed over. Listeners may call back into the store from inside its events,
 * so ids and copies are used across those calls, not iterators.
 */
#include "engine/sdk/store/LocalPurchaseStore.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/sdk/StateFile.h"

#include <algorithm>
#include <cmath>

namespace engine::sdk {
namespace {

// Negative, infinite and NaN delays all become 0, which the callers treat as "at once".
double UsableDelay(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

// A missing field and one of another type both give an empty text, so callers need only one check.
std::string TextField(const json::Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Unlike TextField, absence stays distinct from a real value: a price of 0 is valid, a missing
// price is not.
std::optional<double> NumberField(const json::Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    }
    return "Unknown";
}

LocalPurchaseStore::LocalPurchaseStore(std::filesystem::path catalogueFile, std::filesystem::path transactionsFile)
    : catalogueFile_(std::move(catalogueFile)), transactionsFile_(std::move(transactionsFile)) {}

// Last chance to store a change whose earlier write failed or was left for a later frame.
LocalPurchaseStore::~LocalPurchaseStore() { Flush(); }

// An unreadable file or a missing product list gives nothing, while a bad entry is only skipped
// with a warning. The result can therefore be an empty list, which still counts as a usable
// catalogue.
std::optional<std::vector<StoreProduct>> LocalPurchaseStore::ReadCatalogue(const std::filesystem::path& file) {
    const std::optional<std::string> text = io::ReadAllText(file);
    if (!text) {
        log::Error("The store catalogue \"" + file.string() + "\" cannot be read");
        return std::nullopt;
    }
    std::string error;
    const std::optional<json::Json> parsed = json::Parse(*text, &error);
    if (!parsed || !parsed->is_object() || !parsed->contains("products") || !(*parsed)["products"].is_array()) {
        log::Error("The store catalogue \"" + file.string() + "\" holds no product list" +
                   (error.empty() ? std::string() : " (" + error + ")"));
        return std::nullopt;
    }
    std::vector<StoreProduct> products;
    int index = 0;
    for (const json::Json& entry : (*parsed)["products"]) {
        // Counts skipped entries too, so the number in a warning is the entry's zero-based place
        // in the file.
        const std::string where = "Store catalogue entry " + std::to_string(index++);
        if (!entry.is_object()) {
            log::Warning(where + " is not an object; it is skipped");
            continue;
        }
        StoreProduct product;
        product.id = TextField(entry, "id");
        const std::string type = TextField(entry, "type");
        const std::optional<double> price = NumberField(entry, "price");
        if (product.id.empty()) {
            log::Warning(where + " has no id; it is skipped");
            continue;
        }
        if (type != "Consumable" && type != "NonConsumable") {
            log::Warning(where + " (\"" + product.id + "\") has the unknown type \"" + type + "\"; it is skipped");
            continue;
        }
        // A free product passes with price 0; -0.01 or a price written as text is skipped.
        if (!price || *price < 0.0) {
            log::Warning(where + " (\"" + product.id + "\") has no usable price; it is skipped");
            continue;
        }
        // The first entry with an id wins. FindProduct relies on ids being unique, as it stops at
        // the first match.
        if (std::any_of(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == product.id; })) {
            log::Warning(where + " repeats the id \"" + product.id + "\"; it is skipped");
            continue;
        }
        product.type = type == "Consumable" ? ProductType::Consumable : ProductType::NonConsumable;
        product.payoutSubtype = TextField(entry, "payoutSubtype");
        product.payoutQuantity = NumberField(entry, "payoutQuantity").value_or(0.0);
        product.price = *price;
        product.isoCurrencyCode = TextField(entry, "isoCurrencyCode");
        product.localizedPriceText = TextField(entry, "localizedPriceText");
        product.title = TextField(entry, "title");
        product.description = TextField(entry, "description");
        products.push_back(std::move(product));
    }
    return products;
}

void LocalPurchaseStore::SetInitializeDelay(double seconds) { initializeDelay_ = UsableDelay(seconds); }

void LocalPurchaseStore::SetProcessingDelay(double seconds) { processingDelay_ = UsableDelay(seconds); }

// Runs once per store, even when Initialize is called again after a failed catalogue read; a
// second load would append the saved transactions and owned products to those already in memory.
void LocalPurchaseStore::LoadTransactions() {
    if (loaded_) return;
    loaded_ = true;
    // The default path is worked out here, at the first load, not in the constructor.
    if (transactionsFile_.empty()) transactionsFile_ = io::PersistentFilePath(kTransactionsFileName);
    const std::optional<json::Json> stored = ReadStateFile(transactionsFile_);
    if (!stored) return;
    // Reports name the file; what had to be repaired is kept as it was.
    json::DocumentScope scope(transactionsFile_.string());
    // Gives the loops below an empty array to walk when a field is not an array. Being a named
    // object, it lets the conditional yield a reference instead of copying the saved list.
    static const json::Json kNothing = json::Json::array();
    const auto unreadable = [](const std::string& what) {
        json::ReportRepair(log::Level::Warning, "The saved " + what + " cannot be read; it is dropped");
    };
    // Keeps the counter within 1 to 2^53 - 1. A saved 7 makes the next purchase "T7"; a saved 0 or
    // 2^53 is reported and the counter stays at 1.
    if (const auto next = stored->find("nextTransaction"); next != stored->end()) {
        if (next->is_number_integer() && next->get<std::int64_t>() >= 1 &&
            next->get<std::int64_t>() < kLastTransaction) {
            nextTransaction_ = next->get<std::int64_t>();
        } else {
            unreadable("transaction count " + json::detail::Quote(*next) + " (field nextTransaction)");
        }
    }
    if (const auto list = stored->find("transactions"); list != stored->end()) {
        if (!list->is_array()) unreadable("transaction list (field transactions)");
        for (const json::Json& entry : list->is_array() ? *list : kNothing) {
            if (!entry.is_object()) {
                unreadable("store transaction " + json::detail::Quote(entry));
                continue;
            }
            Transaction t;
            t.id = TextField(entry, "id");
            t.productId = TextField(entry, "productId");
            const std::string state = TextField(entry, "state");
            // Both ids and a known state are required, since prompting looks a transaction up by
            // id and delivery needs its product.
            if (t.id.empty() || t.productId.empty() ||
                (state != "AwaitingAnswer" && state != "Paid" && state != "Delivered")) {
                unreadable("store transaction \"" + t.id + "\"");
                continue;
            }
            // A transaction handed over but never finished is paid: it is
            // handed over again.
            t.state = state == "AwaitingAnswer" ? TransactionState::AwaitingAnswer : TransactionState::Paid;
            // deliverIn is not saved and starts at 0, so a paid transaction from an earlier run
            // does not wait for the processing delay again.
            transactions_.push_back(std::move(t));
        }
    }
    if (const auto owned = stored->find("owned"); owned != stored->end()) {
        if (!owned->is_array()) unreadable("list of owned products (field owned)");
        for (const json::Json& id : owned->is_array() ? *owned : kNothing) {
            if (id.is_string()) {
                owned_.push_back(id.get<std::string>());
            } else {
                unreadable("owned product " + json::detail::Quote(id));
            }
        }
    }
    // The file is set aside before dirty_ allows a write over it, so the dropped values remain in
    // the kept copy.
    if (scope.Repairs() > 0) {
        KeepRepairedStateFile(transactionsFile_, std::to_string(scope.Repairs()) + " of its values could not be taken");
        dirty_ = true;
    }
}

void LocalPurchaseStore::Flush() {
    // Before the load, memory holds only defaults, and writing them would replace the saved
    // transactions with an empty list.
    if (dirty_ && loaded_) Write();
}

void LocalPurchaseStore::Write() {
    json::Json record = json::Json::object();
    record["nextTransaction"] = nextTransaction_;
    json::Json list = json::Json::array();
    for (const Transaction& t : transactions_) {
        json::Json entry = json::Json::object();
        entry["id"] = t.id;
        entry["productId"] = t.productId;
        entry["state"] = t.state == TransactionState::Paid        ? "Paid"
                         : t.state == TransactionState::Delivered ? "Delivered"
                                                                  : "AwaitingAnswer";
        list.push_back(std::move(entry));
    }
    record["transactions"] = std::move(list);
    record["owned"] = owned_;
    // On failure dirty_ stays set, so a later Flush, or Tick once writes_ says a retry is due,
    // writes the state as it is by then.
    if (WriteStateFile(transactionsFile_, record, writes_, now_)) dirty_ = false;
}

void LocalPurchaseStore::Initialize() {
    // A call during the countdown or after success changes nothing. A failed start clears the
    // countdown and leaves initialized_ false, so Initialize may be called again.
    if (initialized_ || initializeRemaining_) return;
    LoadTransactions();
    initializeRemaining_ = initializeDelay_;
    // With a delay of 0 the events are raised inside this call, so listeners must be attached
    // before it.
    if (*initializeRemaining_ <= 0.0) FinishInitialize();
}

void LocalPurchaseStore::FinishInitialize() {
    initializeRemaining_.reset();
    std::optional<std::vector<StoreProduct>> products = ReadCatalogue(catalogueFile_);
    // Leaves before the pruning below: an unreadable catalogue must not make every open
    // transaction look unknown and be dropped.
    if (!products) {
        events_.InitializeFailed.Invoke("The product catalogue cannot be read");
        return;
    }
    // Must come before the pruning, because FindProduct searches products_.
    products_ = std::move(*products);
    const auto unknown = std::remove_if(transactions_.begin(), transactions_.end(), [this](const Transaction& t) {
        if (FindProduct(t.productId) != nullptr) return false;
        log::Warning("The open transaction of \"" + t.productId + "\", which the catalogue lacks, is dropped");
        return true;
    });
    if (unknown != transactions_.end()) {
        transactions_.erase(unknown, transactions_.end());
        dirty_ = true;
    }
    // Set before the event, so an Initialized listener can already buy or restore; PromptNext and
    // Deliver also do nothing while it is false.
    initialized_ = true;
    log::Info("The store is initialised with " + std::to_string(products_.size()) + " products");
    events_.Initialized.Invoke();
    PromptNext();
    Deliver();
}

const std::vector<StoreProduct>& LocalPurchaseStore::Products() const { return products_; }

// The pointer refers into products_ and goes stale if that list is replaced.
const StoreProduct* LocalPurchaseStore::FindProduct(std::string_view productId) const {
    for (const StoreProduct& product : products_) {
        if (product.id == productId) return &product;
    }
    return nullptr;
}

bool LocalPurchaseStore::IsOwned(std::string_view productId) const {
    return std::find(owned_.begin(), owned_.end(), productId) != owned_.end();
}

// Works for ids the catalogue lacks as well: the result then has the id and transaction with
// default values elsewhere. This lets Fail report an unknown product and lets an owned one be
// restored after it left the catalogue.
StoreProduct LocalPurchaseStore::ProductFor(const std::string& productId, const std::string& transactionId) const {
    StoreProduct product;
    if (const StoreProduct* found = FindProduct(productId)) product = *found;
    product.id = productId;
    product.transactionId = transactionId;
    return product;
}

void LocalPurchaseStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    log::Warning("The purchase of \"" + productId + "\" failed: " + std::string(PurchaseFailureReasonName(reason)));
    events_.PurchaseFailed.Invoke(ProductFor(productId, ""), reason);
}

void LocalPurchaseStore::InitiatePurchase(const std::string& productId) {
    if (!initialized_) {
        Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    const StoreProduct* product = FindProduct(productId);
    if (product == nullptr) {
        Fail(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // Only products bought once for good are refused; a consumable is never entered in owned_.
    if (product->type == ProductType::NonConsumable && IsOwned(productId)) {
        Fail(productId, PurchaseFailureReason::DuplicateTransaction);
        return;
    }
    // Joining raises no event of its own; the open transaction reports the outcome. A delivered
    // but unfinished transaction does not count here, so a consumable can be bought again before
    // the game finishes the first one.
    if (std::any_of(transactions_.begin(), transactions_.end(), [&](const Transaction& t) {
            return t.productId == productId && t.state != TransactionState::Delivered;
        })) {
        log::Info("The purchase of \"" + productId + "\" joins its open transaction");
        return;
    }
    std::string transactionId = "T";
    // The raised counter is saved with the transaction. From 1, the first purchase is "T1" and the
    // file holds 2, so the next run does not reuse the id.
    transactionId += std::to_string(nextTransaction_++);
    transactions_.push_back({std::move(transactionId), productId, TransactionState::AwaitingAnswer, 0});
    dirty_ = true;
    // On disk before the dialog: a transaction is never forgotten.
    Flush();
    PromptNext();
}

// Looks the transaction up by id each time, because transactions_ may grow or shrink between calls
// and a kept pointer would dangle. The result is valid only until that list next changes.
LocalPurchaseStore::Transaction* LocalPurchaseStore::Prompted() {
    if (promptedId_.empty()) return nullptr;
    for (Transaction& t : transactions_) {
        if (t.id == promptedId_ && t.state == TransactionState::AwaitingAnswer) return &t;
    }
    return nullptr;
}

void LocalPurchaseStore::PromptNext() {
    // Keeps to one dialog at a time; the others wait in the order they were opened, and Answer
    // calls this again for the next.
    if (!initialized_ || Prompted() != nullptr) return;
    promptedId_.clear();
    const auto next = std::find_if(transactions_.begin(), transactions_.end(),
                                   [](const Transaction& t) { return t.state == TransactionState::AwaitingAnswer; });
    if (next == transactions_.end()) return;
    promptedId_ = next->id;
    // A copy made before the event, since a listener may answer at once and erase the transaction.
    const StoreProduct product = ProductFor(next->productId, next->id);
    if (!script_.empty()) scriptedAnswerIn_ = script_.front().afterSeconds;
    ConfirmationRequested.Invoke(product);
    // The dialog is checked again because a listener may already have answered it. A zero-delay
    // answer is given here without waiting for a frame, and Answer then prompts the next
    // transaction, so several queued answers can run within one call.
    if (scriptedAnswerIn_ && *scriptedAnswerIn_ <= 0.0 && Prompted() != nullptr) {
        scriptedAnswerIn_.reset();
        const PurchaseAnswer answer = script_.front().answer;
        script_.pop_front();
        Answer(answer);
    }
}

std::optional<StoreProduct> LocalPurchaseStore::AwaitingConfirmation() const {
    for (const Transaction& t : transactions_) {
        if (t.id == promptedId_ && t.state == TransactionState::AwaitingAnswer) return ProductFor(t.productId, t.id);
    }
    return std::nullopt;
}

std::size_t LocalPurchaseStore::OpenTransactionCount() const { return transactions_.size(); }

void LocalPurchaseStore::ScriptAnswer(PurchaseAnswer answer, double afterSeconds) {
    script_.push_back({answer, UsableDelay(afterSeconds)});
    // Starts the countdown for a dialog already on screen, unless an earlier scripted answer is
    // being timed. Even with a delay of 0, that answer comes in the next Tick, not in this call.
    if (Prompted() != nullptr && !scriptedAnswerIn_) scriptedAnswerIn_ = script_.front().afterSeconds;
}

bool LocalPurchaseStore::Answer(PurchaseAnswer answer) {
    Transaction* prompted = Prompted();
    if (prompted == nullptr) return false;
    // Cleared before any event, so a listener that calls Answer again finds no dialog and cannot
    // answer this purchase twice.
    promptedId_.clear();
    scriptedAnswerIn_.reset();
    // Copied because the refusal branch erases the transaction that prompted points to.
    const std::string productId = prompted->productId;
    if (answer == PurchaseAnswer::Confirm) {
        prompted->state = TransactionState::Paid;
        // With a processing delay of 0 the Deliver call below hands it over at once; otherwise
        // Tick counts this down.
        prompted->deliverIn = processingDelay_;
        dirty_ = true;
        // The payment is on disk before it is handed over.
        Flush();
        ConfirmationClosed.Invoke();
        Deliver();
    } else {
        const std::string id = prompted->id;
        transactions_.erase(std::remove_if(transactions_.begin(), transactions_.end(),
                                           [&](const Transaction& t) { return t.id == id; }),
                            transactions_.end());
        // A refusal is not flushed here; it is stored by the next write.
        dirty_ = true;
        ConfirmationClosed.Invoke();
        Fail(productId, answer == PurchaseAnswer::Cancel ? PurchaseFailureReason::UserCancelled
                                                          : PurchaseFailureReason::PaymentDeclined);
    }
    PromptNext();
    return true;
}

void LocalPurchaseStore::Deliver() {
    // With no listener the purchase stays paid and is tried again each Tick, so the game may
    // subscribe late without missing it.
    if (!initialized_ || events_.PurchaseCompleted.ListenerCount() == 0) return;
    // Marked first: a listener may start a new purchase of the same product,
    // or finish this one.
    std::vector<Transaction> due;
    for (Transaction& t : transactions_) {
        if (t.state == TransactionState::Paid && t.deliverIn <= 0.0) {
            t.state = TransactionState::Delivered;
            due.push_back(t);
        }
    }
    if (due.empty()) return;
    // Ownership is recorded before the flush, so the file shows the product as owned together with
    // its delivered state, and listeners already see it through IsOwned.
    for (const Transaction& t : due) {
        const StoreProduct product = ProductFor(t.productId, t.id);
        if (product.type == ProductType::NonConsumable && !IsOwned(t.productId)) owned_.push_back(t.productId);
    }
    dirty_ = true;
    Flush();
    // Walks the copies, as a listener calling FinishTransaction erases from transactions_ while
    // this loop runs.
    for (const Transaction& t : due) {
        log::Info("The purchase of \"" + t.productId + "\" completed (transaction " + t.id + ")");
        events_.PurchaseCompleted.Invoke(ProductFor(t.productId, t.id));
    }
}

bool LocalPurchaseStore::HasOpenTransaction(std::string_view productId) const {
    // Counts every state, including delivered, which the joining check in InitiatePurchase leaves
    // out.
    return std::any_of(transactions_.begin(), transactions_.end(),
                       [&](const Transaction& t) { return t.productId == productId; });
}

void LocalPurchaseStore::FinishTransaction(const std::string& transactionId) {
    const auto found = std::find_if(transactions_.begin(), transactions_.end(), [&](const Transaction& t) {
        // A transaction still awaiting an answer or paid cannot be finished, so it is not lost
        // before its hand-over.
        return t.id == transactionId && t.state == TransactionState::Delivered;
    });
    if (found == transactions_.end()) {
        // Restored products carry an empty transaction id; a game that finishes those like any
        // purchase gets no warning.
        if (!transactionId.empty()) {
            log::Warning("The store holds no delivered transaction \"" + transactionId + "\" to finish");
        }
        return;
    }
    transactions_.erase(found);
    dirty_ = true;
    Flush();
}

void LocalPurchaseStore::RestorePurchases() {
    if (!initialized_) {
        events_.RestoreFailed.Invoke("The store is not initialised");
        return;
    }
    // Copied because a listener may start a purchase that adds to owned_ during the loop.
    const std::vector<std::string> owned = owned_;
    for (const std::string& id : owned) events_.PurchaseCompleted.Invoke(ProductFor(id, ""));
    events_.RestoreCompleted.Invoke();
}

void LocalPurchaseStore::Tick(const FrameTime& time) {
    now_ = time.unscaledTime;
    // A negative or NaN frame time counts as 0, so no countdown runs backwards or becomes NaN.
    const double step = std::max(0.0, time.unscaledDeltaTime);
    if (initializeRemaining_) {
        *initializeRemaining_ -= step;
        if (*initializeRemaining_ <= 0.0) FinishInitialize();
    }
    if (scriptedAnswerIn_) {
        *scriptedAnswerIn_ -= step;
        // With an answer due after 0.5 seconds and frames of 0.2, the rest goes 0.3, 0.1, -0.1,
        // and the third frame answers.
        if (*scriptedAnswerIn_ <= 0.0 && !script_.empty()) {
            const PurchaseAnswer answer = script_.front().answer;
            // Taken off the queue before Answer, which may open the next dialog and time it by the
            // new front entry.
            script_.pop_front();
            scriptedAnswerIn_.reset();
            Answer(answer);
        }
    }
    // Paid transactions count down side by side, and may go below 0 while they wait for a
    // listener.
    for (Transaction& t : transactions_) {
        if (t.state == TransactionState::Paid) t.deliverIn -= step;
    }
    Deliver();
    // Comes last, so it covers what this frame changed; writes_ spaces out the retries after a
    // failure.
    if (dirty_ && loaded_ && writes_.Due(now_)) Write();
}

}  // namespace engine::sdk
