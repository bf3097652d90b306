/*
 * Checks how the world lays out its rooms, routes new dolls to them, changes the current room and
 * records which dolls are opened. Field tests build a session with NewSession(), act on the world,
 * a room or a service, then read back the rooms, the progress, the fired signals and the captured
 * log. Levels count from 0 in blocks of fifteen, one block to a room, while doll ids count from 1.
 * Tests that expect a later room to take a doll or become current call OpenEveryRoom() first. The
 * two progress tests need no session and work on a bare ProgressManager.
 */
#include "engine/log/Log.h"
#include "field/analytics/NewMaxMergedSignal.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "field/signals/RoomSignals.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

TEST_F(FieldTest, AFreshWorldHasThreeRoomsOfSixCellsAndTheFirstIsCurrent) {
    auto session = NewSession();
    WorldController& world = session->World();

    const std::vector<GridRoomController*> rooms = world.RoomControllers();
    ASSERT_EQ(rooms.size(), 3u);
    const int starts[] = {0, 15, 30};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const RoomData& data = rooms[i]->Data();
        EXPECT_EQ(data.startLevel, starts[i]);
        // The upper bound is the next room's first level: room 1 has the range 15 to 30, and level
        // 30 already belongs to room 2.
        EXPECT_EQ(data.levelRange, IntRange(starts[i], starts[i] + 15));
        EXPECT_EQ(data.currentLevel, 6);
        EXPECT_EQ(rooms[i]->CellsCount(), 6);
        EXPECT_EQ(rooms[i]->FreeCells().size(), 6u);
        EXPECT_FLOAT_EQ(data.position.x, 10.0f * static_cast<float>(i));
        EXPECT_TRUE(data.haveSpawn);
        EXPECT_EQ(data.units.Size(), 0u);
    }
    EXPECT_EQ(world.CurrentRoom(), rooms[0]);
    // Compares addresses, not contents. A saved copy with equal fields would fail here, because
    // later changes to the room would not reach it.
    EXPECT_EQ(world.Data().currentRoom.get(), rooms[0]->SharedData().get()) << "the saved current room is a room of the list";
    // The vector comparison fixes the order as well as the values: one pair per room, beginning
    // with the start levels 0, 15 and 30.
    EXPECT_EQ(session->spawnTimers->spawns, (std::vector<std::pair<int, int>>{{0, 14}, {15, 14}, {30, 14}}));
    // The first doll of each room is open from the start. Ids run one ahead of levels, so the
    // start levels 0, 15 and 30 give Doll-01, Doll-16 and Doll-31.
    for (const char* id : {"Doll-01", "Doll-16", "Doll-31"}) EXPECT_TRUE(session->progress->IsUnitOpened(id)) << id;
    EXPECT_FALSE(session->progress->IsUnitOpened("Doll-02"));
    EXPECT_EQ(world.GetMaxUnitUnlockedLevel(), 0);
    // Level 14 is the last of the current room, which covers 0 to 14, although just level 0 is
    // unlocked so far.
    EXPECT_EQ(world.GetMaxAvailableUnitLevel(), 14);
    for (GridRoomController* room : rooms) {
        EXPECT_GT(room->Data().timeToReceiveGift, 0) << "the gift service was initialised with the world";
    }
}

TEST_F(FieldTest, SpawnsAreRoutedByLevelAndClampedToTheRoomThatTakesThem) {
    auto session = NewSession();
    // With all rooms open, the empty room 2 below cannot be put down to a closed room; it has to
    // come from the level.
    session->OpenEveryRoom();
    WorldController& world = session->World();

    // Level 3 lies in 0 to 14 and goes to room 0, level 20 lies in 15 to 29 and goes to room 1,
    // and level 99 is past the last room's 44.
    world.SpawnUnit(3, EBoxType::Common);
    world.SpawnUnit(20, EBoxType::Shop);
    world.SpawnUnit(99, EBoxType::Common);
    EXPECT_EQ(session->Room(0).UnitsOnFiled().size(), 1u);
    ASSERT_EQ(session->Room(1).UnitsOnFiled().size(), 1u);
    EXPECT_EQ(session->Room(1).UnitsOnFiled()[0]->GetBoxType(), EBoxType::Special) << "a shop purchase comes in a special box";
    EXPECT_EQ(session->Room(2).UnitsOnFiled().size(), 0u) << "a level no room holds is dropped";

    // A gift raises the level by the unlocked levels of the current room,
    // which may lie beyond the room that takes the doll: the level stays in it.
    for (int level = 0; level < 30; ++level) session->progress->OpenUnit(TestGameData().tables.mergeChains.GetChainById("Chain-01")->Get(level % 15));
    world.SetCurrentRoom(session->Room(1));
    // Opens all fifteen levels of the now current room, so the raise for the gift is counted from
    // levels well above room 0's top level of 14.
    for (int i = 0; i < 15; ++i) session->progress->OpenUnit(TestGameData().tables.mergeChains.GetChainById("Chain-02")->Get(i));
    // Queued ahead of the gift's spawn, so that the result does not hang on chance.
    random.PushInt(3);
    engine::log::Capture capture;
    world.SpawnUnit(14, EBoxType::Gift);
    const std::vector<UnitController*> first = session->Room(0).UnitsOnFiled();
    // The level 3 doll from above is first and the gift second. Level 14 is room 0's last, so a
    // raise of even one would name a level of room 1; the doll stays in room 0 at 14.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]->GetLevel(), 14);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(FieldTest, SpawningIntoAFullRoomIsRefusedAndReported) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    // Levels 0 to 5 are all different, so no equal pair exists while the six cells fill. Six
    // passes over six cells also mean that front() has a free cell to return on each pass.
    for (int level = 0; level < 6; ++level) {
        ASSERT_TRUE(room.SpawnUnit(SpawnUnitContext(level, room.FreeCells().front()->GetHandle<CellController>(),
                                                    EBoxType::None, false)).Alive());
    }
    // The room was full after the sixth doll: the lowest was replaced so an equal pair exists.
    ASSERT_FALSE(room.ExistFreeCell());
    engine::log::Capture capture;
    engine::Handle<UnitController> refused;
    // The empty handle names no cell, so the room has to look for a free one itself and finds
    // none.
    EXPECT_NO_THROW(refused = room.SpawnUnit(SpawnUnitContext(2, {}, EBoxType::Common, false)));
    EXPECT_FALSE(refused.Alive());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "has no free cell"));
    // The live list and the saved list are checked separately: a refused doll must not leave an
    // entry in either.
    EXPECT_EQ(room.UnitsOnFiled().size(), 6u);
    EXPECT_EQ(room.Data().units.Size(), 6u);
}

// One swipe, and the index of the room that should be current after it when room 0 was current
// before.
struct SwipeCase {
    const char* name;
    engine::Vec2 direction;
    float distance;
    int expectedRoom;
};

TEST_F(FieldTest, LongLevelSwipesChangeTheRoomAndOthersDoNot) {
    // The accepted swipes and the refused ones differ in one value at a time: 200 passes where 150
    // fails, a sideways part of 0.9 passes where 0.85 fails, and an upright part of 0.1 passes
    // where 0.2 fails.
    const SwipeCase cases[] = {
        {"right goes to the previous room, the last from the first", {0.9f, 0.1f}, 200.0f, 2},
        {"left goes to the next room", {-0.9f, 0.1f}, 200.0f, 1},
        {"a distance of exactly 150 is too short", {-0.9f, 0.1f}, 150.0f, 0},
        {"a direction of exactly 0.85 is not level enough", {-0.85f, 0.1f}, 200.0f, 0},
        {"too steep", {-0.9f, 0.2f}, 200.0f, 0},
    };
    auto session = NewSession();
    session->OpenEveryRoom();
    for (const SwipeCase& swipe : cases) {
        // Back to room 0 before each case, since the expected index is counted from there and an
        // earlier swipe may have moved the world on.
        session->World().SetCurrentRoom(session->Room(0));
        SwipeInput input;
        input.SwipeDirection = swipe.direction;
        input.TravelDistance = swipe.distance;
        session->World().OnSwipe(input);
        EXPECT_EQ(session->World().CurrentRoom(), &session->Room(swipe.expectedRoom)) << swipe.name;
    }
}

TEST_F(FieldTest, RoomsDoNotChangeWhileADollIsDragged) {
    auto session = NewSession();
    session->OpenEveryRoom();
    GridRoomController& room = session->Room(0);
    UnitController* doll = room.SpawnUnit(SpawnUnitContext(0, {}, EBoxType::None, false)).Get();
    ASSERT_NE(doll, nullptr);
    doll->StartDrag();
    SwipeInput swipe;
    // Fully level and far longer than 150, so the drag is the one thing that can hold this swipe
    // back.
    swipe.SwipeDirection = {-1.0f, 0.0f};
    swipe.TravelDistance = 400.0f;
    session->World().OnSwipe(swipe);
    EXPECT_EQ(session->World().CurrentRoom(), &room);
    // The drag also blocks a direct change, which reports its refusal by returning false.
    EXPECT_FALSE(session->World().SetCurrentRoom(session->Room(1)));
    doll->FinishMove();
    // The same swipe now goes through, which shows that the drag held it before.
    session->World().OnSwipe(swipe);
    EXPECT_EQ(session->World().CurrentRoom(), &session->Room(1));
}

TEST_F(FieldTest, TheFirstDollOfAKindIsOpenedOnceAndAnnounced) {
    auto session = NewSession();
    std::vector<std::string> opened;
    std::vector<std::string> analytics;
    engine::Connection a = session->signals->Subscribe<UnitOpenedSignal>(
        std::function<void(const UnitOpenedSignal&)>([&](const UnitOpenedSignal& s) {
            opened.push_back(s.OpenedUnit()->id);
            // The signal carries the whole set of fifteen dolls, not just the one opened.
            EXPECT_EQ(s.Units().size(), 15u);
        }));
    engine::Connection b = session->signals->Subscribe<AnalyticsSignal>(
        std::function<void(const AnalyticsSignal&)>([&](const AnalyticsSignal& s) {
            if (s.eventName() == "NewMaxMerged") analytics.push_back(s.parameters().at("level"));
        }));
    GridRoomController& room = session->Room(0);
    // Level 2 is Doll-03, and its second spawn adds nothing. Level 4 is Doll-05, opened although
    // boxed, and level 5 in the offer box leaves Doll-06 closed.
    room.SpawnUnit(SpawnUnitContext(2, {}, EBoxType::None, false));
    room.SpawnUnit(SpawnUnitContext(2, {}, EBoxType::None, false));
    UnitController* boxed = room.SpawnUnit(SpawnUnitContext(4, {}, EBoxType::Common, false)).Get();
    room.SpawnUnit(SpawnUnitContext(5, {}, EBoxType::LOOT_CHEST_OFFER, false));
    EXPECT_EQ(opened, (std::vector<std::string>{"Doll-03", "Doll-05"})) << "a boxed doll is opened when created; an offer box is not";
    boxed->Unbox();
    EXPECT_EQ(opened.size(), 2u) << "an opened kind is not opened again";
    // The analytics carry the level counted from 0, as text: "2" stands for Doll-03 and "4" for
    // Doll-05.
    EXPECT_EQ(analytics, (std::vector<std::string>{"2", "4"}));
    EXPECT_FALSE(session->progress->IsUnitOpened("Doll-06"));
}

TEST_F(FieldTest, AFreshGameStartsInTheFirstWorldOfTheChainAndAnUnknownWorldGivesNoRooms) {
    auto session = NewSession();
    EXPECT_EQ(session->World().Data().node.id, "World-01");

    RootController& root = *session->root;
    // Has to be set before Load, which looks the world up by this id.
    root.worldNodeId = "World-99";
    engine::log::Capture capture;
    root.Load(std::nullopt);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "World-99"));
    ASSERT_NE(root.GetWorldController(), nullptr);
    EXPECT_TRUE(root.GetWorldController()->RoomControllers().empty());
    EXPECT_EQ(root.GetWorldController()->CurrentRoom(), nullptr);
    // No expectation follows: with no rooms to take the doll, the call just has to return.
    root.GetWorldController()->SpawnUnit(0, EBoxType::Common);
}

TEST(FieldProgressTest, TheHighestUnlockedLevelIsTheLastBoundaryOfOpenedNodes) {
    struct Case {
        std::vector<int> opened;
        int expected;
    };
    // A boundary is an opened node with no opened node right after it. Opening 0, 1 and 5 gives
    // boundaries at 1 and 5, and the last one counts. With nothing opened there is no boundary,
    // and the result is the chain's last index, 9.
    const Case cases[] = {{{0}, 0}, {{0, 1, 2, 3, 4}, 4}, {{0, 1, 5}, 5}, {{}, 9}};
    MergeChainVo chain;
    for (int i = 0; i < 10; ++i) chain.nodes.push_back("Node-" + std::to_string(i));
    for (const Case& c : cases) {
        ProgressManager progress;
        for (int node : c.opened) progress.OpenUnit(chain.nodes[static_cast<std::size_t>(node)]);
        EXPECT_EQ(progress.GetMaxUnlockedLevel(chain, 0), c.expected);
        // The second argument is the chain's first level and is added to the index: index 5 in a
        // chain that starts at 15 gives 20.
        EXPECT_EQ(progress.GetMaxUnlockedLevel(chain, 15), c.expected + 15);
    }
}

TEST(FieldProgressTest, OpeningAlwaysAsksForASaveAndOnlyOpenedDollsCountPurchases) {
    ProgressManager progress;
    int changes = 0;
    engine::Connection counted = progress.DataChanged.Subscribe([&] { ++changes; });
    progress.OpenUnit("Doll-01");
    progress.OpenUnit("Doll-01");
    // The second call opens nothing new and still raises DataChanged.
    EXPECT_EQ(changes, 2);
    progress.BuyUnit("Doll-01", false);
    progress.BuyUnit("Doll-01", true);
    progress.BuyUnit("Doll-02", true);
    // Both purchases of Doll-01 count, whatever their flag. The one of Doll-02 does not, as that
    // doll was not opened.
    EXPECT_EQ(progress.GetTotalBuyCount(), 2);

    engine::log::Capture capture;
    ProgressSaveData saved;
    saved.ListDictionaryUnits.emplace_back("Doll-03", ProgressUnit{1, 0, true});
    // The same id again with opposite values, so the checks below can tell which entry was kept:
    // the first, which is opened. The repeat costs one logged error and no exception.
    saved.ListDictionaryUnits.emplace_back("Doll-03", ProgressUnit{5, 5, false});
    EXPECT_NO_THROW(progress.Load(saved));
    EXPECT_TRUE(progress.IsUnitOpened("Doll-03"));
    // One entry also means that Doll-01, opened before the load, is gone: loading replaces the old
    // progress instead of adding to it.
    EXPECT_EQ(progress.GetSectionData().ListDictionaryUnits.size(), 1u);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(FieldTest, AGiftCanBeTakenOnceItsDelayHasPassed) {
    auto session = NewSession();
    GiftService& gifts = *session->gifts;
    EXPECT_FALSE(gifts.CanTake());
    gifts.ResetTimeToReceiveGift();
    EXPECT_EQ(gifts.TimeUntilGiftReceived(), "00:10");
    clock.Advance(9.0);
    EXPECT_FALSE(gifts.CanTake());
    // Brings the total to exactly ten seconds, the whole delay of "00:10": the gift is ready at
    // the limit, not just past it.
    clock.Advance(1.0);
    EXPECT_TRUE(gifts.CanTake());
    // A stored time of zero counts as a delay that has passed.
    gifts.CurrentRoomData()->timeToReceiveGift = 0;
    EXPECT_TRUE(gifts.CanTake());
}

}  // namespace
}  // namespace game::testing
