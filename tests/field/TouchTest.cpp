/*
 * Plays scripted finger movements through the real input path: pointer events go into the
 * session's input, frames turn them into gestures, and the tests look at the taps, drops and room
 * changes that result. Time comes from the manual clock, so the step between points decides
 * whether a movement is a tap, a swipe or a slow drag. World points are converted to screen points
 * just before they are sent.
 */
#include "engine/input/PointerEvent.h"
#include "field/signals/UnitSignals.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

using engine::Vec2;

// Scripted fingers on the field of a session with a gesture recogniser.
class TouchTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        session = NewSession();
        taps = session->signals->Subscribe<UnitTappedSignal>(std::function<void(const UnitTappedSignal&)>(
            [this](const UnitTappedSignal& s) { tapped.push_back(s.Value()); }));
    }

    // The finger's index and id stay the same on every call, so a run of contacts and the final
    // lift belong to one finger. The event is only submitted here; running frames is left to the
    // caller.
    void Touch(bool contact, Vec2 screen) {
        engine::input::PointerEvent event;
        event.device = engine::input::PointerDevice::Touch;
        event.touchIndex = 0;
        event.touchId = 3;
        event.contact = contact;
        event.position = screen;
        event.time = clock.RealtimeSinceStartup();
        session->input.Submit(event);
    }

    // A finger along world points, one point per `step` seconds, lifted at the last.
    void Path(const std::vector<Vec2>& world, double step) {
        // Time runs before every point but the first, and the last point is sent as a lift. Two
        // points with a step of 0.05 are thus a press and, 0.05 seconds later, a release. A press
        // needs at least two points, since a single one would be sent as a lift.
        for (std::size_t i = 0; i < world.size(); ++i) {
            if (i > 0) session->Run(step);
            Touch(i + 1 < world.size(), session->ScreenOf(world[i]));
        }
        // One more frame, so the lift is processed before the test checks anything.
        session->Frame();
    }

    // The coordinate must name an existing cell, as the result is dereferenced at once.
    Vec2 CentreOf(Int2 coord) { return session->Room(0).GetGridController()->FindCellByPosition(coord)->Position().XY(); }

    UnitController* SpawnAt(int level, Int2 coord, EBoxType box = EBoxType::None) {
        GridRoomController& room = session->Room(0);
        return room.SpawnUnit(SpawnUnitContext(level, room.GetGridController()->FindCellByPosition(coord)->GetHandle<CellController>(),
                                               box, false)).Get();
    }

    std::unique_ptr<FieldSession> session;
    std::vector<UnitTappedData> tapped;
    // Declared last and so destroyed first, ahead of the list its callback writes to and the
    // session it came from.
    engine::Connection taps;
};

TEST_F(TouchTest, AQuickTapOnAnOpenDollTapsItOnceAndLeavesItInItsCell) {
    UnitController* doll = SpawnAt(2, {1, 1});
    session->Run(0.5);
    Path({CentreOf({1, 1}), CentreOf({1, 1})}, 0.05);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_FALSE(tapped[0].isAuto);
    EXPECT_FALSE(tapped[0].isBox);
    EXPECT_EQ(doll->Data().gridPosition, (Int2{1, 1}));
    EXPECT_EQ(doll->LocalPosition(), engine::Vec3{});
    EXPECT_EQ(session->moves->ActiveGestureCount(), 0u);
}

TEST_F(TouchTest, APressOnAClosedBoxOpensItThroughTheTrail) {
    UnitController* box = SpawnAt(3, {0, 0}, EBoxType::Common);
    // The finger stays 0.3 seconds on the box, long enough for the trail to meet the doll again
    // after the box has opened.
    Path({CentreOf({0, 0}), CentreOf({0, 0})}, 0.3);
    EXPECT_TRUE(box->IsState(ECharacterState::Idle));
    EXPECT_TRUE(tapped.empty()) << "the box opens; the open doll is not tapped by the same trail";
    EXPECT_FALSE(session->moves->Trail()->IsOn());
}

// The press taps an offer box; its release does not tap it a second time.
TEST_F(TouchTest, ATapOnAnOfferBoxTapsItOnce) {
    SpawnAt(3, {0, 0}, EBoxType::BlueOffer);
    session->Run(0.5);
    Path({CentreOf({0, 0}), CentreOf({0, 0})}, 0.05);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_TRUE(tapped[0].isBox);
}

TEST_F(TouchTest, AFastDragThatEndsAsASwipeStillDropsTheDoll) {
    UnitController* doll = SpawnAt(2, {0, 0});
    UnitController* equal = SpawnAt(2, {2, 0});
    session->Run(0.5);
    const Vec2 from = CentreOf({0, 0});
    const Vec2 to = CentreOf({2, 0});
    std::vector<Vec2> path;
    // Seven points make six steps of 0.02 seconds, 0.12 in all. The lift falls on the centre of
    // the target's cell.
    for (int i = 0; i <= 6; ++i) path.push_back(Vec2::Lerp(from, to, static_cast<float>(i) / 6.0f));
    // The merge destroys both dolls, so handles are taken first; the raw pointers must not be used
    // after the path has run.
    const engine::Handle<UnitController> dragged = doll->GetHandle<UnitController>();
    const engine::Handle<UnitController> target = equal->GetHandle<UnitController>();
    int swipes = 0;
    engine::Connection counted = session->gestures->Swiped.Subscribe([&](const SwipeInput&) { ++swipes; });
    Path(path, 0.02);
    EXPECT_EQ(swipes, 1) << "the recogniser took the fast drag for a swipe";
    EXPECT_EQ(session->World().CurrentRoom(), &session->Room(0)) << "a swipe with a doll changes no room";
    session->Run(0.3);
    EXPECT_FALSE(dragged.Alive());
    EXPECT_FALSE(target.Alive());
    UnitController* result = session->Room(0).GetUnitByCellCoords({2, 0});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetLevel(), 3);
}

TEST_F(TouchTest, AHeldDragMovesADollIntoAFreeCell) {
    UnitController* doll = SpawnAt(2, {0, 0});
    session->Run(0.5);
    const Vec2 from = CentreOf({0, 0});
    const Vec2 to = CentreOf({1, 1});
    // The doubled first point holds the finger still for one step before it moves. The tenth step
    // already reaches the target and the point added after the loop repeats it, so the finger is
    // at rest there when it lifts.
    std::vector<Vec2> path{from, from};
    for (int i = 1; i <= 10; ++i) path.push_back(Vec2::Lerp(from, to, static_cast<float>(i) / 10.0f));
    path.push_back(to);
    Path(path, 0.1);
    EXPECT_EQ(doll->Data().gridPosition, (Int2{1, 1}));
    EXPECT_FALSE(doll->IsDragged());
}

TEST_F(TouchTest, ASwipeOverEmptyFieldTapsTheDollsOnItsWayThenTurnsTheRoom) {
    session->OpenEveryRoom();
    SpawnAt(1, {0, 1});
    SpawnAt(2, {1, 1});
    SpawnAt(3, {2, 1});
    session->Run(0.5);
    const float pitch = session->Room(0).GetGridController()->Layout().pitch;
    // The path starts and ends one pitch outside the row, off every doll. It spans four pitches in
    // eight steps, so the third, fifth and seventh points fall on the three cell centres.
    const Vec2 from = CentreOf({0, 1}) - Vec2{pitch, 0.0f};
    const Vec2 to = CentreOf({2, 1}) + Vec2{pitch, 0.0f};
    std::vector<Vec2> path;
    for (int i = 0; i <= 8; ++i) path.push_back(Vec2::Lerp(from, to, static_cast<float>(i) / 8.0f));
    Path(path, 0.03);
    ASSERT_EQ(tapped.size(), 3u);
    for (const UnitTappedData& tap : tapped) EXPECT_FALSE(tap.isAuto);
    // Room 0 has no room before it, so the previous one is the last of the three: the order of
    // rooms wraps around.
    EXPECT_EQ(session->World().CurrentRoom(), &session->Room(2)) << "a swipe to the right goes to the previous room";
    EXPECT_FALSE(session->moves->Trail()->IsOn());
}

TEST_F(TouchTest, InactivityGrowsWithTimeAndAnyPointerActionResetsIt) {
    session->Run(30.0);
    EXPECT_NEAR(session->moves->PlayerInactivityTime, 30.0f, 0.1f);
    Touch(true, {540.0f, 960.0f});
    // No frame runs between the touch and this check, so the reset has to happen as the event is
    // submitted.
    EXPECT_EQ(session->moves->PlayerInactivityTime, 0.0f);
    Touch(false, {540.0f, 960.0f});
}

}  // namespace
}  // namespace game::testing
