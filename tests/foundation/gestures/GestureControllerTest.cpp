/*
 * Drives the gesture controller with made-up pointer events and checks which gesture events come
 * out, in what order and with what data. The fixture builds an engine with a manual clock and a
 * scene holding the pointer manager and the controller; events submitted to the input system reach
 * the controller through the manager, and its signals are noted in a journal. Submitting an event
 * takes effect at once, whereas a finger held still becomes a drag only as frames are run. Event
 * stamps and the clock are therefore separate, and a test that depends on holding has to advance
 * the clock as well.
 */
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Clock.h"
#include "foundation/gestures/GestureController.h"
#include "foundation/gestures/PointerInputManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vec2;
using engine::input::PointerDevice;
using engine::input::PointerEvent;

constexpr double kFrame = 1.0 / 60.0;

// A running scene with a pointer input manager and a gesture controller whose
// events are written into a journal.
struct GestureFixture : ::testing::Test {
    // The clock and the input system are bound into the engine's container as existing instances,
    // so they are declared before the engine and destroyed after it.
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::input::InputSystem input;
    engine::Engine engine;
    PointerInputManager* manager = nullptr;
    GestureController* gestures = nullptr;
    std::vector<std::string> journal;
    std::vector<int> pressedIds;
    std::vector<engine::Connection> connections;
    int touchIds = 0;

    // The order matters: the clock and input are bound before the scene loads, the manager exists
    // before the controller that takes its handle, and the subscriptions come last because they
    // need the controller.
    void SetUp() override {
        engine.ProjectContainer().BindInstance<engine::IClock>(clock);
        engine.ProjectContainer().BindInstance<engine::input::InputSystem>(input);
        engine.Scenes().Register(0, engine::SceneDefinition{"Field", nullptr, {}});
        ASSERT_TRUE(engine.Scenes().LoadScene(0));
        engine::Scene& scene = *engine.Scenes().ActiveScene();
        manager = &scene.Create<PointerInputManager>();
        manager->SetDevices(true, true, true);
        gestures = &scene.Create<GestureController>(manager->GetHandle<PointerInputManager>());

        Note(gestures->Pressed, "Pressed");
        Note(gestures->PotentiallySwiped, "PotentiallySwiped");
        Note(gestures->Dragged, "Dragged");
        Note(gestures->Swiped, "Swiped");
        Note(gestures->Tapped, "Tapped");
        Note(gestures->DragStarted, "DragStarted");
        Note(gestures->DragFinished, "DragFinished");
        // A second subscription to the same event keeps the input ids, which the journal of names
        // cannot show.
        connections.push_back(
            gestures->Pressed.Subscribe([this](const SwipeInput& s) { pressedIds.push_back(s.InputId); }));
    }

    template <class E>
    void Note(E& event, std::string name) {
        // The name is captured by value because the parameter is gone when the event fires; the
        // generic parameter lets one helper serve events with different payloads.
        connections.push_back(event.Subscribe([this, name](const auto&) { journal.push_back(name); }));
    }

    // Runs frames until the realtime clock reaches the moment.
    void RunUntil(double seconds) {
        // Runs whole frames only and never passes the moment: 0.05 s is three frames, while 0.01 s
        // runs none. The small tolerance keeps a rounding error in the summed clock from dropping
        // the last frame.
        while (clock.RealtimeSinceStartup() + kFrame <= seconds + 1e-9) {
            clock.Advance(kFrame);
            engine.Step(kFrame);
        }
    }

    // Sends one touch event and runs no frame; the time is only the stamp on the event and does
    // not move the clock.
    void Touch(int slot, int touchId, bool contact, Vec2 position, double time) {
        PointerEvent event;
        event.device = PointerDevice::Touch;
        event.touchIndex = slot;
        event.touchId = touchId;
        event.contact = contact;
        event.position = position;
        event.time = time;
        input.Submit(event);
    }

    // One finger's path: a press, moves, a release; each point at its own time,
    // with frames run in between.
    struct Point {
        Vec2 position;
        double time;
    };
    void Path(const std::vector<Point>& points, int touchId = 7) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            RunUntil(points[i].time);
            // The last point is sent without contact, so a path needs at least two points to hold
            // both a press and a release.
            const bool last = i + 1 == points.size();
            Touch(0, touchId, !last, points[i].position, points[i].time);
        }
    }

    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& entry : journal) count += entry == name ? 1 : 0;
        return count;
    }
};

TEST_F(GestureFixture, ShortStillTouchIsATap) {
    // The finger drifts 3 px and lifts after 0.1 s, too little movement and too short a hold to
    // start a drag.
    Path({{{100, 100}, 0.0}, {{103, 100}, 0.05}, {{103, 100}, 0.1}});
    EXPECT_EQ(journal, (std::vector<std::string>{"Pressed", "Tapped"}));
}

TEST_F(GestureFixture, TouchHeldStillBecomesADragAndEndsAsOne) {
    // No move is sent, so the drag can only come from the frames run during the 0.3 s hold; that
    // is why no "Dragged" entry appears.
    Path({{{100, 100}, 0.0}, {{100, 100}, 0.3}});
    EXPECT_EQ(journal, (std::vector<std::string>{"Pressed", "DragStarted", "DragFinished"}));
}

TEST_F(GestureFixture, StraightSlowMoveIsASwipe) {
    std::vector<Point> points;
    // Gives 21 points 2 px apart: a press, 19 moves and a release, 40 px in 2 s.
    for (int step = 0; step <= 20; ++step) points.push_back({{100.0f + 2.0f * step, 100.0f}, 0.1 * step});
    Path(points);

    EXPECT_EQ(Count("DragStarted"), 1);
    EXPECT_EQ(Count("Swiped"), 1);
    EXPECT_EQ(Count("DragFinished"), 0);
    EXPECT_EQ(Count("Tapped"), 0);
    // Moves are reported from 5 px of travel on (the 3rd of 19 moves), each as a
    // drag step and a potential swipe once the travel reaches 10 px.
    EXPECT_EQ(Count("Dragged"), 19 - 3 + 1);
    // The 3rd move has travelled 6 px and the 5th 10 px, so 17 moves are drag steps and 15 of them
    // are potential swipes too.
    EXPECT_EQ(Count("PotentiallySwiped"), 19 - 5 + 1);
    EXPECT_EQ(journal.back(), "Swiped");
}

TEST_F(GestureFixture, MoveThatDoublesBackEndsAsADrag) {
    std::vector<Point> points;
    for (int step = 0; step <= 10; ++step) points.push_back({{100.0f + 2.0f * step, 100.0f}, 0.01 * step});
    // Starts at step 1 so the turning point at 120 is not sent twice. The finger travels 40 px
    // like the straight swipe but ends where it began, so distance alone does not make a swipe.
    for (int step = 1; step <= 10; ++step) points.push_back({{120.0f - 2.0f * step, 100.0f}, 0.1 + 0.01 * step});
    Path(points);

    EXPECT_EQ(Count("Swiped"), 0);
    EXPECT_EQ(Count("DragFinished"), 1);
    EXPECT_EQ(Count("Tapped"), 0);
}

TEST_F(GestureFixture, MoveToTheSamePositionOnlyMovesTheEndTime) {
    Touch(0, 3, true, {50, 50}, 0.0);
    Touch(0, 3, true, {52, 50}, 0.01);
    Touch(0, 3, true, {52, 50}, 0.02);
    ASSERT_EQ(gestures->ActiveGestures().size(), 1u);
    const ActiveGesture& gesture = gestures->ActiveGestures().front();
    // The press and the first move are the two samples; the repeated position adds neither a
    // sample nor travel, and the previous position stays at the press point.
    EXPECT_EQ(gesture.Samples, 2);
    EXPECT_FLOAT_EQ(gesture.TravelDistance, 2.0f);
    EXPECT_DOUBLE_EQ(gesture.EndTime, 0.02);
    EXPECT_EQ(gesture.PreviousPosition, Vec2(50, 50));
}

TEST_F(GestureFixture, MovesAndReleasesWithoutAGestureAreIgnored) {
    // A release with no press before it leaves no entry in the journal.
    Touch(2, 9, false, {10, 10}, 0.0);
    Touch(2, 9, true, {10, 10}, 0.01);   // a press: tracked from here on
    Touch(3, 11, true, {40, 40}, 0.02);  // a second finger while one is down arrives as a move
    Touch(3, 11, false, {40, 40}, 0.03);
    EXPECT_EQ(journal, (std::vector<std::string>{"Pressed"}));
    ASSERT_EQ(gestures->ActiveGestures().size(), 1u);
    EXPECT_EQ(gestures->ActiveGestures().front().InputId, 9);
}

TEST_F(GestureFixture, EachDeviceIsTrackedUnderItsOwnInputId) {
    struct Case {
        PointerDevice device;
        int touchId;
        int expectedId;
    };
    const Case cases[] = {
        {PointerDevice::Mouse, 0, -1}, {PointerDevice::Pen, 0, INT_MIN}, {PointerDevice::Touch, 42, 42}};
    for (const Case& c : cases) {
        PointerEvent event;
        event.device = c.device;
        event.touchIndex = c.device == PointerDevice::Touch ? 1 : -1;
        event.touchId = c.touchId;
        event.contact = true;
        event.position = {5, 5};
        input.Submit(event);
        event.contact = false;
        // Each device is released before the next one presses, so each press is announced as the
        // start of a new gesture.
        input.Submit(event);
    }
    EXPECT_EQ(pressedIds, (std::vector<int>{-1, INT_MIN, 42}));
    EXPECT_EQ(Count("Tapped"), 3);
}

TEST_F(GestureFixture, TwoFingersAtOnceEndEveryAnnouncedGestureOnce) {
    // Finger A presses; finger B touches and lifts while A is down; A moves on and lifts.
    Touch(0, 1, true, {100, 100}, 0.0);
    Touch(1, 2, true, {500, 500}, 0.01);
    Touch(1, 2, false, {500, 500}, 0.02);
    Touch(0, 1, true, {130, 100}, 0.03);  // reported as a press again: continues A
    Touch(0, 1, true, {160, 100}, 0.04);
    Touch(0, 1, false, {160, 100}, 0.05);
    EXPECT_EQ(pressedIds, (std::vector<int>{1}));
    // Adding up the three possible endings catches a gesture that ends twice, even when the two
    // endings are of different kinds.
    EXPECT_EQ(Count("Swiped") + Count("DragFinished") + Count("Tapped"), 1);
    EXPECT_EQ(Count("Swiped"), 1);
    EXPECT_TRUE(gestures->ActiveGestures().empty());

    // Two fingers down, the first lifts: the second is picked up as a new
    // press where it is, and ends once.
    journal.clear();
    pressedIds.clear();
    Touch(0, 3, true, {100, 100}, 1.0);
    Touch(1, 4, true, {300, 300}, 1.01);
    Touch(0, 3, false, {100, 100}, 1.02);
    // Finger 4 was not announced while finger 3 was down, so this contact becomes its press, at
    // (302, 300). Lifting at the same point makes it a tap.
    Touch(1, 4, true, {302, 300}, 1.03);
    Touch(1, 4, false, {302, 300}, 1.04);
    EXPECT_EQ(pressedIds, (std::vector<int>{3, 4}));
    EXPECT_EQ(Count("Tapped"), 2);
    EXPECT_TRUE(gestures->ActiveGestures().empty());
}

TEST_F(GestureFixture, ReleaseRightAfterADragStartsEndsTheDrag) {
    // The drag starts at exactly the tap drift, which a tap still allows.
    Touch(0, 5, true, {100, 100}, 0.0);
    Touch(0, 5, true, {105, 100}, 0.02);
    Touch(0, 5, false, {105, 100}, 0.04);
    // Once "DragStarted" has been sent the gesture must close with "DragFinished", even though 5
    // px of drift would still pass as a tap.
    EXPECT_EQ(journal, (std::vector<std::string>{"Pressed", "DragStarted", "Dragged", "DragFinished"}));

    // The hold check started the drag, but the release carries an earlier stamp.
    journal.clear();
    // The stamps are counted from the clock's present time, so the hold check measures the gesture
    // from its real start.
    const double start = clock.RealtimeSinceStartup();
    Touch(0, 6, true, {100, 100}, start);
    RunUntil(start + 0.3);
    ASSERT_EQ(Count("DragStarted"), 1);
    // By its stamp the touch lasted only 0.15 s, yet 0.3 s of frames have already announced a
    // drag, and that decides the ending.
    Touch(0, 6, false, {100, 100}, start + 0.15);
    EXPECT_EQ(journal, (std::vector<std::string>{"Pressed", "DragStarted", "DragFinished"}));
}

TEST_F(GestureFixture, DisablingTheManagerEndsAGestureInProgress) {
    Touch(0, 8, true, {100, 100}, 0.0);
    Touch(0, 8, true, {120, 100}, 0.05);
    // No release is submitted: disabling the manager ends the gesture itself, and the 20 px moved
    // so far make it a swipe.
    manager->SetActive(false);
    EXPECT_EQ(journal.back(), "Swiped");
    EXPECT_TRUE(gestures->ActiveGestures().empty());

    // While disabled, pointers are not read.
    journal.clear();
    Touch(0, 9, true, {100, 100}, 0.1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GestureFixture, OnlyTheChosenDevicesAreRead) {
    // Only the first flag stays on, and it stands for the mouse: the touch below is ignored while
    // the mouse is read.
    manager->SetDevices(true, false, false);
    Touch(0, 1, true, {100, 100}, 0.0);
    Touch(0, 1, false, {100, 100}, 0.01);
    EXPECT_TRUE(journal.empty());

    PointerEvent mouse;
    mouse.device = PointerDevice::Mouse;
    mouse.contact = true;
    input.Submit(mouse);
    mouse.contact = false;
    input.Submit(mouse);
    EXPECT_EQ(journal, (std::vector<std::string>{"Pressed", "Tapped"}));

    // With no device chosen nothing is read at all.
    journal.clear();
    manager->SetDevices(false, false, false);
    mouse.contact = true;
    input.Submit(mouse);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GestureFixture, RecordsDescribeTheGesture) {
    SwipeInput swipe;
    TapInput tap;
    connections.push_back(gestures->Swiped.Subscribe([&](const SwipeInput& s) { swipe = s; }));
    // With only a press and a release, the release point alone supplies the travel. The offset
    // (30, 40) has length 50, so the direction is (0.6, 0.8) and the speed 50 / 0.5 = 100; a
    // straight path has sameness 1.
    Path({{{0, 0}, 0.0}, {{30, 40}, 0.5}});
    EXPECT_EQ(swipe.SwipeDirection, Vec2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(swipe.TravelDistance, 50.0f);
    EXPECT_FLOAT_EQ(swipe.SwipeVelocity, 100.0f);
    EXPECT_DOUBLE_EQ(swipe.SwipeDuration, 0.5);
    EXPECT_FLOAT_EQ(swipe.SwipeSameness, 1.0f);

    connections.push_back(gestures->Tapped.Subscribe([&](const TapInput& t) { tap = t; }));
    Touch(0, 2, true, {10, 10}, 1.0);
    Touch(0, 2, false, {12, 10}, 1.1);
    EXPECT_EQ(tap.PressPosition, Vec2(10, 10));
    EXPECT_EQ(tap.ReleasePosition, Vec2(12, 10));
    EXPECT_FLOAT_EQ(tap.TapDrift, 2.0f);
    // Compared with a tolerance because 1.1 - 1.0 is not exactly 0.1 in binary. The time stamp of
    // the tap is that of the release.
    EXPECT_NEAR(tap.TapDuration, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(tap.TimeStamp, 1.1);
}

TEST_F(GestureFixture, DebugReadoutShowsTenLines) {
    std::string text;
    gestures->label = [&](const std::string& t) { text = t; };
    Touch(0, 4, true, {1, 2}, 0.0);
    // Nine line breaks separate ten lines, so the text does not end with a break.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind("ID: 4\nStart Position: (1.00, 2.00)\n", 0), 0u);
    // The callback writes to a local string that goes away before the fixture does, so it is
    // removed first.
    gestures->label = nullptr;
}

}  // namespace
}  // namespace game
