#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "economy/energy/EnergySaveData.h"
#include "economy/energy/EnergyServiceSettings.h"
#include "economy/energy/IPlayerEnergyStoreWindow.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/goods/GameResourceService.h"
#include "data/remote/IRemoteValues.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "economy/links/IAdsShow.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/time/Clock.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The energy store: a fixed amount of energy for crystals, at a price that
// grows with every purchase of the day and falls back at local midnight, or
// a smaller amount for a rewarded ad, at most QuantityDisplaysAdsOnDay ads
// in a window that closes SpanForUpdateAdDisplaysQuantity after the last ad.
// Its counters live in the energy file's PlayerEnergyStore record; every
// change raises OnDataChanged, on which the energy service writes the file.
//
// The counters follow the injected clocks. A clock set back makes the last
// purchase or ad lie in the future: neither counter is reset by that.
class PlayerEnergyStore : public Window<PlayerEnergyStore>, public IPlayerEnergyStoreWindow {
public:
    static constexpr std::string_view ClassName = "PlayerEnergyStore";
    static constexpr std::string_view AdPlacement = "PlayerEnergyStore";
    // The most crystal purchases a saved day's count may hold; the price of
    // the last is far beyond any wallet.
    static constexpr std::int32_t kMostPurchasesInDay = 10'000;

    // Takes the window manager (which it registers with), the energy, the
    // goods service that takes the payment and grants the energy, the wallet,
    // the clocks, and optionally the rewarded ads, the remote values and the sounds.
    void Construct(WindowManager& windowManager, PlayerEnergy& playerEnergy, GameResourceService& goods,
                   WalletService& walletService, const engine::IClock& clock, IAdsShow* ads,
                   const IRemoteValues* remoteValues, GameSounds* sounds, const LocalizationDatabase* localization);

    // The text of a localization key in the current language (the key itself
    // without the texts).
    std::string Localized(const std::string& key) const;

    // Who shows the notice of missing crystals and the notice that the ad is
    // still loading; false from one (or none) logs and refuses.
    void SetMissingCrystalsNotice(std::function<bool()> notice) { missingCrystals_ = std::move(notice); }
    void SetAdLoadingNotice(std::function<bool()> notice) { adLoading_ = std::move(notice); }

    void SetSaveData(energy::data::PlayerEnergyStore& saveData) override { data_ = &saveData; }
    void Initialize(const EnergyServiceSettings& settings) override;
    engine::Event<>& OnDataChanged() override { return dataChanged_; }

    // Queues the store unless it is open already (the HUD's energy widget and
    // the spawn button without energy).
    void EnqueueShow();
    // The queue's opening action: shows the store and resets the counters
    // whose time has passed.
    void Show();
    bool IsOpen() const;

    // Energy for crystals, the first price of the day and its growth, and
    // energy for an ad: the remote values, read at each use.
    std::int32_t GetEnergyAvailableForPurchase() const;
    std::int32_t GetEnergyForAds() const;
    // The price now: energy_price + purchases today x energy_price_grow.
    std::int32_t GetEnergyPrice() const;
    // Ads left in the current ad window.
    std::int32_t AdsLeft() const;
    std::int32_t PurchasesToday() const { return data_ != nullptr ? data_->PurchasesEnergyQuantity : 0; }
    // Hours and minutes to the next local midnight, when the price falls back.
    std::pair<std::int64_t, std::int64_t> TimeToReset() const;
    // The reset countdown is shown: a purchase was made today.
    bool IsCanShowTimeToResetText() const { return PurchasesToday() != 0; }
    // The ad button can be tapped: ads left and no ad asked for.
    bool AdButtonInteractable() const;
    // A rewarded ad can be had now (or is not needed after the no-ads purchase).
    bool AdReady() const { return RewardReady(ads_); }
    bool AdsSwitchedOff() const { return ads_ != nullptr && !ads_->AdsEnabled(); }
    bool Initialized() const { return initialized_; }

    // The buy button: checks and spends the price and grants the energy in
    // one step through the goods service, then closes. Without the crystals
    // nothing changes and the notice of missing crystals opens.
    bool BuyEnergy();
    // The ad button.
    void AdvertisingButtonTapped();
    // The exit button.
    void ExitButtonClick();
    // The counters' resets of an opening: the ad window after its span, the
    // purchases after local midnight.
    void ResetCounters();

    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

    // The view should redraw.
    engine::Event<> Changed;
    // The look's closing animation, which hides the object when it ends;
    // none: the object is hidden at once. The window's state is Inactive
    // before it starts.
    std::function<void()> closeAnimation;

protected:
    void FixedUpdate(const engine::FrameTime& time) override;
    void WindowDestroy() override;

private:
    // Brings the saved counters within what a day allows, with a warning
    // that counts as a repair of the energy file.
    void CheckSavedCounters();
    void OnAdClosed();
    void RaiseDataChanged();
    std::int64_t RemoteLong(std::string_view key, std::int64_t fallback) const;
    std::int64_t AdSpanTicks() const;

    WindowManager* windowManager_ = nullptr;
    engine::Handle<PlayerEnergy> energy_;
    GameResourceService* goods_ = nullptr;
    engine::Handle<WalletService> wallet_;
    const engine::IClock* clock_ = nullptr;
    IAdsShow* ads_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    std::function<bool()> missingCrystals_;
    std::function<bool()> adLoading_;
    energy::data::PlayerEnergyStore ownData_;
    energy::data::PlayerEnergyStore* data_ = &ownData_;
    EnergyServiceSettings settings_;
    engine::Event<> dataChanged_;
    engine::Connection adReady_;
    bool initialized_ = false;
    bool adPending_ = false;
    int showingSerial_ = 0;
};

}  // namespace game
