#pragma once

#include <optional>
#include <set>

#include "data/tables/gods/MetaSkillDatabase.h"
#include "data/tables/merge/IncomeMultiplierDatabase.h"
#include "data/tables/merge/LevelDatabase.h"
#include "economy/boosters/BoosterService.h"
#include "economy/wallet/WalletService.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/income/IGodSkills.h"
#include "field/services/IBlessedCells.h"
#include "field/services/IIncomeReader.h"
#include "field/units/UnitData.h"
#include "field/world/RootController.h"
#include "foundation/time/Timer.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

namespace game {

class BoostChangedSignal;
class MergedSignal;
struct UnitTappedData;

// The gold the field earns. It keeps the income per second of every idle
// doll of every room (what the offline income and the rewards worth some
// seconds of income read), pays each tap on a doll into the wallet (a manual
// tap rolls a multiplier, an automatic tap of the idle wave pays the wave's
// seconds of income), and grants a crystal by chance on a merge. Income,
// swipe, automatic-income and gold boosters and the gods' blessed cells
// raise the amounts. Nothing of it is saved: income is worked out again from
// the saved dolls.
class IncomeController : public engine::Object, public IIncomeReader {
public:
    // What a manual tap earns of the rolled amount until a swipe booster
    // first reports.
    static constexpr float kDefaultSwipeBoostMultiplier = 0.3f;
    // The quiet period after the last manual tap before the save is flagged again.
    static constexpr float kSaveTimerSeconds = 1.0f;

    explicit IncomeController(std::string name = "IncomeController");
    ~IncomeController() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes its collaborators and subscribes to the field's data changes,
    // taps, merges and booster changes, to the end of loading and to god
    // skill changes. The blessed cells, the skill table, the boosters, the
    // save service, the settings and the gods may be none.
    void Construct(WalletService& walletService, const LevelDatabase& levelDatabase, engine::SignalBus& signalBus,
                   IBlessedCells* gridCellService, const MetaSkillDatabase* metaSkillDatabase,
                   BoosterService* boosterService, RootController& rootController, SaveDataService* saveDataService,
                   const MergeSettings* mergeSettings, const IncomeMultiplierDatabase& incomeMultiplierDatabase,
                   IGodSkills* metaGameService, engine::IRandom& random, const engine::IClock& clock);

    // The gold per second of the idle dolls at the last recalculation.
    engine::LargeNumber IncomePerSecond() const override { return incomePerSecond_; }
    // The income per second, raised to minIncome and lowered to maxIncome
    // when given, times the seconds.
    engine::LargeNumber GetIncomeOverTime(int seconds, std::optional<engine::LargeNumber> minIncome = std::nullopt,
                                          std::optional<engine::LargeNumber> maxIncome = std::nullopt) const;
    // Sums the income of every idle doll of every room again.
    void RecalculateIncome();
    // The same sum without the income boosters.
    engine::LargeNumber GetBaseIncome() const;

    // The gold one tap on the doll earns (nothing for a box); the manual
    // tap's multiplier is drawn here.
    engine::LargeNumber TapIncome(const UnitTappedData& tap);
    // The doll's amount with its cell's perfection bonus applied.
    engine::LargeNumber ApplyPerfectionBonus(Int2 cell, const engine::LargeNumber& amount) const;
    // The base income of a doll of a world level: the level row level + 1.
    std::optional<engine::LargeNumber> LevelIncome(int level) const;

    // The product of the income boosters.
    float BoostMultiplier() const { return boostMultiplier_; }
    // What a manual tap earns of its rolled amount.
    float SwipeBoostMultiplier() const { return swipeBoostMultiplier_; }
    // The product of the automatic-income boosters.
    float AutoBoostMultiplier() const { return autoBoostMultiplier_; }
    // Manual taps roll the boosted weights.
    bool IsIncomeMultiplierBoosted() const { return isIncomeMultiplierBoosted_; }
    // A gold booster doubles every tap.
    bool IsDoubleIncomeFromDolls() const { return isDoubleIncomeFromDolls_; }
    // The chance of a crystal per merge, 0 to 1.
    float MergeCrystalChance() const { return mergeCrystalChance_; }
    // Reads the crystal chance again from the gods' skills, clamped to 0..1.
    void RefreshMergeCrystalChance();

protected:
    void Start() override;
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    engine::LargeNumber SumIncome(float multiplier) const;
    float Product(EBoosterType type) const;
    void OnUnitTapped(const UnitTappedData& tap);
    void OnMerged(const MergedSignal& signal);
    void OnBoostChanged(const BoostChangedSignal& signal);
    void OnLoadComplete();

    WalletService* wallet_ = nullptr;
    const LevelDatabase* levels_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    IBlessedCells* blessedCells_ = nullptr;
    const MetaSkillDatabase* skills_ = nullptr;
    BoosterService* boosters_ = nullptr;
    engine::Handle<RootController> root_;
    SaveDataService* save_ = nullptr;
    const MergeSettings* settings_ = nullptr;
    const IncomeMultiplierDatabase* multipliers_ = nullptr;
    IGodSkills* gods_ = nullptr;
    engine::IRandom* random_ = nullptr;

    engine::LargeNumber incomePerSecond_;
    float boostMultiplier_ = 1.0f;
    float swipeBoostMultiplier_ = kDefaultSwipeBoostMultiplier;
    float autoBoostMultiplier_ = 1.0f;
    bool isIncomeMultiplierBoosted_ = false;
    float mergeCrystalChance_ = 0.0f;
    bool isDoubleIncomeFromDolls_ = false;
    std::optional<Timer> saveTimer_;
    // Levels without a row, reported once each.
    mutable std::set<int> reportedLevels_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
