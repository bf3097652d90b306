#pragma once

#include "engine/physics/Shapes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::physics {

enum class ColliderId : std::uint32_t { None = 0 };
enum class TriggerId : std::uint32_t { None = 0 };

// A collider found by a query or met by a trigger.
struct Hit {
    ColliderId collider = ColliderId::None;
    // The scene object the collider belongs to.
    std::weak_ptr<void> owner;
    int order = 0;

    // Whether the collider belongs to the given object.
    bool IsOwnedBy(const std::weak_ptr<void>& object) const {
        return !owner.owner_before(object) && !object.owner_before(owner);
    }
};

// Told about one collider a trigger started or stopped overlapping.
using TriggerCallback = std::function<void(TriggerId, const Hit&)>;

// The 2D physics of the field: point queries that find the collider under
// the finger, and trigger areas that report the colliders they meet.
//
// Every collider belongs to an owner, a scene object watched through a weak
// reference; once the owner is gone its collider is ignored and dropped. A
// collider added with an empty owner belongs to no object and stays until it
// is removed. Among overlapping colliders the one with the higher `order` is
// on top; of equal orders, the one added later.
//
// Trigger reports are raised after the trigger's new contacts are recorded,
// in the order they happened; reports caused from inside a callback follow
// those already waiting. A trigger removed (or whose owner is gone) gets no
// more reports.
class PhysicsWorld2D {
public:
    PhysicsWorld2D() = default;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // Adds a box collider at a position, on the given layers.
    ColliderId AddBox(std::weak_ptr<void> owner, Vec2 position, BoxShape box, LayerMask layers = AllLayers,
                      int order = 0);
    // Adds a circle collider at a position, on the given layers.
    ColliderId AddCircle(std::weak_ptr<void> owner, Vec2 position, CircleShape circle,
                         LayerMask layers = AllLayers, int order = 0);
    // Adds a collider of either shape.
    ColliderId Add(std::weak_ptr<void> owner, Vec2 position, Shape shape, LayerMask layers = AllLayers,
                   int order = 0);
    // Takes a collider out; false when there was none with that id.
    bool Remove(ColliderId id);
    // Moves a collider; false (with a warning) for an unknown id.
    bool SetPosition(ColliderId id, Vec2 position);
    // Switches a collider on or off; an off collider meets nothing.
    bool SetEnabled(ColliderId id, bool enabled);
    // Changes the stacking order of a collider.
    bool SetOrder(ColliderId id, int order);
    // Whether a collider with that id is still in the world.
    bool Contains(ColliderId id) const;
    // The colliders held, including any whose owner went since the last query.
    std::size_t ColliderCount() const { return colliders_.size(); }

    // The top-most enabled collider on the given layers under a point.
    std::optional<Hit> OverlapPoint(Vec2 point, LayerMask layers = AllLayers);
    // Every enabled collider on the given layers under a point, top-most first.
    std::vector<Hit> OverlapPointAll(Vec2 point, LayerMask layers = AllLayers);

    // Adds a trigger area that meets colliders on the given layers. It has no
    // contacts until it is first moved, placed or updated. A trigger with an
    // owner is dropped once the owner is gone.
    TriggerId AddTrigger(Shape shape, Vec2 position, LayerMask layers = AllLayers,
                         std::weak_ptr<void> owner = {});
    // Takes a trigger out without reports; false when there was none.
    bool RemoveTrigger(TriggerId id);
    // Sets the callback told when the trigger starts overlapping a collider.
    void SetOnEnter(TriggerId id, TriggerCallback callback);
    // Sets the callback told when the trigger stops overlapping a collider.
    void SetOnExit(TriggerId id, TriggerCallback callback);
    // Moves a trigger along a straight line to a new position. Every
    // collider it passes over is entered, even one it has left again by the
    // end of the move (whose exit then follows at once); colliders touched
    // before and not touched at the new position are exited.
    void MoveTrigger(TriggerId id, Vec2 newPosition);
    // Puts a trigger at a position without sweeping the way there, reporting
    // what it enters and leaves by the jump.
    void PlaceTrigger(TriggerId id, Vec2 position);
    // Switches a trigger on or off. Switching it off exits every contact at
    // once; switching it on enters what it overlaps where it stands. An off
    // trigger moves without reports.
    void SetTriggerEnabled(TriggerId id, bool enabled);
    // Re-checks every trigger where it stands, so that colliders that moved,
    // were switched off, removed or lost their owner are entered or exited.
    void UpdateTriggers();
    // The colliders a trigger overlaps now, as of its last check.
    std::vector<Hit> TriggerContacts(TriggerId id) const;
    // Where a trigger stands; none for an unknown id.
    std::optional<Vec2> TriggerPosition(TriggerId id) const;

private:
    struct Collider {
        ColliderId id;
        Shape shape;
        Vec2 position;
        LayerMask layers;
        int order;
        std::weak_ptr<void> owner;
        bool hasOwner;
        bool enabled = true;
    };
    struct Trigger {
        TriggerId id;
        Shape shape;
        Vec2 position;
        LayerMask layers;
        std::weak_ptr<void> owner;
        bool hasOwner;
        bool enabled = true;
        TriggerCallback onEnter;
        TriggerCallback onExit;
        std::vector<Hit> contacts;  // by collider id
    };
    struct Report {
        TriggerId trigger;
        bool enter;
        Hit hit;
    };

    Collider* FindCollider(ColliderId id);
    Trigger* FindTrigger(TriggerId id);
    const Trigger* FindTrigger(TriggerId id) const;
    // Drops colliders and triggers whose owner is gone.
    void DropOrphans();
    // Checks a trigger on its way from one position to another and queues
    // the reports.
    void Evaluate(TriggerId id, Vec2 from, Vec2 to, bool sweep);
    void Deliver();

    std::vector<Collider> colliders_;  // in order of addition, so by id
    std::vector<Trigger> triggers_;    // by id
    std::deque<Report> reports_;
    bool delivering_ = false;
    std::uint32_t nextColliderId_ = 1;
    std::uint32_t nextTriggerId_ = 1;
};

}  // namespace engine::physics
