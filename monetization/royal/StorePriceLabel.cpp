/*
 * Keeps a buy button's price text in step with the store: Bind looks it up at once through
 * Refresh, and while the product is unknown Refresh runs again on OnInitializeComplete.
 */
#include "monetization/royal/StorePriceLabel.h"

#include "engine/log/Log.h"
#include "monetization/purchases/IIAPService.h"

namespace game {

void StorePriceLabel::Bind(IIAPService* iapService, std::string productId, std::function<void()> changed) {
    iap_ = iapService;
    productId_ = std::move(productId);
    changed_ = std::move(changed);
    Refresh();
}

void StorePriceLabel::Refresh() {
    if (iap_ == nullptr) return;
    const std::optional<ProductDetails> details = iap_->TryGetProductDetails(productId_);
    if (!details) {
        // Repeated misses reuse the live connection, which is dropped once a price arrives.
        if (!storeReady_.Connected()) {
            storeReady_ = iap_->OnInitializeComplete.Subscribe([this] { Refresh(); });
            engine::log::Warning("Price for product " + productId_ + " not finded. OnInitializeComplete event subscribed");
        }
        return;
    }
    storeReady_.Disconnect();
    text_ = details->LocalizedPriceText;
    if (changed_) changed_();
}

}  // namespace game
