/*
 * Passes calls and event subscriptions on to four platform services: notifications, game services,
 * a store and device feedback. Construct supplies them and has to come before the notification and
 * login methods, which use their pointers unchecked. Store and device may be absent, and the
 * methods that need them then do nothing or return an empty result. Some subscriptions wrap the
 * handler to give it simpler arguments than the service's own event has.
 */
#include "shell/facades/MobileServicesFacade.h"

#include "engine/log/Log.h"
#include "engine/sdk/mobileservices/IDeviceFeedback.h"
#include "engine/sdk/mobileservices/IGameServices.h"

namespace game {

MobileServicesFacade::MobileServicesFacade(std::string name) : engine::Object(std::move(name)) {}

void MobileServicesFacade::Construct(engine::sdk::ILocalNotifications& notifications,
                                     engine::sdk::IGameServices& gameServices, engine::sdk::IPurchaseStore* store,
                                     engine::sdk::IDeviceFeedback* device) {
    // Only the addresses are kept, so the caller still owns the services and must keep them alive
    // as long as this object uses them.
    notifications_ = &notifications;
    gameServices_ = &gameServices;
    store_ = store;
    device_ = device;
}

engine::Connection MobileServicesFacade::SubscribeOnLocalNotification(
    std::function<void(const engine::sdk::LocalNotification&)> handler) {
    return notifications_->NotificationOpened().Subscribe(std::move(handler));
}

void MobileServicesFacade::NotifyUser(const engine::sdk::NotificationContent& content, std::int64_t utcTicks) {
    // The order of arguments is reversed here: Schedule takes the time first.
    notifications_->Schedule(utcTicks, content);
}

engine::Connection MobileServicesFacade::SubscribeOnLogin(std::function<void(const std::string&)> handler) {
    return gameServices_->LoginSucceeded().Subscribe(std::move(handler));
}

std::vector<engine::sdk::StoreProduct> MobileServicesFacade::GetAllProducts() const {
    return store_ != nullptr ? store_->Products() : std::vector<engine::sdk::StoreProduct>{};
}

void MobileServicesFacade::PurchaseProduct(const std::string& productId) {
    if (store_ == nullptr) {
        // This warning is the only sign of the missing store; no purchase event follows from here.
        engine::log::Warning("No store: the purchase of \"" + productId + "\" is not started");
        return;
    }
    store_->InitiatePurchase(productId);
}

engine::Connection MobileServicesFacade::SubscribeOnPurchaseComplete(
    std::function<void(const engine::sdk::StoreProduct&)> handler) {
    // Without a store there is no event to join, so the caller gets a default-made connection.
    if (store_ == nullptr) return {};
    return store_->Events().PurchaseCompleted.Subscribe(std::move(handler));
}

engine::Connection MobileServicesFacade::SubscribeOnPurchaseFailed(
    std::function<void(const engine::sdk::StoreProduct&, const std::string&)> handler) {
    // An empty handler is turned away here, because the lambda around it would not look empty and
    // calling it would throw std::bad_function_call.
    if (store_ == nullptr || !handler) return {};
    return store_->Events().PurchaseFailed.Subscribe(
        [handler = std::move(handler)](const engine::sdk::StoreProduct& product,
                                       engine::sdk::PurchaseFailureReason reason) {
            // The reason is passed on as its name, so subscribers need not know the store's
            // enumeration.
            handler(product, std::string(engine::sdk::PurchaseFailureReasonName(reason)));
        });
}

engine::Connection MobileServicesFacade::SubscribeOnRestoreCompleted(std::function<void()> handler) {
    if (store_ == nullptr) return {};
    return store_->Events().RestoreCompleted.Subscribe(std::move(handler));
}

engine::Connection MobileServicesFacade::SubscribeOnRestoreFailed(std::function<void()> handler) {
    if (store_ == nullptr || !handler) return {};
    // The event's text is dropped, as the handler takes no arguments.
    return store_->Events().RestoreFailed.Subscribe([handler = std::move(handler)](const std::string&) { handler(); });
}

bool MobileServicesFacade::CheckProductOwnership(const std::string& productId) const {
    // False means either not owned or no store; callers cannot tell the two apart.
    return store_ != nullptr && store_->IsOwned(productId);
}

void MobileServicesFacade::RestorePurchases() {
    // Without a store this returns silently, unlike PurchaseProduct, which logs a warning.
    if (store_ != nullptr) store_->RestorePurchases();
}

void MobileServicesFacade::Vibrate() {
    if (device_ != nullptr) device_->Vibrate();
}

void MobileServicesFacade::RequestRating() {
    if (device_ != nullptr) device_->RequestRating();
}

}  // namespace game
