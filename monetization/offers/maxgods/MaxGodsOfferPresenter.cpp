/*
 * Turns a pack's price into display texts and carries out the buy and exit taps of a max gods
 * window. Construct hands in the services, Initialize then stores the offer and builds the texts,
 * and Changed tells the view to read them again. Services may be null: each path tests the ones it
 * needs and does nothing without them, which lets one presenter serve both the crystal and the
 * money window.
 */
#include "monetization/offers/maxgods/MaxGodsOfferPresenter.h"

#include "data/tables/enums/EResourceType.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "monetization/offers/OfferBase.h"
#include "monetization/offers/maxgods/IGodsPackOffers.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

std::string GemPrice(long long price) { return std::to_string(price) + " <sprite name=status_icon_gem>"; }

// A store price as the invariant culture writes it: a point, no trailing zeros.
std::string InvariantNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", value);
    // The point stops the zero loop, so zeros of the whole part survive: 12.50 becomes "12.5",
    // 100.00 becomes "100." and then "100".
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

}  // namespace

void MaxGodsOfferPresenter::SetDiscountSize(int discount) {
    // The upper bound of 99 keeps the divisor 100 - discountSize_ at 1 or more. Texts already
    // built keep the old discount, so set it before Initialize.
    discountSize_ = static_cast<std::int8_t>(std::clamp(discount, 0, 99));
}

void MaxGodsOfferPresenter::Construct(IPackProductStore* iapService, WalletService* walletService,
                                      IGodsPackOffers* iapOfferService,
                                      NotEnoughResourcesPopup* notEnoughResourcesPopup) {
    iapService_ = iapService;
    wallet_ = walletService;
    packs_ = iapOfferService;
    if (notEnoughResourcesPopup != nullptr) notEnough_ = notEnoughResourcesPopup->GetHandle<NotEnoughResourcesPopup>();
}

// Needs Construct first: without the store service the money texts are not built and no wait for
// the store begins.
void MaxGodsOfferPresenter::Initialize(MaxGodsOfferPresenterInitParams initParams) {
    params_ = std::move(initParams);
    SetCrystalPriceText(params_->offer.crystalPrice);
    UpdateMoneyDiscountUI();
    Changed.Invoke();
}

void MaxGodsOfferPresenter::SetCrystalPriceText(int crystalPrice) {
    crystalPriceText_ = GemPrice(crystalPrice);
    // Widened to long long before the multiplication, since an int price above 21474836 would
    // overflow when multiplied by 100. At 80 percent a price of 500 gives 50000 / 20 = 2500; a
    // remainder is dropped.
    bigCrystalPriceText_ = GemPrice(static_cast<long long>(crystalPrice) * 100 / (100 - discountSize_));
    Changed.Invoke();
}

void MaxGodsOfferPresenter::UpdateMoneyDiscountUI() {
    if (iapService_ == nullptr) return;
    double price = 0.0;
    std::string currency;
    if (!iapService_->TryGetProductPrice(kProductId, price, currency)) {
        // One subscription is enough however often this runs before the store answers; the event
        // calls this method again, and a price found ends the wait.
        if (!storeReady_.Connected()) {
            storeReady_ = iapService_->OnInitializeComplete().Subscribe([this] { UpdateMoneyDiscountUI(); });
        }
        engine::log::Warning(std::string("Price for product ") + kProductId +
                             " not finded.OnInitializeComplete event subscribed");
        return;
    }
    storeReady_.Disconnect();
    iapPriceText_ = InvariantNumber(price) + " " + currency;
    // At 80 percent a price of 12.99 gives 1299 / 20 = 64.95.
    iapBigPriceText_ = InvariantNumber(price * 100.0 / (100.0 - discountSize_)) + " " + currency;
    Changed.Invoke();
}

void MaxGodsOfferPresenter::PurchaseProduct() {
    if (iapService_ != nullptr) iapService_->PurchaseProduct(kProductId);
}

void MaxGodsOfferPresenter::BuyingForCrystalsClick() {
    if (!params_ || packs_ == nullptr || wallet_ == nullptr) return;
    // A pack already bought is never paid for again (a tap that reaches a
    // window still closing).
    if (packs_->IsOfferPurchased(kOfferKey)) return;
    const int price = params_->offer.crystalPrice;
    // The crystals are taken before the grant, because ReceiveGoodsOfOffer counts the price as
    // paid. If they can't be taken, nothing is granted and the notice opens instead.
    if (!wallet_->TrySubtractCrystal(price)) {
        if (NotEnoughResourcesPopup* notice = notEnough_.Get()) notice->Show(EResourceType::Crystal);
        return;
    }
    packs_->ReceiveGoodsOfOffer(kOfferKey, EBuyingType::Crystal, price);
}

void MaxGodsOfferPresenter::ExitButtonClick() {
    if (!params_) return;
    // Only tells the offer it was skipped, and only if the offer still exists; closing the window
    // is not done here.
    if (OfferBase* offer = params_->offerInstance.Get()) offer->Skip();
}

}  // namespace game
