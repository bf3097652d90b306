/*
 * Works out what the idle dolls earn per second, pays taps into the wallet and grants crystals on
 * merges. Signals drive it: a data change that touches income, or an income booster, leads to a
 * fresh sum over the rooms, cached in incomePerSecond_, while a tap is priced on the spot from the
 * doll's level row. Both paths share boostMultiplier_ and end in ApplyPerfectionBonus. Construct
 * has to run before any sum, tap or Update, because they use the pointers and the timer it sets.
 * Manual taps also run a short timer that brackets a burst of taps with a pair of signals.
 */
#include "field/income/IncomeController.h"

#include <algorithm>
#include <string>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "field/core/FieldSettings.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "field/signals/UnitSignals.h"

namespace game {

IncomeController::IncomeController(std::string name) : Object(std::move(name)) {}

IncomeController::~IncomeController() = default;

void IncomeController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The root is held by handle and may die first; the other collaborators are raw pointers and have
// to outlive their use here.
void IncomeController::Construct(WalletService& walletService, const LevelDatabase& levelDatabase,
                                 engine::SignalBus& signalBus, IBlessedCells* gridCellService,
                                 const MetaSkillDatabase* metaSkillDatabase, BoosterService* boosterService,
                                 RootController& rootController, SaveDataService* saveDataService,
                                 const MergeSettings* mergeSettings,
                                 const IncomeMultiplierDatabase& incomeMultiplierDatabase, IGodSkills* metaGameService,
                                 engine::IRandom& random, const engine::IClock& clock) {
    wallet_ = &walletService;
    levels_ = &levelDatabase;
    bus_ = &signalBus;
    blessedCells_ = gridCellService;
    skills_ = metaSkillDatabase;
    boosters_ = boosterService;
    root_ = rootController.GetHandle<RootController>();
    save_ = saveDataService;
    settings_ = mergeSettings;
    multipliers_ = &incomeMultiplierDatabase;
    gods_ = metaGameService;
    random_ = &random;
    saveTimer_.emplace(clock);

    // Old subscriptions go first, so a second Construct does not leave each signal handled twice,
    // which would pay every tap double.
    connections_.DisconnectAll();
    const auto onDataChanged = [this](const IDataChangedSignal& signal) {
        // The sum walks every doll of every room, so signals that leave income untouched are
        // filtered out here.
        if (signal.IncomeChanged()) RecalculateIncome();
    };
    connections_ += bus_->Subscribe<UnitDataChangedSignal>(
        std::function<void(const UnitDataChangedSignal&)>([onDataChanged](const auto& s) { onDataChanged(s); }));
    connections_ += bus_->Subscribe<RoomDataChangedSignal>(
        std::function<void(const RoomDataChangedSignal&)>([onDataChanged](const auto& s) { onDataChanged(s); }));
    connections_ += bus_->Subscribe<WorldDataChangedSignal>(
        std::function<void(const WorldDataChangedSignal&)>([onDataChanged](const auto& s) { onDataChanged(s); }));
    connections_ += bus_->Subscribe<UnitTappedSignal>(
        std::function<void(const UnitTappedSignal&)>([this](const UnitTappedSignal& s) { OnUnitTapped(s.Value()); }));
    connections_ += bus_->Subscribe<MergedSignal>(
        std::function<void(const MergedSignal&)>([this](const MergedSignal& s) { OnMerged(s); }));
    connections_ += bus_->Subscribe<BoostChangedSignal>(
        std::function<void(const BoostChangedSignal&)>([this](const BoostChangedSignal& s) { OnBoostChanged(s); }));
    if (save_ != nullptr) connections_ += save_->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    // The timer has to be emplaced before this line, since its event is a member of the timer
    // itself.
    connections_ += saveTimer_->TimerFinished.Subscribe([this] { bus_->Fire(SwipeIncomeChangedSingnal(true)); });
    if (gods_ != nullptr) connections_ += gods_->SubscribeSkillLevelChanged([this] { RefreshMergeCrystalChance(); });
}

// Without a save service the data counts as loaded. If loading is still under way, the
// OnLoadComplete subscription does this work later; running it twice only computes the same values
// again.
void IncomeController::Start() {
    // Made after loading: nothing will announce its end.
    if (save_ == nullptr || save_->IsLoaded()) OnLoadComplete();
}

void IncomeController::OnLoadComplete() {
    RecalculateIncome();
    RefreshMergeCrystalChance();
}

// --- Income per second ------------------------------------------------------

std::optional<engine::LargeNumber> IncomeController::LevelIncome(int level) const {
    if (const LevelVo* row = levels_->GetLevel(level + 1)) return row->income;
    // insert reports true only for a level not seen before. SumIncome asks for every doll on every
    // recalculation, so without the set one missing row would flood the log.
    if (reportedLevels_.insert(level).second) {
        engine::log::Error("[IncomeController] The level table has no row " + std::to_string(level + 1) +
                           " for a doll of level " + std::to_string(level) + "; it earns nothing");
    }
    return std::nullopt;
}

engine::LargeNumber IncomeController::ApplyPerfectionBonus(Int2 cell, const engine::LargeNumber& amount) const {
    if (blessedCells_ == nullptr || skills_ == nullptr) return amount;
    const std::optional<int> influence = blessedCells_->GetCellSkillLevel(cell, EMetaSkillType::Influence);
    const std::optional<int> perfection = blessedCells_->GetCellSkillLevel(cell, EMetaSkillType::Perfection);
    // Perfection pays only on a cell that also has influence of at least 1; with influence 0, or
    // either skill absent, the amount passes through unchanged.
    if (!influence || !perfection || *influence < 1) return amount;
    const MetaSkillVo* row = skills_->GetByType(EMetaSkillType::Perfection);
    // The perfection level is a zero-based index into bonuses. With bonuses {1, 1.1, 1.25}, level
    // 2 turns 100 into 125, while level 3 is out of range and leaves 100.
    if (row == nullptr || *perfection < 0 || *perfection >= static_cast<int>(row->bonuses.size())) {
        engine::log::Warning("[IncomeController] No perfection bonus for level " + std::to_string(*perfection) +
                             " of the cell " + cell.ToString() + "; the doll earns its plain income");
        return amount;
    }
    return amount * static_cast<double>(row->bonuses[static_cast<std::size_t>(*perfection)]);
}

engine::LargeNumber IncomeController::SumIncome(float multiplier) const {
    engine::LargeNumber sum;
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    // A dead root or a field without a world sums to zero rather than failing, so a recalculation
    // may come before the world exists.
    if (world == nullptr) return sum;
    for (const GridRoomController* room : world->RoomControllers()) {
        for (const std::shared_ptr<UnitData>& unit : room->Data().units.Items()) {
            // Empty entries and dolls in any state but Idle add nothing to the sum.
            if (!unit || unit->state != ECharacterState::Idle) continue;
            const std::optional<engine::LargeNumber> income = LevelIncome(unit->level);
            if (!income) continue;
            sum += ApplyPerfectionBonus(unit->gridPosition, *income * static_cast<double>(multiplier));
        }
    }
    return sum;
}

void IncomeController::RecalculateIncome() { incomePerSecond_ = SumIncome(boostMultiplier_); }

// Walks the rooms on each call and caches nothing. Perfection bonuses still count; only the
// booster factor is replaced by 1.
engine::LargeNumber IncomeController::GetBaseIncome() const { return SumIncome(1.0f); }

engine::LargeNumber IncomeController::GetIncomeOverTime(int seconds, std::optional<engine::LargeNumber> minIncome,
                                                        std::optional<engine::LargeNumber> maxIncome) const {
    engine::LargeNumber income = incomePerSecond_;
    // Both limits bound the rate per second, not the total: a rate of 5 with a minimum of 10 over
    // 60 seconds gives 600. The maximum is applied last, so it wins if the limits cross.
    if (minIncome && income < *minIncome) income = *minIncome;
    if (maxIncome && income > *maxIncome) income = *maxIncome;
    return income * static_cast<double>(seconds);
}

// --- Taps -------------------------------------------------------------------

engine::LargeNumber IncomeController::TapIncome(const UnitTappedData& tap) {
    if (tap.isBox) return {};
    const std::optional<engine::LargeNumber> base = LevelIncome(tap.level);
    if (!base) return {};
    engine::LargeNumber amount;
    if (tap.isAuto) {
        // An automatic tap stands for a whole wave interval: base 10, a delay of 5 and an
        // automatic multiplier of 2 give 100 before the income boost.
        const int waveDelay = FieldSettings::Income(FieldSettings::Or(settings_)).incomeWaveDelay;
        amount = *base * static_cast<double>(waveDelay) * static_cast<double>(autoBoostMultiplier_);
    } else {
        // Every manual call draws from the random source, so calling twice for one tap gives two
        // different amounts. OnUnitTapped therefore calls once and pays that result. No roll
        // counts as a multiplier of 1.
        const IncomeMultiplierVo* roll = multipliers_->GetRandomItem(isIncomeMultiplierBoosted_, *random_);
        const double multiplier = roll != nullptr ? static_cast<double>(roll->multiplier) : 1.0;
        amount = *base * multiplier * static_cast<double>(swipeBoostMultiplier_);
    }
    // The doubling covers manual and automatic taps alike. Base 10, a roll of 3 and the swipe
    // default 0.3 make 9; an income boost of 2 with the gold booster on multiplies that by 4, to
    // 36.
    const float boost = isDoubleIncomeFromDolls_ ? 2.0f * boostMultiplier_ : boostMultiplier_;
    amount *= static_cast<double>(boost);
    return ApplyPerfectionBonus(tap.cellPosition, amount);
}

void IncomeController::OnUnitTapped(const UnitTappedData& tap) {
    if (tap.isBox) return;
    const engine::LargeNumber amount = TapIncome(tap);
    if (!amount.IsZero()) wallet_->TryAddGold(amount, tap.position);
    // Automatic taps stop here, so the idle wave never starts or prolongs the quiet period of
    // manual taps.
    if (tap.isAuto) return;
    // The first tap of a burst fires false and starts the timer; later taps only restart it. The
    // matching true comes from the TimerFinished subscription, so taps at 0, 0.5 and 0.9 seconds
    // give one false and one true.
    if (!saveTimer_->IsInitialized() || saveTimer_->IsTimerFinished()) {
        bus_->Fire(SwipeIncomeChangedSingnal(false));
        saveTimer_->Init(kSaveTimerSeconds);
    } else {
        saveTimer_->Reset();
    }
}

void IncomeController::Update(const engine::FrameTime& time) {
    if (saveTimer_->IsInitialized() && !saveTimer_->IsTimerFinished()) saveTimer_->Update(time.deltaTime);
}

// --- Merges -----------------------------------------------------------------

void IncomeController::RefreshMergeCrystalChance() {
    const float chance =
        gods_ != nullptr ? gods_->GetSkillValue(EMetaSkillType::MergeCrystal, 0.0f, SumFunctions::Sum()) : 0.0f;
    // The gods' bonuses are added up, so several can pass 1: 0.6 and 0.7 make 1.3, which is cut to
    // 1.
    mergeCrystalChance_ = std::clamp(chance, 0.0f, 1.0f);
}

void IncomeController::OnMerged(const MergedSignal& signal) {
    // No chance means no crystal, even on a draw of exactly 0.
    if (!(mergeCrystalChance_ > 0.0f)) return;
    // The comparison includes equality: at a chance of 0.25 a draw of 0.25 still pays one crystal.
    if (random_->Value() <= mergeCrystalChance_) wallet_->TryAddCrystal(1, signal.position);
}

// --- Boosters ---------------------------------------------------------------

float IncomeController::Product(EBoosterType type) const {
    if (boosters_ == nullptr) return 1.0f;
    // The fold starts from 1, the neutral value of a product: boosters of 2 and 1.5 give 3. The
    // product is taken afresh on each change, so an ended booster needs no division.
    return boosters_->SumBoosterValues(type, 1.0f, SumFunctions::Multiply());
}

void IncomeController::OnBoostChanged(const BoostChangedSignal& signal) {
    if (signal.Booster() == nullptr) return;
    switch (signal.Booster()->Type()) {
        case EBoosterType::Income:
            boostMultiplier_ = Product(EBoosterType::Income);
            RecalculateIncome();
            break;
        case EBoosterType::SwipeIncome:
            // The product replaces the default 0.3 instead of scaling it: a single booster of 2
            // makes the multiplier 2, not 0.6.
            swipeBoostMultiplier_ = Product(EBoosterType::SwipeIncome);
            RecalculateIncome();
            break;
        case EBoosterType::AutoIncome:
            autoBoostMultiplier_ = Product(EBoosterType::AutoIncome);
            RecalculateIncome();
            break;
        // This flag and the next are read only when a tap is priced, so the cached income per
        // second needs no new sum.
        case EBoosterType::IncomeMultiplier: isIncomeMultiplierBoosted_ = signal.IsBoosted(); break;
        case EBoosterType::GoldBooster: isDoubleIncomeFromDolls_ = signal.IsBoosted(); break;
        default: break;
    }
}

// The handlers capture this as a raw pointer, so they must be cut off before the object goes away.
void IncomeController::OnDestroy() { connections_.DisconnectAll(); }

}  // namespace game
