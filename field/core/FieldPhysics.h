#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace game {

// The layers of the field's colliders.
namespace FieldLayers {
inline constexpr engine::physics::LayerMask Units = 1u << 0;
inline constexpr engine::physics::LayerMask Cells = 1u << 1;
}  // namespace FieldLayers

// The 2D physics of the field: box colliders that follow the scene objects
// they belong to, the point query that finds the doll or cell under the
// finger, and the trigger areas of the swipe trail.
//
// A collider is given a size in its owner's local units; its world size is
// that size times the owner's world scale, and its place is the owner's world
// position. Both are brought up to date before every query and every trigger
// move, so colliders follow objects that tweens or drags have moved.
class FieldPhysics {
public:
    // A collider of the field; 0 is none.
    using ColliderHandle = std::uint32_t;

    FieldPhysics() = default;
    FieldPhysics(const FieldPhysics&) = delete;
    FieldPhysics& operator=(const FieldPhysics&) = delete;

    // Adds a box collider that follows the owner.
    ColliderHandle AddBox(engine::Object& owner, engine::Vec2 localSize, engine::physics::LayerMask layers, int order = 0);
    // Takes a collider out; unknown handles are ignored.
    void Remove(ColliderHandle collider);
    // Switches a collider on or off.
    void SetEnabled(ColliderHandle collider, bool enabled);
    bool IsEnabled(ColliderHandle collider) const;
    // Changes the local size of a collider.
    void SetLocalSize(ColliderHandle collider, engine::Vec2 localSize);

    // The scene object whose enabled collider on the layers is top-most under
    // the point, or null. The pointer is for immediate use.
    engine::Object* ObjectAt(engine::Vec2 worldPoint, engine::physics::LayerMask layers);
    // The same, seen as a T (null when the top-most object is no T).
    template <class T>
    T* FindAt(engine::Vec2 worldPoint, engine::physics::LayerMask layers) {
        return dynamic_cast<T*>(ObjectAt(worldPoint, layers));
    }
    // The scene object a trigger report is about, or null when it is gone.
    engine::Object* OwnerOf(const engine::physics::Hit& hit) const;

    // Trigger areas, with the colliders brought up to date first.
    engine::physics::TriggerId AddTrigger(engine::physics::Shape shape, engine::Vec2 position,
                                          engine::physics::LayerMask layers, std::weak_ptr<void> owner);
    void RemoveTrigger(engine::physics::TriggerId trigger);
    void MoveTrigger(engine::physics::TriggerId trigger, engine::Vec2 position);
    void PlaceTrigger(engine::physics::TriggerId trigger, engine::Vec2 position);
    void SetTriggerEnabled(engine::physics::TriggerId trigger, bool enabled);
    std::optional<engine::Vec2> TriggerPosition(engine::physics::TriggerId trigger) const;

    // Brings every collider to its owner's place and size, and drops those
    // whose owner is gone.
    void Sync();

    engine::physics::PhysicsWorld2D& World() { return world_; }
    // The colliders that follow live owners.
    std::size_t ColliderCount() const { return tracked_.size(); }

private:
    struct Tracked {
        engine::physics::ColliderId collider = engine::physics::ColliderId::None;
        engine::Handle<engine::Object> owner;
        engine::Vec2 localSize{};
        engine::Vec2 worldSize{};
        engine::Vec2 position{};
        engine::physics::LayerMask layers = 0;
        int order = 0;
        bool enabled = true;
    };

    void Place(ColliderHandle handle, Tracked& tracked, bool force);

    engine::physics::PhysicsWorld2D world_;
    std::unordered_map<ColliderHandle, Tracked> tracked_;
    std::unordered_map<std::uint32_t, ColliderHandle> byCollider_;
    ColliderHandle next_ = 1;
};

}  // namespace game
