/*
 * Checks how dolls and boxes behave in a room: taps and touches, shadows, merging, offer
 * countdowns and the idle wave of taps. A typical test opens a session, spawns units into a room
 * and moves game time on by hand, then compares the units' state with the signals a listener has
 * gathered from the session's bus. The listener hears nothing sent before it subscribes, so it is
 * set up ahead of the units. Levels count from 0 while node ids and labels count from 1: level 14
 * is Doll-15.
 */
#include <map>

#include "engine/log/Log.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "field/signals/UnitSignals.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

// Counts what dolls tell the bus.
struct DollSignals {
    // Each handler captures this, so a listener must stay where it was built: the connections of a
    // copy would still fill the original. The tests declare it after the session, so it is
    // destroyed first, while the bus is still there.
    explicit DollSignals(engine::SignalBus& bus) {
        connections.push_back(bus.Subscribe<UnitTappedSignal>(std::function<void(const UnitTappedSignal&)>(
            [this](const UnitTappedSignal& s) { taps.push_back(s.Value()); })));
        connections.push_back(bus.Subscribe<UnitUnboxedSignal>(std::function<void()>([this] { ++unboxed; })));
        connections.push_back(bus.Subscribe<UnitDataChangedSignal>(std::function<void()>([this] { ++dataChanged; })));
        connections.push_back(bus.Subscribe<MergedSignal>(std::function<void()>([this] { ++merged; })));
        connections.push_back(bus.Subscribe<PlayerExpGainedSignal>(std::function<void(const PlayerExpGainedSignal&)>(
            [this](const PlayerExpGainedSignal& s) { experience.push_back(s.Experience.ToDouble()); })));
        connections.push_back(bus.Subscribe<AnalyticsSignal>(std::function<void(const AnalyticsSignal&)>(
            [this](const AnalyticsSignal& s) { analytics.emplace(s.eventName(), s.parameters()); })));
    }
    std::vector<UnitTappedData> taps;
    int unboxed = 0;
    int dataChanged = 0;
    int merged = 0;
    std::vector<double> experience;
    // A multimap keeps repeated events of one name side by side; a plain map would drop the
    // second.
    std::multimap<std::string, std::map<std::string, std::string>> analytics;
    std::vector<engine::Connection> connections;
};

// The plain pointer is good only while the unit lives; a test in which the unit vanishes takes a
// handle from it.
UnitController* Spawn(GridRoomController& room, int level, EBoxType box = EBoxType::None) {
    return room.SpawnUnit(SpawnUnitContext(level, {}, box, false)).Get();
}

TEST_F(FieldTest, AClosedBoxIgnoresTapsUntilItHasArrivedButATouchOpensIt) {
    auto session = NewSession();
    DollSignals heard(*session->signals);
    GridRoomController& room = session->Room(0);
    UnitController* box = Spawn(room, 1, EBoxType::Common);
    box->Tap();
    EXPECT_TRUE(heard.taps.empty()) << "the box is still arriving";
    session->Run(0.5);
    ASSERT_TRUE(box->Data().isSpawned);
    box->Tap();
    ASSERT_EQ(heard.taps.size(), 1u);
    EXPECT_TRUE(heard.taps[0].isBox);
    EXPECT_FALSE(heard.taps[0].isAuto);

    // No time runs between this spawn and the touch, so the box opens while it is still arriving,
    // when a tap would be ignored.
    UnitController* arriving = Spawn(room, 2, EBoxType::Gift);
    arriving->Touch();
    EXPECT_TRUE(arriving->IsState(ECharacterState::Idle)) << "a touch opens a common box at once";
    EXPECT_TRUE(arriving->IsMovable());
    EXPECT_EQ(heard.unboxed, 1);

    UnitController* offer = Spawn(room, 3, EBoxType::BlueOffer);
    session->Run(0.5);
    offer->Touch();
    EXPECT_TRUE(offer->IsState(ECharacterState::InBox)) << "a touch does not open an offer box";
    EXPECT_EQ(heard.unboxed, 1);
}

TEST_F(FieldTest, AnUnavailableDollIsAShadowThatIgnoresThePlayer) {
    auto session = NewSession();
    DollSignals heard(*session->signals);
    GridRoomController& room = session->Room(0);
    UnitController* doll = Spawn(room, 2);
    UnitController* box = Spawn(room, 2, EBoxType::Common);
    session->Run(0.5);
    doll->SetIsAvailable(false);
    box->SetIsAvailable(false);
    EXPECT_TRUE(doll->IsInShadow());
    EXPECT_FALSE(doll->IsMovable());
    EXPECT_FALSE(doll->IsUnitColliderOn());
    doll->Tap();
    box->Tap();
    EXPECT_TRUE(heard.taps.empty());
    // Earlier steps may have reported changes too, so the count is taken here and only the
    // difference of 1 is checked.
    const int changes = heard.dataChanged;
    box->Unbox();
    EXPECT_TRUE(box->IsState(ECharacterState::InBox));
    EXPECT_EQ(heard.dataChanged, changes + 1) << "an unbox that was refused still reports a change";
    doll->SetIsAvailable(true);
    EXPECT_TRUE(doll->IsMovable());
    EXPECT_FALSE(doll->IsInShadow());
}

TEST(FieldUnitTest, TheLevelLabelShowsAtMostTwoDigits) {
    UnitController doll;
    // The label is built from level + 1: 119 becomes 120, of which the first two digits, 1 and 2,
    // are kept. Level 6 becomes 7 and needs one sprite.
    doll.SharedData()->level = 119;
    EXPECT_EQ(doll.LevelLabel(), "<sprite index=1><sprite index=2>");
    doll.SharedData()->level = 6;
    EXPECT_EQ(doll.LevelLabel(), "<sprite index=7>");
}

TEST_F(FieldTest, MergeRulesFollowTheRoomsChain) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    UnitController* a = Spawn(room, 3);
    UnitController* b = Spawn(room, 3);
    UnitController* top = Spawn(room, 14);
    UnitController* topToo = Spawn(room, 14);
    UnitController* boxed = Spawn(room, 3, EBoxType::Common);
    EXPECT_TRUE(a->GetMergeable().CanMerge(&b->GetMergeable()));
    EXPECT_FALSE(a->GetMergeable().CanMerge(&a->GetMergeable())) << "a doll does not merge with itself";
    EXPECT_FALSE(top->GetMergeable().CanMerge(&topToo->GetMergeable())) << "the last node merges no further";
    EXPECT_FALSE(a->GetMergeable().CanMerge(&boxed->GetMergeable()));
    EXPECT_FALSE(a->GetMergeable().CanMerge(&top->GetMergeable()));

    UnitController* other = Spawn(session->Room(1), 18);
    EXPECT_FALSE(a->GetMergeable().CanMerge(&other->GetMergeable())) << "dolls of different chains never merge";

    // NextNode gives the place in the chain after the source node, counted from 0: Doll-01 is at 0
    // and leads to 1. Doll-15 is the last, and -1 means there is no next node.
    MergedData first;
    first.chain = a->GetMergeable().Chain();
    first.sourceNode = TestGameData().tables.mergeNodes.GetNodeById("Doll-01");
    EXPECT_EQ(first.NextNode(), 1);
    first.sourceNode = TestGameData().tables.mergeNodes.GetNodeById("Doll-15");
    EXPECT_EQ(first.NextNode(), -1);
}

TEST_F(FieldTest, AMergeTellsTheGameOnceWithItsAnalyticsAndExperience) {
    auto session = NewSession();
    DollSignals heard(*session->signals);
    GridRoomController& room = session->Room(0);
    UnitController* a = Spawn(room, 2);
    UnitController* b = Spawn(room, 2);
    // No time runs after this call, so the signals, the experience and the new room contents must
    // be in place when Merge returns, although the flight is given 0.2 s. Two dolls of level 2
    // leave the list and one of level 3 takes their place.
    a->GetMergeable().Merge(b->GetMergeable(), 0.2f, engine::Ease::Linear);
    EXPECT_EQ(heard.merged, 1);
    EXPECT_EQ(heard.experience, (std::vector<double>{1.0}));
    const auto found = heard.analytics.find("Puppet_New");
    ASSERT_NE(found, heard.analytics.end());
    EXPECT_EQ(found->second.at("Level"), "03");
    EXPECT_EQ(room.Data().units.Size(), 1u);
    EXPECT_EQ(room.Data().units.Items()[0]->level, 3);
}

TEST_F(FieldTest, AnOfferBoxCountsDownPausesAndVanishes) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    UnitController* box = Spawn(room, 1, EBoxType::BlueOffer);
    ASSERT_NE(box, nullptr);
    // The box is gone by the end of the test, so the handle, not the pointer, has to answer
    // whether it still lives.
    const engine::Handle<UnitController> handle = box->GetHandle<UnitController>();
    EXPECT_TRUE(box->IsCountdownShown());
    EXPECT_EQ(box->CountdownText(), "15");
    session->Run(5.0);
    EXPECT_EQ(box->CountdownText(), "10");
    box->SetIsTimerPaused(true);
    session->Run(5.0);
    EXPECT_EQ(box->CountdownText(), "10") << "paused while its popup is open";
    box->SetIsTimerPaused(false);
    // No time runs here: the 6 s carried by the signal come off the remaining 10 at once, leaving
    // 4. The 4.5 s run below then passes zero, and the box gives back its cell.
    session->signals->Fire(GameUnpausedSignal(0, SpanFromSeconds(6.0)));
    EXPECT_EQ(box->CountdownText(), "4") << "a pause of the game counts as time";
    session->Run(4.5);
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(room.FreeCells().size(), 6u);
    EXPECT_EQ(room.Data().units.Size(), 0u);
}

TEST_F(FieldTest, TheIdleWaveTapsEveryDollOfTheRoomOnce) {
    auto session = NewSession();
    DollSignals heard(*session->signals);
    GridRoomController& room = session->Room(0);
    Spawn(room, 1);
    Spawn(room, 2);
    Spawn(room, 3);
    Spawn(room, 4, EBoxType::Common);
    session->Run(0.5);
    heard.taps.clear();
    room.StartIdleIncome();
    EXPECT_EQ(heard.taps.size(), 1u) << "the first tap comes at once";
    session->Run(1.2);
    EXPECT_EQ(heard.taps.size(), 2u) << "then one after each wait of 0.625 s to 1.25 s";
    // Three waits last at most 3.75 s and 1.2 + 2.6 is 3.8 s, so all four units have had their tap
    // by then. With the 0.5 s at the start the clock stands at 4.3 s.
    session->Run(2.6);  // before the world's own wave at 5 s
    ASSERT_EQ(heard.taps.size(), 4u);
    // Four taps with four different levels prove that no unit was tapped twice; their order is
    // left open.
    std::set<int> levels;
    for (const UnitTappedData& tap : heard.taps) {
        EXPECT_TRUE(tap.isAuto);
        EXPECT_EQ(tap.isBox, tap.level == 4);
        levels.insert(tap.level);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(FieldTest, TheWorldStartsAWaveInTheCurrentRoomEveryFiveSeconds) {
    auto session = NewSession();
    DollSignals heard(*session->signals);
    Spawn(session->Room(0), 1);
    Spawn(session->Room(1), 16);
    session->Run(4.9);
    EXPECT_TRUE(heard.taps.empty());
    // The clock now stands at 5.1 s, just past the start of the wave, whose first tap comes at
    // once. Room 0 is the current room, so the doll in room 1 stays untapped.
    session->Run(0.2);
    ASSERT_EQ(heard.taps.size(), 1u);
    EXPECT_EQ(heard.taps[0].level, 1);
}

}  // namespace
}  // namespace game::testing
