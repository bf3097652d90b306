/*
 * Drives a regular and a special order through waiting, running, ready and cooldown. Load rebuilds
 * both from the save or makes new ones, then Tick advances them: TimerStep moves an order whose
 * time ran out, and PriceStep reports the crystal price of a running one. The skip, collect and
 * buy methods check the state first, then move crystals, goods and counters. Live orders sit in
 * regular_ and special_, the rest of the state in data_, and GetSectionData joins them for saving.
 * Construct has to come before Load, and Tick does nothing until an order set is loaded.
 */
#include "gods/altar/RitualAltarService.h"

#include "data/tables/enums/EResourceType.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/GoldResource.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "gods/altar/RitualAltarOrderCheck.h"
#include "engine/signal/SignalBus.h"
#include "engine/random/Random.h"
#include "engine/time/Calendar.h"
#include "engine/time/Clock.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/altar/AltarPurchaseSignals.h"
#include "gods/altar/IAltarField.h"
#include "gods/altar/IAltarLoot.h"
#include "gods/altar/IAltarPlatform.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace game {
namespace {

constexpr const char* kSkipPlacement = "SkipRitualInAltar";

}  // namespace

RitualAltarService::RitualAltarService() : engine::Object("RitualAltarService") {}

void RitualAltarService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// Stores plain pointers and owns none of the collaborators, so they must outlive the service.
// Those taken by reference are used without checks; those taken by pointer may be null, and the
// code that uses them handles that case.
void RitualAltarService::Construct(const engine::IClock& clock, engine::IRandom& random,
                                   const RitualAltarSettings& settings, MetaGameService& metaGameService,
                                   WalletService& walletService, GameResourceService& gameResourceService,
                                   IAltarLoot& loot, IAltarField& field, IAltarPlatform* platform,
                                   const IRemoteValues* remoteValues, NotEnoughResourcesPopup* notEnoughResourcesPopup,
                                   SaveDataService* saveDataService, GameSounds* sounds, engine::SignalBus* signalBus) {
    clock_ = &clock;
    random_ = &random;
    settings_ = &settings;
    gods_ = &metaGameService;
    wallet_ = &walletService;
    goods_ = &gameResourceService;
    loot_ = &loot;
    field_ = &field;
    platform_ = platform;
    remote_ = remoteValues;
    notEnough_ = notEnoughResourcesPopup;
    sounds_ = sounds;
    bus_ = signalBus;
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::RitualAltarService, *this);
        // With OnDataChanged registered as a save trigger, raising that event is how the rest of
        // the class asks for a save. A new change to saved state has to raise it too.
        saveDataService->AddSaveTrigger(OnDataChanged);
    }
}

// ---------------------------------------------------------------- load and save

void RitualAltarService::Load(std::optional<RitualAltarData> section) {
    const int today = TodayDayOfYear();
    if (!section) {
        data_ = RitualAltarData{};
        // The goddess index and the day counters are set before the orders are made, so that order
        // making works on a complete data_ and not on leftovers from an earlier load.
        data_.indexCurrentGodness = GetIndexCurrentGoddess();
        data_.indexOfDayInLastRegularOrder = today;
        data_.numberOfCompletedRegularOrdersInDay = 0;
        regular_.reset();
        special_.reset();
        CreateNewRegularOrder();
        CreateNewSpecialOrder();
        CreateNewRewardForNumberOfRituals();
    } else {
        data_ = std::move(*section);
        // A negative counter would delay the count reward or distort the daily limit, so it is
        // reset to 0 and logged, while the rest of the section is kept.
        auto refuseNegative = [](std::int32_t& value, const char* what) {
            if (value >= 0) return;
            engine::log::Error("The saved altar " + std::string(what) + " " + std::to_string(value) +
                               " is refused; it becomes 0");
            value = 0;
        };
        refuseNegative(data_.numberOfCompletedRituals, "ritual count");
        refuseNegative(data_.numberOfCompletedRitualsForReward, "count towards the reward");
        refuseNegative(data_.numberOfCompletedRegularOrdersInDay, "regular orders of the day");
        // The upper bound is at least 1, so index 0 stays valid even without characters. This
        // matches GetIndexCurrentGoddess, which answers 0 in that case.
        if (data_.indexCurrentGodness < 0 || data_.indexCurrentGodness >= std::max(1, gods_->CharacterCount())) {
            engine::log::Error("The saved altar goddess " + std::to_string(data_.indexCurrentGodness) +
                               " is refused; the current goddess is taken");
            data_.indexCurrentGodness = GetIndexCurrentGoddess();
        }
        // Both saved orders are checked before any live order is built from them. One that is
        // dropped here leaves its slot null, and the creation calls below fill it.
        RefuseImpossibleOrder(data_.regularOrder, "regularOrder");
        RefuseImpossibleOrder(data_.specialOrder, "specialOrder");
        regular_ = data_.regularOrder ? std::make_shared<RitualAltarOrder>(*clock_, *data_.regularOrder) : nullptr;
        special_ = data_.specialOrder ? std::make_shared<RitualAltarOrder>(*clock_, *data_.specialOrder) : nullptr;
        if (regular_ == nullptr) CreateNewRegularOrder();
        if (special_ == nullptr) CreateNewSpecialOrder();
        if (!data_.rewardForNumberOfRituals) CreateNewRewardForNumberOfRituals();
        // On another day the counter is cleared before the reward is redrawn, so the draw belongs
        // to the new day. Only the reward is replaced: the saved order keeps its state and its
        // price.
        if (data_.indexOfDayInLastRegularOrder != today) {
            data_.indexOfDayInLastRegularOrder = today;
            data_.numberOfCompletedRegularOrdersInDay = 0;
            regular_->SetReward(GetRewardsForRegularOrder());
            OnDataChanged.Invoke();
        }
        // The skip mode is stored in each order, and the remote value or the purchase count may
        // differ from the last session, so it is worked out again before listeners receive the
        // orders.
        ApplySkipMode();
        Wire(regular_);
        Wire(special_);
        OnRegularOrderChanged.Invoke(regular_);
        OnSpecialOrderChanged.Invoke(special_);
        OnRewardForNumberOfRitualsChanged.Invoke(*data_.rewardForNumberOfRituals);
    }
    loaded_ = true;
    OnCurrentGodnessChanged.Invoke(data_.indexCurrentGodness);
    // One timer step at load applies the time that passed while the game was closed: a ritual that
    // ran out meanwhile finishes here, without waiting for the first frame.
    TimerStep(regular_, true);
    TimerStep(special_, false);
    // Old subscriptions are dropped first, so that a second Load does not leave two handlers for
    // the same event.
    connections_.DisconnectAll();
    // A level-up can bring the current god to the maximum level, which moves the index on to the
    // next god below it.
    connections_ += gods_->CharacterLevelUp.Subscribe(
        [this](const std::string&, int) { SetIndexCurrentGodness(GetIndexCurrentGoddess()); });
    if (platform_ != nullptr) {
        // A first purchase can change the skip mode from video to crystals, so both live orders
        // are updated at once.
        connections_ += platform_->SubscribePurchased([this] {
            ApplySkipMode();
            OnDataChanged.Invoke();
        });
    }
}

const RitualAltarData& RitualAltarService::GetSectionData() const {
    // The order fields in data_ are not kept up to date after load, so the live orders are written
    // over them in a copy. The returned reference points to that one shared copy, and the next
    // call overwrites it.
    written_ = data_;
    written_.regularOrder = regular_ ? std::optional(regular_->Data()) : std::nullopt;
    written_.specialOrder = special_ ? std::optional(special_->Data()) : std::nullopt;
    return written_;
}

int RitualAltarService::TodayDayOfYear() const {
    // Counts from 1 in local time: 1 February is 31 days after 1 January and gives 32. The
    // player's own midnight therefore starts the new day.
    const engine::CivilTime now = engine::CivilFromTicks(clock_->LocalNowTicks());
    return static_cast<int>(engine::DaysFromCivil(now.year, now.month, now.day) -
                            engine::DaysFromCivil(now.year, 1, 1)) +
           1;
}

void RitualAltarService::Wire(const OrderPtr& order) {
    // The group is chosen by comparing with regular_, so the order must already be stored in its
    // slot. Any other order would be wired as the special one and cut off that order's listeners.
    engine::ConnectionGroup& wiring = order == regular_ ? regularWiring_ : specialWiring_;
    wiring.DisconnectAll();
    wiring += order->OnStarted.Subscribe([this] { OnDataChanged.Invoke(); });
    wiring += order->OnCooldown.Subscribe([this] { OnDataChanged.Invoke(); });
    order->OnCheckOrderResources = [this](const engine::LargeNumber& cost, const std::vector<Good>& goods) {
        return CheckResources(cost, goods);
    };
    order->OnSpendResources = [this](const engine::LargeNumber& cost, const std::vector<Good>& goods) {
        return SpendResources(cost, goods);
    };
}

// The order's goods and its gold as one list, so that a start pays all of it or nothing.
GameResources RitualAltarService::PriceList(const engine::LargeNumber& cost, const std::vector<Good>& goods) const {
    // Check and spend both build their list here, so the price that is tested is the price that is
    // taken.
    GameResources list = goods_->ConvertGoodToResource(goods);
    list.push_back(std::make_shared<GoldResource>(cost));
    return list;
}

bool RitualAltarService::CheckResources(const engine::LargeNumber& cost, const std::vector<Good>& goods) const {
    return goods_->HasResource(PriceList(cost, goods));
}

bool RitualAltarService::SpendResources(const engine::LargeNumber& cost, const std::vector<Good>& goods) {
    return goods_->SpendResource(PriceList(cost, goods));
}

// ---------------------------------------------------------------- frame

void RitualAltarService::Update(const engine::FrameTime&) { Tick(); }

void RitualAltarService::Tick() {
    if (!loaded_) return;
    // The timer step runs before the price step because it may finish the ritual or replace the
    // order. PriceStep then reads the slot afresh and reports no price for a ritual that has just
    // ended.
    TimerStep(regular_, true);
    PriceStep(regular_, true);
    TimerStep(special_, false);
    PriceStep(special_, false);
}

void RitualAltarService::TimerStep(const OrderPtr& held, bool isRegular) {
    if (held == nullptr) return;
    const OrderPtr order = held;  // the step may replace the held order
    engine::Event<int>& timer = isRegular ? OnRegularOrderTimerChanged : OnSpecialOrderTimerChanged;
    switch (order->State()) {
        case EAltarOrderState::Running: {
            const int t = order->GetTimeLeftSec();
            timer.Invoke(t);
            if (t <= 0) order->Finish(false);
            break;
        }
        case EAltarOrderState::Ready:
            break;
        case EAltarOrderState::Waiting: {
            // An order without a life time waits until it is started and raises no timer event.
            if (!order->HasLifeTime()) break;
            const int t = order->GetLifeTimeLeftSec();
            timer.Invoke(t);
            if (t > 0) break;
            // Here t is zero or negative, so -t is the number of seconds since the life time
            // ended. With a cooldown of 28800, an order that ended 30000 seconds ago has already
            // sat out its cooldown and is replaced at once; one that ended 100 seconds ago goes on
            // cooldown.
            if (settings_->SpecialOrderCooldown(remote_) < -t) {
                if (isRegular) {
                    CreateNewRegularOrder();
                } else {
                    CreateNewSpecialOrder();
                }
            } else {
                order->Cooldown();
            }
            break;
        }
        case EAltarOrderState::Cooldown:
        case EAltarOrderState::Expired: {
            const int t = order->GetCooldownTimeLeftSec();
            timer.Invoke(t);
            if (t > 0) break;
            if (isRegular) {
                // A regular order counts towards the day when its cooldown is over, not when it is
                // collected. The counter goes up before the next order is made, so that order is
                // drawn with the new count.
                ++data_.numberOfCompletedRegularOrdersInDay;
                CreateNewRegularOrder();
            } else {
                CreateNewSpecialOrder();
            }
            break;
        }
    }
}

void RitualAltarService::PriceStep(const OrderPtr& order, bool isRegular) {
    if (order == nullptr || order->SkipMode() != EAltarRitualSkipMode::CRYSTAL) return;
    if (order->State() != EAltarOrderState::Running) return;
    (isRegular ? OnRegularOrderPriceChanged : OnSpecialOrderPriceChanged).Invoke(GetRitualSkipCrystalPrice(*order));
}

// ---------------------------------------------------------------- skip, collect, premium

int RitualAltarService::GetRitualSkipCrystalPrice(const RitualAltarOrder& order) const {
    const int p = RitualAltarSettings::RemoteInt(remote_, "altar_ritual_skip_price", 10);
    const float d = static_cast<float>(order.GetTimeDurationSec()) / 60.0f;
    // Without a duration there is no share of time to price, and the division below would fail, so
    // the full price applies.
    if (d <= 0.0f) return p;
    const float l = static_cast<float>(order.GetTimeLeftSec()) / 60.0f;
    // The price falls in proportion to the time left and is rounded up. At price 10 for 300
    // seconds with 100 left, 10 / 5 * 1.67 gives 3.33, so 4 crystals. The minimum of 1 below keeps
    // the last moment from being free.
    const float price = std::ceil(static_cast<float>(p) / d * l);
    return std::max(1, static_cast<int>(price));
}

EAltarRitualSkipMode RitualAltarService::GetRitualSkipMode() const {
    const int mode = RitualAltarSettings::RemoteInt(remote_, "altar_ritual_skip_mode", 0);
    // A non-zero remote value decides alone, and any value other than CRYSTAL means video. Zero
    // leaves the choice to the player's purchases: crystals after at least one, video before.
    if (mode != 0) {
        return mode == static_cast<int>(EAltarRitualSkipMode::CRYSTAL) ? EAltarRitualSkipMode::CRYSTAL
                                                                        : EAltarRitualSkipMode::REWARDED_VIDEO;
    }
    const bool bought = platform_ != nullptr && platform_->PurchaseCount() > 0;
    return bought ? EAltarRitualSkipMode::CRYSTAL : EAltarRitualSkipMode::REWARDED_VIDEO;
}

void RitualAltarService::ApplySkipMode() {
    const EAltarRitualSkipMode mode = GetRitualSkipMode();
    if (regular_) regular_->SetSkipMode(mode);
    if (special_) special_->SetSkipMode(mode);
}

bool RitualAltarService::FinishBySkip(const OrderPtr& order) {
    // A refused Finish changes nothing, so no save is asked for.
    if (!order->Finish(true)) return false;
    OnDataChanged.Invoke();
    return true;
}

bool RitualAltarService::SkipRitual(const OrderPtr& order) {
    if (order == nullptr || order->State() != EAltarOrderState::Running) return false;
    // A caller may still hold an order that has since been replaced; only the two live ones can be
    // skipped.
    if (order != regular_ && order != special_) return false;
    if (order->SkipMode() == EAltarRitualSkipMode::CRYSTAL) {
        // The state was checked above, so crystals are taken only for a running ritual, at the
        // price of this very moment.
        if (!wallet_->TrySubtractCrystal(GetRitualSkipCrystalPrice(*order))) return false;
        return FinishBySkip(order);
    }
    if (IsShowingAdForRitualSkip && platform_ != nullptr) {
        // The ad pays later: it skips only the very order it was shown for,
        // and only while that ritual still runs.
        std::weak_ptr<RitualAltarOrder> shownFor = order;
        platform_->ShowRewarded(kSkipPlacement, [this, shownFor] {
            const OrderPtr target = shownFor.lock();
            if (target == nullptr || (target != regular_ && target != special_)) return;
            FinishBySkip(target);
        });
        // True means here that the ad was requested. The ritual ends later, in the callback, if
        // the ad pays out.
        return true;
    }
    return FinishBySkip(order);
}

bool RitualAltarService::ReceiveRewards(const OrderPtr& order) {
    // Only a ready order pays. The cooldown at the end takes it out of this state, so a second
    // call on the same order gives nothing.
    if (order == nullptr || order->State() != EAltarOrderState::Ready) return false;
    if (order != regular_ && order != special_) return false;
    ++data_.numberOfCompletedRituals;
    ++data_.numberOfCompletedRitualsForReward;
    goods_->ReceiveResource(goods_->ConvertGoodToResource(order->GetReward()));
    if (order->IsBonus() || data_.isPremium) {
        if (const GameResource bonus = goods_->ConvertGoodToResource(order->GetBonus())) goods_->ReceiveResource(*bonus);
    }
    std::optional<Good> countReward;
    const int needed = settings_->RitualsNumberForReward();
    // With 5 needed, the fifth collection pays the count reward and the counter restarts at 0;
    // anything above the number is dropped, not carried over. A setting of 0 or less turns this
    // reward off.
    if (needed > 0 && data_.numberOfCompletedRitualsForReward >= needed) {
        // Copied before a new reward takes its place, so that OnRitualComplete names the good that
        // was paid.
        countReward = data_.rewardForNumberOfRituals;
        if (countReward) {
            if (const GameResource good = goods_->ConvertGoodToResource(*countReward)) goods_->ReceiveResource(*good);
        }
        CreateNewRewardForNumberOfRituals();
        data_.numberOfCompletedRitualsForReward = 0;
    }
    OnRitualComplete.Invoke(order, countReward);
    OnRitualsNumberChanged.Invoke(data_.numberOfCompletedRitualsForReward);
    OnDataChanged.Invoke();
    // The cooldown comes last, so listeners of the events above still see the collected order as
    // ready.
    order->Cooldown();
    return true;
}

bool RitualAltarService::TryBuyPremium() {
    if (data_.isPremium) return false;
    const int price = GetPremiumAltarCostCrystals();
    if (!wallet_->TrySubtractCrystal(price)) {
        if (notEnough_ != nullptr) notEnough_->Show(EResourceType::Crystal);
        return false;
    }
    if (bus_ != nullptr) {
        bus_->Fire<AnalyticsSignal>(AltarPremiumBuySignal(price));
        // Sent after the subtraction, so the reported balance is what remains after the purchase.
        bus_->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("Altar_Premium_Buy", price, wallet_->Crystal()));
    }
    // Must be set before the loop, because RitualTimeSec reads it to give waiting orders the
    // premium duration.
    data_.isPremium = true;
    for (const OrderPtr& order : {regular_, special_}) {
        if (order == nullptr) continue;
        if (order->State() == EAltarOrderState::Waiting) {
            order->SetDurationSec(RitualTimeSec());
        } else if (order->State() == EAltarOrderState::Running) {
            SkipRitual(order);
        }
    }
    OnPremiumEnabled.Invoke();
    OnDataChanged.Invoke();
    if (sounds_ != nullptr) {
        if (SoundSource* sound = sounds_->Find(GameSounds::Coin)) sound->Play(this);
    }
    return true;
}

void RitualAltarService::RegenerateSpecialOrder(bool isSetCooldown) {
    CreateNewSpecialOrder();
    // The new order itself goes on cooldown. When that runs out, TimerStep replaces it with yet
    // another one.
    if (isSetCooldown) special_->Cooldown();
}

void RitualAltarService::StartRegularOrder() {
    if (regular_) regular_->Start(true);
}

void RitualAltarService::StartSpecialOrder() {
    if (special_) special_->Start(true);
}

// ---------------------------------------------------------------- reads

int RitualAltarService::RitualTimeSec() const {
    // A negative time from the settings or remote values becomes 0.
    return std::max(0, data_.isPremium ? settings_->PremiumRitualTimeSec() : settings_->DefaultRitualTimeSec(remote_));
}

std::pair<int, int> RitualAltarService::GetRitualsNumber() const {
    return {data_.numberOfCompletedRitualsForReward, std::max(0, settings_->RitualsNumberForReward())};
}

int RitualAltarService::GetPremiumAltarCostCrystals() const { return settings_->PremiumAltarCostCrystals(remote_); }

const Good* RitualAltarService::RewardForNumberOfRituals() const {
    // Points into data_, so the good behind it changes when a new count reward is made. Copy it to
    // keep it.
    return data_.rewardForNumberOfRituals ? &*data_.rewardForNumberOfRituals : nullptr;
}

void RitualAltarService::SetIndexCurrentGodness(int index) {
    if (index == data_.indexCurrentGodness) return;
    data_.indexCurrentGodness = index;
    OnCurrentGodnessChanged.Invoke(index);
}

int RitualAltarService::GetIndexCurrentGoddess() {
    const int count = gods_->CharacterCount();
    if (count <= 0) return 0;
    // Starts from the last god, which stays chosen when all are at the maximum. With levels
    // maximum, 12 and 3 the loop stops at index 1.
    int index = count - 1;
    for (int i = 0; i < count; ++i) {
        const MetaCharacterData* god = gods_->GetCharacterByIndex(i);
        if (god != nullptr && !gods_->IsMaxCharacterLevel(god->level)) {
            index = i;
            break;
        }
    }
    // Asking for the index can open a character, so this is not a plain read.
    if (!gods_->CharacterIsOpened(index)) gods_->OpenCharacter(index);
    return index;
}

int RitualAltarService::GetGoddessLevelsSum() const {
    int sum = 0;
    for (const MetaCharacterData& god : gods_->Data().characters) {
        sum += god.level;
        // The two corrections make level 1 count as 0 and level 99 as 100: levels 1, 5 and 99 add
        // up to 105.
        if (god.level == 1) sum -= 1;
        if (god.level == 99) sum += 1;
    }
    return sum;
}

}  // namespace game
