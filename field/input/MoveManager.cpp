/*
 * Routes touch gestures to the field: a press grabs a doll, taps an offer box, reports a lost cell
 * or starts a swipe trail on empty ground. A press that grabs or trails is stored in activeInputs_
 * under its input id, and drags with that id then move the doll or the trail. A drag's end, a
 * swipe or a tap removes the entry and finishes the move. Several fingers can be active at once,
 * as each id has its own entry. Gestures are heard only while the object is enabled.
 */
#include "field/input/MoveManager.h"

#include "engine/di/Container.h"
#include "field/grid/CellController.h"
#include "field/units/UnitController.h"

namespace game {

MoveManager::MoveManager(std::string name) : Object(std::move(name)) {}

MoveManager::~MoveManager() = default;

void MoveManager::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// Physics and blessed cells are required; the rest may be null, and the code that uses them checks
// first. Without overUi no point counts as covered by the interface.
void MoveManager::Construct(FieldPhysics& physics, IBlessedCells& blessedCells, GestureController* gestureController,
                            PointerInputManager* pointerInputManager, OrthographicCamera* camera,
                            IPointerOverUi* overUi, IInfluenceLostPopup* influenceLostPopup, IFieldViews* views) {
    physics_ = &physics;
    blessedCells_ = &blessedCells;
    if (gestureController != nullptr) gestures_ = gestureController->GetHandle<GestureController>();
    if (pointerInputManager != nullptr) pointers_ = pointerInputManager->GetHandle<PointerInputManager>();
    if (camera != nullptr) camera_ = camera->GetHandle<OrthographicCamera>();
    overUi_ = overUi;
    influenceLostPopup_ = influenceLostPopup;
    views_ = views;
}

void MoveManager::Awake() {
    SwipeTrailController& trail = AddChild<SwipeTrailController>();
    trail_ = trail.GetHandle<SwipeTrailController>();
    // views_ comes from Construct, which therefore has to run before Awake, or the trail is left
    // without a view.
    if (views_ != nullptr) views_->AttachTrailView(trail);
}

void MoveManager::SetGestureController(GestureController* gestureController) {
    gestures_ = gestureController != nullptr ? gestureController->GetHandle<GestureController>()
                                             : engine::Handle<GestureController>();
    // While disabled only the handle is swapped; OnEnable subscribes to it later. While enabled
    // the listeners must move at once, or the old controller would keep driving the field.
    if (enabled_) Subscribe();
}

void MoveManager::SetPointerInputManager(PointerInputManager* pointerInputManager) {
    pointers_ = pointerInputManager != nullptr ? pointerInputManager->GetHandle<PointerInputManager>()
                                               : engine::Handle<PointerInputManager>();
    if (enabled_) Subscribe();
}

void MoveManager::OnEnable() {
    enabled_ = true;
    Subscribe();
}

void MoveManager::OnDisable() {
    enabled_ = false;
    listening_.DisconnectAll();
}

void MoveManager::Subscribe() {
    // The list is rebuilt from nothing, so OnEnable and both setters can call this in any order
    // without handling a gesture twice.
    listening_.DisconnectAll();
    if (GestureController* gestures = gestures_.Get()) {
        listening_ += gestures->Pressed.Subscribe([this](const SwipeInput& input) { OnPressed(input); });
        listening_ += gestures->DragStarted.Subscribe([this](const SwipeInput& input) { OnDragStarted(input); });
        listening_ += gestures->Dragged.Subscribe([this](const DragInput& input) { OnDragged(input); });
        listening_ += gestures->DragFinished.Subscribe([this](const DragInput& input) { OnDragFinished(input); });
        listening_ += gestures->Tapped.Subscribe([this](const TapInput& input) { OnTapped(input); });
        listening_ += gestures->Swiped.Subscribe([this](const SwipeInput& input) { OnSwiped(input); });
    }
    if (PointerInputManager* pointers = pointers_.Get()) {
        // Any pointer action restarts the idle count that Update adds to each frame.
        listening_ += pointers->HappenedSomeAction.Subscribe([this](PointerInputManager&) { PlayerInactivityTime = 0.0f; });
    }
}

engine::Vec2 MoveManager::WorldPoint(engine::Vec2 screenPoint) const {
    if (const OrthographicCamera* camera = camera_.Get()) {
        return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).XY();
    }
    // Without a camera the field is seen as a default camera at the origin sees it.
    static const auto fallback = std::make_shared<OrthographicCamera>();
    return fallback->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).XY();
}

bool MoveManager::IsOverUi(engine::Vec2 screenPoint) const {
    return overUi_ != nullptr && overUi_->IsPointerOverUi(screenPoint);
}

UnitController* MoveManager::UnitAt(engine::Vec2 screenPoint) const {
    return physics_->FindAt<UnitController>(WorldPoint(screenPoint), FieldLayers::Units);
}

void MoveManager::WatchInterruptions(UnitController& unit) {
    // Entries of dead dolls are swept out here, on each grab, so the map does not grow with every
    // doll that ever existed.
    std::erase_if(interruptions_, [](const auto& entry) { return !entry.first.Alive(); });
    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    // A doll grabbed many times keeps its one subscription; another one would call
    // OnMoveInterrupted twice for each interruption.
    if (interruptions_.contains(handle)) return;
    interruptions_[handle] = unit.UnitMoveInterrupted.Subscribe([this](UnitController& interrupted) {
        OnMoveInterrupted(interrupted);
    });
}

void MoveManager::TrailOff() {
    if (SwipeTrailController* trail = trail_.Get()) trail->SetActive(false, {});
}

void MoveManager::OnPressed(const SwipeInput& press) {
    // An id that already has a gesture is ignored, so a repeated press cannot overwrite a grab
    // that still has to be finished.
    if (IsOverUi(press.StartPosition) || activeInputs_.contains(press.InputId)) return;
    if (UnitController* unit = UnitAt(press.StartPosition)) {
        if (unit->IsMovable()) {
            const engine::Handle<UnitController> handle = unit->GetHandle<UnitController>();
            unit->Touch();
            // Touch runs the doll's own code, which may destroy it. The handle is taken
            // beforehand, because the raw pointer cannot tell whether the doll is still alive.
            if (!handle.Alive()) return;
            WatchInterruptions(*unit);
            activeInputs_[press.InputId] = MoveGesture{handle, true, press.EndPosition};
            return;
        }
        if (unit->IsOfferBox()) {
            // The box is tapped on the press and no gesture is stored, so drags with this id find
            // nothing to move.
            unit->Tap();
            return;
        }
    }
    const engine::Vec2 world = WorldPoint(press.StartPosition);
    // Reached also when the doll under the finger is neither movable nor an offer box; its cell
    // then decides.
    if (auto* cell = physics_->FindAt<CellController>(world, FieldLayers::Cells)) {
        if (cell->IsInfluenceLost() && influenceLostPopup_ != nullptr) {
            influenceLostPopup_->Show(blessedCells_->GetCellOwner(cell->GridCoord).value_or(std::string()));
        }
        // A press on any cell ends here without a gesture, so trails start only outside the cells.
        return;
    }
    activeInputs_[press.InputId] = MoveGesture{{}, false, press.EndPosition};
    if (SwipeTrailController* trail = trail_.Get()) trail->SetActive(true, WorldPoint(press.EndPosition));
}

void MoveManager::OnDragStarted(const SwipeInput& start) {
    if (IsOverUi(start.StartPosition)) return;
    auto found = activeInputs_.find(start.InputId);
    // Trail gestures need no start step, because OnPressed has already switched the trail on.
    if (found == activeInputs_.end() || !found->second.isMove) return;
    UnitController* unit = found->second.controller.Get();
    if (unit == nullptr) return;
    unit->StartDrag();
    OnUnitTouched.Invoke(*unit);
}

void MoveManager::OnDragged(const DragInput& drag) {
    auto found = activeInputs_.find(drag.InputId);
    if (found == activeInputs_.end()) return;
    MoveGesture& gesture = found->second;
    // The field follows the finger from where it last followed it.
    const engine::Vec2 delta = WorldPoint(drag.EndPosition) - WorldPoint(gesture.lastPosition);
    // Updated even when the doll is not being dragged yet. The distance covered before the drag
    // starts is thus dropped, and the doll does not jump by it on its first move.
    gesture.lastPosition = drag.EndPosition;
    if (!gesture.isMove) {
        if (SwipeTrailController* trail = trail_.Get()) trail->Move(delta);
        return;
    }
    UnitController* unit = gesture.controller.Get();
    if (unit == nullptr || !unit->IsDragged()) return;
    const engine::Vec3 position = unit->Position();
    // Both points go through the camera before subtracting, so the step is in world units: from x
    // 2.0 to 2.5 the doll moves by 0.5. It shifts by the step instead of snapping to the finger,
    // which keeps the grab offset, and z stays as it was.
    unit->SetPosition({position.x + delta.x, position.y + delta.y, position.z});
    // The doll and the listeners are told after the position is set, so they see where it is now.
    unit->Drag();
    OnUnitMoved.Invoke(*unit, drag.PreviousPosition);
}

void MoveManager::OnDragFinished(const DragInput& drag) {
    // Raised for every finished drag, even one whose id has no gesture, so listeners must accept a
    // null doll.
    OnUnitReleased.Invoke(nullptr, drag.EndPosition);
    auto found = activeInputs_.find(drag.InputId);
    if (found == activeInputs_.end()) return;
    // A copy, because erasing destroys the map's entry. The entry goes before FinishMove, so an
    // interruption raised during it finds no gesture in OnMoveInterrupted and cannot finish the
    // same move again.
    const MoveGesture gesture = found->second;
    activeInputs_.erase(found);
    if (!gesture.isMove) {
        TrailOff();
        return;
    }
    if (UnitController* unit = gesture.controller.Get()) unit->FinishMove();
}

void MoveManager::OnSwiped(const SwipeInput& swipe) {
    OnUnitReleased.Invoke(nullptr, swipe.EndPosition);
    auto found = activeInputs_.find(swipe.InputId);
    if (found == activeInputs_.end()) return;
    const MoveGesture gesture = found->second;
    activeInputs_.erase(found);
    // A quick flick of a grabbed doll counts as dropping it; Swipped is raised only for gestures
    // that began as a trail.
    if (gesture.isMove) {
        if (UnitController* unit = gesture.controller.Get()) unit->FinishMove();
        TrailOff();
        return;
    }
    TrailOff();
    Swipped.Invoke(swipe);
}

void MoveManager::OnTapped(const TapInput& tap) {
    OnUnitReleased.Invoke(nullptr, tap.PressPosition);
    if (IsOverUi(tap.PressPosition)) return;
    UnitController* unit = nullptr;
    auto found = activeInputs_.find(tap.InputId);
    if (found != activeInputs_.end()) {
        const MoveGesture gesture = found->second;
        activeInputs_.erase(found);
        if (!gesture.isMove) {
            TrailOff();
            return;
        }
        // The doll grabbed by the press gets the tap, wherever the finger was lifted. If it has
        // died since, nothing is tapped and no other doll is looked up in its place.
        unit = gesture.controller.Get();
    } else {
        // No gesture was stored for this id, so the doll is looked up where the finger was lifted.
        // This is how a doll that cannot be moved still receives its tap.
        unit = UnitAt(tap.ReleasePosition);
        // An offer box was tapped by its press already: one press is one tap
        // (a second one queued its offer's popup again).
        if (unit != nullptr && unit->IsOfferBox()) return;
    }
    if (unit != nullptr) unit->Tap();
}

void MoveManager::OnMoveInterrupted(UnitController& unit) {
    // The map is keyed by input id, so the doll's gesture has to be searched for. Erasing
    // invalidates the iterator, hence the return right after the move is finished.
    for (auto it = activeInputs_.begin(); it != activeInputs_.end(); ++it) {
        if (it->second.controller.Get() != &unit) continue;
        if (!it->second.isMove) return;
        // Erased first for the same reason as in OnDragFinished; the finger's later drags then
        // find no entry and leave the doll alone.
        activeInputs_.erase(it);
        unit.FinishMove();
        return;
    }
}

void MoveManager::Update(const engine::FrameTime& time) { PlayerInactivityTime += static_cast<float>(time.deltaTime); }

void MoveManager::OnDestroy() {
    // The gesture, pointer and doll handlers all capture this, so both sets are dropped before the
    // object goes away.
    listening_.DisconnectAll();
    interruptions_.clear();
}

}  // namespace game
