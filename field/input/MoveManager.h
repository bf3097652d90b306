#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "field/core/FieldPhysics.h"
#include "field/input/MoveGesture.h"
#include "field/input/SwipeTrailController.h"
#include "field/services/IBlessedCells.h"
#include "field/services/IFieldViews.h"
#include "field/services/IInfluenceLostPopup.h"
#include "field/services/IPointerOverUi.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/gestures/GestureController.h"
#include "foundation/gestures/PointerInputManager.h"
#include "foundation/signals/SignalBase.h"

namespace game {

class UnitController;

// Turns the gesture recogniser's gestures into actions on the field. A press
// on an open doll grabs it: the doll follows the finger and is dropped into
// its room's rules when the finger lifts. A press on an offer box taps it; a
// press on a broken cell opens the influence-lost popup; any other press
// starts the swipe trail under the finger. A swipe that grabbed no doll is
// passed on (Swipped) to the world, which changes rooms. It also measures
// how long the player has been idle. Gestures are kept by their input id.
class MoveManager : public engine::Object {
public:
    explicit MoveManager(std::string name = "MoveManager");
    ~MoveManager() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(FieldPhysics& physics, IBlessedCells& blessedCells, GestureController* gestureController,
                   PointerInputManager* pointerInputManager, OrthographicCamera* camera, IPointerOverUi* overUi,
                   IInfluenceLostPopup* influenceLostPopup, IFieldViews* views);

    // Listens to another recogniser from now on (its events while enabled).
    void SetGestureController(GestureController* gestureController);
    void SetPointerInputManager(PointerInputManager* pointerInputManager);

    // Seconds since the last pointer action.
    float PlayerInactivityTime = 0.0f;

    // A swipe that grabbed no doll.
    engine::Event<const SwipeInput&> Swipped;
    engine::Event<UnitController&> OnUnitTouched;
    engine::Event<UnitController&, engine::Vec2> OnUnitMoved;
    engine::Event<UnitController*, engine::Vec2> OnUnitReleased;

    SwipeTrailController* Trail() const { return trail_.Get(); }
    // The number of gestures in progress.
    std::size_t ActiveGestureCount() const { return activeInputs_.size(); }
    // The world point under a screen point.
    engine::Vec2 WorldPoint(engine::Vec2 screenPoint) const;

    // The gesture handlers, public so that scripts and tests can drive the
    // field without a recogniser.
    void OnPressed(const SwipeInput& press);
    void OnDragStarted(const SwipeInput& start);
    void OnDragged(const DragInput& drag);
    void OnDragFinished(const DragInput& drag);
    void OnSwiped(const SwipeInput& swipe);
    void OnTapped(const TapInput& tap);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    void Subscribe();
    bool IsOverUi(engine::Vec2 screenPoint) const;
    UnitController* UnitAt(engine::Vec2 screenPoint) const;
    void WatchInterruptions(UnitController& unit);
    void OnMoveInterrupted(UnitController& unit);
    void TrailOff();

    FieldPhysics* physics_ = nullptr;
    IBlessedCells* blessedCells_ = nullptr;
    engine::Handle<GestureController> gestures_;
    engine::Handle<PointerInputManager> pointers_;
    engine::Handle<OrthographicCamera> camera_;
    IPointerOverUi* overUi_ = nullptr;
    IInfluenceLostPopup* influenceLostPopup_ = nullptr;
    IFieldViews* views_ = nullptr;
    engine::Handle<SwipeTrailController> trail_;

    std::map<int, MoveGesture> activeInputs_;
    std::map<engine::Handle<UnitController>, engine::Connection, HandleOwnerLess> interruptions_;
    engine::ConnectionGroup listening_;
    bool enabled_ = false;
};

}  // namespace game
