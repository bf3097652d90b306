/*
 * Checks the player's level from the experience curve through the offer and acceptance of rewards
 * to the saved file. Experience arrives as bus signals; once it covers the next level, the service
 * fills the level-up window and queues it, but the level rises only on the accept signal, which
 * also pays the rewards into wallet, energy, boosters and grid. Fakes stand in for the window,
 * tutorials, messages, skill, reward table and root controller, and expose the events and
 * callbacks that tests raise by hand. A separate test at the end covers building the real reward
 * table.
 */
#include "data/remote/RemoteValueErrors.h"
#include "economy/level/ILevelStatusView.h"
#include "economy/level/ILevelUpWindow.h"
#include "economy/level/IMergeExperienceSkill.h"
#include "economy/level/IMessagePrinter.h"
#include "economy/level/IPlayerLevelBonusDatabase.h"
#include "economy/level/ITutorialLaunchState.h"
#include "economy/links/IRootController.h"
#include "tests/economy/EconomyTestSupport.h"

#include "data/remote/RemoteConfigService.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "economy/level/Experience.h"
#include "economy/level/PlayerLevelBonuses.h"
#include "economy/level/PlayerLevelService.h"
#include "data/remote/RemoteConfigValues.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/Event.h"
#include "engine/text/Culture.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/ProgressSignals.h"

namespace game::testing {
namespace {

// Keeps the last content passed to Init and counts shows separately, since a window can be asked
// for more than once before it closes. Tests invoke closed themselves to play the player's part.
class FakeLevelUpWindow final : public ILevelUpWindow {
public:
    void Init(const std::map<std::string, std::string>& s, const std::vector<LevelBonusDto>& f,
              const std::vector<LevelBonusDto>& a) override {
        strings = s;
        freeBonuses = f;
        additionalBonuses = a;
        ++inits;
    }
    void EnqueueShow() override { ++shows; }
    engine::Connection SubscribeClosed(std::function<void()> listener) override {
        return closed.Subscribe(std::move(listener));
    }

    std::map<std::string, std::string> strings;
    std::vector<LevelBonusDto> freeBonuses;
    std::vector<LevelBonusDto> additionalBonuses;
    int inits = 0;
    int shows = 0;
    engine::Event<> closed;
};

// The flag and the event are independent: a test that ends a tutorial must clear launched first
// and then invoke finished, so listeners that ask for the state find no tutorial running.
class FakeTutorials final : public ITutorialLaunchState {
public:
    bool SomeTutorialIsLaunched() const override { return launched; }
    engine::Connection SubscribeFinished(std::function<void()> listener) override {
        return finished.Subscribe(std::move(listener));
    }
    bool launched = false;
    engine::Event<> finished;
};

// Stores the end callbacks instead of running them, so a message stays unfinished until a test
// calls its entry in ends.
class FakeMessages final : public IMessagePrinter {
public:
    void ShowMessage(const std::string& key, std::function<void()> onEnd) override {
        keys.push_back(key);
        ends.push_back(std::move(onEnd));
    }
    void SetPrinterPositionDown() override { ++movedDown; }
    std::vector<std::string> keys;
    std::vector<std::function<void()>> ends;
    int movedDown = 0;
};

class FakeSkill final : public IMergeExperienceSkill {
public:
    double GetMergeExperienceSkillValue() const override { return chance; }
    engine::Connection SubscribeSkillLevelChanged(std::function<void()> listener) override {
        return changed.Subscribe(std::move(listener));
    }
    double chance = 0;
    engine::Event<> changed;
};

// Serves rows that a test added, without needing Build, which is only counted. Free and additional
// rewards share one list and are told apart by their flag.
class FakeRewards final : public IPlayerLevelBonusDatabase {
public:
    void Build() override { ++builds; }
    std::vector<PlayerLevelBonusVo> GetByLevel(int level) const override { return Rows(level, false); }
    std::vector<PlayerLevelBonusVo> GetAdditionalByLevel(int level) const override { return Rows(level, true); }

    void Add(int level, EPlayerLevelBonusType type, double amount, bool additional = false) {
        // The amount is stored as a function, so the row carries a closure that holds its own copy
        // of the number and stays valid after Add returns.
        rows.push_back({level, type, [amount] { return engine::LargeNumber(amount); },
                        std::string(EnumUtils<EPlayerLevelBonusType>::NameOf(type)), additional});
    }
    std::vector<PlayerLevelBonusVo> Rows(int level, bool additional) const {
        std::vector<PlayerLevelBonusVo> found;
        for (const PlayerLevelBonusVo& row : rows) {
            // Both the level and the flag must match exactly, and matches keep the order in which
            // they were added. Tests rely on that order when they compare the window's lines.
            if (row.level == level && row.isAdditional == additional) found.push_back(row);
        }
        return found;
    }
    std::vector<PlayerLevelBonusVo> rows;
    int builds = 0;
};

class FakeRoot final : public IRootController {
public:
    engine::LargeNumber IncomePerSecond() const override { return income; }
    int CurrentRoomCellsCount() const override { return cells; }
    // Upgrading adds one cell, so a grid reward shows up as 9 becoming 10.
    void UpgradeGrid() override { ++cells; }
    engine::LargeNumber income;
    int cells = 9;
};

class PlayerLevelTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Subscribed once here and not in MakeServices, which a test may call again; a second
        // subscription would count every signal twice.
        connections += bus.Subscribe<PlayerProgressChangedSignal>(std::function<void()>([this] { ++progressSignals; }));
        MakeServices();
    }

    // A fresh wallet (20 crystals), boosters and energy (10 of 50).
    void MakeServices() {
        // Without a save service nothing triggers the load, so it is called directly. The starting
        // crystals come from the remote default.
        wallet = std::make_shared<WalletService>();
        wallet->Construct(nullptr, nullptr, &remote);
        wallet->Load();
        boosters = std::make_shared<BoosterService>();
        boosters->Construct(bus, nullptr, clock, random);
        energy = std::make_shared<PlayerEnergy>();
        energy->Construct(bus, *boosters, &remote);
        regenerator = std::make_shared<PlayerEnergyRegenerator>();
        regenerator->Construct(*energy, clock, &remote);
        switcher = std::make_shared<PlayerEnergyMechanicSwitcher>();
        switcher->Construct(nullptr, *regenerator);
        // The record belongs to the fixture and outlives each energy service, so an earlier case
        // may have raised its value. It is put back to 10 before the new service takes it.
        energyRecord.Energy = 10;
        energy->SetSaveData(&energyRecord);
        energy->Initialize(EnergyServiceSettings{}, false);
    }

    // Wires a service to the fixture's current wallet, boosters and energy, so it must be called
    // after MakeServices when those are replaced. Without a save service the caller loads the data
    // itself, as LoadedLevel does.
    std::shared_ptr<PlayerLevelService> Level(SaveDataService* save = nullptr) {
        auto level = std::make_shared<PlayerLevelService>();
        level->Construct(bus, *wallet, *boosters, random, save, &root, nullptr, &messages, &tutorials, &skill,
                         &rewards, energy.get(), switcher.get(), &window, nullptr, &remote);
        connections += level->ExperienceOfPlayerChanged.Subscribe(
            [this](PlayerLevelService&, const engine::LargeNumber&, const engine::LargeNumber&) { ++experienceEvents; });
        return level;
    }
    std::shared_ptr<PlayerLevelService> LoadedLevel(int storedLevel, double experience) {
        auto level = Level();
        level->Load(PlayerProgressData{storedLevel, engine::LargeNumber(experience)});
        return level;
    }
    // The second argument marks the gain as one the skill may double. Most tests pass false, so
    // the skill cannot change their numbers.
    void Gain(double experience, bool isDouble = true) {
        bus.Fire(PlayerExpGainedSignal(engine::LargeNumber(experience), isDouble));
    }
    void Accept() { bus.Fire(LevelBonusAcceptedSignal()); }
    // Collects the stage of each tutorial event in the order sent, leaving out other analytics. An
    // event of that name without a stage makes at() throw and the test fail.
    std::vector<std::string> Stages() const {
        std::vector<std::string> stages;
        for (const SentEvent& event : analytics) {
            if (event.name == "Tutorial") stages.push_back(event.parameters.at("Stage"));
        }
        return stages;
    }

    std::shared_ptr<WalletService> wallet;
    std::shared_ptr<BoosterService> boosters;
    std::shared_ptr<PlayerEnergy> energy;
    std::shared_ptr<PlayerEnergyRegenerator> regenerator;
    std::shared_ptr<PlayerEnergyMechanicSwitcher> switcher;
    energy::data::PlayerEnergy energyRecord;
    FakeLevelUpWindow window;
    FakeTutorials tutorials;
    FakeMessages messages;
    FakeSkill skill;
    FakeRewards rewards;
    FakeRoot root;
    int progressSignals = 0;
    int experienceEvents = 0;
};

TEST_F(PlayerLevelTest, TheCurveReadsItsDefaultsTheSameUnderEveryCulture) {
    const engine::text::Culture before = ParseUtil::CurrentCulture();
    // Russian writes decimals with a comma, so a parser that followed the current culture would
    // misread a default such as "0.58". Both the parser's culture and the engine's are switched,
    // as either could affect the reading.
    for (const engine::text::Culture& culture : {engine::text::Culture::EnUs(), engine::text::Culture::RuRu(),
                                                 engine::text::Culture::Invariant()}) {
        ParseUtil::SetCurrentCulture(culture);
        engine::text::Culture::SetCurrent(culture);
        ForgetRemoteValueErrors();
        const RemoteConfigValues configuration;
        // The same numbers must come from the test's remote values and from a plain configuration
        // object, so the defaults cannot depend on which source is asked.
        for (const IRemoteValues* values : {static_cast<const IRemoteValues*>(&remote),
                                            static_cast<const IRemoteValues*>(&configuration)}) {
            EXPECT_DOUBLE_EQ(Experience::GetExperienceForLevel(*values, 1).ToDouble(), 23.0) << culture.name;
            EXPECT_NEAR(Experience::GetExperienceForLevel(*values, 2).ToDouble(), 27.95, 0.005) << culture.name;
            EXPECT_NEAR(Experience::GetExperienceForLevel(*values, 10).ToDouble(), 51.02, 0.005) << culture.name;
            EXPECT_NEAR(Experience::GetExperienceForLevel(*values, 80).ToDouble(), 140.0, 0.05) << culture.name;
        }
    }
    // Both cultures are process-wide, so they are reset here to keep later tests from running
    // under the last one in the loop.
    ParseUtil::SetCurrentCulture(before);
    engine::text::Culture::SetCurrent(engine::text::Culture::Invariant());
    ForgetRemoteValueErrors();

    remote.texts["exp_a"] = "0.58";
    EXPECT_DOUBLE_EQ(Experience::GetExperienceForLevel(remote, 1).ToDouble(), 23.0);
    // Progress at level 80 is full even with no experience. Below that it is the share of the next
    // level's need: 11.5 / 23 = 0.5 at level 0, and 100 / 23 is held at 1.
    EXPECT_DOUBLE_EQ(Experience::GetLevelProgression(remote, 80, 0), 1.0);
    EXPECT_DOUBLE_EQ(Experience::GetLevelProgression(remote, 0, 11.5), 0.5);
    EXPECT_DOUBLE_EQ(Experience::GetLevelProgression(remote, 0, 100), 1.0);
}

TEST_F(PlayerLevelTest, ANewPlayerIsOfferedTheFirstLevelWithItsTutorialLine) {
    rewards.Add(1, EPlayerLevelBonusType::Crystal, 5);
    auto level = LoadedLevel(0, 0);
    // The first level needs 23, so 22 is one short and the next single point reaches it exactly.
    // Reaching the need is enough; it does not have to be passed.
    Gain(22, false);
    EXPECT_EQ(window.shows, 0);
    Gain(1, false);

    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.strings, (std::map<std::string, std::string>{{"PlayerLevel", "1"}}));
    ASSERT_EQ(window.freeBonuses.size(), 1u);
    EXPECT_EQ(window.freeBonuses[0].DescriptionId, "+5");
    const auto start = std::find_if(analytics.begin(), analytics.end(), [](const SentEvent& e) { return e.name == "Level_Start"; });
    ASSERT_NE(start, analytics.end());
    // The ID is the level still held, 0, although the window announces 1. Crystal is the offered
    // amount, while the balances are those before the grant, so 20 does not yet include the 5.
    EXPECT_EQ(start->parameters, (std::map<std::string, std::string>{{"ID", "0"}, {"Gold", "0"}, {"Crystal", "5"},
                                                                     {"GoldBalance", "0"}, {"CrystalBalance", "20"},
                                                                     {"CellBalance", "9"}}));
    EXPECT_EQ(messages.keys, (std::vector<std::string>{"Conversation_FirstLevelUp"}));
    EXPECT_EQ(messages.movedDown, 1);
    // Stage 15 is sent without waiting for the player, 16 when the message ends and 17 when the
    // window closes. The second close adds nothing, so the close is handled once.
    messages.ends.at(0)();
    window.closed.Invoke();
    window.closed.Invoke();
    EXPECT_EQ(Stages(), (std::vector<std::string>{"15", "16", "17"}));
    EXPECT_EQ(level->PlayerLevel(), 0) << "the level rises only when the rewards are accepted";
}

TEST_F(PlayerLevelTest, AcceptingCarriesTheSurplusAndGrantsTheRewards) {
    rewards.Add(1, EPlayerLevelBonusType::Crystal, 5);
    rewards.Add(1, EPlayerLevelBonusType::Coin, 100);
    rewards.Add(1, EPlayerLevelBonusType::GridCell, 1);
    rewards.Add(1, EPlayerLevelBonusType::MinUnitLevel, 1);
    rewards.Add(1, EPlayerLevelBonusType::Energy, 7);
    rewards.Add(1, EPlayerLevelBonusType::Crystal, 40, true);
    // 25 points against a need of 23 leave the surplus of 2 that is checked below.
    auto level = LoadedLevel(0, 25);
    // Signals raised while loading are discarded, so the later count covers the accept alone.
    progressSignals = 0;
    // This must come before the accept: it is what adds the additional row of 40 crystals to the
    // payment, giving 20 + 5 + 40 = 65.
    level->EnableAdditionalBonuses();
    Accept();

    EXPECT_EQ(level->PlayerLevel(), 1);
    EXPECT_NEAR(level->Data().experience.ToDouble(), 2.0, 1e-9);
    EXPECT_EQ(wallet->Crystal(), 65);
    EXPECT_EQ(wallet->Gold(), engine::LargeNumber(100));
    EXPECT_EQ(root.cells, 10);
    EXPECT_EQ(energy->Energy(), 17);
    // The minimum unit level is granted as a box booster without a timer, whose value is the
    // rewarded amount.
    const std::vector<const Booster*> box = boosters->GetBoostersBy(EBoosterType::Box, false);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_FALSE(box[0]->IsTimer());
    EXPECT_FLOAT_EQ(box[0]->Value(), 1.0f);
    EXPECT_EQ(progressSignals, 1);

    // Level 2 needs about 27.95 and only 2 points are left, so a plain subtraction would go
    // negative. The accept trusts its signal and does not test the experience again.
    Accept();
    EXPECT_EQ(level->PlayerLevel(), 2) << "an accept with too little experience still levels up";
    EXPECT_TRUE(level->Data().experience.IsZero()) << "but the experience never goes below zero";
}

TEST_F(PlayerLevelTest, EnergyAndCrystalRewardsFollowTheModeAndTheMechanic) {
    struct Case {
        const char* name;
        std::int64_t minimumMode;
        bool mechanicOn;
        std::vector<EPlayerLevelBonusType> listed;
        std::int32_t crystals;
        std::int32_t energy;
    };
    using T = EPlayerLevelBonusType;
    // Minimum energy mode drops both crystals and energy from the list and from the payment.
    // Switching the mechanic off drops only the energy, so crystals still rise from 20 to 25.
    const std::vector<Case> cases = {
        {"normal", 0, true, {T::Crystal, T::Energy, T::Coin}, 25, 17},
        {"minimum energy mode", 1, true, {T::Coin}, 20, 10},
        {"mechanic off", 0, false, {T::Crystal, T::Coin}, 25, 10},
    };
    for (const Case& c : cases) {
        // Each case needs untouched balances, and the switcher must be new because one case
        // disables its mechanic.
        MakeServices();
        window = FakeLevelUpWindow();
        rewards.rows.clear();
        rewards.Add(1, T::Crystal, 5);
        rewards.Add(1, T::Energy, 7);
        rewards.Add(1, T::Coin, 3);
        // The mode and the mechanic are set before the gain that fills the window, and stay
        // unchanged until the accept, so listing and payment are checked under the same
        // conditions.
        remote.longs["minimum_energy_mode"] = c.minimumMode;
        if (!c.mechanicOn) switcher->DisableMechanic();
        auto level = LoadedLevel(0, 0);
        Gain(23, false);
        std::vector<T> listed;
        for (const LevelBonusDto& line : window.freeBonuses) listed.push_back(line.Type);
        EXPECT_EQ(listed, c.listed) << c.name;
        EXPECT_EQ(window.freeBonuses.back().DescriptionId, "3") << "a coin line shows the amount alone";
        Accept();
        EXPECT_EQ(wallet->Crystal(), c.crystals) << c.name;
        EXPECT_EQ(energy->Energy(), c.energy) << c.name;
    }
}

TEST_F(PlayerLevelTest, ALevelReachedDuringATutorialWaitsForItsEnd) {
    auto level = LoadedLevel(3, 0);
    tutorials.launched = true;
    // 100 is well over the 51.02 that level 10 needs, so only the running tutorial can hold this
    // offer back.
    Gain(100, false);
    Gain(1, false);
    EXPECT_EQ(window.shows, 0);
    EXPECT_EQ(experienceEvents, 0) << "the experience-changed event waits too";
    const engine::LargeNumber experience = level->Data().experience;

    tutorials.launched = false;
    // The end is announced twice, yet one window and one experience event follow, so a waiting
    // level-up is used up by the first announcement.
    tutorials.finished.Invoke();
    tutorials.finished.Invoke();
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.strings.at("PlayerLevel"), "4");
    EXPECT_EQ(level->Data().experience, experience) << "the kept gain is not counted twice";
    EXPECT_EQ(experienceEvents, 1);
    EXPECT_TRUE(messages.keys.empty()) << "only the first level-up plays the tutorial line";
}

TEST_F(PlayerLevelTest, GainsBeforeTheAcceptAskForTheWindowAgainButPlayTheLineOnce) {
    auto level = LoadedLevel(0, 0);
    Gain(30, false);
    // The level is still 0 here, so the extra point finds the need of 23 already met and queues
    // the window and its analytics event again.
    Gain(1, false);
    EXPECT_EQ(window.shows, 2);
    const std::vector<std::string> names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Level_Start"), 2);
    EXPECT_EQ(messages.keys.size(), 1u);
    window.closed.Invoke();
    // Stage 16 is missing because the stored message callback is never run. Closing the window
    // does not depend on the message having ended.
    EXPECT_EQ(Stages(), (std::vector<std::string>{"15", "17"}));
}

TEST_F(PlayerLevelTest, AtTheHighestLevelGainsOnlyAddUp) {
    auto level = LoadedLevel(80, 0);
    Gain(1000, false);
    // An accept at level 80 is ignored: it neither raises the level nor takes away experience.
    Accept();
    EXPECT_EQ(level->PlayerLevel(), 80);
    EXPECT_EQ(window.shows, 0);
    EXPECT_EQ(experienceEvents, 0);
    EXPECT_DOUBLE_EQ(level->LevelProgression(), 1.0);
    EXPECT_EQ(level->Data().experience, engine::LargeNumber(1000));
}

TEST_F(PlayerLevelTest, TheGodSkillDoublesFlaggedGainsByChance) {
    struct Case {
        double chance;
        bool flagged;
        std::vector<float> draws;
        double expected;
    };
    // A draw equal to the chance still doubles, so 0.5 against 0.5 gives 2 and 0.51 gives 1.
    // Chances of 0 and 1, and gains without the flag, are decided without any draw.
    const Case cases[] = {
        {1.0, true, {}, 2}, {1.0, false, {}, 1}, {0.0, true, {}, 1}, {0.5, true, {0.5f}, 2}, {0.5, true, {0.51f}, 1},
    };
    for (const Case& c : cases) {
        skill.chance = c.chance;
        auto level = LoadedLevel(0, 0);
        // Raised after the chance is set, so a listener that reads the skill now gets this case's
        // value.
        skill.changed.Invoke();
        random.PushFloats({});
        for (float draw : c.draws) random.PushFloat(draw);
        Gain(1, c.flagged);
        EXPECT_EQ(level->Data().experience, engine::LargeNumber(c.expected)) << c.chance << " " << c.flagged;
        // Shows that the service took exactly the draws provided; one left over would mean the
        // chance was not rolled.
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST_F(PlayerLevelTest, TheDebugLevelOffersALaterLevelAtOnce) {
    auto level = LoadedLevel(2, 0);
    tutorials.launched = true;
    // The current level and one above the highest, 80, are both refused without opening the
    // window.
    level->SetLevel(2);
    level->SetLevel(81);
    EXPECT_EQ(window.shows, 0);
    level->SetLevel(5);
    // The service goes to the level just below the requested one and offers the last step, so the
    // normal accept still grants the rewards of level 5.
    EXPECT_EQ(level->PlayerLevel(), 4);
    EXPECT_EQ(window.shows, 1) << "the debug level does not wait for tutorials";
    EXPECT_EQ(window.strings.at("PlayerLevel"), "5");
    Accept();
    EXPECT_EQ(level->PlayerLevel(), 5);
    EXPECT_TRUE(level->Data().experience.IsZero());
}

TEST_F(PlayerLevelTest, TheMainSaveKeepsTheLevelSection) {
    auto run = NewRun();
    auto level = Level(run->save);
    // With a save service, the step performs the load, so no direct Load call is made. It also
    // builds the reward table, once.
    run->Step();
    EXPECT_EQ(level->PlayerLevel(), 0);
    EXPECT_EQ(rewards.builds, 1);
    Gain(5, false);
    // The gain alone is not checked in the file; the run takes another step before the file is
    // read.
    run->Step();
    const Json saved = ReadJson("saves");
    EXPECT_EQ(Keys(saved["playerProgressData"]), (std::vector<std::string>{"level", "experience"}));
    EXPECT_EQ(saved["playerProgressData"]["experience"]["coefficient"], 5.0);
    // The first run is ended before the next begins, so the second service has to get its 5 points
    // from the file.
    run.reset();

    auto next = NewRun();
    auto restored = Level(next->save);
    next->Step();
    EXPECT_EQ(restored->Data().experience, engine::LargeNumber(5));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(PlayerLevelBonusesTest, TheRewardsExistOnceBuiltFromTheFieldSources) {
    ForgetRemoteValueErrors();
    PlayerLevelBonusDatabase::Sources sources;
    sources.incomePerSecond = [] { return engine::LargeNumber(10); };
    PlayerLevelBonuses bonuses(sources);
    // Asking before Build is allowed and gives an empty list, not an error.
    EXPECT_TRUE(bonuses.GetByLevel(1).empty());
    bonuses.Build();
    // The database fills itself on construction, so it serves as the expected result. Only the
    // number of rows is compared, for free rewards at level 1 and additional ones at level 2.
    const PlayerLevelBonusDatabase reference(sources);
    EXPECT_EQ(bonuses.GetByLevel(1).size(), reference.GetByLevel(1).size());
    EXPECT_FALSE(bonuses.GetByLevel(1).empty());
    EXPECT_EQ(bonuses.GetAdditionalByLevel(2).size(), reference.GetAdditionalByLevel(2).size());
}

}  // namespace
}  // namespace game::testing
