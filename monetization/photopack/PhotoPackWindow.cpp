/*
 * Holds the state behind the photo pack's window and passes button taps on to the offer. Construct
 * has to run before BindPrice, which hands the price label the service stored there. Initialize
 * swaps in new parameters, refreshes the price and raises Changed.
 */
#include "monetization/photopack/PhotoPackWindow.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "monetization/offers/OfferBase.h"
#include "monetization/purchases/IIAPService.h"
#include "shell/windows/WindowManager.h"

namespace game {

void PhotoPackWindow::Construct(WindowManager& windowManager, IIAPService* iapService,
                                LocalizationDatabase* localization) {
    windowManager_ = &windowManager;
    iap_ = iapService;
    localization_ = localization;
    windowManager.RegisterCreatedWindow(*this);
}

void PhotoPackWindow::BindPrice(const std::string& productId) {
    price_.Bind(iap_, productId, [this] { Changed.Invoke(); });
}

void PhotoPackWindow::UseOffer(OfferBase& offer, std::function<void()> purchase) {
    offer_ = offer.GetHandle<OfferBase>();
    purchase_ = std::move(purchase);
}

void PhotoPackWindow::Initialize(std::optional<PhotoPackWindowInitParams> initParams) {
    params_ = std::move(initParams);
    price_.Refresh();
    Changed.Invoke();
}

void PhotoPackWindow::Show() {
    if (windowManager_ != nullptr && windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void PhotoPackWindow::ClosePopup() {
    if (windowManager_ != nullptr && windowManager_->WindowIsOpen(ClassName)) Close(false);
}

void PhotoPackWindow::BuyButtonClicked() {
    // Calling an empty std::function throws, so a tap before UseOffer has set the purchase does
    // nothing.
    if (purchase_) purchase_();
}

void PhotoPackWindow::ExitButtonClicked() {
    // The handle yields null without a live offer; the window then still closes, with no skip
    // counted.
    if (OfferBase* offer = offer_.Get()) offer->Skip();
    ClosePopup();
}

std::string PhotoPackWindow::DescriptionText() const {
    const int count = params_ ? params_->polaroidsCount : 0;
    std::string text = localization_ != nullptr ? localization_->GetTextInCurrentLocale(kDescriptionKey) : "{count}";
    const std::string field = "{count}";
    const std::string value = std::to_string(count);
    // The search resumes behind the inserted number, so each field is filled once: with 3 photos,
    // "{count} of {count}" becomes "3 of 3".
    for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
        text.replace(at, field.size(), value);
    }
    return text;
}

}  // namespace game
