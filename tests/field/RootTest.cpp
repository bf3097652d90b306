/*
 * Tests the session as a whole: unlock panels, shop purchases, offline income, the passage from
 * one room's chain to the next, and questions put to the world. Test doubles are bound into the
 * container through the session options and kept by the test as shared pointers, so it can fire
 * their events or read what they recorded. The offline tests run two sessions one after the other
 * on the same data folder and clock; the second reads what the first saved.
 */
#include <any>
#include <deque>

#include "data/remote/RemoteValueErrors.h"
#include "data/remote/RemoteConfigService.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/WorldSignals.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

// An unlock panel that shows only when the test lets the queue go on.
class QueuedUnlockPanel final : public IUnitUnlockPanel {
public:
    // The callback is stored and not run, so a panel stays pending until the test calls it.
    void EnqueueShow(std::function<void()> showWindow) override { queue.push_back(std::move(showWindow)); }
    void Init(const UnitVo& openedUnit, const std::vector<const UnitVo*>&) override { current = openedUnit.id; }
    // Records the id given to the latest Init, so the list comes out right only if each Init is
    // followed by its Show before the next Init.
    void Show() override { shown.push_back(current); }

    std::deque<std::function<void()>> queue;
    std::string current;
    std::vector<std::string> shown;
};

// Stands in for the shop. Invoking the event with a level is all it takes to make a purchase.
class DollShopForTest final : public IDollShop {
public:
    engine::Event<int>& Bought() override { return bought; }
    engine::Event<int> bought;
};

TEST_F(FieldTest, NewDollsQueueTheirPanelsInTheOrderTheyAppeared) {
    auto panel = std::make_shared<QueuedUnlockPanel>();
    FieldSession::Options options;
    options.bind = [panel](engine::di::Container& container) {
        container.BindInstance<IUnitUnlockPanel>(std::shared_ptr<IUnitUnlockPanel>(panel));
    };
    auto session = NewSession(options);
    GridRoomController& room = session->Room(0);
    room.SpawnUnit(SpawnUnitContext(5, {}, EBoxType::None, false));
    room.SpawnUnit(SpawnUnitContext(3, {}, EBoxType::None, false));
    EXPECT_EQ(session->root->PendingUnlockPanels(), 2u);
    ASSERT_EQ(panel->queue.size(), 2u);
    // Each callback is moved out and removed before it runs, so one that queued a further panel
    // would simply be picked up by a later turn of the loop.
    while (!panel->queue.empty()) {
        auto show = std::move(panel->queue.front());
        panel->queue.pop_front();
        show();
    }
    // Ids count from 1 and levels from 0: level 5 is Doll-06 and level 3 is Doll-04. The higher
    // doll comes first because it was spawned first.
    EXPECT_EQ(panel->shown, (std::vector<std::string>{"Doll-06", "Doll-04"}));
    EXPECT_EQ(session->root->PendingUnlockPanels(), 0u);
}

TEST_F(FieldTest, ADollBoughtInTheShopArrivesInASpecialBox) {
    auto shop = std::make_shared<DollShopForTest>();
    FieldSession::Options options;
    options.bind = [shop](engine::di::Container& container) {
        container.BindInstance<IDollShop>(std::shared_ptr<IDollShop>(shop));
    };
    auto session = NewSession(options);
    shop->bought.Invoke(3);
    ASSERT_EQ(session->Room(0).UnitsOnFiled().size(), 1u);
    const UnitController& doll = *session->Room(0).UnitsOnFiled()[0];
    EXPECT_EQ(doll.GetLevel(), 3);
    EXPECT_EQ(doll.GetBoxType(), EBoxType::Special);
}

// Sets the shortest absence that earns an offer to 60 seconds, so the two tests can stand on
// either side of it with 100 and 59.
class OfflineOfferTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        remote.SetUseData(true);
        remote.SetDefaultIntValueBypass("offline_bonus_min_interval", std::any(std::int64_t{60}));
    }
    void TearDown() override {
        ForgetRemoteValueErrors();
        FieldTest::TearDown();
    }

    // Starts the game again after an absence, with an income of 2 a second.
    std::unique_ptr<FieldSession> ReturnAfter(double seconds) {
        // The temporary session ends with this statement, before the clock moves. The time that
        // passes next therefore lies between two sessions and counts as absence.
        NewSession()->SavedNow();
        clock.Advance(seconds);
        // A new window for every return, so its counters describe only the session created below.
        window = std::make_shared<LoggedOfflineIncomeWindow>();
        auto income = std::make_shared<NoIncome>();
        income->incomePerSecond = 2.0;
        FieldSession::Options options;
        options.bind = [this, income](engine::di::Container& container) {
            container.BindInstance<IOfflineIncomeWindow>(std::shared_ptr<IOfflineIncomeWindow>(window));
            container.BindInstance<IIncomeReader>(std::shared_ptr<IIncomeReader>(income));
            container.BindInstance<IRemoteValues>(remote);
        };
        return NewSession(options);
    }

    std::shared_ptr<LoggedOfflineIncomeWindow> window;
    RemoteConfigValues remote;
};

TEST_F(OfflineOfferTest, AnAbsenceLongEnoughOffersItsIncome) {
    auto session = ReturnAfter(100.0);
    EXPECT_EQ(window->initializeCount, 1);
    EXPECT_EQ(window->shownCount, 1);
    // 100 seconds at 2 a second make 200. The tolerance leaves room for a little time spent at the
    // start.
    EXPECT_NEAR(window->lastReward.ToDouble(), 200.0, 1.0);
    int changes = 0;
    // Subscribed only after the return, so changes made while the session started are not counted.
    engine::Connection counted = session->progress->DataChanged.Subscribe([&] { ++changes; });
    window->Closed().Invoke();
    EXPECT_EQ(changes, 1) << "closing the window asks for a save";
}

TEST_F(OfflineOfferTest, AShortAbsenceOffersNothing) {
    auto session = ReturnAfter(59.0);
    // The window is prepared on every start, even when 59 seconds are too few for it to be shown.
    EXPECT_EQ(window->initializeCount, 1);
    EXPECT_EQ(window->shownCount, 0);
}

TEST_F(FieldTest, AnEndedChainSpawnsIntoTheNextRoomOrEndsTheWorld) {
    auto session = NewSession();
    WorldController& world = session->World();
    int ended = 0;
    engine::Connection counted = session->signals->Subscribe<WorldEndedSignal>(std::function<void()>([&] { ++ended; }));
    // Fires the signal by hand, so no doll has to be merged up to the top of a chain.
    const auto endChainOf = [&](GridRoomController& room) {
        session->signals->Fire(ChainEndedSignal(ChainEndedData(room.Chain(), room.GetHandle<GridRoomController>()),
                                                room.GetHandle<GridRoomController>()));
    };
    endChainOf(session->Room(0));
    ASSERT_EQ(session->Room(1).UnitsOnFiled().size(), 1u);
    // Level 15 is the first of the second room's chain, one above the 14 that ends the first.
    EXPECT_EQ(session->Room(1).UnitsOnFiled()[0]->GetLevel(), 15);
    // Room 2 is the last of three. With no next room to spawn into, the same signal ends the world
    // instead.
    endChainOf(session->Room(2));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(world.RoomControllers().size(), 3u);
}

TEST_F(FieldTest, TheWorldAnswersForItsLevelsAndTopDolls) {
    auto session = NewSession();
    WorldController& world = session->World();
    GridRoomController& room = session->Room(1);
    for (int level : {16, 20, 18, 25}) room.SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
    // The second argument caps the list: of 16, 20, 18 and 25 only the two highest come back, best
    // first.
    const std::vector<UnitController*> top = world.GetTopUnits(18, 2);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->GetLevel(), 25);
    EXPECT_EQ(top[1]->GetLevel(), 20);
    EXPECT_EQ(world.GetUnitIdByLevel(20), "Doll-21");
    EXPECT_TRUE(world.IsUnitExist(20));
    EXPECT_FALSE(world.IsUnitExist(21));
    EXPECT_FALSE(world.IsAlreadyMax(20));
    EXPECT_TRUE(world.IsAlreadyMax(45)) << "no room holds the level";
    MergedData merged;
    merged.chain = room.Chain();
    merged.sourceNode = TestGameData().tables.mergeNodes.GetNodeById("Doll-21");
    // The level asked for is that of the merge result: Doll-21 is level 20, so the answer is 21.
    EXPECT_EQ(world.GetLevelOfUnitByMergedData(merged), 21);
}

TEST_F(FieldTest, AResetOfTheRoomPutsItsDollsBackOnTheSmallerGrid) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    room.UpgradeGrid();
    // The levels are all different, so filling the seventh cell also replaces the lowest doll. The
    // checks below use only counts and positions, which that leaves alone.
    for (int level = 0; level < 7; ++level) room.SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
    ASSERT_FALSE(room.ExistFreeCell());
    // The argument is not a number of cells: after Reinit(1) the grid is back at the six of a new
    // room.
    room.Reinit(1);
    EXPECT_EQ(room.CellsCount(), 6);
    EXPECT_EQ(room.UnitsOnFiled().size(), 6u) << "the doll of the cell that went is dropped";
    EXPECT_EQ(room.Data().units.Size(), 6u);
    for (const UnitController* doll : room.UnitsOnFiled()) EXPECT_EQ(room.CellOf(*doll)->GridCoord, doll->Data().gridPosition);
}

}  // namespace
}  // namespace game::testing
