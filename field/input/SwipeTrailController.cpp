/*
 * Keeps one circular physics trigger at the object's position and acts on the dolls that enter it.
 * Awake creates the trigger switched off, SetActive places it and switches it on or off, and Move
 * carries it along. The physics world answers through OnEnter and OnExit, which keep controllers_
 * as the list of dolls now inside. Construct has to run before Awake, because Awake makes no
 * trigger without physics.
 */
#include "field/input/SwipeTrailController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "field/units/UnitController.h"

namespace game {

SwipeTrailController::SwipeTrailController(std::string name) : Object(std::move(name)) {}

SwipeTrailController::~SwipeTrailController() = default;

void SwipeTrailController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void SwipeTrailController::Construct(FieldPhysics& physics) { physics_ = &physics; }

void SwipeTrailController::Awake() {
    if (physics_ == nullptr) return;
    trigger_ = physics_->AddTrigger(engine::physics::CircleShape{kRadius, {}}, Position().XY(), FieldLayers::Units,
                                    weak_from_this());
    engine::physics::PhysicsWorld2D& world = physics_->World();
    world.SetOnEnter(trigger_, [this](engine::physics::TriggerId, const engine::physics::Hit& hit) { OnEnter(hit); });
    world.SetOnExit(trigger_, [this](engine::physics::TriggerId, const engine::physics::Hit& hit) { OnExit(hit); });
    physics_->SetTriggerEnabled(trigger_, false);
    Object::SetActive(false);
}

void SwipeTrailController::SetActive(bool on, engine::Vec2 position) {
    if (physics_ == nullptr) return;
    if (on) {
        SetPosition({position.x, position.y, 0.0f});
        // A trail that is already on is switched off first, so the jump to the new point is not
        // made by a live trigger.
        physics_->World().SetTriggerEnabled(trigger_, false);
        physics_->PlaceTrigger(trigger_, position);
    }
    on_ = on;
    Object::SetActive(on);
    physics_->SetTriggerEnabled(trigger_, on);
}

void SwipeTrailController::Move(engine::Vec2 delta) {
    const engine::Vec2 to = Position().XY() + delta;
    SetPosition({to.x, to.y, 0.0f});
    // The object moves even while the trail is hidden, but its trigger stays behind; the next
    // SetActive that shows the trail places the trigger afresh.
    if (physics_ != nullptr && on_) physics_->MoveTrigger(trigger_, to);
}

void SwipeTrailController::OnEnter(const engine::physics::Hit& hit) {
    auto* unit = dynamic_cast<UnitController*>(physics_->OwnerOf(hit));
    if (unit == nullptr) return;
    const engine::Handle<UnitController> handle = unit->GetHandle<UnitController>();
    // A doll that is already listed is skipped, so a repeated enter cannot tap it twice; it has to
    // exit before it counts again.
    if (std::find(controllers_.begin(), controllers_.end(), handle) != controllers_.end()) return;
    controllers_.push_back(handle);
    if (unit->IsMovable()) {
        unit->Tap();
    } else {
        unit->Touch();
    }
}

void SwipeTrailController::OnExit(const engine::physics::Hit& hit) {
    auto* unit = dynamic_cast<UnitController*>(physics_->OwnerOf(hit));
    if (unit == nullptr) {
        // A doll that is gone leaves the list with its handle.
        std::erase_if(controllers_, [](const engine::Handle<UnitController>& handle) { return !handle.Alive(); });
        return;
    }
    const engine::Handle<UnitController> handle = unit->GetHandle<UnitController>();
    std::erase(controllers_, handle);
}

void SwipeTrailController::OnDestroy() {
    if (physics_ != nullptr) physics_->RemoveTrigger(trigger_);
}

}  // namespace game
