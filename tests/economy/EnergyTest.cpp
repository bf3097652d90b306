/*
 * Checks how player energy is filled, spent, capped, regenerated and saved. Each test calls Load,
 * which starts a run, wires the energy objects to its save service and steps the run once so that
 * stored or first-launch state takes effect. Two measures of time are at work: the hand-set clock
 * decides saved moments and time away, while the seconds passed to FixedStep drive the live
 * countdown. Many checks read the JSON file back, so a change that stays in memory fails them. In
 * these tests one point takes 90 seconds and the base maximum is 50.
 */
#include "tests/economy/EconomyTestSupport.h"

#include "economy/boosters/BoosterService.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "engine/time/Ticks.h"

namespace game::testing {
namespace {

// Regeneration moments are saved as absolute clock ticks, so the second counts in the tests are
// scaled by this before they are stored or compared.
constexpr std::int64_t kSecond = engine::TicksPerSecond;

// Keeps every flag it is given rather than the last one, so a test can also tell that the view was
// told exactly once.
class RecordingSpawnButton final : public ISpawnButtonEnergyView {
public:
    void SetIsEnergyMechanicEnabled(bool isEnabled) { shown.push_back(isEnabled); }
    std::vector<bool> shown;
};

// The energy objects of one run, wired as the scene wires them.
struct EnergyRig {
    // The order follows the references: the energy needs built boosters, the regenerator needs the
    // energy, the switcher needs the regenerator, and the service comes last because it takes all
    // three. The objects are handed over dereferenced, so the shared pointers held here must
    // outlive their use.
    EnergyRig(engine::SignalBus& bus, engine::IClock& clock, engine::IRandom& random,
              const IRemoteValues& remote, SaveDataService* save) {
        boosters = std::make_shared<BoosterService>();
        boosters->Construct(bus, save, clock, random);
        energy = std::make_shared<PlayerEnergy>();
        energy->Construct(bus, *boosters, &remote);
        regenerator = std::make_shared<PlayerEnergyRegenerator>();
        regenerator->Construct(*energy, clock, &remote);
        switcher = std::make_shared<PlayerEnergyMechanicSwitcher>();
        switcher->Construct(&spawnButton, *regenerator);
        service = std::make_shared<EnergyService>();
        service->Construct(*energy, nullptr, nullptr, nullptr, *regenerator, *switcher, save, &remote, nullptr);
        writes = service->OnSaveData.Subscribe([this](ISavedData<energy::data::SaveData>&) { ++saves; });
    }

    RecordingSpawnButton spawnButton;
    std::shared_ptr<BoosterService> boosters;
    std::shared_ptr<PlayerEnergy> energy;
    std::shared_ptr<PlayerEnergyRegenerator> regenerator;
    std::shared_ptr<PlayerEnergyMechanicSwitcher> switcher;
    std::shared_ptr<EnergyService> service;
    engine::Connection writes;
    int saves = 0;
};

class EnergyTest : public EconomyTest {
protected:
    // Loads the energy of a fresh run of the game.
    std::unique_ptr<EnergyRig> Load() {
        // The rig is built before the step because the step is what makes the save service load
        // it. The run stays in the fixture since the rig holds only a plain pointer to its save
        // service; a second Load replaces the run, so an earlier rig must be gone by then.
        run = NewRun();
        auto rig = std::make_unique<EnergyRig>(bus, clock, random, remote, run->save);
        run->Step();
        return rig;
    }
    // Clearing the first-launch flag makes the load take the stored energy instead of filling up
    // to the maximum. The moment is in absolute ticks, not seconds from now.
    void WriteEnergyFile(std::int32_t energy, std::int64_t regenerationMoment) {
        energy::data::SaveData file;
        file.IsFirstLaunch = false;
        file.PlayerEnergy.Energy = energy;
        file.PlayerEnergy.RegenerationMoment = regenerationMoment;
        WriteJson("Energy saved data", engine::json::ToJson(file));
    }
    std::int64_t SavedMoment() { return ReadJson("Energy saved data")["PlayerEnergy"]["RegenerationMoment"]; }

    std::unique_ptr<GameRun> run;
};

TEST_F(EnergyTest, AFirstLaunchFillsTheBaseMaximumAndWritesTheFile) {
    auto rig = Load();
    EXPECT_EQ(rig->energy->Energy(), 50);
    EXPECT_EQ(rig->energy->MaxEnergyValue(), 50);
    EXPECT_TRUE(rig->switcher->IsMechanicEnabled());
    EXPECT_EQ(rig->spawnButton.shown, (std::vector<bool>{true}));

    const Json saved = ReadJson("Energy saved data");
    EXPECT_EQ(Keys(saved), (std::vector<std::string>{"IsFirstLaunch", "PlayerEnergy", "PlayerEnergyStore"}));
    EXPECT_EQ(Keys(saved["PlayerEnergy"]), (std::vector<std::string>{"Energy", "RegenerationMoment"}));
    EXPECT_EQ(Keys(saved["PlayerEnergyStore"]),
              (std::vector<std::string>{"PurchasesEnergyQuantity", "LastPurchasesEnergyTimeMoment",
                                        "AdDisplaysQuantity", "LastShowAdTimeMoment"}));
    EXPECT_EQ(saved["IsFirstLaunch"], false);
    EXPECT_EQ(saved["PlayerEnergy"]["Energy"], 50);
    // Even at the maximum a moment one full span ahead is written.
    EXPECT_EQ(SavedMoment(), clock.UtcNowTicks() + 90 * kSecond);

    // Spending brings the energy to 49, and one step of 0.02 seconds then leaves 90 - 0.02 =
    // 89.98.
    rig->energy->SpendEnergy(1);
    rig->regenerator->FixedStep(0.02);
    EXPECT_NEAR(rig->regenerator->GetTimer().FloatSeconds(), 89.98, 1e-3) << "a full 90 seconds once below the maximum";
}

TEST_F(EnergyTest, LoadingCatchesUpTheSpansSpentAway) {
    struct Case {
        const char* name;
        std::int32_t energy;
        std::int64_t momentFromNow;  // seconds
        std::int64_t minimumMode;
        std::int32_t expectedEnergy;
        std::int64_t expectedMomentFromNow;
        float countdown;
    };
    // A past moment pays one point for itself and one for each whole span since. At -225 seconds
    // that is 1 + 2 = 3 points, and the next moment is -225 + 3 * 90 = 45 seconds ahead. The cap
    // limits the points but not that remainder, so 49 becomes 50 with 45 still to go. A moment
    // equal to now pays nothing and starts a full span; one further ahead than a span is cut to
    // 90, unless minimum mode is on, where 540 stays.
    const Case cases[] = {
        {"no absence", 10, 0, 0, 10, 90, 90},
        {"two and a half spans", 10, -225, 0, 13, 45, 45},
        {"near the maximum", 49, -225, 0, 50, 45, 45},
        {"a moment within a span", 10, 30, 0, 10, 30, 30},
        {"a moment beyond a span", 10, 600, 0, 10, 90, 90},
        {"minimum mode keeps nine minutes", 10, 540, 1, 10, 540, 540},
        {"a moment far back", 10, -90000000, 0, 50, 90, 90},
    };
    for (const Case& c : cases) {
        // A folder of its own per case keeps one case's save file from being loaded by the next.
        engine::io::SetPersistentDataPath(folder / c.name);
        remote.longs["minimum_energy_mode"] = c.minimumMode;
        WriteEnergyFile(c.energy, clock.UtcNowTicks() + c.momentFromNow * kSecond);
        auto rig = Load();
        EXPECT_EQ(rig->energy->Energy(), c.expectedEnergy) << c.name;
        EXPECT_EQ(SavedMoment(), clock.UtcNowTicks() + c.expectedMomentFromNow * kSecond) << c.name;
        EXPECT_FLOAT_EQ(rig->regenerator->GetTimer().FloatSeconds(), c.countdown) << c.name;
    }
}

TEST_F(EnergyTest, SpendsNeverGoBelowZeroAndTellWhenEnergyRunsOut) {
    auto rig = Load();
    struct Case {
        const char* name;
        std::int32_t start;
        std::function<void(PlayerEnergy&)> operation;
        std::int32_t expected;
        bool energyIsOver;
    };
    // The event needs a spend larger than a remainder above zero: 3 - 50 fires it, while spending
    // exactly the last point or spending at zero does not. Negative amounts change nothing in
    // either direction. The uncapped add refuses a sum beyond 32 bits whole, leaving 48 rather
    // than clamping or wrapping.
    const std::vector<Case> cases = {
        {"spend the last point", 1, [](PlayerEnergy& e) { e.SpendEnergy(1); }, 0, false},
        {"spend more than is left", 3, [](PlayerEnergy& e) { e.SpendEnergy(50); }, 0, true},
        {"spend with none left", 0, [](PlayerEnergy& e) { e.SpendEnergy(1); }, 0, false},
        {"spend a negative amount", 5, [](PlayerEnergy& e) { e.SpendEnergy(-4); }, 5, false},
        {"add up to the maximum", 48, [](PlayerEnergy& e) { e.AddEnergy(5); }, 50, false},
        {"add above the maximum", 60, [](PlayerEnergy& e) { e.AddEnergy(5); }, 60, false},
        {"add a negative amount", 10, [](PlayerEnergy& e) { e.AddEnergy(-3); }, 10, false},
        {"add without a cap", 48, [](PlayerEnergy& e) { e.AddEnergyNoRestrictions(10); }, 58, false},
        {"add past the count's range", 48, [](PlayerEnergy& e) { e.AddEnergyNoRestrictions(INT32_MAX); }, 48, false},
    };
    for (const Case& c : cases) {
        // Emptying first and then adding without a cap reaches any start value, including 60,
        // which lies above the maximum. The event list is cleared afterwards so that only the
        // operation under test is judged.
        rig->energy->SpendEnergy(rig->energy->Energy());
        rig->energy->AddEnergyNoRestrictions(c.start);
        analytics.clear();
        c.operation(*rig->energy);
        EXPECT_EQ(rig->energy->Energy(), c.expected) << c.name;
        EXPECT_EQ(EventNames(), c.energyIsOver ? std::vector<std::string>{"Energy_Is_Over"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(ReadJson("Energy saved data")["PlayerEnergy"]["Energy"], c.expected) << c.name;
    }
}

TEST_F(EnergyTest, AddEventsFireEvenAtTheCap) {
    auto rig = Load();
    std::vector<std::string> journal;
    // Subscribed after the load, so the changes made by loading stay out of the journal. The value
    // event has to come before the data event.
    connections += rig->energy->OnEnergyValueChanged.Subscribe(
        [&](PlayerEnergy&, std::int32_t value) { journal.push_back("value " + std::to_string(value)); });
    connections += rig->energy->OnDataChanged.Subscribe([&] { journal.push_back("data"); });
    rig->energy->AddEnergy(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"value 50", "data"}));
}

TEST_F(EnergyTest, MaximumBoostersAddTheirTruncatedSum) {
    auto rig = Load();
    // The sum is truncated once: 25.6 + 25.6 = 51.2 gives 51, hence 50 + 51 = 101. Truncating each
    // booster first would give 100.
    rig->boosters->AddBooster(BoosterInitParams(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY, -1, 25.6f));
    rig->boosters->AddBooster(BoosterInitParams(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY, -1, 25.6f));
    EXPECT_EQ(rig->energy->MaxEnergyValue(), 101);
    rig->boosters->AddBooster(BoosterInitParams(EBoosterType::Income, -1, 1000));
    EXPECT_EQ(rig->energy->MaxEnergyValue(), 101) << "other kinds are ignored";
}

TEST_F(EnergyTest, ASwitchThatIsNotExactlyTrueTurnsTheMechanicOff) {
    // The comparison is case-sensitive, so a capital letter is enough to disable the mechanic;
    // energy and maximum then read zero and no file is written.
    remote.texts["player_energy_is_enabled"] = "True";
    auto rig = Load();
    EXPECT_FALSE(rig->switcher->IsMechanicEnabled());
    EXPECT_FALSE(rig->regenerator->IsEnabled());
    EXPECT_EQ(rig->spawnButton.shown, (std::vector<bool>{false}));
    EXPECT_EQ(rig->energy->Energy(), 0);
    EXPECT_EQ(rig->energy->MaxEnergyValue(), 0);
    rig->energy->SpendEnergy(1);
    EXPECT_TRUE(analytics.empty());
    EXPECT_FALSE(FileExists("Energy saved data"));
}

TEST_F(EnergyTest, TheCountdownAddsEnergyWhenItRunsOut) {
    WriteEnergyFile(10, clock.UtcNowTicks() + 90 * kSecond);
    auto rig = Load();
    clock.Advance(90);
    // The loop runs 4501 times, 90.02 seconds in all; the extra step carries the countdown past
    // zero despite rounding in the sum. The clock is moved separately because the next moment is
    // computed from it.
    for (int step = 0; step <= 90 * 50; ++step) rig->regenerator->FixedStep(0.02);
    EXPECT_EQ(rig->energy->Energy(), 11);
    EXPECT_EQ(SavedMoment(), clock.UtcNowTicks() + 90 * kSecond);
}

TEST_F(EnergyTest, FallingBelowTheMaximumRestartsTheRegenerationMoment) {
    WriteEnergyFile(50, clock.UtcNowTicks() + 90 * kSecond);
    auto rig = Load();
    clock.Advance(3600);
    rig->regenerator->FixedStep(0.02);
    // Going from 50 to 49 must replace the old moment, by now 3510 seconds past. If it were kept,
    // the reload below would pay the missing point at once.
    rig->energy->SpendEnergy(1);
    EXPECT_EQ(SavedMoment(), clock.UtcNowTicks() + 90 * kSecond);
    // The rig goes before the run whose save service it points to.
    rig.reset();
    run.reset();

    clock.Advance(10);
    auto reloaded = Load();
    EXPECT_EQ(reloaded->energy->Energy(), 49) << "the hour spent full is not paid out";
    EXPECT_FLOAT_EQ(reloaded->regenerator->GetTimer().FloatSeconds(), 80.0f);
}

TEST_F(EnergyTest, AResumeCatchesUpWithTheBoostedMaximum) {
    auto rig = Load();
    rig->boosters->AddBooster(BoosterInitParams(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY, -1, 10));
    EXPECT_EQ(rig->energy->MaxEnergyValue(), 60);
    rig->regenerator->Disable();
    clock.Advance(90 * 20);
    // Catching up happens before the regenerator is enabled again. Twenty spans have passed but
    // only ten points are missing, so the result stops at 60; using the base maximum would have
    // left it at 50.
    rig->regenerator->Regenerate();
    rig->regenerator->Enable();
    EXPECT_EQ(rig->energy->Energy(), 60);
}

}  // namespace
}  // namespace game::testing
