#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "field/core/FieldPhysics.h"

namespace game {

class UnitController;

// The trail under a finger that grabbed no doll: a trigger area that taps
// every open doll it passes over and touches every other doll (which opens
// a common box). A doll is acted on once per entry into the area.
class SwipeTrailController : public engine::Object {
public:
    // Radius of the trigger area, in world units.
    static constexpr float kRadius = 0.12f;

    explicit SwipeTrailController(std::string name = "SwipeTrail");
    ~SwipeTrailController() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(FieldPhysics& physics);

    using engine::Object::SetActive;
    // Shows the trail at a world position, or hides it (a hidden trail meets nothing).
    void SetActive(bool on, engine::Vec2 position);
    // Moves the trail by a world offset, sweeping over what lies on the way.
    void Move(engine::Vec2 delta);
    bool IsOn() const { return on_; }
    // The dolls the trail overlaps now.
    std::size_t ContactCount() const { return controllers_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(const engine::physics::Hit& hit);
    void OnExit(const engine::physics::Hit& hit);

    FieldPhysics* physics_ = nullptr;
    engine::physics::TriggerId trigger_ = engine::physics::TriggerId::None;
    std::vector<engine::Handle<UnitController>> controllers_;
    bool on_ = false;
};

}  // namespace game
