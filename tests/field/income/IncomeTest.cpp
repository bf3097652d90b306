#include <gtest/gtest.h>

#include <map>

#include "economy/boosters/BoosterInitParams.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/services/IBlessedCells.h"
#include "foundation/signals/ProgressSignals.h"
#include "field/signals/UnitSignals.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {
namespace {

// Blessings with the skill levels a test gives each cell.
class TestBlessedCells final : public IBlessedCells {
public:
    // Cells listed in the map share one fixed owner name; a cell that is not listed has no owner.
    std::optional<std::string> GetCellOwner(Int2 cell) const override {
        return levels.contains(cell) ? std::optional<std::string>("Nyxa") : std::nullopt;
    }
    // The owner argument is ignored, so a listed cell counts as owned whoever is asked about.
    bool IsCellOwned(Int2 cell, std::optional<std::string_view>) const override { return levels.contains(cell); }
    // The pair holds influence first and perfection second. A skill other than Influence reads the
    // second number, and an unlisted cell has no level at all, which differs from level 0.
    std::optional<int> GetCellSkillLevel(Int2 cell, EMetaSkillType skill) const override {
        const auto found = levels.find(cell);
        if (found == levels.end()) return std::nullopt;
        return skill == EMetaSkillType::Influence ? found->second.first : found->second.second;
    }
    void MoveCell(Int2, Int2) override {}
    void ForceUpdateCell(Int2 cell) override { changed_.Invoke(cell); }
    engine::Event<Int2>& CellChanged() override { return changed_; }

    // Influence and perfection levels by cell.
    std::map<Int2, std::pair<int, int>> levels;

private:
    engine::Event<Int2> changed_;
};

// Gods whose skills sum to the values a test sets.
class TestGodSkills final : public IGodSkills {
public:
    // A skill that was not set returns the start value untouched; otherwise the caller's fold
    // joins the start value with the set one.
    float GetSkillValue(EMetaSkillType type, float startValue, const SumFunctions::Function& fold) const override {
        const auto found = values.find(type);
        return found == values.end() ? startValue : fold(startValue, found->second);
    }
    engine::Connection SubscribeSkillLevelChanged(std::function<void()> listener) override {
        return changed.Subscribe(std::move(listener));
    }

    std::map<EMetaSkillType, float> values;
    engine::Event<> changed;
};

class IncomeTest : public GameSessionTest {
protected:
    // The container is given the fixture's own members, so a test can still change blessed and
    // gods after the session is running.
    GameSession& StartWithStandIns() {
        return Start([this](engine::Scene& scene) {
            scene.Container().Override<IBlessedCells>(blessed);
            scene.Container().Override<IGodSkills>(gods);
        });
    }
    // The empty cell handle leaves the choice of cell to the room, so a test that needs the cell
    // reads it from the returned doll.
    UnitController& Put(GridRoomController& room, int level, EBoxType box = EBoxType::None) {
        const engine::Handle<UnitController> unit = room.SpawnUnit(SpawnUnitContext(level, {}, box, false));
        EXPECT_TRUE(unit.Alive());
        return *unit.Get();
    }
    // Adds a booster of the type and value with no end.
    void Boost(EBoosterType type, float value) { ASSERT_FALSE(session->Boost(type, value).empty()); }
    // Table rows count from one while doll levels count from zero: a doll put at level 0 earns
    // Row(1), and one put at level 2 earns Row(3).
    static engine::LargeNumber Row(int shownLevel) {
        return TestGameData().tables.levels.GetLevel(shownLevel)->income;
    }
    // Fires the tap signal directly, without any input on the doll. The session must already be
    // started, since its signal bus is used.
    void Tap(const UnitController& unit, bool isAuto) {
        session->signals->Fire(UnitTappedSignal(
            UnitTappedData(unit.GetLevel(), unit.Position().XY(), unit.Data().gridPosition, false, isAuto), {}));
    }

    TestBlessedCells blessed;
    TestGodSkills gods;
};

TEST_F(IncomeTest, OnlyOpenDollsEarnIncomePerSecond) {
    GameSession& game = StartWithStandIns();
    Put(game.Room(0), 0);
    // If the boxed doll earned too, the total would also hold the row of level 1 and differ from
    // Row(1).
    Put(game.Room(0), 1, EBoxType::Common);
    EXPECT_EQ(game.income->IncomePerSecond(), Row(1));
    Boost(EBoosterType::Income, 3.0f);
    EXPECT_EQ(game.income->IncomePerSecond(), Row(1) * 3.0);
    EXPECT_EQ(game.income->GetBaseIncome(), Row(1));
    // Ten seconds at the boosted rate: 10 * 3 * Row(1). The base income checked above stays
    // without the booster.
    EXPECT_EQ(game.income->GetIncomeOverTime(10), Row(1) * 30.0);
    // A rate passed in replaces the current one and is not boosted: 10 seconds at 100 give 1000,
    // not 3000.
    EXPECT_EQ(game.income->GetIncomeOverTime(10, engine::LargeNumber(100.0)), engine::LargeNumber(1000.0));
    EXPECT_EQ(game.income->GetIncomeOverTime(10, std::nullopt, engine::LargeNumber(0.5)), engine::LargeNumber(5.0));
}

TEST_F(IncomeTest, BlessedCellsRaiseIncomeOnlyWithInfluence) {
    GameSession& game = StartWithStandIns();
    UnitController& doll = Put(game.Room(0), 0);
    const Int2 cell = doll.Data().gridPosition;
    // The bonus for perfection level 1, the same level both settings below give the cell, so only
    // influence differs between them.
    const float perfection1 = TestGameData().tables.metaSkills.GetByType(EMetaSkillType::Perfection)->bonuses.at(1);
    blessed.levels[cell] = {0, 1};
    // Writing to the map does not raise CellChanged, so the new levels count only after this call.
    game.income->RecalculateIncome();
    EXPECT_EQ(game.income->IncomePerSecond(), Row(1)) << "influence 0 gives no bonus";
    blessed.levels[cell] = {1, 1};
    game.income->RecalculateIncome();
    EXPECT_EQ(game.income->IncomePerSecond(), Row(1) * static_cast<double>(perfection1));
}

// The rows run in one session and their order matters: the swipe booster of the fourth row changes
// what the manual tap in the fifth row pays, from 0.3 of the rolled amount to all of it.
TEST_F(IncomeTest, ManualSwipeAndAutomaticTapsPayTheirFormulas) {
    GameSession& game = StartWithStandIns();
    UnitController& doll = Put(game.Room(0), 2);
    // The doll stands at level 2, which is the third row of the table.
    const engine::LargeNumber base = Row(3);
    struct Case {
        const char* name;
        bool isAuto;
        EBoosterType booster;
        float rollWeight;  // the multiplier roll; 80 of 100 picks the multiplier 2
        engine::LargeNumber expected;
    };
    const Case cases[] = {
        {"a manual tap rolling x2", false, EBoosterType::None, 80.0f, base * 2.0 * 0.3},
        {"a manual tap rolling x1", false, EBoosterType::None, 10.0f, base * 1.0 * 0.3},
        {"a manual tap with the gold booster", false, EBoosterType::GoldBooster, 80.0f, base * 2.0 * 0.3 * 2.0},
        {"a swipe with a swipe booster x2", false, EBoosterType::SwipeIncome, 80.0f, base * 2.0 * 2.0},
        // Once a swipe booster has come and gone, manual taps pay in full.
        {"a manual tap after the swipe booster", false, EBoosterType::None, 80.0f, base * 2.0},
        {"an automatic tap of the wave", true, EBoosterType::None, 0.0f, base * 5.0},
        {"an automatic tap with an auto-income booster x3", true, EBoosterType::AutoIncome, 0.0f, base * 5.0 * 3.0},
    };
    for (const Case& c : cases) {
        std::string id;
        if (c.booster != EBoosterType::None) {
            BoosterInitParams params;
            params.type = c.booster;
            // The auto-income row expects a factor of 3 and the other boosters a factor of 2,
            // matching the expected amounts above.
            params.value = c.booster == EBoosterType::AutoIncome ? 3.0f : 2.0f;
            id = game.boosters->AddBooster(params);
            ASSERT_FALSE(id.empty()) << c.name;
        }
        // Only manual taps roll a multiplier. A roll queued for an automatic tap would stay unused
        // and fail the check for leftovers after the loop.
        if (!c.isAuto) random.PushFloat(c.rollWeight);
        // Gold adds up over the rows, so each one is measured as the difference around its own
        // tap, with no frame run in between.
        const engine::LargeNumber before = game.wallet->Gold();
        Tap(doll, c.isAuto);
        EXPECT_NEAR((game.wallet->Gold() - before).ToDouble(), c.expected.ToDouble(), 1e-6) << c.name;
        // The booster must go before the next row, or it would raise that row's payment as well.
        if (!id.empty()) game.boosters->RemoveBooster(id, true);
    }
    EXPECT_TRUE(random.Exhausted());
}

// The taps come 0.5 s apart, which is less than the one second of quiet that ends a burst, so ten
// of them count as a single burst.
TEST_F(IncomeTest, ABurstOfManualTapsFlagsTheSaveAtItsStartAndOneSecondAfterItsEnd) {
    GameSession& game = StartWithStandIns();
    UnitController& doll = Put(game.Room(0), 0);
    std::vector<bool> raised;
    engine::Connection listen = game.signals->Subscribe<SwipeIncomeChangedSingnal>(
        std::function<void(const SwipeIncomeChangedSingnal&)>(
            [&raised](const SwipeIncomeChangedSingnal& s) { raised.push_back(s.IsSaveTimer()); }));
    for (int i = 0; i < 10; ++i) {
        Tap(doll, false);
        game.Run(0.5);
    }
    // The last tap was at 4.5 s and the loop ends at 5.0 s, so only half a second of quiet has
    // passed and the end is not yet flagged.
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    // Brings the quiet to 1.1 s, just past the one-second limit.
    game.Run(0.6);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    Tap(doll, true);
    game.Run(2.0);
    EXPECT_EQ(raised, (std::vector<bool>{false, true})) << "automatic taps flag nothing";
}

TEST_F(IncomeTest, TheCrystalChanceOfAMergeIsClampedToZeroAndOne) {
    struct Case {
        float skill;
        float chance;
        int crystals;
    };
    // The skills 1.4 and -0.2 lie outside the range and come back as 1 and 0. With 0.5 the roll
    // equals the chance exactly and still gives a crystal.
    const Case cases[] = {{1.4f, 1.0f, 1}, {-0.2f, 0.0f, 0}, {0.5f, 0.5f, 1}};
    for (const Case& c : cases) {
        gods.values[EMetaSkillType::MergeCrystal] = c.skill;
        GameSession& game = StartWithStandIns();
        EXPECT_FLOAT_EQ(game.income->MergeCrystalChance(), c.chance) << c.skill;
        UnitController& a = Put(game.Room(0), 0);
        UnitController& b = Put(game.Room(0), 0);
        // A chance of zero is expected to use no roll, so none is queued for it.
        if (c.chance > 0.0f) random.PushFloat(0.5f);
        const int before = game.wallet->Crystal();
        a.GetMergeable().Merge(b.GetMergeable(), 0.2f, engine::Ease::Linear);
        // No frame runs after the merge starts, so the crystal has to be paid within the Merge
        // call.
        EXPECT_EQ(game.wallet->Crystal() - before, c.crystals) << c.skill;
        EXPECT_TRUE(random.Exhausted());
    }
    gods.values[EMetaSkillType::MergeCrystal] = 0.2f;
    GameSession& game = StartWithStandIns();
    gods.values[EMetaSkillType::MergeCrystal] = 0.7f;
    // Tells the income service that the map changed; the chance has to move from 0.2 to 0.7
    // without a restart.
    gods.changed.Invoke();
    EXPECT_FLOAT_EQ(game.income->MergeCrystalChance(), 0.7f) << "a skill change is read at once";
}

TEST_F(IncomeTest, TheIdleWaveTapsEveryDollOnceWithWaitsOfHalfToAllOfItsShare) {
    GameSession& game = StartWithStandIns();
    // The run lasts longer than a ten-second spawn countdown. Without energy no new doll appears,
    // so the number of dolls, and with it the share of each, stays at four.
    game.energy->SpendEnergy(game.energy->Energy());
    for (int i = 0; i < 4; ++i) Put(game.Room(0), 0);
    std::vector<double> tapTimes;
    double now = 0.0;
    engine::Connection listen = game.signals->Subscribe<UnitTappedSignal>(std::function<void(const UnitTappedSignal&)>(
        [&tapTimes, &now](const UnitTappedSignal& s) {
            // The tap is stamped with the time before the current frame's step is added. Stamps
            // therefore fall on whole frames, which is why the waits below allow one step of
            // error.
            if (s.Value().isAuto) tapTimes.push_back(now);
        }));
    const engine::LargeNumber before = game.wallet->Gold();
    for (int frame = 0; frame < 60 * 11; ++frame) {
        game.Frame();
        now += kFrameStep;
    }
    ASSERT_GE(tapTimes.size(), 4u);
    // Only the three waits between the first four taps are checked, because later taps may belong
    // to another wave. The share of four dolls is 1.25 s, so a wait lies between 0.625 and 1.25 s.
    for (std::size_t i = 1; i < 4; ++i) {
        const double wait = tapTimes[i] - tapTimes[i - 1];
        EXPECT_GE(wait, 0.625 - kFrameStep) << i;
        EXPECT_LE(wait, 1.25 + kFrameStep) << i;
    }
    // Each automatic tap pays five times the base income, and the exact sum shows that nothing
    // else reached the wallet during these frames.
    EXPECT_NEAR((game.wallet->Gold() - before).ToDouble(),
                (Row(1) * 5.0 * static_cast<double>(tapTimes.size())).ToDouble(), 1e-6);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The first session only leaves a saved doll behind; the second finds it after 31 days and offers
// the income.
TEST_F(IncomeTest, ALongAbsenceOffersItsOfflineIncomeAndTakingItPaysTheWallet) {
    {
        GameSession& game = StartWithStandIns();
        Put(game.Room(0), 4);
        game.Quit();
    }
    // The old session is gone before the clock moves, so the time passes while no game runs.
    session.reset();
    clock.Advance(31.0 * 24 * 3600);
    GameSession& game = StartWithStandIns();
    // Gives the new session a few frames to open the offer before it is checked.
    game.Frames(12);
    ASSERT_TRUE(game.offlineIncome->IsOpen());
    // The longest paid absence is eight hours.
    const double owed = (Row(5) * (8.0 * 3600)).ToDouble();
    EXPECT_NEAR(game.offlineIncome->Reward().ToDouble(), owed, 1e-3);
    // Read after the restart and before the offer is taken, so the difference below is the offline
    // payment alone: eight hours, or 28800 s, of Row(5).
    const double gold = game.wallet->Gold().ToDouble();
    game.offlineIncome->OnCloseButton();
    EXPECT_NEAR(game.offlineIncome->Paid().ToDouble(), owed, 1e-3);
    EXPECT_NEAR(game.wallet->Gold().ToDouble() - gold, owed, 1e-3);
    EXPECT_EQ(game.offlineIncome->RewardsTaken(), 1);
}

}  // namespace
}  // namespace game::testing
