#pragma once

#include "engine/signal/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// Whether a product can be bought again and again or once for good.
enum class ProductType { Consumable, NonConsumable };

// A product of the store's catalogue, as the store hands it to the game.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    // What the product pays out: the catalogue's subtype text and quantity.
    std::string payoutSubtype;
    double payoutQuantity = 0.0;
    // The price in the player's currency, its text as the store shows it,
    // and the currency's ISO 4217 code.
    double price = 0.0;
    std::string localizedPriceText;
    std::string isoCurrencyCode;
    std::string title;
    std::string description;
    // Set on a product handed over with a purchase: the store's transaction.
    std::string transactionId;
};

// Why a purchase did not complete.
enum class PurchaseFailureReason {
    PurchasingUnavailable,  // the store is not initialised
    ProductUnavailable,     // no such product in the catalogue
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,   // a product bought once for good is owned already
};

// The member name of a failure reason ("UserCancelled").
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

// What the store reports, all on the main thread.
struct PurchaseStoreEvents {
    Event<> Initialized;
    Event<const std::string&> InitializeFailed;
    Event<const StoreProduct&> PurchaseCompleted;
    Event<const StoreProduct&, PurchaseFailureReason> PurchaseFailed;
    Event<> RestoreCompleted;
    Event<const std::string&> RestoreFailed;
};

// The in-app purchase store with its product catalogue.
class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the store; Initialized or InitializeFailed follows.
    virtual void Initialize() = 0;
    // The catalogue; empty until the store is initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // A product of the catalogue, or null.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
    // Starts buying a product; PurchaseCompleted or PurchaseFailed follows.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Closes a transaction handed over with PurchaseCompleted, once the game
    // has granted it and its saves are on disk. Until then the store keeps it
    // and hands it over again at the next start.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    // True while the store holds an open transaction of the product
    // (awaiting an answer, paid, or handed over and not finished).
    virtual bool HasOpenTransaction(std::string_view productId) const = 0;
    // True when a product bought once for good is owned.
    virtual bool IsOwned(std::string_view productId) const = 0;
    // Hands over every owned product again, then RestoreCompleted.
    virtual void RestorePurchases() = 0;

    virtual PurchaseStoreEvents& Events() = 0;
};

}  // namespace engine::sdk
