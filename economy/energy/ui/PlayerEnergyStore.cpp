/*
 * Sells energy for crystals or for a watched ad and keeps a count and a time stamp for each in the
 * record data_ points to. Construct wires the services; Initialize then takes the settings,
 * repairs the counts and lets the store open, so the saved record has to be set before it.
 * EnqueueShow queues Show, which clears outdated counts. Both ways of getting energy stamp the
 * time, raise the count, raise the data event and close the window. Purchases are stamped in local
 * time and ads in UTC, so the two stamps must not be compared.
 */
#include "economy/energy/ui/PlayerEnergyStore.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/analytics/PlayerReceiveEnergyFromStore.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/ReceiveEnergyAmount.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/time/Ticks.h"
#include "foundation/sound/GameSounds.h"

#include <algorithm>
#include <memory>

namespace game {

using Key = RemoteConfigConst::Key;

void PlayerEnergyStore::Construct(WindowManager& windowManager, PlayerEnergy& playerEnergy, GameResourceService& goods,
                                  WalletService& walletService, const engine::IClock& clock, IAdsShow* ads,
                                  const IRemoteValues* remoteValues, GameSounds* sounds,
                                  const LocalizationDatabase* localization) {
    localization_ = localization;
    windowManager_ = &windowManager;
    energy_ = playerEnergy.GetHandle<PlayerEnergy>();
    goods_ = &goods;
    wallet_ = walletService.GetHandle<WalletService>();
    clock_ = &clock;
    ads_ = ads;
    remote_ = remoteValues;
    sounds_ = sounds;
    // An ad can become ready or stop being ready while the store is on screen, so the view is
    // asked to redraw. The lambda holds a bare this, which is why WindowDestroy disconnects it.
    if (ads_ != nullptr) adReady_ = ads_->ReadyChanged().Subscribe([this](bool) { Changed.Invoke(); });
    windowManager.RegisterCreatedWindow(*this);
}

void PlayerEnergyStore::Initialize(const EnergyServiceSettings& settings) {
    settings_ = settings;
    initialized_ = true;
    // Must follow the copy of the settings, because the upper limit of the ad count comes from
    // them.
    CheckSavedCounters();
    Changed.Invoke();
}

void PlayerEnergyStore::EnqueueShow() {
    // A store that would refuse to open is not queued: the queue would wait for it.
    if (!initialized_) {
        engine::log::Warning("[PlayerEnergyStore] The energy mechanic is off: the store does not open");
        return;
    }
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    if (windowManager_->PendingReleaseCount(ClassName) > 0) return;
    // The queue may run the action much later, so it holds a handle and does nothing if the store
    // is gone by then.
    engine::Handle<PlayerEnergyStore> self = GetHandle<PlayerEnergyStore>();
    windowManager_->EnqueueWindow<PlayerEnergyStore>([self] {
        if (PlayerEnergyStore* store = self.Get()) store->Show();
    });
}

void PlayerEnergyStore::Show() {
    if (!initialized_) {
        engine::log::Warning("[PlayerEnergyStore] The energy mechanic is off: the store does not open");
        return;
    }
    if (!IsOpen()) {
        // Each real opening gets a new serial. An ad remembers the one it started under, so an ad
        // from an earlier showing grants nothing and does not close a later one. Closing alone
        // does not change the serial.
        ++showingSerial_;
        ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
        ShopWindowSupport::ShowNow(windowManager_, ClassName);
    }
    // Runs also when the store is already open, so a repeated Show still clears outdated counts.
    ResetCounters();
    Changed.Invoke();
}

std::string PlayerEnergyStore::Localized(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
}

bool PlayerEnergyStore::IsOpen() const { return window_module::IsActiveOrActivated(*this); }

void PlayerEnergyStore::Activate(bool immediately) {
    Window<PlayerEnergyStore>::Activate(immediately);
    Changed.Invoke();
}

void PlayerEnergyStore::Deactivate(bool immediately) {
    if (immediately || !closeAnimation) {
        Window<PlayerEnergyStore>::Deactivate(immediately);
        return;
    }
    // The state changes before the animation starts, so BuyEnergy and AdvertisingButtonTapped
    // already refuse taps while the window is still visible.
    SetActivatableState(window_module::ActivatableState::Inactive);
    closeAnimation();
}

std::int64_t PlayerEnergyStore::RemoteLong(std::string_view key, std::int64_t fallback) const {
    // The fallback serves only when no remote source was given. With one, its answer is used as it
    // comes, even 0.
    return remote_ != nullptr ? remote_->GetLongValue(key) : fallback;
}

std::int32_t PlayerEnergyStore::GetEnergyAvailableForPurchase() const {
    return static_cast<std::int32_t>(RemoteLong(Key::ENERGY_AVAILABLE_FOR_PURCHASE, 50));
}

std::int32_t PlayerEnergyStore::GetEnergyForAds() const {
    return static_cast<std::int32_t>(RemoteLong(Key::ENERGY_FOR_ADS, 10));
}

std::int32_t PlayerEnergyStore::GetEnergyPrice() const {
    // With the fallbacks the first purchase of the day costs 5 + 0 x 5 = 5 and the fourth 5 + 3 x
    // 5 = 20. The sum is made in 64 bits and then clamped, so one too large for 32 bits becomes
    // INT32_MAX instead of wrapping to a negative price.
    const std::int64_t price =
        RemoteLong(Key::ENERGY_PRICE, 5) + static_cast<std::int64_t>(PurchasesToday()) * RemoteLong(Key::ENERGY_PRICE_GROW, 5);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
}

std::int32_t PlayerEnergyStore::AdsLeft() const {
    // If the settings now allow fewer ads than were already shown, say 3 against 5, the result is
    // 0 and not -2.
    return std::max(0, settings_.QuantityDisplaysAdsOnDay - data_->AdDisplaysQuantity);
}

std::int64_t PlayerEnergyStore::AdSpanTicks() const {
    // The parts add up, so 1 day and 2 hours make a span of 26 hours.
    const TimeData& span = settings_.SpanForUpdateAdDisplaysQuantity;
    return static_cast<std::int64_t>(span.days) * engine::TicksPerDay +
           static_cast<std::int64_t>(span.hours) * engine::TicksPerHour +
           static_cast<std::int64_t>(span.minutes) * engine::TicksPerMinute +
           static_cast<std::int64_t>(span.seconds) * engine::TicksPerSecond;
}

std::pair<std::int64_t, std::int64_t> PlayerEnergyStore::TimeToReset() const {
    if (clock_ == nullptr) return {0, 0};
    const std::int64_t local = clock_->LocalNowTicks();
    // The remainder is the time since midnight. At 21:30 this leaves {2, 30}; exactly at midnight
    // a whole day is left, {24, 0}. Seconds are cut off, so the last minute of the day reads {0,
    // 0}.
    const std::int64_t left = engine::TicksPerDay - local % engine::TicksPerDay;
    return {left / engine::TicksPerHour, (left % engine::TicksPerHour) / engine::TicksPerMinute};
}

void PlayerEnergyStore::ResetCounters() {
    if (clock_ == nullptr) return;
    // The ad window ends a span after the last ad, whatever the time of the first.
    if (data_->LastShowAdTimeMoment + AdSpanTicks() < clock_->UtcNowTicks()) {
        // Reached strictly after the span: with 4 hours and a last ad at 10:00, the count still
        // stands at 14:00 and is cleared just after.
        data_->AdDisplaysQuantity = 0;
        RaiseDataChanged();
    }
    const std::int64_t local = clock_->LocalNowTicks();
    // Cutting off the elapsed part of the day gives its midnight. A purchase at 23:50 lies before
    // the next one and is forgotten; one stamped exactly at midnight belongs to the new day.
    const std::int64_t midnight = local - local % engine::TicksPerDay;
    if (data_->LastPurchasesEnergyTimeMoment < midnight) {
        data_->PurchasesEnergyQuantity = 0;
        RaiseDataChanged();
    }
}

void PlayerEnergyStore::CheckSavedCounters() {
    if (data_ == nullptr) return;
    // A count below 0 would sell energy below its first price, or give ads
    // past the day's number; one above what a day can hold is no count.
    auto check = [](std::int32_t& count, std::int32_t most, const char* field) {
        if (count >= 0 && count <= most) return;
        // With a limit of 5, a count of -3 becomes 0 and a count of 12 becomes 5.
        const std::int32_t kept = std::clamp(count, 0, most);
        engine::json::ReportRepair(engine::log::Level::Warning,
                                   "[PlayerEnergyStore] The saved " + std::string(field) + " " +
                                       std::to_string(count) + " is not a count of a day; it becomes " +
                                       std::to_string(kept));
        count = kept;
    };
    check(data_->PurchasesEnergyQuantity, kMostPurchasesInDay, "PurchasesEnergyQuantity");
    // A negative limit would put clamp's upper bound below its lower one, which is undefined
    // behaviour, so it is raised to 0 first.
    check(data_->AdDisplaysQuantity, std::max(0, settings_.QuantityDisplaysAdsOnDay), "AdDisplaysQuantity");
}

void PlayerEnergyStore::FixedUpdate(const engine::FrameTime&) {
    // Catches midnight passing while the store is open, so the price falls back without a
    // reopening. Without a purchase today there is nothing to reset. The ad count is not looked at
    // here; it waits for ResetCounters.
    if (!IsOpen() || PurchasesToday() == 0 || clock_ == nullptr) return;
    const std::int64_t local = clock_->LocalNowTicks();
    if (data_->LastPurchasesEnergyTimeMoment < local - local % engine::TicksPerDay) {
        data_->PurchasesEnergyQuantity = 0;
        RaiseDataChanged();
        Changed.Invoke();
    }
}

// AdReady is left out on purpose of this condition: a tap without a loaded ad must still get
// through to the loading notice.
bool PlayerEnergyStore::AdButtonInteractable() const { return !adPending_ && AdsLeft() > 0; }

bool PlayerEnergyStore::BuyEnergy() {
    if (!IsOpen()) return false;
    // Price and amount are read once, so the check, the payment, the grant and the log agree. The
    // price also has to be taken before the count goes up, or the log would name the next, higher
    // one.
    const std::int32_t price = GetEnergyPrice();
    const std::int32_t amount = GetEnergyAvailableForPurchase();
    // The energy must be able to take the purchase before anything is paid.
    if (goods_ == nullptr || !goods_->CanReceiveResource(GameResources{std::make_shared<ReceiveEnergyAmount>(amount)})) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        engine::log::Warning("[PlayerEnergyStore] The energy cannot hold " + std::to_string(amount) +
                             " more; the purchase is refused and nothing is paid");
        return false;
    }
    // Checked, paid and granted in one step: a payment that fails changes nothing.
    if (!goods_->SpendResource(CrystalResource(price))) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        // True from the notice means the player has been told; the warning is written only when
        // there is no notice or it declines.
        if (!missingCrystals_ || !missingCrystals_()) {
            engine::log::Warning("[PlayerEnergyStore] Not enough crystals: the energy costs " + std::to_string(price) +
                                 "; the purchase is refused");
        }
        return false;
    }
    goods_->ReceiveResource(ReceiveEnergyAmount(amount));
    // Stamp and count belong together: with an old stamp the next midnight check would wipe the
    // new purchase. Without a clock the stamp is 0, but then neither reset runs.
    data_->LastPurchasesEnergyTimeMoment = clock_ != nullptr ? clock_->LocalNowTicks() : 0;
    data_->PurchasesEnergyQuantity += 1;
    RaiseDataChanged();
    const WalletService* wallet = wallet_.Get();
    engine::log::Info("[PlayerEnergyStore] Energy_Buy type=Crystal: " + std::to_string(amount) + " energy for " +
                      std::to_string(price) + " crystals, " +
                      std::to_string(wallet != nullptr ? wallet->Crystal() : 0) + " left");
    if (signalBus_ != nullptr) {
        signalBus_->Fire<AnalyticsSignal>(PlayerReceiveEnergyFromStore("Crystal"));
        signalBus_->Fire<AnalyticsSignal>(
            HardCurrencyUpdateSignal("Energy_Buy", price, wallet != nullptr ? wallet->Crystal() : 0));
    }
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    Close(false);
    return true;
}

void PlayerEnergyStore::AdvertisingButtonTapped() {
    if (!IsOpen()) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    if (adPending_) return;
    if (!AdReady()) {
        if (!adLoading_ || !adLoading_()) engine::log::Warning("[PlayerEnergyStore] No rewarded ad is loaded yet");
        return;
    }
    // AdButtonInteractable holds the same limit, but the button is only as fresh as its last
    // redraw, so the tap checks again.
    if (data_->AdDisplaysQuantity >= settings_.QuantityDisplaysAdsOnDay) {
        engine::log::Error("You try show ad! But \"QuantityAdDisplays\" is max!");
        return;
    }
    // Set before the ad is shown, so that a callback that runs inside Show can clear it. Set
    // afterwards, it would stay on and block the button.
    adPending_ = true;
    Changed.Invoke();
    engine::Handle<PlayerEnergyStore> self = GetHandle<PlayerEnergyStore>();
    const int serial = showingSerial_;
    // Either callback frees the button by clearing adPending_; only the first can lead to a grant.
    ads_->Show(
        std::string(AdPlacement),
        [self, serial] {
            PlayerEnergyStore* store = self.Get();
            if (store == nullptr) return;
            store->adPending_ = false;
            if (serial == store->showingSerial_) store->OnAdClosed();
        },
        [self] {
            if (PlayerEnergyStore* store = self.Get()) {
                store->adPending_ = false;
                store->Changed.Invoke();
            }
        });
}

void PlayerEnergyStore::OnAdClosed() {
    // UTC, because ResetCounters compares this stamp with UtcNowTicks. Each ad moves the end of
    // the window, so the count is cleared only after a full span without ads.
    data_->LastShowAdTimeMoment = clock_ != nullptr ? clock_->UtcNowTicks() : 0;
    data_->AdDisplaysQuantity += 1;
    const std::int32_t amount = GetEnergyForAds();
    // Goes straight to the energy, without the room check BuyEnergy makes: the ad has been watched
    // by now, so there is no payment left to refuse.
    if (PlayerEnergy* energy = energy_.Get()) energy->AddEnergyNoRestrictions(amount);
    RaiseDataChanged();
    engine::log::Info("[PlayerEnergyStore] Energy_Buy type=RV: " + std::to_string(amount) + " energy");
    if (signalBus_ != nullptr) signalBus_->Fire<AnalyticsSignal>(PlayerReceiveEnergyFromStore("RV"));
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    Close(false);
}

void PlayerEnergyStore::ExitButtonClick() {
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    Close(false);
}

void PlayerEnergyStore::RaiseDataChanged() { dataChanged_.Invoke(); }

void PlayerEnergyStore::WindowDestroy() { adReady_.Disconnect(); }

}  // namespace game
