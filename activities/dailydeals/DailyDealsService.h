#pragma once

#include "activities/dailydeals/DailyDealConfig.h"
#include "activities/dailydeals/DailyDealsData.h"
#include "activities/dailydeals/IDailyDealsWorld.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"
#include "shell/settings/GameSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class IClock;
class IRandom;
class SignalBus;
}

namespace game {

class SaveDataService;

// What came of a purchase of a deal.
enum class EDealPurchase {
    Bought,
    // The slot is empty, sold out, holds another deal or the deals are not loaded.
    NotAvailable,
    // The good cannot be received now (a doll without a place).
    CannotReceive,
    // The player lacks the price; nothing was charged.
    NotEnough,
    // The grant gave nothing: the price was given back.
    Refunded,
};

// The shop's daily deals: `dealsCount` slots, each a deal drawn by weight
// from the deals of its slot, bought a limited number of times, all drawn
// again when `dealsResetDelayTime` has passed since the last full reset, for
// 12 crystals, or by the limited refresh for a rewarded ad. It keeps its own
// file "DailyDealsData".
//
// The countdowns follow the UTC clock from the saved moments, so time spent
// paused or away counts. A purchase checks the slot, charges the price and
// grants the good in one step; a grant that gives nothing is refunded.
class DailyDealsService final : public engine::Object, public ISavedData<DailyDealsData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "DailyDealsData";
    static constexpr std::int32_t kResetCrystalPrice = 12;
    static constexpr std::int32_t kLootCrystalPrice = 6;
    static constexpr std::int32_t kRareLootCrystalPrice = 13;

    DailyDealsService() : engine::Object("DailyDealsService") {}

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the settings and the deals (without either the service stays
    // idle and offers nothing), the game facts, the purse, the tutorials, the
    // clock and the random source; the save service (none: the owner calls
    // Load and Initialize) and the signal bus (new doll levels refresh the
    // goods; analytics) are optional.
    void Construct(const DailyDealsSettings* settings, const DailyDealsCatalogue* catalogue, IDailyDealsWorld& world,
                   IDealsPurse& purse, IDealsTutorials& tutorials, const engine::IClock& clock,
                   engine::IRandom& random, SaveDataService* saveDataService, engine::SignalBus* signalBus);

    // Reads the file and keeps the slots that still match their deals.
    void Load() override;
    std::string FileName() const override { return SAVE_FILE_NAME; }
    const DailyDealsData& GetData() const override { return data_; }
    // The start after every service has loaded: a full reset when the period
    // has passed or there was no file, else a refresh that draws the empty slots.
    void Initialize();
    bool Initialized() const { return initialized_; }

    int DealsCount() const;
    bool IsSlotDealEmpty(int slot) const;
    // The slot's deal; null when empty.
    const DailyDealData* TryGetDeal(int slot) const;
    // True when the slot holds the deal (any when the id is empty), it is not
    // sold out, and its good can be received now.
    bool CanBuyDeal(int slot, const std::string& dealId = {}) const;
    // Buys a crystal or gold deal: checks, charges, grants, or refunds.
    EDealPurchase BuyDeal(int slot, const std::string& dealId = {});
    // Grants an ad deal whose video was watched, when the slot still holds it.
    EDealPurchase GrantAdDeal(int slot, const std::string& dealId);

    bool CanManualResetDeals() const;
    // The refresh by ad: counts it and redraws every slot.
    void ManualResetDeals();
    bool TryManualResetDeals();
    // Every slot drawn again and the reset period started anew.
    void ResetDeals();
    // The refresh for 12 crystals: charged only when the deals are redrawn.
    EDealPurchase CrystalResetDeals();

    // Runs the countdowns against the clock: a full reset when its period
    // is over, a new refresh-by-ad allowance when that period is; every frame.
    void UpdateTimers();

    // Seconds to the next full reset, and to the end of the refresh-by-ad period.
    float ResetSecondsLeft() const;
    float ManualResetSecondsLeft() const;

    // The crystal price of the energy store now.
    std::int32_t GetEnergyStoreCrystalPrice() const;

    engine::Event<> OnDataChanged;
    engine::Event<int> OnDealSlotUpdated;
    engine::Event<float> OnResetTimerUpdated;
    engine::Event<bool> OnManualResetStateChanged;

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    std::int64_t Now() const;
    std::int64_t ResetPeriodTicks() const;
    std::int64_t ManualPeriodTicks() const;
    void ClampSavedState();
    bool KeepsSavedDeal(int slot, const DailyDealData& deal) const;
    void RefreshDeals();
    void RefreshSlotDeal(int slot);
    bool ResetDealSlot(int slot);
    void SetSlotDeal(int slot, const DailyDeal& deal, std::int32_t allowed);
    std::optional<Good> GetDealGameResource(const DailyDeal& deal);
    int GetDealUnitLevel(const DailyDealGoodConfig& good) const;
    std::int32_t GetDealCrystalPrice(const DailyDeal& deal) const;
    engine::LargeNumber GetDealGoldPrice(const DailyDeal& deal) const;
    void EndManualResetPeriod();
    void Grant(int slot, DailyDealData& deal);
    void RequestSave();

    const DailyDealsSettings* settings_ = nullptr;
    const DailyDealsCatalogue* catalogue_ = nullptr;
    IDailyDealsWorld* world_ = nullptr;
    IDealsPurse* purse_ = nullptr;
    IDealsTutorials* tutorials_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    engine::IRandom* random_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    DailyDealsData data_;
    bool loaded_ = false;
    bool initialized_ = false;
    // The moment the refresh-by-ad period ends (UTC ticks).
    std::int64_t manualPeriodEnd_ = 0;
    engine::Connection loadComplete_;
    engine::Connection unitOpened_;
};

}  // namespace game
