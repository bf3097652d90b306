#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/sdk/mobileservices/IDeviceFeedback.h"
#include "engine/sdk/mobileservices/IGameServices.h"
#include "engine/sdk/mobileservices/ILocalNotifications.h"
#include "engine/sdk/store/IPurchaseStore.h"
#include "engine/signal/Connection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The game's own operations over the mobile-services package: opened local
// notifications, scheduling one, the sign-in event, the package's purchase
// calls, vibration and the store's rating prompt. A subscription is the
// connection the subscribe call returns; unsubscribing ends it. The
// package's cloud saved games are not offered: nothing in the game uses them.
class MobileServicesFacade : public engine::Object {
public:
    explicit MobileServicesFacade(std::string name = "MobileServicesFacade");

    POPPET_INJECTABLE()
    // Takes the package's notifications and game services, and optionally its
    // store and device feedback.
    void Construct(engine::sdk::ILocalNotifications& notifications, engine::sdk::IGameServices& gameServices,
                   engine::sdk::IPurchaseStore* store, engine::sdk::IDeviceFeedback* device);

    // Hears every opened local notification while the connection lives.
    [[nodiscard]] engine::Connection SubscribeOnLocalNotification(
        std::function<void(const engine::sdk::LocalNotification&)> handler);
    void UnSubscribeOnLocalNotification(engine::Connection& subscription) { subscription.Disconnect(); }
    // Schedules one local notification at a UTC moment.
    void NotifyUser(const engine::sdk::NotificationContent& content, std::int64_t utcTicks);
    // Hears every successful sign-in.
    [[nodiscard]] engine::Connection SubscribeOnLogin(std::function<void(const std::string&)> handler);

    // The store's products.
    std::vector<engine::sdk::StoreProduct> GetAllProducts() const;
    // Starts buying a product.
    void PurchaseProduct(const std::string& productId);
    [[nodiscard]] engine::Connection SubscribeOnPurchaseComplete(
        std::function<void(const engine::sdk::StoreProduct&)> handler);
    void UnSubscribeOnPurchaseComplete(engine::Connection& subscription) { subscription.Disconnect(); }
    [[nodiscard]] engine::Connection SubscribeOnPurchaseFailed(
        std::function<void(const engine::sdk::StoreProduct&, const std::string& reason)> handler);
    void UnSubscribeOnPurchaseFailed(engine::Connection& subscription) { subscription.Disconnect(); }
    [[nodiscard]] engine::Connection SubscribeOnRestoreCompleted(std::function<void()> handler);
    void UnSubscribeOnRestoreCompleted(engine::Connection& subscription) { subscription.Disconnect(); }
    [[nodiscard]] engine::Connection SubscribeOnRestoreFailed(std::function<void()> handler);
    void UnSubscribeOnRestoreFailed(engine::Connection& subscription) { subscription.Disconnect(); }
    // Whether the store reports a product as owned.
    bool CheckProductOwnership(const std::string& productId) const;
    void RestorePurchases();

    void Vibrate();
    void RequestRating();

private:
    engine::sdk::ILocalNotifications* notifications_ = nullptr;
    engine::sdk::IGameServices* gameServices_ = nullptr;
    engine::sdk::IPurchaseStore* store_ = nullptr;
    engine::sdk::IDeviceFeedback* device_ = nullptr;
};

}  // namespace game
