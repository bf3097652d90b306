/*
 * Carries one booster offer from queueing to an accept or a decline. Init stores the offer's id
 * and EnqueueShow defers OpenWindow to the window queue; the offer itself is looked up again at
 * each use, so one that has vanished reads as null instead of dangling. Either accept button goes
 * through Refused, then the service's AcceptOffer, then the private AcceptOffer, which closes the
 * popup and tells the listeners. The pair opening_ and adPending_ ties an ad's late callbacks to
 * the opening that asked for them. Construct must run first, and Init before EnqueueShow.
 */
#include "monetization/boosteroffers/OfferAcceptPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/shop/BoosterOffersDatabase.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/text/TextReplace.h"
#include "monetization/boosteroffers/BoosterOfferService.h"
#include "monetization/boosteroffers/IBoosterOfferInstance.h"
#include "shell/windows/WindowManager.h"

#include <cmath>
#include <sstream>

namespace game {
namespace {

// A number as the popup writes it: whole numbers without a fraction, others
// with the digits they need.
std::string General(double value) {
    // The bound keeps the cast inside the range of long long and the value exact in a double; 2.0
    // becomes "2", while 1.5 goes on to the stream.
    if (std::isfinite(value) && std::abs(value) < 1e15 && value == std::floor(value)) {
        return std::to_string(static_cast<long long>(value));
    }
    // A default stream keeps six significant digits: 1.25 stays "1.25", 1.23456789 becomes
    // "1.23457".
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void OfferAcceptPopup::Construct(WindowManager& windowManager, BoosterOfferService& boosterOfferService,
                                 WalletService& walletService, IAdsShow* rewardedAd,
                                 IInterstitialAdsShow* interstitialAds,
                                 const LocalizationDatabase* localizationDatabase, GameSounds* sounds) {
    windowManager_ = &windowManager;
    service_ = &boosterOfferService;
    wallet_ = &walletService;
    rewarded_ = rewardedAd;
    interstitial_ = interstitialAds;
    localization_ = localizationDatabase;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void OfferAcceptPopup::Init(const std::string& offerId, IBoosterOfferInstance* instance) {
    offerId_ = offerId;
    instance_ = instance;
    // A new number cuts off an ad still running for the previous offer: its callbacks captured,
    // say, 3, find 4 here and do nothing.
    ++opening_;
    adPending_ = false;
    Changed.Invoke();
}

void OfferAcceptPopup::EnqueueShow() {
    if (windowManager_ == nullptr || Offer() == nullptr) return;
    // The queue may call back after the popup is destroyed, so the callback holds a handle, not
    // this.
    engine::Handle<OfferAcceptPopup> self = GetHandle<OfferAcceptPopup>();
    windowManager_->EnqueueWindow<OfferAcceptPopup>([self] {
        if (OfferAcceptPopup* popup = self.Get()) popup->OpenWindow();
    });
}

void OfferAcceptPopup::OpenWindow() {
    // The offer can disappear while the popup waits in the queue, hence this second test after the
    // one in EnqueueShow.
    if (Offer() == nullptr) {
        engine::log::Warning("[OfferAcceptPopup] The booster offer \"" + offerId_ + "\" is gone; the popup stays shut");
        return;
    }
    if (!IsOpen()) ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
    Changed.Invoke();
}

bool OfferAcceptPopup::IsOpen() const { return window_module::IsActiveOrActivated(*this); }

void OfferAcceptPopup::Activate(bool immediately) {
    Window<OfferAcceptPopup>::Activate(immediately);
    if (service_ != nullptr) service_->SetTimersStopped(true);
    Changed.Invoke();
}

void OfferAcceptPopup::Deactivate(bool immediately) {
    // The countdowns resume as closing begins, on both paths below, without waiting for the
    // animation.
    if (service_ != nullptr) service_->SetTimersStopped(false);
    if (immediately || !closeAnimation) {
        Window<OfferAcceptPopup>::Deactivate(immediately);
        return;
    }
    // The animated path skips the base Deactivate, so the state is set here, before the animation
    // starts.
    SetActivatableState(window_module::ActivatableState::Inactive);
    closeAnimation();
}

const BoosterOffer* OfferAcceptPopup::Offer() const {
    return service_ != nullptr && !offerId_.empty() ? service_->TryGetOfferById(offerId_) : nullptr;
}

const BoosterOfferVo* OfferAcceptPopup::Row() const {
    const BoosterOffer* offer = Offer();
    return offer != nullptr ? service_->RowOf(*offer) : nullptr;
}

std::string OfferAcceptPopup::Localized(std::string_view key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : std::string(key);
}

std::string OfferAcceptPopup::DescriptionText() const {
    const BoosterOfferVo* row = Row();
    if (row == nullptr) return {};
    // A row with id 7 and value 2 takes the text "BoosterOffer7Description" and writes 2 in place
    // of {Value}.
    return ReplaceAll(Localized("BoosterOffer" + std::to_string(row->id) + "Description"), "{Value}",
                      General(row->value));
}

std::string OfferAcceptPopup::BubbleText() const {
    const BoosterOffer* offer = Offer();
    if (offer == nullptr) return {};
    return ReplaceAll(Localized("BoosterOfferBubleWithTimeText"), "{time}", General(offer->OfferTime()));
}

std::string OfferAcceptPopup::AdButtonText() const {
    // Without a rewarded ad service the ordinary ad caption is shown.
    const bool enabled = rewarded_ == nullptr || rewarded_->AdsEnabled();
    return Localized(enabled ? AD_BUTTON_LOCALIZATION_KEY : DISABLED_AD_BUTTON_LOCALIZATION_KEY);
}

int OfferAcceptPopup::CrystalPrice() const {
    const BoosterOfferVo* row = Row();
    return row != nullptr ? row->crystalPrice : 0;
}

bool OfferAcceptPopup::AdReady() const { return RewardReady(rewarded_); }

// Uses service_ untested: both callers have already got a non-null Offer(), which needs the
// service.
bool OfferAcceptPopup::Refused() {
    if (service_->CanAcceptOffer(offerId_)) return false;
    engine::log::Warning("[OfferAcceptPopup] The booster of the offer \"" + offerId_ +
                         "\" cannot be added now; nothing is paid");
    ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
    return true;
}

void OfferAcceptPopup::OnWathAdsButton() {
    if (!IsOpen() || Offer() == nullptr || adPending_) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    if (Refused()) return;
    if (!AdReady()) {
        if (adLoading_) adLoading_();
        return;
    }
    // Set before Show, so that a reward delivered during that call already finds the flag it
    // tests.
    adPending_ = true;
    engine::Handle<OfferAcceptPopup> self = GetHandle<OfferAcceptPopup>();
    const int opening = opening_;
    rewarded_->Show(
        std::string(AdPlacement),
        [self, opening] {
            OfferAcceptPopup* popup = self.Get();
            if (popup == nullptr || popup->opening_ != opening || !popup->adPending_) return;
            // Cleared before accepting, so a repeated reward callback stops at the test above.
            popup->adPending_ = false;
            if (popup->service_->AcceptOffer(popup->offerId_)) popup->AcceptOffer();
        },
        [self, opening] {
            OfferAcceptPopup* popup = self.Get();
            // Frees both accept buttons again, but leaves the flag alone if it belongs to a newer
            // opening.
            if (popup != nullptr && popup->opening_ == opening) popup->adPending_ = false;
        });
}

void OfferAcceptPopup::OnCrystalButton() {
    // A pending ad blocks this button too, so one offer cannot be paid both ways.
    if (!IsOpen() || Offer() == nullptr || adPending_) return;
    if (Refused()) return;
    const int price = CrystalPrice();
    if (!wallet_->TrySubtractCrystal(price)) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        if (missingCrystals_) missingCrystals_();
        return;
    }
    if (!service_->AcceptOffer(offerId_)) {
        // Refused after all: the crystals go back.
        wallet_->TryAddCrystal(price);
        return;
    }
    if (signalBus_ != nullptr && signalBus_->IsDeclared<AnalyticsSignal>()) {
        // Fired only once the booster is accepted, with the price and the balance left after it; a
        // refunded attempt reports nothing.
        signalBus_->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("Booster_Offer", price, wallet_->Crystal()));
    }
    AcceptOffer();
}

// Expects the service to have accepted the offer already; this only closes the popup and spreads
// the news.
void OfferAcceptPopup::AcceptOffer() {
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    // The id and the instance are copied out and the member cleared before any callback, since a
    // listener may call Init with another offer. Clearing also means the instance hears at most
    // one answer.
    const std::string offerId = offerId_;
    IBoosterOfferInstance* instance = instance_;
    instance_ = nullptr;
    ++opening_;
    Close(false);
    if (instance != nullptr) instance->OnOfferAccepted();
    OfferAccepted.Invoke(offerId);
}

void OfferAcceptPopup::OnCloseButton() {
    if (!IsOpen()) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    const std::string offerId = offerId_;
    IBoosterOfferInstance* instance = instance_;
    instance_ = nullptr;
    ++opening_;
    // Unlike the accept buttons, closing works while an ad is pending; the new opening number
    // makes that ad's later reward count for nothing.
    adPending_ = false;
    if (interstitial_ != nullptr) interstitial_->TryShow("BoosterOfferClose");
    if (instance != nullptr) instance->Skip();
    Close(false);
    if (service_ != nullptr) service_->DeclineOffer(offerId);
}

}  // namespace game
