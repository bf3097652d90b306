/*
 * Holds the bundle on show and starts its purchase. UpdateView stores the goddess and dolls before
 * Show; from then on the text getters and ButtonBuy read these same fields, so what is bought is
 * what the window displays. Changed fires on a new bundle or price, which tells a listener to
 * redraw.
 */
#include "monetization/royal/RoyalOfferPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "engine/log/Log.h"
#include "monetization/purchases/IIAPService.h"
#include "shell/windows/WindowManager.h"

namespace game {

void RoyalOfferPopup::Construct(WindowManager& windowManager, IIAPService* iapService,
                                LocalizationDatabase* localization) {
    windowManager_ = &windowManager;
    iap_ = iapService;
    localization_ = localization;
    price_.Bind(iapService, kProductId, [this] { Changed.Invoke(); });
    windowManager.RegisterCreatedWindow(*this);
}

void RoyalOfferPopup::UpdateView(const std::string& goddessId, const std::vector<int>& unitLevels) {
    goddessId_ = goddessId;
    unitLevels_ = unitLevels;
    price_.Refresh();
    Changed.Invoke();
}

void RoyalOfferPopup::Show() {
    if (windowManager_ != nullptr && windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

std::string RoyalOfferPopup::HeadlineText() const {
    // Without localization the raw goddess id serves as the headline.
    if (localization_ == nullptr) return goddessId_;
    return localization_->GetTextInCurrentLocale("RoyalOfferGetMaxLevel") + " <color=#EB0AFF>" +
           localization_->GetTextInCurrentLocale(goddessId_ + "Name") + "</color>";
}

std::string RoyalOfferPopup::UnitLevelText(std::size_t i) const {
    if (i >= unitLevels_.size()) return {};
    const std::string level = std::to_string(unitLevels_[i] + 1);
    // Without localization the pattern is the bare field, so world level 12 reads "13". A
    // localized pattern that lacks the field is returned as it is, with no number.
    std::string text = localization_ != nullptr ? localization_->GetTextInCurrentLocale("DollLevelShort") : "{level}";
    const std::string field = "{level}";
    if (const std::size_t at = text.find(field); at != std::string::npos) text.replace(at, field.size(), level);
    return text;
}

void RoyalOfferPopup::ButtonBuy() {
    if (iap_ == nullptr) {
        engine::log::Error("The royal offer cannot be bought: there is no purchase service");
        return;
    }
    if (goddessId_.empty() || unitLevels_.empty()) {
        engine::log::Error("The royal offer holds no bundle; nothing is bought");
        return;
    }
    // The completion may run after the popup is destroyed, so it captures a handle and not this;
    // Get then gives null and nothing is closed.
    const engine::Handle<RoyalOfferPopup> self = GetHandle<RoyalOfferPopup>();
    iap_->PurchaseProduct(kProductId, [self] {
        if (RoyalOfferPopup* popup = self.Get()) popup->Close(false);
    }, {goddessId_, FirstDollIndex()});
}

}  // namespace game
