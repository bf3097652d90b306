/*
 * Keeps the deal of each shop slot, redraws the slots on a timer or on demand, and carries out
 * purchases. Construct must come first; the saved data is then read by Load, and Initialize
 * repairs it and starts both timers, before which the timers and purchases do nothing. Redraws run
 * through ResetDeals, ResetDealSlot and SetSlotDeal, while RefreshDeals only updates goods and
 * fills empty slots. All of them work on data_, and changes to it are announced by signals and
 * followed by a save request.
 */
#include "activities/dailydeals/DailyDealsService.h"

#include "activities/dailydeals/DailyDealPricing.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"
#include "field/signals/UnitOpenedSignal.h"
#include "foundation/collections/ListExtensions.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The goods of these types can depend on the state of the game: the energy store, the highest doll
// or the current goddess. RefreshSlotDeal makes them anew and leaves the others as drawn.
bool IsRefreshableDealType(EDailyDealType type) {
    return type == EDailyDealType::Energy || type == EDailyDealType::Unit || type == EDailyDealType::SkillPoint;
}

// A saved good that can still be granted: a known kind, no negative amount,
// a loot good with its id, a doll of level 1 or more.
bool GoodIsSound(const Good& good) {
    if (!EnumUtils<EGoodName>::IsValidEnumValue(good.goodName)) return false;
    if (good.receiveCrystalsAmount < 0 || good.skullsNumber < 0 || good.receiveEnergyAmount < 0 ||
        good.numberSkillPoints < 0 || good.goddessIndex < 0) {
        return false;
    }
    if (good.goodName == EGoodName::Loot && (good.id.empty() || good.lootQuantity == 0)) return false;
    if (good.goodName == EGoodName::Unit && good.unitLevel < 1) return false;
    return true;
}

}  // namespace

void DailyDealsService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The references are kept as pointers, so the objects must outlive the service. Without settings
// or a catalogue nothing is subscribed, and Load and Initialize return at once.
void DailyDealsService::Construct(const DailyDealsSettings* settings, const DailyDealsCatalogue* catalogue,
                                  IDailyDealsWorld& world, IDealsPurse& purse, IDealsTutorials& tutorials,
                                  const engine::IClock& clock, engine::IRandom& random,
                                  SaveDataService* saveDataService, engine::SignalBus* signalBus) {
    settings_ = settings;
    catalogue_ = catalogue;
    world_ = &world;
    purse_ = &purse;
    tutorials_ = &tutorials;
    clock_ = &clock;
    random_ = &random;
    bus_ = signalBus;
    if (settings_ == nullptr || catalogue_ == nullptr) return;
    if (saveDataService != nullptr) {
        saveDataService->AddComponent(ELoadStep::DailyDealsService, *this);
        // Initialize waits for the load to complete, because it judges the saved timestamps and
        // slots.
        loadComplete_ = saveDataService->OnLoadComplete.Subscribe([this] { Initialize(); });
    }
    if (bus_ != nullptr) {
        unitOpened_ = bus_->Subscribe<UnitOpenedSignal>(std::function<void()>([this] {
            // Ignored before Initialize, when the slots may not be loaded yet. A refresh, unlike a
            // reset, keeps purchases and prices.
            if (initialized_) RefreshDeals();
        }));
    }
}

// Both callbacks capture this, so they must not be called once the service is gone.
void DailyDealsService::OnDestroy() {
    loadComplete_.Disconnect();
    unitOpened_.Disconnect();
}

int DailyDealsService::DealsCount() const { return settings_ != nullptr ? std::max(0, settings_->dealsCount) : 0; }

std::int64_t DailyDealsService::Now() const { return clock_ != nullptr ? clock_->UtcNowTicks() : 0; }

// At least one second. With a period of 0 the test in UpdateTimers would hold on every update and
// redraw the shop each time.
std::int64_t DailyDealsService::ResetPeriodTicks() const {
    return std::max<std::int64_t>(settings_->dealsResetDelayTime.Value(), engine::TicksPerSecond);
}

// Held to one second for the same reason: a period of 0 would end on every update and request a
// save each time.
std::int64_t DailyDealsService::ManualPeriodTicks() const {
    return std::max<std::int64_t>(settings_->dealsManualResetDelayTime.Value(), engine::TicksPerSecond);
}

// Copies the saved state and leaves out the slots that KeepsSavedDeal refuses. Such a slot stays
// empty until Initialize draws it again. With no stored data the defaults apply, and a last reset
// of 0 leads to a full draw.
void DailyDealsService::Load() {
    if (settings_ == nullptr || catalogue_ == nullptr) return;
    std::optional<DailyDealsData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    DailyDealsData read = stored.value_or(DailyDealsData{});
    data_ = DailyDealsData{};
    data_.lastResetTimestamp = read.lastResetTimestamp;
    data_.lastManualResetTimestamp = read.lastManualResetTimestamp;
    data_.manualResetCount = read.manualResetCount;
    for (const auto& pair : read.dailyDeals) {
        if (data_.dailyDeals.ContainsKey(pair.key) || !KeepsSavedDeal(pair.key, pair.value)) continue;
        data_.dailyDeals.Set(pair.key, pair.value);
    }
    loaded_ = true;
}

// A saved deal is kept only if its slot still exists and the catalogue still describes it the same
// way. If a record changes from crystals to gold, the saved deal is dropped, as its stored price
// belongs to the old kind.
bool DailyDealsService::KeepsSavedDeal(int slot, const DailyDealData& deal) const {
    if (slot < 0 || slot >= DealsCount() || deal.dealId.empty()) return false;
    const DailyDeal* asset = catalogue_->TryGetGetDailyDeal(deal.dealId);
    if (asset == nullptr) return false;
    if (!EnumUtils<EDailyDealPriceType>::IsValidEnumValue(deal.dealPriceType) ||
        !EnumUtils<EDailyDealType>::IsValidEnumValue(deal.dealType) ||
        !EnumUtils<EDailyDealGoldPriceMode>::IsValidEnumValue(deal.goldPriceMode) ||
        !EnumUtils<EDailyDealCrystalPriceMode>::IsValidEnumValue(deal.crystalPriceMode)) {
        return false;
    }
    if (deal.dealPriceType != asset->priceConfig.priceType || deal.dealType != asset->goodConfig.dealType ||
        deal.crystalPriceMode != asset->priceConfig.crystalPriceMode ||
        deal.goldPriceMode != asset->priceConfig.goldPriceMode) {
        return false;
    }
    if (!GoodIsSound(deal.dealGameResource)) {
        engine::log::Warning("[DailyDeals] The saved good of slot " + std::to_string(slot) +
                             " cannot be granted; the slot is drawn again");
        return false;
    }
    // No price is negative or not a number: such a slot is drawn again.
    if (deal.crystalPrice < 0 || deal.goldPrice.IsNegative() || !std::isfinite(deal.goldPrice.Coefficient())) {
        engine::log::Warning("[DailyDeals] The saved price of slot " + std::to_string(slot) +
                             " is negative or not a number; the slot is drawn again");
        return false;
    }
    return true;
}

// Brings loaded values back into range before Initialize measures any elapsed time with them.
void DailyDealsService::ClampSavedState() {
    const std::int64_t now = Now();
    // A reset stamped a day ahead would make the elapsed time negative and hold the next reset
    // back by an extra day.
    if (data_.lastResetTimestamp > now) {
        engine::log::Warning("[DailyDeals] The last reset " + std::to_string(data_.lastResetTimestamp) +
                             " lies in the future (the clock moved back); it counts as now");
        data_.lastResetTimestamp = now;
    }
    if (data_.lastResetTimestamp < 0) data_.lastResetTimestamp = 0;
    if (data_.lastManualResetTimestamp > now) {
        engine::log::Warning("[DailyDeals] The last refresh by ad " + std::to_string(data_.lastManualResetTimestamp) +
                             " lies in the future (the clock moved back); it counts as now");
        data_.lastManualResetTimestamp = now;
    }
    if (data_.lastManualResetTimestamp < 0) data_.lastManualResetTimestamp = 0;
    const int maxResets = std::max(0, settings_->maxDealsManualResets);
    if (data_.manualResetCount < 0 || data_.manualResetCount > maxResets) {
        const int held = std::clamp(data_.manualResetCount, 0, maxResets);
        engine::log::Warning("[DailyDeals] The saved refresh count " + std::to_string(data_.manualResetCount) +
                             " is out of range; it counts as " + std::to_string(held));
        data_.manualResetCount = held;
    }
    for (const int slot : data_.dailyDeals.Keys()) {
        DailyDealData& deal = *data_.dailyDeals.Find(slot);
        // Saved purchases of 5 out of 3 become 3 of 3, -1 of 3 becomes 0 of 3, and 2 of -1 becomes
        // 0 of 0, which cannot be bought.
        if (deal.maxDealsCount < 0 || deal.dealsCount < 0 || deal.dealsCount > deal.maxDealsCount) {
            const int max = std::max(0, deal.maxDealsCount);
            const int count = std::clamp(deal.dealsCount, 0, max);
            engine::log::Warning("[DailyDeals] The saved purchases " + std::to_string(deal.dealsCount) + " of " +
                                 std::to_string(deal.maxDealsCount) + " of slot " + std::to_string(slot) +
                                 " are out of range; they count as " + std::to_string(count) + " of " +
                                 std::to_string(max));
            deal.maxDealsCount = max;
            deal.dealsCount = count;
        }
    }
}

// Takes effect once; later calls return at the first test.
void DailyDealsService::Initialize() {
    if (settings_ == nullptr || catalogue_ == nullptr || initialized_) return;
    if (!loaded_) Load();
    // Set before any reset, because ResetDeals announces ResetSecondsLeft, which answers 0 while
    // this is false.
    initialized_ = true;
    ClampSavedState();
    const std::int64_t now = Now();
    const bool fresh = data_.lastResetTimestamp == 0;
    // With a period of 24 hours, a reset 25 hours ago redraws every slot, while one 23 hours ago
    // keeps the saved deals.
    if (fresh || now - data_.lastResetTimestamp >= ResetPeriodTicks()) {
        ResetDeals();
    } else {
        // A slot dropped at load (its deal changed) is drawn alone; the
        // others keep their purchases and the countdown goes on.
        RefreshDeals();
    }
    // Where no refresh by ad was ever made, the period starts now. Otherwise it runs on from the
    // last one, and if it ran out while the game was closed, the line after next clears the count.
    const std::int64_t since = data_.lastManualResetTimestamp == 0 ? now : data_.lastManualResetTimestamp;
    manualPeriodEnd_ = since + ManualPeriodTicks();
    if (manualPeriodEnd_ <= now) EndManualResetPeriod();
    OnResetTimerUpdated.Invoke(ResetSecondsLeft());
    OnManualResetStateChanged.Invoke(CanManualResetDeals());
}

void DailyDealsService::Update(const engine::FrameTime&) { UpdateTimers(); }

// However many periods have passed, one call makes one reset, since ResetDeals stamps the current
// time.
void DailyDealsService::UpdateTimers() {
    if (!initialized_) return;
    const std::int64_t now = Now();
    if (now - data_.lastResetTimestamp >= ResetPeriodTicks()) ResetDeals();
    if (now >= manualPeriodEnd_) EndManualResetPeriod();
    OnResetTimerUpdated.Invoke(ResetSecondsLeft());
}

float DailyDealsService::ResetSecondsLeft() const {
    if (!initialized_) return 0.0f;
    // The upper bound keeps the countdown within one period even if the clock is set back during
    // play.
    const std::int64_t left = std::clamp<std::int64_t>(data_.lastResetTimestamp + ResetPeriodTicks() - Now(), 0,
                                                       ResetPeriodTicks());
    // Whole seconds and the rest are converted apart, since a float cannot hold a large tick count
    // exactly: 90.5 seconds become 90 plus 0.5.
    return static_cast<float>(left / engine::TicksPerSecond) +
           static_cast<float>(left % engine::TicksPerSecond) / static_cast<float>(engine::TicksPerSecond);
}

float DailyDealsService::ManualResetSecondsLeft() const {
    if (!initialized_) return 0.0f;
    const std::int64_t left = std::clamp<std::int64_t>(manualPeriodEnd_ - Now(), 0, ManualPeriodTicks());
    // Whole seconds here: 59.9 seconds left read as 59.
    return static_cast<float>(left / engine::TicksPerSecond);
}

void DailyDealsService::EndManualResetPeriod() {
    data_.manualResetCount = 0;
    // The next period starts from now and not from the old end, so a long pause does not leave
    // several ends to catch up with.
    manualPeriodEnd_ = Now() + ManualPeriodTicks();
    RequestSave();
    OnManualResetStateChanged.Invoke(CanManualResetDeals());
}

bool DailyDealsService::IsSlotDealEmpty(int slot) const { return TryGetDeal(slot) == nullptr; }

const DailyDealData* DailyDealsService::TryGetDeal(int slot) const { return data_.dailyDeals.Find(slot); }

bool DailyDealsService::CanManualResetDeals() const {
    // With a limit of 2, counts 0 and 1 pass and 2 is refused.
    return settings_ != nullptr && data_.manualResetCount < settings_->maxDealsManualResets;
}

// Does not check the limit; TryManualResetDeals does. The count and time are set first so that the
// save requested by ResetDeals includes them.
void DailyDealsService::ManualResetDeals() {
    data_.manualResetCount += 1;
    data_.lastManualResetTimestamp = Now();
    ResetDeals();
    OnManualResetStateChanged.Invoke(CanManualResetDeals());
}

bool DailyDealsService::TryManualResetDeals() {
    if (!initialized_ || !CanManualResetDeals()) return false;
    ManualResetDeals();
    return true;
}

// Draws each slot anew, dropping its purchases, and restarts the countdown. A slot that finds no
// deal stays empty and does not stop the others.
void DailyDealsService::ResetDeals() {
    for (int slot = 0; slot < DealsCount(); ++slot) ResetDealSlot(slot);
    data_.lastResetTimestamp = Now();
    OnResetTimerUpdated.Invoke(ResetSecondsLeft());
    RequestSave();
}

EDealPurchase DailyDealsService::CrystalResetDeals() {
    // Nothing to redraw: nothing is charged.
    if (!initialized_ || DealsCount() == 0 || catalogue_->slots.empty()) return EDealPurchase::NotAvailable;
    const DealPrice price{kResetCrystalPrice, {}};
    // Payment comes before the redraw, so a refused charge leaves the deals as they were. The
    // limit on refreshes by ad plays no part here.
    if (!purse_->Charge(price)) return EDealPurchase::NotEnough;
    ResetDeals();
    // Sent after the charge, so the balance reported is the one left after paying.
    if (bus_ != nullptr) {
        bus_->Fire<AnalyticsSignal>(
            HardCurrencyUpdateSignal("DailyDeals_Refresh", kResetCrystalPrice, purse_->CrystalBalance()));
    }
    return EDealPurchase::Bought;
}

void DailyDealsService::RefreshDeals() {
    for (int slot = 0; slot < DealsCount(); ++slot) {
        if (IsSlotDealEmpty(slot)) {
            ResetDealSlot(slot);
        } else {
            RefreshSlotDeal(slot);
        }
    }
}

// Replaces only the good; the price, the purchases and the deal id stay. If no new good can be
// made, the old one remains, and the slot is announced either way.
void DailyDealsService::RefreshSlotDeal(int slot) {
    DailyDealData* deal = data_.dailyDeals.Find(slot);
    if (deal == nullptr) return;
    const DailyDeal* asset = catalogue_->TryGetGetDailyDeal(deal->dealId);
    if (asset != nullptr && IsRefreshableDealType(deal->dealType)) {
        if (std::optional<Good> good = GetDealGameResource(*asset)) deal->dealGameResource = *good;
    }
    OnDealSlotUpdated.Invoke(slot);
}

bool DailyDealsService::ResetDealSlot(int slot) {
    // The old deal goes first, so a slot with nothing to draw ends up empty and does not keep a
    // stale deal.
    if (data_.dailyDeals.Remove(slot)) {
        OnDealSlotUpdated.Invoke(slot);
        RequestSave();
    }
    const DailyDealSlot* slotAsset = catalogue_->TryGetGetDailyDealSlotByIndex(slot);
    std::vector<DailyDealChancePair> pairs;
    if (slotAsset != nullptr) {
        const bool altarDone = tutorials_->IsAltarTutorialCompleted();
        for (const DailyDealChancePair& pair : slotAsset->dealsConfig.dealChancePairs) {
            const DailyDeal* deal = catalogue_->TryGetGetDailyDeal(pair.deal);
            // Skipping unknown ids means that each pair in the draw names a deal of the catalogue.
            if (deal == nullptr) continue;
            // Skill points are left out of the draw until the altar tutorial is completed.
            if (!altarDone && deal->goodConfig.dealType == EDailyDealType::SkillPoint) continue;
            pairs.push_back(pair);
        }
    }
    if (pairs.empty()) {
        engine::log::Warning("[DailyDeals] Available deal not found for slot " + std::to_string(slot));
        return false;
    }
    // An allowance of 0 still fills the slot, but with a deal that is not available. This count
    // and the deal come from the same random source, so swapping the two draws can change the
    // outcome of a given random sequence.
    const std::int32_t allowed = std::max(0, slotAsset->amount.GetValue(*random_));
    DailyDealChancePair chosen;
    ListExtensions::TryWeightRandom(pairs, [](const DailyDealChancePair& p) { return p.chance; }, chosen, *random_);
    SetSlotDeal(slot, *catalogue_->TryGetGetDailyDeal(chosen.deal), allowed);
    return !IsSlotDealEmpty(slot);
}

void DailyDealsService::SetSlotDeal(int slot, const DailyDeal& deal, std::int32_t allowed) {
    data_.dailyDeals.Remove(slot);
    std::optional<Good> good = GetDealGameResource(deal);
    // The slot stays empty, and the next RefreshDeals or reset tries it again.
    if (!good) {
        engine::log::Warning("[DailyDeals] Deal " + deal.idConfig.id + " has no good to give; slot " +
                             std::to_string(slot) + " stays empty");
        OnDealSlotUpdated.Invoke(slot);
        return;
    }
    DailyDealData data;
    data.dealType = deal.goodConfig.dealType;
    data.dealGameResource = *good;
    data.dealPriceType = deal.priceConfig.priceType;
    data.crystalPriceMode = deal.priceConfig.crystalPriceMode;
    // Both prices are fixed at the draw and stored, so the shop asks the same price until the slot
    // is redrawn. The one that does not match the price type is 0.
    data.crystalPrice = GetDealCrystalPrice(deal);
    data.goldPriceMode = deal.priceConfig.goldPriceMode;
    data.goldPrice = GetDealGoldPrice(deal);
    data.dealsCount = 0;
    data.maxDealsCount = allowed;
    data.dealId = deal.idConfig.id;
    // Stored before the signal, so listeners that read the slot find the new deal.
    data_.dailyDeals.Set(slot, std::move(data));
    OnDealSlotUpdated.Invoke(slot);
    RequestSave();
}

// An empty dealId accepts whatever deal the slot holds. Whether the player can pay is not checked
// here, and ad deals are not refused.
bool DailyDealsService::CanBuyDeal(int slot, const std::string& dealId) const {
    if (!initialized_) return false;
    const DailyDealData* deal = TryGetDeal(slot);
    if (deal == nullptr || !deal->Available()) return false;
    if (!dealId.empty() && deal->dealId != dealId) return false;
    return purse_->CanReceive(deal->dealGameResource);
}

// Only counts the purchase; the good must already have been received.
void DailyDealsService::Grant(int slot, DailyDealData& deal) {
    deal.dealsCount += 1;
    OnDealSlotUpdated.Invoke(slot);
    RequestSave();
}

// Runs in a fixed order: check the deal, check that the good can be received, charge, hand over,
// count. The purchase is counted only after the good has arrived.
EDealPurchase DailyDealsService::BuyDeal(int slot, const std::string& dealId) {
    DailyDealData* deal = initialized_ ? data_.dailyDeals.Find(slot) : nullptr;
    if (deal == nullptr || !deal->Available() || (!dealId.empty() && deal->dealId != dealId) ||
        deal->dealPriceType == EDailyDealPriceType::RewardedVideo) {
        return EDealPurchase::NotAvailable;
    }
    // The skill points go to the goddess of the moment, in the amount shown.
    if (deal->dealType == EDailyDealType::SkillPoint) deal->dealGameResource.goddessIndex = world_->CurrentGoddess();
    // Asked before charging, so a doll with no place to go costs nothing.
    if (!purse_->CanReceive(deal->dealGameResource)) return EDealPurchase::CannotReceive;
    DealPrice price;
    if (deal->dealPriceType == EDailyDealPriceType::Crystal) {
        price.crystals = std::max(0, deal->crystalPrice);
    } else {
        // Only gold is left here, since deals paid by video were refused above.
        price.gold = deal->goldPrice.IsNegative() ? engine::LargeNumber() : deal->goldPrice;
    }
    if (!purse_->Charge(price)) return EDealPurchase::NotEnough;
    // Receive can still fail after a successful charge, so the same price goes back and the
    // purchase is not counted.
    if (!purse_->Receive(deal->dealGameResource)) {
        purse_->Refund(price);
        engine::log::Warning("[DailyDeals] Deal " + deal->dealId + " gave nothing; its price is given back");
        return EDealPurchase::Refunded;
    }
    const std::int32_t crystals = price.crystals;
    Grant(slot, *deal);
    // Reported only when crystals were paid; deals bought for gold or for nothing send no signal.
    if (bus_ != nullptr && crystals > 0) {
        bus_->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("DailyDeals_Buy", crystals, purse_->CrystalBalance()));
    }
    return EDealPurchase::Bought;
}

EDealPurchase DailyDealsService::GrantAdDeal(int slot, const std::string& dealId) {
    DailyDealData* deal = initialized_ ? data_.dailyDeals.Find(slot) : nullptr;
    // The id must match exactly, because the slot may have been redrawn while the video played.
    if (deal == nullptr || !deal->Available() || deal->dealId != dealId ||
        deal->dealPriceType != EDailyDealPriceType::RewardedVideo) {
        engine::log::Warning("[DailyDeals] Slot " + std::to_string(slot) + " no longer holds deal " + dealId +
                             " after its video; nothing is granted");
        return EDealPurchase::NotAvailable;
    }
    if (deal->dealType == EDailyDealType::SkillPoint) deal->dealGameResource.goddessIndex = world_->CurrentGoddess();
    if (!purse_->CanReceive(deal->dealGameResource)) return EDealPurchase::CannotReceive;
    // Nothing was charged, so there is no price to give back; the result only says that the good
    // did not arrive and the purchase was not counted.
    if (!purse_->Receive(deal->dealGameResource)) return EDealPurchase::Refunded;
    Grant(slot, *deal);
    return EDealPurchase::Bought;
}

// Listeners hear of the change before the save is requested.
void DailyDealsService::RequestSave() {
    OnDataChanged.Invoke();
    OnSaveData.Invoke(*this);
}

}  // namespace game
