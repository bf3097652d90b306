/*
 * Turns taps on the daily deals panel into calls on the deals service and turns the results into
 * sounds, notices and a redraw signal. It keeps no deals of its own: cells and texts are read from
 * the service on request, and Changed tells the view to read them again. Crystal and gold payments
 * finish within the call, while payments by ad start a video and finish later in a callback. One
 * pending flag spans both kinds of video and blocks purchases and refreshes until a callback
 * clears it. Construct has to run first, since without a service handle cells stay hidden and
 * actions are refused.
 */
#include "activities/dailydeals/DailyDealsShop.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/time/TimeUtils.h"

#include <cmath>

namespace game {
namespace {

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, std::string_view placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

void DailyDealsShop::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void DailyDealsShop::Construct(DailyDealsService& service, const engine::IClock& clock, IAdsShow* ads,
                               GameSounds* sounds, const LocalizationDatabase* localization,
                               NotEnoughResourcesPopup* notEnough, MessageAboutTheLoadOfAdsPopup* adLoading,
                               NoPlaceOnFieldPopup* noPlace) {
    // Held as a handle rather than a pointer, so the methods here look the service up again on
    // each use and treat null as no service.
    service_ = service.GetHandle<DailyDealsService>();
    clock_ = &clock;
    ads_ = ads;
    sounds_ = sounds;
    localization_ = localization;
    notEnough_ = notEnough;
    adLoading_ = adLoading;
    noPlace_ = noPlace;
    slotUpdated_ = service.OnDealSlotUpdated.Subscribe([this](int) { Changed.Invoke(); });
    manualState_ = service.OnManualResetStateChanged.Subscribe([this](bool) { Changed.Invoke(); });
    // Ad readiness also triggers a redraw, although the cells themselves hold nothing about ads.
    if (ads_ != nullptr) adReady_ = ads_->ReadyChanged().Subscribe([this](bool) { Changed.Invoke(); });
}

void DailyDealsShop::OnGoodsTabShown() { Changed.Invoke(); }

DailyDealsShop::Cell DailyDealsShop::CellOf(int slot) const {
    Cell cell;
    const DailyDealsService* service = service_.Get();
    // The upper bound is the panel's own six cells, the same size as lastBuy_, whatever number of
    // slots the service has.
    const DailyDealData* deal =
        service != nullptr && slot >= 0 && slot < DEAL_ITEMS_COUNT ? service->TryGetDeal(slot) : nullptr;
    // An empty slot, a bad index or a lost service all give the default cell, whose shown is
    // false.
    if (deal == nullptr) return cell;
    cell.shown = true;
    cell.left = deal->Left();
    cell.soldOut = cell.left <= 0;
    cell.priceType = deal->dealPriceType;
    cell.crystalPrice = deal->crystalPrice;
    cell.goldPrice = deal->goldPrice;
    cell.dealId = deal->dealId;
    return cell;
}

std::string DailyDealsShop::Localized(std::string_view key) const {
    // Without a localization database the key itself is shown; the keys used here hold no
    // placeholder, so the time or count is then absent from the text.
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : std::string(key);
}

std::string DailyDealsShop::CountdownText() const {
    const DailyDealsService* service = service_.Get();
    const float seconds = service != nullptr ? service->ResetSecondsLeft() : 0.0f;
    // Whole hours, so that a full day reads 24:00:00 and not 00:00:00.
    const std::int64_t total = static_cast<std::int64_t>(std::ceil(seconds));
    const std::string clock =
        total >= 3600 ? engine::text::Format("{0:00}:{1:00}:{2:00}", total / 3600, total / 60 % 60, total % 60)
                      : TimeUtils::SecondsToHMS(total);
    // The time stands out in the game's pink: the panel is light, so white would not read.
    const std::string time = "<color=#d0267a>" + clock + "</color>";
    return Replace(Localized(TIME_LOCALIZATION_KEY), "{time}", time);
}

std::string DailyDealsShop::LeftText(int slot) const {
    return Replace(Localized(LEFT_LOCALIZATION_KEY), "{count}", std::to_string(CellOf(slot).left));
}


// Does not look at whether an ad is ready: the button stays usable, and AdRefresh shows the
// loading notice instead.
bool DailyDealsShop::AdRefreshInteractable() const {
    const DailyDealsService* service = service_.Get();
    return !adPending_ && service != nullptr && service->CanManualResetDeals();
}

void DailyDealsShop::Play(std::string_view sound) { ShopWindowSupport::Play(sounds_, sound, this); }

// The shared reaction to a result, used by direct purchases and by the ad callback. The price type
// matters only for NotEnough, where it picks the resource named in the notice; anything but gold
// counts as crystal.
void DailyDealsShop::Answer(EDealPurchase result, EDailyDealPriceType priceType) {
    switch (result) {
        case EDealPurchase::Bought: Play(GameSounds::Coin); break;
        case EDealPurchase::NotEnough:
            Play(GameSounds::Denied);
            if (notEnough_ != nullptr) {
                notEnough_->Show(priceType == EDailyDealPriceType::Gold ? EResourceType::Gold : EResourceType::Crystal);
            }
            break;
        case EDealPurchase::CannotReceive:
            Play(GameSounds::Denied);
            if (noPlace_ != nullptr) noPlace_->Show();
            break;
        case EDealPurchase::NotAvailable:
        case EDealPurchase::Refunded: Play(GameSounds::Denied); break;
    }
    // Raised after failures too, so the view also redraws when the slot turned out to be different
    // from what it showed.
    Changed.Invoke();
}

EDealPurchase DailyDealsShop::Buy(int slot) {
    DailyDealsService* service = service_.Get();
    if (service == nullptr || slot < 0 || slot >= DEAL_ITEMS_COUNT || adPending_) return EDealPurchase::NotAvailable;
    // A copy, so the deal id and price type stay valid after BuyDeal has changed the slot. Passing
    // the id on makes the service refuse if the slot now holds another deal.
    const Cell cell = CellOf(slot);
    if (!cell.shown) return EDealPurchase::NotAvailable;
    const std::int64_t now = clock_ != nullptr ? clock_->UtcNowTicks() : 0;
    // Zero means no purchase was recorded for the slot. After a purchase at 10,000,000 ticks a tap
    // at 12,000,000 is ignored and one at 13,000,000 goes through. The now >= lastBuy_ test keeps
    // a clock set backwards from blocking the cell until it catches up.
    if (lastBuy_[slot] != 0 && now >= lastBuy_[slot] && now - lastBuy_[slot] < kDoubleTapTicks) {
        return EDealPurchase::NotAvailable;
    }
    if (cell.priceType == EDailyDealPriceType::RewardedVideo) {
        BuyForAd(slot, cell.dealId);
        // For an ad deal this value says nothing about the outcome, even when a video has started;
        // the real result reaches Answer from the callback.
        return EDealPurchase::NotAvailable;
    }
    const EDealPurchase result = service->BuyDeal(slot, cell.dealId);
    // Only a completed purchase starts the double tap window, so a refused tap can be repeated at
    // once.
    if (result == EDealPurchase::Bought) lastBuy_[slot] = now;
    Answer(result, cell.priceType);
    return result;
}

// Relies on Buy having checked that the service exists and that no ad is pending.
void DailyDealsShop::BuyForAd(int slot, const std::string& dealId) {
    DailyDealsService* service = service_.Get();
    // Checked before the video, so that the player does not watch one for a good that cannot be
    // given. A deal that is still available yet cannot be bought is reported as CannotReceive,
    // which opens the no-place notice.
    if (!service->CanBuyDeal(slot, dealId)) {
        const DailyDealData* deal = service->TryGetDeal(slot);
        Answer(deal != nullptr && deal->Available() ? EDealPurchase::CannotReceive : EDealPurchase::NotAvailable,
               EDailyDealPriceType::RewardedVideo);
        return;
    }
    Play(GameSounds::Click);
    if (!RewardReady(ads_)) {
        if (adLoading_ != nullptr) adLoading_->Show();
        return;
    }
    // Set before Show, because a callback that ran inside Show would clear the flag first and a
    // later assignment would leave the panel blocked.
    adPending_ = true;
    Changed.Invoke();
    // The callbacks may run after the panel is gone, so they hold a handle and check it instead of
    // capturing this. The deal id is captured by value, since the reference points into a local
    // cell of Buy.
    engine::Handle<DailyDealsShop> self = GetHandle<DailyDealsShop>();
    ads_->Show(
        std::string(BuyPlacement),
        [self, slot, dealId] {
            DailyDealsShop* shop = self.Get();
            if (shop == nullptr) return;
            // Cleared before Answer raises Changed, so the redraw already sees the buttons
            // released.
            shop->adPending_ = false;
            DailyDealsService* deals = shop->service_.Get();
            // The slot may have been redrawn during the video; the id lets the service grant only
            // the deal the player chose.
            const EDealPurchase result =
                deals != nullptr ? deals->GrantAdDeal(slot, dealId) : EDealPurchase::NotAvailable;
            shop->Answer(result, EDailyDealPriceType::RewardedVideo);
        },
        [self] {
            // This callback grants nothing; it only releases the panel and redraws it.
            if (DailyDealsShop* shop = self.Get()) {
                shop->adPending_ = false;
                shop->Changed.Invoke();
            }
        });
}

EDealPurchase DailyDealsShop::CrystalRefresh() {
    DailyDealsService* service = service_.Get();
    if (service == nullptr || adPending_) return EDealPurchase::NotAvailable;
    const EDealPurchase result = service->CrystalResetDeals();
    if (result == EDealPurchase::Bought) {
        Play(GameSounds::Coin);
        Changed.Invoke();
    } else {
        // The price type is fixed to crystal, so a lack of funds opens the crystal notice.
        Answer(result, EDailyDealPriceType::Crystal);
    }
    return result;
}

// True means only that a video was requested; the deals are redrawn later, in the first callback.
// False covers a pending ad, no allowance left and no ad ready.
bool DailyDealsShop::AdRefresh() {
    DailyDealsService* service = service_.Get();
    if (service == nullptr || adPending_) return false;
    if (!service->CanManualResetDeals()) {
        Play(GameSounds::Denied);
        return false;
    }
    Play(GameSounds::Click);
    if (!RewardReady(ads_)) {
        if (adLoading_ != nullptr) adLoading_->Show();
        return false;
    }
    // The same flag as for ad purchases, so a refresh cannot redraw the slots from this panel
    // while a deal's video is playing, nor the reverse.
    adPending_ = true;
    Changed.Invoke();
    engine::Handle<DailyDealsShop> self = GetHandle<DailyDealsShop>();
    ads_->Show(
        std::string(RefreshPlacement),
        [self] {
            DailyDealsShop* shop = self.Get();
            if (shop == nullptr) return;
            shop->adPending_ = false;
            shop->Play(GameSounds::Coin);
            if (DailyDealsService* deals = shop->service_.Get()) deals->TryManualResetDeals();
            shop->Changed.Invoke();
        },
        [self] {
            if (DailyDealsShop* shop = self.Get()) {
                shop->adPending_ = false;
                shop->Changed.Invoke();
            }
        });
    return true;
}

}  // namespace game
