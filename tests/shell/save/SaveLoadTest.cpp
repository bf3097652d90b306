/*
 * Runs the save service against a real temporary folder with fake owners and checks what it loads,
 * when it writes and what the files then hold. A test makes a session, registers fakes on it and
 * calls Step, whose first run performs the load; only then do changes and requests lead to writes.
 * The main file is written at a later Step after a request, or at once on pause and quit, while a
 * component file is written as soon as its owner raises its save event. Sessions of one test share
 * the fixture's folder, clock and bus, so building a second session stands for the next start of
 * the game.
 */
#include "tests/shell/save/SaveTestSupport.h"

#include "data/remote/RemoteConfigService.h"
#include "data/remote/RemoteValueErrors.h"
#include "engine/log/Log.h"
#include "engine/time/Ticks.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/ProgressSignals.h"

#include <any>

namespace game::testing {
namespace {

// Each fake notes its name in the session's journal when its turn comes, so the journal shows the
// order across file owners, section owners and initializers alike.
TEST_F(SaveTest, OwnersLoadInTheFixedOrderThenLoadCompleteRunsInSubscriptionOrder) {
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);

    Journal completed;
    engine::Connection beforeLoad = session->save->OnLoadComplete.Subscribe([&] { completed.push_back("scene"); });
    std::vector<engine::Connection> duringLoad;
    for (ELoadStep step : {ELoadStep::RootController, ELoadStep::BoosterService}) {
        // The step is captured by value because this callback runs during Step, long after the
        // loop variable is gone. The inner callback copies the name for the same reason: it is
        // called only when the load completes.
        auto subscribe = [&, step] {
            const std::string name(DescribeLoadStep(step).owner);
            duringLoad.push_back(session->save->OnLoadComplete.Subscribe([&completed, name] { completed.push_back(name); }));
        };
        // The two steps are of different kinds: BoosterService has a file of its own and
        // RootController a section. File and Section throw for a step of the other kind, so the
        // map is asked first.
        if (session->cast.files.contains(step)) session->cast.File(step).onLoad = subscribe;
        else session->cast.Section(step).onLoad = subscribe;
    }

    EXPECT_FALSE(session->save->IsLoaded());
    session->Step();

    const Journal expected = {
        "IAPService",          "GameEventService",      "SettingsService",
        "WalletService",       "SkullsService",         "ProgressManager",
        "TutorialLaunchService", "BoosterService",      "MetaGameService",
        "GridCellService",     "IAPOfferService",       "PolaroidService",
        "RootController",      "PlayerLevelService",    "InterstitialAdsLaunchCondition",
        "BoosterOfferService", "DailyTasksService",     "RewardedAdsService",
        "TableUpgradeService", "OfferManager",          "LootService",
        "EnergyService",       "BottomBarController",   "SpawnService",
        "RitualAltarService",  "EvilSpiritService",     "FeedbackService",
        "DailyDealsService",   "RitualAltarBar",
    };
    EXPECT_EQ(session->journal, expected);
    // The scene subscribed before the load. BoosterService is the eighth to load and
    // RootController the thirteenth, so they subscribe in that order, although the loop above
    // names RootController first. Handlers added during the load still run when that same load
    // completes.
    EXPECT_EQ(completed, (Journal{"scene", "BoosterService", "RootController"}));
    EXPECT_TRUE(session->save->IsLoaded());

    session->Step();
    EXPECT_EQ(session->journal.size(), expected.size()) << "the load runs once";
}

// Four mistakes throw std::logic_error: a component whose file name is not the one its step
// expects, a section offered for a step that reads a file, a second owner for a taken step, and
// any owner that comes after the load.
TEST_F(SaveTest, RegistrationMistakesAreRefused) {
    auto session = NewSession();
    SaveDataService& service = *session->save;
    Journal journal;
    FakeFileOwner wrongFile("WalletService", "Skulls saved data", journal);
    EXPECT_THROW(service.AddComponent(ELoadStep::WalletService, wrongFile), std::logic_error);
    FakeSectionOwner section("x", journal);
    EXPECT_THROW(service.AddSection(ELoadStep::WalletService, section), std::logic_error);
    service.AddSection(ELoadStep::RootController, section);
    EXPECT_THROW(service.AddSection(ELoadStep::RootController, section), std::logic_error);
    session->Step();
    FakeSectionOwner late("late", journal);
    EXPECT_THROW(service.AddSection(ELoadStep::MetaGameService, late), std::logic_error);
}

// With no main file the last save time is the present time, so time away, which is now minus the
// last save, comes out as zero. Otherwise a new player could be credited with a huge absence.
TEST_F(SaveTest, FirstStartHandsEveryOwnerAFreshStateAndCountsNoTimeAway) {
    auto session = NewSession();
    FakeCast& cast = session->cast;
    cast.Section(ELoadStep::PlayerLevelService).fresh = Json{{"level", 0}};
    cast.RegisterAll(*session->save);

    session->Step();

    EXPECT_EQ(session->save->LastSaveTimestamp(), clock.UtcNowTicks());
    for (auto& [step, owner] : cast.files) {
        EXPECT_FALSE(owner->foundFile) << DescribeLoadStep(step).owner;
        EXPECT_EQ(owner->data.value, 0);
    }
    for (auto& [step, owner] : cast.sections) {
        ASSERT_TRUE(owner->loaded) << DescribeLoadStep(step).owner;
        // Three outcomes for a missing section: the progress list arrives as an empty array, an
        // owner that offers a fresh section gets that one back, and the others get no value at all
        // and must cope with it.
        if (step == ELoadStep::ProgressManager) {
            EXPECT_EQ(owner->handed, Json::array()) << "a new save holds an empty progress list";
        } else if (step == ELoadStep::PlayerLevelService) {
            EXPECT_EQ(owner->handed, (Json{{"level", 0}})) << "the owner's fresh section";
        } else {
            EXPECT_FALSE(owner->handed.has_value()) << DescribeLoadStep(step).owner;
        }
    }
    EXPECT_TRUE(FolderContent().empty()) << "loading writes nothing";

    // Moves the clock away from the load time, so that the check below tells a stamp taken at the
    // save from one kept since the load.
    clock.Advance(5.0);
    session->save->CallSaveData();
    session->Step();
    const Json main = ReadJson(PathOf("saves"));
    EXPECT_EQ(main["IsNewSaveDataFormat"], true);
    EXPECT_EQ(main["saveTimestamp"], clock.UtcNowTicks());
}

TEST_F(SaveTest, ManyRequestsInOneFrameWriteTheMainFileOnce) {
    auto session = NewSession();
    engine::Event<> dataChanged;
    session->save->AddSaveTrigger(dataChanged);
    session->save->AddSaveTrigger<FakeDataChangedSignal>();
    session->cast.Register(*session->save, ELoadStep::RootController);
    session->Step();
    // Each request comes with a change, as in play: a save that would change
    // nothing but its time is not written.
    Json& world = session->cast.Section(ELoadStep::RootController).live;
    int changes = 0;

    // Counting starts after the load, so only writes caused by the requests below are seen.
    WriteCounter writes;
    world = Json{{"changes", ++changes}};
    for (int i = 0; i < 5; ++i) {
        dataChanged.Invoke();
        bus.Fire(FakeDataChangedSignal{true});
        // The test adds no trigger for this signal and the four after it: the service under test
        // listens to them already. The flag they carry makes no difference, as the second half
        // shows by firing each with false.
        bus.Fire(UnitDataChangedSignal(true));
        bus.Fire(RoomDataChangedSignal(false));
        bus.Fire(WorldDataChangedSignal(true));
        bus.Fire(PlayerProgressChangedSignal(false));
        bus.Fire(SwipeIncomeChangedSingnal(true));
        session->save->CallSaveData();
        session->save->NeedSave();
    }
    session->Step();
    EXPECT_EQ(writes.Count(), 1);
    session->Step();
    EXPECT_EQ(writes.Count(), 1) << "nothing asked again";
    // The burst above would still pass if only one of the triggers worked, so here each one fires
    // alone in its own frame.
    for (const std::function<void()>& trigger : std::vector<std::function<void()>>{
             [&] { dataChanged.Invoke(); }, [&] { bus.Fire(FakeDataChangedSignal{}); },
             [&] { bus.Fire(UnitDataChangedSignal(false)); }, [&] { bus.Fire(RoomDataChangedSignal(false)); },
             [&] { bus.Fire(WorldDataChangedSignal(false)); }, [&] { bus.Fire(PlayerProgressChangedSignal(false)); },
             [&] { bus.Fire(SwipeIncomeChangedSingnal(false)); }}) {
        const int before = writes.Count();
        // A new number each time keeps the content different from the last write. Without it the
        // save would differ only in its time and be skipped, and the trigger would look dead.
        world = Json{{"changes", ++changes}};
        trigger();
        session->Step();
        EXPECT_EQ(writes.Count(), before + 1) << "each trigger alone asks for a write";
    }
}

// Two configuration changes fall in the same frame and cost one main write. No owner is
// registered, so the request comes from the configuration itself.
TEST_F(SaveTest, TheRemoteConfigurationsDebugChangesAskForAMainSave) {
    auto session = NewSession();
    session->Step();
    WriteCounter writes;
    session->remoteConfig.SetDefaultIntValueBypass("spawn_time", std::any(20L));
    session->remoteConfig.SetUseData(true);
    session->Step();
    EXPECT_EQ(writes.Count(), 1);
    ForgetRemoteValueErrors();
}

TEST_F(SaveTest, AComponentFileIsWrittenAtOnceEachTimeItsOwnerAsks) {
    auto session = NewSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    session->cast.Register(*session->save, ELoadStep::WalletService);
    session->Step();

    WriteCounter writes;
    wallet.Change(7, "gold");
    // Read with no Step in between, which proves that the write happens inside Change. The
    // expected text pins the whole form: a UTF-8 byte order mark, four spaces of indentation, line
    // feeds and no line end after the last brace.
    EXPECT_EQ(ReadBytes(PathOf("Wallet data")), "\xEF\xBB\xBF{\n    \"value\": 7,\n    \"text\": \"gold\"\n}");
    wallet.Change(8);
    // Two changes without a frame between them give two writes: component files are not gathered
    // into one write per frame as the main file is.
    EXPECT_EQ(writes.Count(), 2);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 8);
    EXPECT_FALSE(fs::exists(PathOf("saves"))) << "a component write leaves the main file alone";
}

// Before its load an owner holds only defaults. Writing them would replace the player's 41 with 0,
// so the request must not reach the file, and the load then puts 41 back into the owner.
TEST_F(SaveTest, AComponentRaisingItsSaveEventBeforeTheLoadDoesNotReplaceItsFile) {
    WriteBytes(PathOf("Wallet data"), "{\"value\": 41}");
    auto session = NewSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    session->cast.Register(*session->save, ELoadStep::WalletService);
    engine::log::Capture capture;
    wallet.Change(0);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["value"], 41);
    session->Step();
    EXPECT_EQ(wallet.data.value, 41);
}

// Owners that grant their boosters again while the game loads (the gods,
// the artifacts: at their own load or when the load completes) change the
// booster file once per booster: the load writes it once, with its last
// text, and not at all when that is the text it read.
TEST_F(SaveTest, ALoadWritesAFileChangedByLaterOwnersOnceAndAnUnchangedOneNever) {
    struct Case {
        const char* name;
        bool atLoadComplete;
        int finalValue;
        int writes;
    };
    for (const Case& c : {Case{"granted again as it was", false, 5, 0}, Case{"granted again changed", false, 9, 1},
                          Case{"granted again as it was when the load completes", true, 5, 0},
                          Case{"granted again changed when the load completes", true, 9, 1}}) {
        SCOPED_TRACE(c.name);
        // The bytes must be exactly what the game itself would write for value 5 and an empty
        // text. The rows that expect no write rely on the final text being equal to the text read.
        WriteBytes(PathOf("Booster data"), "\xEF\xBB\xBF{\n    \"value\": 5,\n    \"text\": \"\"\n}");
        auto session = NewSession();
        FakeFileOwner& boosters = session->cast.File(ELoadStep::BoosterService);
        // MetaGameService loads after BoosterService, so the boosters already hold their record
        // when it grants them again. In the other order their own load would overwrite the grants.
        FakeSectionOwner& gods = session->cast.Section(ELoadStep::MetaGameService);
        session->cast.Register(*session->save, ELoadStep::BoosterService);
        session->cast.Register(*session->save, ELoadStep::MetaGameService);
        const auto grantAgain = [&] {
            // Each booster removed and added again.
            for (int booster = 0; booster < 10; ++booster) {
                // Ten boosters with two changes each, plus the final one, make 21 save requests
                // during the load. The passing values 100 to 109 must never cost a write, even
                // where the record ends at 5 again.
                boosters.Change(100 + booster);
                boosters.Change(5);
            }
            boosters.Change(c.finalValue);
        };
        // Declared outside the callback so that the connection outlives it: the handler runs only
        // after every owner has loaded.
        engine::Connection onComplete;
        gods.onLoad = [&] {
            if (c.atLoadComplete) {
                onComplete = session->save->OnLoadComplete.Subscribe(grantAgain);
            } else {
                grantAgain();
            }
        };
        WriteCounter writes;
        session->Step();
        EXPECT_EQ(writes.Count(), c.writes);
        EXPECT_EQ(ReadJson(PathOf("Booster data"))["value"], c.finalValue);
        // Once loaded, each change is written as it comes.
        boosters.Change(c.finalValue + 1);
        // One more than the final value makes the text differ from what the file holds, and the
        // write is seen without a Step: the holding back ends with the load.
        EXPECT_EQ(writes.Count(), c.writes + 1);
    }
}

TEST_F(SaveTest, TheMainFileMatchesTheGoldenFileByteForByte) {
    // The save time is part of the compared bytes, so the clock is fixed before anything runs.
    clock.SetUtcNowTicks(638'712'864'000'000'000);
    auto session = NewSession();
    FakeCast& cast = session->cast;
    cast.RegisterAll(*session->save);
    session->Step();

    // Sections are set after the load, since Load replaces the live value of each fake with what
    // it was handed.
    auto set = [&](ELoadStep step, Json value) { cast.Section(step).live = std::move(value); };
    set(ELoadStep::RootController, Json::parse(R"({"worldData":{"currentRoom":1,"rooms":[{"id":"room-1","units":[]}]}})"));
    set(ELoadStep::TutorialLaunchService, Json::parse(R"([{"type":0,"id":"","isCompleted":true}])"));
    set(ELoadStep::IAPOfferService, Json::parse(R"({"acceptedOffers":[]})"));
    set(ELoadStep::ProgressManager, Json::parse(R"([{"key":"unit-1","value":{"isOpened":true,"purchases":2}}])"));
    set(ELoadStep::SettingsService, Json::parse(R"({"globalVolume":1.0,"soundVolume":0.5,"musicVolume":0.25,"language":"Ru"})"));
    set(ELoadStep::PlayerLevelService, Json::parse(R"({"level":3,"experience":{"coefficient":12.5,"magnitude":1}})"));
    set(ELoadStep::MetaGameService, Json::parse(R"({"characters":[{"id":"god-1","level":2,"skillPoints":1,"isOpened":true}]})"));
    set(ELoadStep::GridCellService, Json::parse(R"({"items":[{"key":"god-1","value":{"items":[]}}]})"));
    set(ELoadStep::DailyTasksService, Json::object());
    set(ELoadStep::TableUpgradeService, Json::parse(R"({"items":[{"type":1,"level":0}]})"));
    set(ELoadStep::PolaroidService, Json::parse(R"({"characters":[]})"));
    set(ELoadStep::RitualAltarService, Json::parse(R"({"ritualCount":4})"));
    set(ELoadStep::EvilSpiritService, Json::parse(R"({"isSpawned":false})"));
    set(ELoadStep::FeedbackService, Json::parse(R"({"isProposed":false})"));
    // The record is set directly and not through Change, so the owner raises no save event here.
    cast.File(ELoadStep::DailyDealsService).data = FakeRecord{6, "deals"};

    session->save->CallSaveData();
    session->Step();

    const std::string golden = ReadBytes(fs::path(POPPET_TEST_DATA_DIR) / "golden_saves.json");
    // ReadBytes gives an empty string for a file it cannot open, so a missing golden file stops
    // the test here and does not show up as a difference in content.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ReadBytes(PathOf("saves")), golden);
}

// No owner is registered, so the service itself must keep the stored sections and write them back.
// Losing them would erase progress whenever an owner is absent.
TEST_F(SaveTest, SectionsOfOwnersNotYetBuiltRoundTripUntouched) {
    const std::string stored = R"({
        "IsNewSaveDataFormat": true,
        "saveTimestamp": 638712000000000000,
        "rootData": {"z": 1, "a": [1.5, "x", null, {"nested": {"deep": [true]}}]},
        "progressData": [{"key": "unit-2", "value": {"isOpened": false}}, {"key": "unit-1", "value": {}}],
        "gridCellsData": {"items": [{"key": "god", "value": {"items": [{"key": {"x": 1, "y": 2}, "value": {"items": [{"key": 1, "value": 3}]}}]}}]},
        "dailyDealsData": {"dailyDeals": {"items": []}},
        "unknownField": 5
    })";
    WriteBytes(PathOf("saves"), stored);
    const Json original = Json::parse(stored);

    auto session = NewSession();
    session->Step();
    EXPECT_EQ(session->save->LastSaveTimestamp(), 638712000000000000);
    session->save->CallSaveData();
    session->Step();

    const Json written = ReadJson(PathOf("saves"));
    for (const char* section : {"rootData", "progressData", "gridCellsData", "dailyDealsData"}) {
        // Comparing the dumped text also covers the order of lists and the form of numbers: unit-2
        // stays before unit-1, and 1.5 stays 1.5.
        EXPECT_EQ(written[section].dump(), original[section].dump()) << section;
    }
    EXPECT_EQ(written["saveTimestamp"], clock.UtcNowTicks());
    // Only sections the service knows are carried over; a top-level name it does not know is
    // dropped at the next write.
    EXPECT_FALSE(written.contains("unknownField"));
}

// A stored dataset is used only if it holds a character list. A dataset without the list, with a
// null list, or null itself is replaced by the owner's fresh section, so the owner is handed a
// list in every row.
TEST_F(SaveTest, APolaroidDatasetWithoutCharacterListGivesWayToTheFreshOne) {
    const Json fresh = Json::parse(R"({"characters":[{"id":"god-1"}]})");
    const struct {
        const char* stored;
        Json expected;
    } cases[] = {
        {R"({"polaroidSavedDataset": {"characters": [{"id": "god-9"}]}})", Json::parse(R"({"characters":[{"id":"god-9"}]})")},
        {R"({"polaroidSavedDataset": {"other": 1}})", fresh},
        {R"({"polaroidSavedDataset": {"characters": null}})", fresh},
        {R"({"polaroidSavedDataset": null})", fresh},
    };
    for (const auto& c : cases) {
        // Adding 1 skips the opening brace of the row, so its members continue the object begun by
        // the prefix and its last brace closes the whole. The first row becomes one object with
        // the format flag followed by the dataset.
        WriteBytes(PathOf("saves"), std::string(R"({"IsNewSaveDataFormat": true, )") + (c.stored + 1));
        auto session = NewSession();
        FakeSectionOwner& polaroid = session->cast.Section(ELoadStep::PolaroidService);
        polaroid.fresh = fresh;
        session->cast.Register(*session->save, ELoadStep::PolaroidService);
        session->Step();
        EXPECT_EQ(polaroid.handed, c.expected) << c.stored;
    }
}

TEST_F(SaveTest, SavedStateComesBackToItsOwnersOnTheNextStart) {
    {
        auto session = NewSession();
        session->cast.RegisterAll(*session->save);
        session->Step();
        // Change writes the skulls file at once, while the section set on the next line reaches
        // the disk only through the main save requested after it.
        session->cast.File(ELoadStep::SkullsService).Change(12);
        session->cast.Section(ELoadStep::MetaGameService).live = Json{{"characters", Json::array({1, 2})}};
        session->save->CallSaveData();
        session->Step();
    }
    const std::int64_t savedAt = clock.UtcNowTicks();
    clock.Advance(3600.0);
    auto session = NewSession();
    session->cast.RegisterAll(*session->save);
    session->Step();
    EXPECT_EQ(session->save->LastSaveTimestamp(), savedAt);
    // The hour the clock was moved by is the time away: 3600 seconds, counted in ticks.
    EXPECT_EQ(clock.UtcNowTicks() - session->save->LastSaveTimestamp(), 3600 * engine::TicksPerSecond);
    EXPECT_EQ(session->cast.File(ELoadStep::SkullsService).data.value, 12);
    EXPECT_EQ(session->cast.Section(ELoadStep::MetaGameService).handed, (Json{{"characters", Json::array({1, 2})}}));
}

// Pause and quit write without waiting for a frame, since there may be no further one.
TEST_F(SaveTest, PausingAndQuittingWriteTheMainFileWithAFreshSaveTime) {
    auto session = NewSession();
    session->Step();
    ASSERT_FALSE(fs::exists(PathOf("saves")));

    clock.Advance(600.0);
    session->save->OnApplicationPause(true);
    EXPECT_EQ(ReadJson(PathOf("saves"))["saveTimestamp"], clock.UtcNowTicks());

    clock.Advance(60.0);
    WriteCounter writes;
    session->save->OnApplicationPause(false);
    EXPECT_EQ(writes.Count(), 0) << "resuming writes nothing";

    clock.Advance(60.0);
    // Nothing but the time has changed since the pause, and an ordinary request would be skipped
    // for that. Quitting still writes, and the stamp moves on by the 120 seconds passed since the
    // pause.
    session->save->OnApplicationQuit();
    EXPECT_EQ(ReadJson(PathOf("saves"))["saveTimestamp"], clock.UtcNowTicks());
}

// Until the load has run, the service holds nothing of the stored game, so a write from a request,
// a pause or a quit would replace the save with an empty one. The stored time of 5 shows that the
// file was left as it was.
TEST_F(SaveTest, NothingIsWrittenBeforeTheLoad) {
    WriteBytes(PathOf("saves"), R"({"IsNewSaveDataFormat": true, "saveTimestamp": 5})");
    auto session = NewSession();
    session->save->CallSaveData();
    session->save->OnApplicationPause(true);
    session->save->OnApplicationQuit();
    EXPECT_EQ(ReadJson(PathOf("saves"))["saveTimestamp"], 5);
}

}  // namespace
}  // namespace game::testing
