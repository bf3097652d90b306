/*
 * Turns the pointer manager's press, move and release events into gesture events. A press adds an
 * entry to activeGestures, moves extend it and may promote it to a drag, and a release removes it
 * and picks the final event. Update promotes touches that are held without moving. Listeners run
 * in the middle of these steps and may change the list, so the code works on copies or looks the
 * gesture up again after raising an event.
 */
#include "foundation/gestures/GestureController.h"

#include <cstdio>
#include <string>

namespace game {
namespace {

std::string Text(engine::Vec2 v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buffer;
}

std::string Text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

GestureController::GestureController(engine::Handle<PointerInputManager> manager, std::string name)
    : Object(std::move(name)), inputManager(std::move(manager)) {}

void GestureController::Construct(const engine::IClock& clock, PointerInputManager* manager) {
    clock_ = &clock;
    // A manager given earlier, through the constructor or SetInputManager, wins over the injected
    // one.
    if (!inputManager && manager != nullptr) inputManager = manager->GetHandle<PointerInputManager>();
}

void GestureController::SetInputManager(engine::Handle<PointerInputManager> manager) {
    inputManager = std::move(manager);
    // Before Awake the manager is only stored; Awake then does the subscribing.
    if (awake_) Subscribe();
}

void GestureController::Awake() {
    awake_ = true;
    Subscribe();
}

void GestureController::Subscribe() {
    // Old connections are dropped even when there is no new manager, so events from a former one
    // stop and none arrives twice.
    pressed_.Disconnect();
    dragged_.Disconnect();
    released_.Disconnect();
    PointerInputManager* manager = inputManager.Get();
    if (manager == nullptr) return;
    pressed_ = manager->Pressed.Subscribe([this](const PointerInput& input, double time) { OnPressed(input, time); });
    dragged_ = manager->Dragged.Subscribe([this](const PointerInput& input, double time) { OnDragged(input, time); });
    released_ =
        manager->Released.Subscribe([this](const PointerInput& input, double time) { OnReleased(input, time); });
}

// The pointer refers into the vector, so adding or erasing a gesture can invalidate it.
ActiveGesture* GestureController::Find(int inputId) {
    for (ActiveGesture& gesture : activeGestures) {
        if (gesture.InputId == inputId) return &gesture;
    }
    return nullptr;
}

bool GestureController::IsValidSwipe(const ActiveGesture& gesture) const {
    return gesture.TravelDistance >= minSwipeDistance &&
           gesture.SwipeDirectionSameness >= swipeDirectionSamenessThreshold;
}

void GestureController::OnPressed(const PointerInput& input, double time) {
    // A press for an input id that is still tracked (the manager reports a
    // finger as pressed again after another finger lifted) continues the
    // gesture as a move.
    if (Find(input.InputId) != nullptr) {
        OnDragged(input, time);
        return;
    }
    activeGestures.emplace_back(input.InputId, time, input.Position);
    // A copy, because a Pressed listener may change the list.
    const ActiveGesture gesture = activeGestures.back();
    RefreshLabel(gesture);
    Pressed.Invoke(gesture.ToSwipeInput());
}

void GestureController::OnDragged(const PointerInput& input, double time) {
    ActiveGesture* gesture = Find(input.InputId);
    if (gesture == nullptr) return;
    gesture->SubmitPoint(input.Position, time);
    // Below the drift limit the point is recorded but nothing is raised. With the default of 5, a
    // travel of exactly 5 already counts as a drag.
    if (gesture->TravelDistance < maxTapDrift) return;

    const int id = input.InputId;
    if (!gesture->IsDragged) {
        StartDrag(id);
        // DragStarted listeners may have ended this gesture or moved the list's storage, so the
        // old pointer cannot be used.
        gesture = Find(id);
        if (gesture == nullptr) return;
    }
    // Can be raised on many moves of one gesture; Swiped follows only if the test still holds on
    // release.
    if (IsValidSwipe(*gesture)) {
        PotentiallySwiped.Invoke(gesture->ToSwipeInput());
        gesture = Find(id);
        if (gesture == nullptr) return;
    }
    const ActiveGesture snapshot = *gesture;
    Dragged.Invoke(snapshot.ToDragInput());
    RefreshLabel(snapshot);
}

void GestureController::OnReleased(const PointerInput& input, double time) {
    ActiveGesture* found = Find(input.InputId);
    if (found == nullptr) return;
    ActiveGesture gesture = *found;
    // Removed before any event is raised, so listeners no longer see the gesture as active and may
    // press the same id anew.
    activeGestures.erase(activeGestures.begin() + (found - activeGestures.data()));

    // The release position counts as a last point, so it can still change travel and sameness.
    gesture.SubmitPoint(input.Position, time);
    const bool wasDragged = gesture.IsDragged;
    gesture.IsDragged = false;

    const bool swiped = IsValidSwipe(gesture);
    if (swiped) Swiped.Invoke(gesture.ToSwipeInput());
    // By default a 0.1 second touch that drifts 3 pixels is a tap; one already announced as a drag
    // is not, however short its travel.
    const bool tapped = !wasDragged && gesture.TravelDistance <= maxTapDrift && gesture.Duration() <= maxTapDuration;
    if (tapped) {
        Tapped.Invoke(gesture.ToTapInput());
    } else if (!swiped) {
        DragFinished.Invoke(gesture.ToDragInput());
    }
    RefreshLabel(gesture);
}

void GestureController::StartDrag(int inputId) {
    ActiveGesture* gesture = Find(inputId);
    // Both OnDragged and Update come here, and the flag lets DragStarted be raised once per
    // gesture.
    if (gesture == nullptr || gesture->IsDragged) return;
    gesture->IsDragged = true;
    const ActiveGesture snapshot = *gesture;
    RefreshLabel(snapshot);
    DragStarted.Invoke(snapshot.ToSwipeInput());
}

void GestureController::Update(const engine::FrameTime& time) {
    // The timer also runs while nothing is touched, so the first check after a pause can come at
    // once.
    if (!activeGestures.empty() && updateDelayTimer_ > updateDelay && clock_ != nullptr) {
        const double now = clock_->RealtimeSinceStartup();
        // Ids are collected first because StartDrag raises events that could alter the list during
        // the loop.
        std::vector<int> held;
        for (const ActiveGesture& gesture : activeGestures) {
            // The press time is compared with the realtime clock, so both must share one time
            // base. A press at 10.0 counts as held once the clock passes 10.2.
            if (!gesture.IsDragged && gesture.StartTime + maxTapDuration < now) held.push_back(gesture.InputId);
        }
        for (int id : held) StartDrag(id);
        updateDelayTimer_ = 0.0;
    }
    updateDelayTimer_ += time.deltaTime;
}

void GestureController::RefreshLabel(const ActiveGesture& gesture) const {
    // Skips building the text when nobody reads it.
    if (!label) return;
    const double realtime = clock_ != nullptr ? clock_->RealtimeSinceStartup() : 0.0;
    std::string text;
    text += "ID: " + std::to_string(gesture.InputId) + "\n";
    text += "Start Position: " + Text(gesture.StartPosition) + "\n";
    text += "Position: " + Text(gesture.EndPosition) + "\n";
    text += "Duration: " + Text(gesture.Duration()) + "\n";
    text += "Sameness: " + Text(static_cast<double>(gesture.SwipeDirectionSameness)) + "\n";
    text += "Travel distance: " + Text(static_cast<double>(gesture.TravelDistance)) + "\n";
    text += "Samples: " + std::to_string(gesture.Samples) + "\n";
    text += "Realtime since startup: " + Text(realtime) + "\n";
    text += "Starting Timestamp: " + Text(gesture.StartTime) + "\n";
    text += "Ending Timestamp: " + Text(gesture.EndTime);
    label(text);
}

}  // namespace game
