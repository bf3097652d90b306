/*
 * Sells the no-ads product: it prepares the two price texts, starts the purchase and closes once
 * that completes. Construct has to run first, as it stores the services and subscribes to the
 * store. The texts are then rebuilt when the store finishes initializing and on each activation,
 * and Changed tells listeners to read them and BuyPending again.
 */
#include "monetization/packs/NoAdsIAPOfferPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/text/TextReplace.h"
#include "monetization/packs/PackCardPrices.h"
#include "monetization/purchases/IIAPService.h"

namespace game {

void NoAdsIAPOfferPopup::Construct(WindowManager& windowManager, IIAPService& purchases, GameSounds* sounds,
                                   const LocalizationDatabase* localization) {
    localization_ = localization;
    windowManager_ = &windowManager;
    purchases_ = &purchases;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
    // Dropping the old connections first keeps a repeated Construct from subscribing twice.
    connections_.DisconnectAll();
    connections_ += purchases.OnInitializeComplete.Subscribe([this] { SetPriceTexts(); });
    connections_ += purchases.OnProductPurchaseFailed.Subscribe([this](const PurchasedProduct&) { Changed.Invoke(); });
    SetPriceTexts();
}

void NoAdsIAPOfferPopup::SetPriceTexts() {
    priceText_.clear();
    beforePriceText_.clear();
    if (purchases_ != nullptr) {
        if (const std::optional<ProductDetails> details = purchases_->TryGetProductDetails(PRODUCT_ID)) {
            // The empty currency code keeps the numbers bare, so the localized pattern can place
            // the code. At 2.99 and a discount of 50 the before price is 2.99 x 100 / 50 = 5.98.
            const PackCardPrices prices = WorkOutPackCardPrices(0, kDiscountSize, details->Price, "");
            const auto withCurrency = [&](const std::string& price) {
                // An empty price stays empty instead of turning into a lone currency code.
                if (price.empty()) return price;
                const std::string pattern = localization_ != nullptr
                                                ? localization_->GetTextInCurrentLocale("StorePriceWithCurrency", this)
                                                : std::string("{price} {currency}");
                return ReplaceAll(ReplaceAll(pattern, "{price}", price), "{currency}", details->CurrencyCode);
            };
            priceText_ = withCurrency(prices.moneyPrice);
            beforePriceText_ = withCurrency(prices.moneyBeforePrice);
        }
    }
    Changed.Invoke();
}

void NoAdsIAPOfferPopup::Activate(bool immediately) {
    SetPriceTexts();
    Window::Activate(immediately);
}

void NoAdsIAPOfferPopup::Show() { ShopWindowSupport::ShowNow(windowManager_, ClassName); }

bool NoAdsIAPOfferPopup::BuyPending() const {
    return purchases_ != nullptr && purchases_->IsPurchasePending(PRODUCT_ID);
}

void NoAdsIAPOfferPopup::Buy() {
    if (purchases_ == nullptr || BuyPending()) return;
    GameSounds* sounds = sounds_;
    NoAdsIAPOfferPopup* self = this;
    // The purchase may complete after the popup is gone, so the callback checks this handle before
    // it touches the bare self pointer.
    const engine::Handle<NoAdsIAPOfferPopup> handle = GetHandle<NoAdsIAPOfferPopup>();
    purchases_->PurchaseProduct(std::string(PRODUCT_ID), [handle, sounds, self] {
        if (handle.Get() == nullptr) return;
        ShopWindowSupport::Play(sounds, GameSounds::Coin, self);
        self->Close(false);
    }, {});
    Changed.Invoke();
}

void NoAdsIAPOfferPopup::OnClose() { Close(false); }

}  // namespace game
