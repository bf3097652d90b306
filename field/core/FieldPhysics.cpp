/*
 * Keeps box colliders of the physics world in step with the position and scale of their owner
 * objects. Callers hold a ColliderHandle that stays the same while the world collider behind it is
 * replaced; tracked_ maps the handle to its data, and byCollider_ leads from a world collider back
 * to the handle. Owners do not report their moves: Sync compares them when a point is queried or a
 * trigger is moved, placed or switched. Place and Remove must change both maps together.
 */
#include "field/core/FieldPhysics.h"

#include <cmath>
#include <vector>

namespace game {

namespace {
std::uint32_t Raw(engine::physics::ColliderId id) { return static_cast<std::uint32_t>(id); }
}  // namespace

FieldPhysics::ColliderHandle FieldPhysics::AddBox(engine::Object& owner, engine::Vec2 localSize,
                                                  engine::physics::LayerMask layers, int order) {
    Tracked tracked;
    tracked.owner = owner.GetHandle<engine::Object>();
    tracked.localSize = localSize;
    tracked.layers = layers;
    tracked.order = order;
    const ColliderHandle handle = next_++;
    auto [it, inserted] = tracked_.emplace(handle, std::move(tracked));
    // Forced, because no world collider exists yet, whatever the size compares to. It works on the
    // stored entry, since tracked has been moved from.
    Place(handle, it->second, true);
    return handle;
}

void FieldPhysics::Remove(ColliderHandle collider) {
    auto found = tracked_.find(collider);
    if (found == tracked_.end()) return;
    // The world collider's id is read from the entry, so the entry itself goes last.
    byCollider_.erase(Raw(found->second.collider));
    world_.Remove(found->second.collider);
    tracked_.erase(found);
}

void FieldPhysics::SetEnabled(ColliderHandle collider, bool enabled) {
    auto found = tracked_.find(collider);
    if (found == tracked_.end() || found->second.enabled == enabled) return;
    // The flag is kept here as well because Place has to apply it again to a rebuilt collider.
    found->second.enabled = enabled;
    world_.SetEnabled(found->second.collider, enabled);
}

bool FieldPhysics::IsEnabled(ColliderHandle collider) const {
    auto found = tracked_.find(collider);
    return found != tracked_.end() && found->second.enabled;
}

void FieldPhysics::SetLocalSize(ColliderHandle collider, engine::Vec2 localSize) {
    auto found = tracked_.find(collider);
    if (found == tracked_.end()) return;
    found->second.localSize = localSize;
    Place(collider, found->second, false);
}

// A changed world size replaces the collider, while a changed position only moves it. Without a
// living owner nothing happens.
void FieldPhysics::Place(ColliderHandle handle, Tracked& tracked, bool force) {
    engine::Object* owner = tracked.owner.Get();
    if (owner == nullptr) return;
    const engine::Vec2 scale = owner->LossyScale();
    const engine::Vec2 size{tracked.localSize.x * scale.x, tracked.localSize.y * scale.y};
    const engine::Vec2 position = owner->Position().XY();
    // The signed size is compared and stored, but the box takes absolute values. A local size of 2
    // by 1 under scale -1.5 by 1 gives -3 by 1, and a box of 3 by 1.
    if (force || !(size == tracked.worldSize)) {
        if (tracked.collider != engine::physics::ColliderId::None) {
            byCollider_.erase(Raw(tracked.collider));
            world_.Remove(tracked.collider);
        }
        tracked.collider = world_.AddBox(tracked.owner.Lifetime(), position,
                                         engine::physics::BoxShape{{std::abs(size.x), std::abs(size.y)}, {}},
                                         tracked.layers, tracked.order);
        // The replacement must not bring a disabled collider back into play.
        if (!tracked.enabled) world_.SetEnabled(tracked.collider, false);
        byCollider_[Raw(tracked.collider)] = handle;
        tracked.worldSize = size;
        tracked.position = position;
        return;
    }
    if (!(position == tracked.position)) {
        world_.SetPosition(tracked.collider, position);
        tracked.position = position;
    }
}

void FieldPhysics::Sync() {
    // Removal waits until the loop ends, because Remove erases from tracked_, the map being
    // walked.
    std::vector<ColliderHandle> gone;
    for (auto& [handle, tracked] : tracked_) {
        if (!tracked.owner.Alive()) {
            gone.push_back(handle);
            continue;
        }
        Place(handle, tracked, false);
    }
    for (ColliderHandle handle : gone) Remove(handle);
}

engine::Object* FieldPhysics::ObjectAt(engine::Vec2 worldPoint, engine::physics::LayerMask layers) {
    // Owners may have moved since the last call, so the boxes are updated before the point is
    // tested.
    Sync();
    const std::optional<engine::physics::Hit> hit = world_.OverlapPoint(worldPoint, layers);
    if (!hit) return nullptr;
    return OwnerOf(*hit);
}

// Null when the collider is not one tracked here, or when its owner is gone.
engine::Object* FieldPhysics::OwnerOf(const engine::physics::Hit& hit) const {
    auto found = byCollider_.find(Raw(hit.collider));
    if (found == byCollider_.end()) return nullptr;
    auto tracked = tracked_.find(found->second);
    if (tracked == tracked_.end()) return nullptr;
    return tracked->second.owner.Get();
}

engine::physics::TriggerId FieldPhysics::AddTrigger(engine::physics::Shape shape, engine::Vec2 position,
                                                    engine::physics::LayerMask layers, std::weak_ptr<void> owner) {
    return world_.AddTrigger(std::move(shape), position, layers, std::move(owner));
}

void FieldPhysics::RemoveTrigger(engine::physics::TriggerId trigger) { world_.RemoveTrigger(trigger); }

void FieldPhysics::MoveTrigger(engine::physics::TriggerId trigger, engine::Vec2 position) {
    // Boxes are brought to their owners' present places before the trigger moves among them.
    Sync();
    world_.MoveTrigger(trigger, position);
}

void FieldPhysics::PlaceTrigger(engine::physics::TriggerId trigger, engine::Vec2 position) {
    Sync();
    world_.PlaceTrigger(trigger, position);
}

void FieldPhysics::SetTriggerEnabled(engine::physics::TriggerId trigger, bool enabled) {
    Sync();
    world_.SetTriggerEnabled(trigger, enabled);
}

// Needs no Sync, as a trigger's position does not depend on the tracked boxes.
std::optional<engine::Vec2> FieldPhysics::TriggerPosition(engine::physics::TriggerId trigger) const {
    return world_.TriggerPosition(trigger);
}

}  // namespace game
