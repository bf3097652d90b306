/*
 * Drives the pause handler with a controllable clock and checks what an absence does to the rest
 * of the economy. The fixture joins the handler, energy, its regenerator and boosters through one
 * signal bus, while fakes supply the income and record the offline offer. A pause stops
 * regeneration and fires a signal; the resume measures the elapsed time, fires a second signal
 * carrying it and may queue an offer. The handler reacts only after Start, and a resume counts
 * only when a pause came before it. The last test checks the reward formula without the handler.
 */
#include "tests/economy/EconomyTestSupport.h"

#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/pause/OfflineIncomeReward.h"
#include "economy/pause/PauseGameHandler.h"
#include "engine/time/Ticks.h"
#include "foundation/signals/PauseSignals.h"
#include "shell/settings/MergeSettings.h"

namespace game::testing {
namespace {

// Records each reward and level it is given, so a test can check the offer's content apart from
// the number of shows. Setting open imitates an offer that is still on screen.
class FakeOfflineWindow final : public IPauseIncomeWindow {
public:
    bool IsOpen() const override { return open; }
    void UpdateStatus(const engine::LargeNumber& reward, int level) override {
        rewards.push_back(reward);
        levels.push_back(level);
    }
    void EnqueueShow() override { ++shows; }
    bool open = false;
    std::vector<engine::LargeNumber> rewards;
    std::vector<int> levels;
    int shows = 0;
};

// Earns a steady 2 per second unless a test changes it, so an expected reward is twice the counted
// seconds. The grid methods do nothing here.
class FakeIncome final : public IRootController {
public:
    engine::LargeNumber IncomePerSecond() const override { return income; }
    int CurrentRoomCellsCount() const override { return 0; }
    void UpgradeGrid() override {}
    engine::LargeNumber income = 2;
};

// A pause handler that a test can start.
class StartablePauseHandler : public PauseGameHandler {
public:
    using PauseGameHandler::Start;
};

class PauseTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The first span caps the paid absence at two hours, which is 7200 seconds.
        settings.offlineTimeIncome = OfflineTimeIncome{TimeData(0, 2, 0, 0), TimeData(), TimeData()};
        boosters = std::make_shared<BoosterService>();
        boosters->Construct(bus, nullptr, clock, random);
        energy = std::make_shared<PlayerEnergy>();
        energy->Construct(bus, *boosters, &remote);
        regenerator = std::make_shared<PlayerEnergyRegenerator>();
        regenerator->Construct(*energy, clock, &remote);
        energyRecord.Energy = 10;
        // The moment is an absolute UTC tick count, so it is built from the test clock: the next
        // energy unit falls due 90 seconds after the setup.
        energyRecord.RegenerationMoment = clock.UtcNowTicks() + 90 * engine::TicksPerSecond;
        // The service receives the record's address, not a copy made here, so the record is a
        // fixture member and outlives this method.
        energy->SetSaveData(&energyRecord);
        energy->Initialize(EnergyServiceSettings{}, false);
        regenerator->Initialize(energyRecord, EnergyServiceSettings{}, false);
        handler = std::make_shared<StartablePauseHandler>();
        // The handler gets plain pointers to fixture members. Tests may assign new values to those
        // members, because assignment leaves their addresses unchanged.
        handler->Construct(&settings, bus, &window, &income, regenerator.get(), clock, &remote);
        connections += bus.Subscribe<GamePausedSignal>(std::function<void()>([this] { signals.push_back("paused"); }));
        connections += bus.Subscribe<GameUnpausedSignal>([this](const GameUnpausedSignal& s) {
            // The cast drops any fraction of a second, so the journal text holds whole seconds
            // such as "unpaused 600".
            signals.push_back("unpaused " + std::to_string(static_cast<long long>(TotalSeconds(s.PauseTime()))));
        });
    }

    // Advances the clock between the two calls, so the handler sees exactly this absence. A
    // negative value sets the clock back.
    void PauseFor(double seconds) {
        handler->OnApplicationPause(true);
        clock.Advance(seconds);
        handler->OnApplicationPause(false);
    }

    MergeSettings settings;
    FakeOfflineWindow window;
    FakeIncome income;
    std::shared_ptr<BoosterService> boosters;
    std::shared_ptr<PlayerEnergy> energy;
    std::shared_ptr<PlayerEnergyRegenerator> regenerator;
    energy::data::PlayerEnergy energyRecord;
    std::shared_ptr<StartablePauseHandler> handler;
    std::vector<std::string> signals;
};

TEST_F(PauseTest, CallsBeforeTheStartAreIgnored) {
    // Neither call may leave a mark behind: the pause sent before Start must not count as the
    // opening half of the resume sent after it.
    handler->OnApplicationPause(false);
    handler->OnApplicationPause(true);
    EXPECT_TRUE(signals.empty());
    handler->Start();
    handler->OnApplicationPause(false);
    EXPECT_TRUE(signals.empty()) << "a resume without a pause before it does nothing";
}

TEST_F(PauseTest, APauseHoldsRegenerationAndTheResumeCatchesItUp) {
    handler->Start();
    handler->OnApplicationPause(true);
    EXPECT_FALSE(regenerator->IsEnabled());
    clock.Advance(600);
    handler->OnApplicationPause(false);
    EXPECT_EQ(signals, (std::vector<std::string>{"paused", "unpaused 600"}));
    EXPECT_TRUE(regenerator->IsEnabled());
    // Starting from 10, six units fall due within the 600 seconds, the first of them at 90
    // seconds, which gives 16.
    EXPECT_EQ(energy->Energy(), 16);
    EXPECT_EQ(window.shows, 0) << "ten minutes is below the default minimum interval";
}

TEST_F(PauseTest, TheOfflineOfferHasAThresholdAndACap) {
    remote.longs["offline_bonus_min_interval"] = 60;
    handler->Start();
    struct Case {
        double seconds;
        int shows;
        double reward;
    };
    // At 59 seconds nothing is offered, while 60 meets the threshold exactly and pays 60 * 2 =
    // 120. Three hours are 10800 seconds, cut to 7200, so the reward is 14400 and not 21600.
    const Case cases[] = {{59, 0, 0}, {60, 1, 120}, {300, 1, 600}, {3 * 3600, 1, 14400}};
    engine::log::Capture capture;
    for (const Case& c : cases) {
        // A new fake clears the counts of the previous case, so index 0 below is this case's own
        // offer.
        window = FakeOfflineWindow();
        PauseFor(c.seconds);
        EXPECT_EQ(window.shows, c.shows) << c.seconds;
        if (c.shows > 0) {
            EXPECT_EQ(window.rewards.at(0), engine::LargeNumber(c.reward)) << c.seconds;
            EXPECT_EQ(window.levels.at(0), 1);
        }
    }
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info,
                                 "[PauseGameHandler][OpenOfflineIncomeWindow] income per sec: 2 offline time: 300 "
                                 "reward: 600"));

    window = FakeOfflineWindow();
    income.income = 0;
    PauseFor(600);
    EXPECT_EQ(window.shows, 0) << "no income, no offer";
}

TEST_F(PauseTest, AResumeUnderAnOpenOfferStillUnpausesEverything) {
    remote.longs["offline_bonus_min_interval"] = 60;
    auto events = std::make_shared<GameEventService>();
    events->Construct(bus, nullptr, clock, random);
    // The event and the booster both last 300 seconds and listen on the same bus as the handler,
    // so their state shows whether the resume reached them.
    const std::string timer = events->CreateGameEvent(300, false);
    const std::string booster = boosters->AddBooster(BoosterInitParams(EBoosterType::Income, 300, 1));
    handler->Start();
    window.open = true;

    PauseFor(120);
    EXPECT_EQ(signals, (std::vector<std::string>{"paused", "unpaused 120"}));
    EXPECT_FALSE(boosters->IsPaused());
    // The absence still counts against the timers: 300 - 120 leaves 180 for the booster, and the
    // event's value stands at 120.
    EXPECT_FLOAT_EQ(boosters->GetBoosterBy(booster, false)->RemainingTimerSeconds(), 180.0f);
    EXPECT_EQ(events->GetGameEvent(timer)->Value(), 120);
    EXPECT_TRUE(regenerator->IsEnabled());
    EXPECT_EQ(window.shows, 0) << "the offer on screen is not made again";
}

TEST_F(PauseTest, AClockSetBackDuringAPauseCountsNoTime) {
    handler->Start();
    // An hour backwards gives a negative difference. It is reported as 0 seconds, and the energy
    // neither grows nor shrinks.
    PauseFor(-3600);
    EXPECT_EQ(signals, (std::vector<std::string>{"paused", "unpaused 0"}));
    EXPECT_EQ(energy->Energy(), 10);
}

TEST_F(PauseTest, TheRewardIsTheIncomeOverTheCappedAbsence) {
    const TimeSpan twoHours = SpanFromSeconds(7200);
    EXPECT_EQ(OfflineReward(2, SpanFromSeconds(300), twoHours), engine::LargeNumber(600));
    EXPECT_EQ(OfflineReward(2, SpanFromSeconds(10800), twoHours), engine::LargeNumber(14400));
    // A negative absence gives zero; a plain product would have been -10.
    EXPECT_TRUE(OfflineReward(2, SpanFromSeconds(-5), twoHours).IsZero());
}

}  // namespace
}  // namespace game::testing
