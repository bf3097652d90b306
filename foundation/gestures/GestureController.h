#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/time/Clock.h"
#include "foundation/gestures/ActiveGesture.h"
#include "foundation/gestures/GestureInputs.h"
#include "foundation/gestures/PointerInput.h"
#include "foundation/gestures/PointerInputManager.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Tracks one gesture per input id and tells taps, drags and swipes apart: a
// short, still touch is a tap; a touch that moves beyond a small drift, or is
// held beyond the tap time, becomes a drag; a drag that travelled far enough
// in a steady direction is a swipe. Once a gesture has been announced as a
// drag, its release always ends it as a drag or a swipe, never as a tap.
class GestureController : public engine::Object {
public:
    POPPET_INJECTABLE()

    explicit GestureController(engine::Handle<PointerInputManager> inputManager = {},
                               std::string name = "GestureController");

    // Takes the realtime clock for the hold check and, when the scene binds
    // one and none was given, the pointer input manager to listen to.
    void Construct(const engine::IClock& clock, PointerInputManager* manager);
    // Listens to another pointer input manager from now on.
    void SetInputManager(engine::Handle<PointerInputManager> manager);

    // The gestures being tracked, in the order they began.
    const std::vector<ActiveGesture>& ActiveGestures() const { return activeGestures; }

    // The field camera; recognition does not use it.
    engine::Handle<engine::Object> camera;
    // Longest tap, in seconds; also the hold time after which a still touch becomes a drag.
    double maxTapDuration = 0.2;
    // Largest travel of a tap, in pixels; moves are reported from this travel on.
    float maxTapDrift = 5.0f;
    // Kept as a setting; swipes of any duration count.
    double maxSwipeDuration = 0.5;
    // Shortest travel of a swipe, in pixels.
    float minSwipeDistance = 10.0f;
    // Lowest straightness of a swipe.
    float swipeDirectionSamenessThreshold = 0.6f;
    // Interval of the hold check, in seconds.
    double updateDelay = 0.08;
    // Receives a debug readout of the latest gesture when set.
    std::function<void(const std::string&)> label;

    engine::Event<const SwipeInput&> Pressed;
    engine::Event<const SwipeInput&> PotentiallySwiped;
    engine::Event<const DragInput&> Dragged;
    engine::Event<const SwipeInput&> Swiped;
    engine::Event<const TapInput&> Tapped;
    engine::Event<const SwipeInput&> DragStarted;
    engine::Event<const DragInput&> DragFinished;

protected:
    void Awake() override;
    void Update(const engine::FrameTime& time) override;

private:
    void Subscribe();
    void OnPressed(const PointerInput& input, double time);
    void OnDragged(const PointerInput& input, double time);
    void OnReleased(const PointerInput& input, double time);
    void StartDrag(int inputId);
    bool IsValidSwipe(const ActiveGesture& gesture) const;
    ActiveGesture* Find(int inputId);
    void RefreshLabel(const ActiveGesture& gesture) const;

    engine::Handle<PointerInputManager> inputManager;
    double updateDelayTimer_ = 0.0;
    std::vector<ActiveGesture> activeGestures;

    const engine::IClock* clock_ = nullptr;
    bool awake_ = false;
    engine::Connection pressed_;
    engine::Connection dragged_;
    engine::Connection released_;
};

}  // namespace game
