/*
 * Keeps colliders and triggers in two vectors sorted by id, answers point queries over the
 * colliders, and turns trigger changes into enter and exit reports. Moving, placing, enabling or
 * updating a trigger runs Evaluate, which compares the new overlaps with the stored contacts and
 * appends to the shared report queue; Deliver then empties that queue into the callbacks.
 * Splitting the two steps means callbacks see contacts already updated and may call back into the
 * world. Point queries and Evaluate first drop whatever has lost its owner, so pointers to stored
 * entries must not be held across them.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/log/Log.h"
#include "engine/physics/Overlap.h"

#include <algorithm>
#include <string>

namespace engine::physics {

namespace {

// An empty weak_ptr and an expired one both report expired(), but only the expired one still has a
// control block. Ordering against an empty pointer tells them apart, so an object that has already
// died still counts as an owner.
bool HasOwner(const std::weak_ptr<void>& owner) {
    const std::weak_ptr<void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

// Without hasOwner, an entry added with an empty owner would look expired and be dropped at the
// first query.
bool Alive(const std::weak_ptr<void>& owner, bool hasOwner) { return !hasOwner || !owner.expired(); }

// Keeps sizes sensible: a negative size or radius is taken as its magnitude
// or as zero, with a warning.
Shape Checked(Shape shape) {
    if (auto* box = std::get_if<BoxShape>(&shape)) {
        if (box->size.x < 0.0f || box->size.y < 0.0f) {
            engine::log::Warning("Collider box size (" + std::to_string(box->size.x) + ", " +
                                 std::to_string(box->size.y) + ") is negative; using its magnitude");
            // A size of (-2, 3) becomes (2, 3).
            box->size = {std::abs(box->size.x), std::abs(box->size.y)};
        }
    } else if (auto* circle = std::get_if<CircleShape>(&shape)) {
        if (circle->radius < 0.0f) {
            engine::log::Warning("Collider radius " + std::to_string(circle->radius) + " is negative; using 0");
            circle->radius = 0.0f;
        }
    }
    return shape;
}

std::string IdText(std::uint32_t id) { return std::to_string(id); }

}  // namespace

ColliderId PhysicsWorld2D::AddBox(std::weak_ptr<void> owner, Vec2 position, BoxShape box, LayerMask layers,
                                  int order) {
    return Add(std::move(owner), position, box, layers, order);
}

ColliderId PhysicsWorld2D::AddCircle(std::weak_ptr<void> owner, Vec2 position, CircleShape circle,
                                     LayerMask layers, int order) {
    return Add(std::move(owner), position, circle, layers, order);
}

ColliderId PhysicsWorld2D::Add(std::weak_ptr<void> owner, Vec2 position, Shape shape, LayerMask layers,
                               int order) {
    // Ids count upwards and new entries go to the back, which keeps the vector sorted by id.
    // FindCollider's binary search depends on that order.
    const auto id = static_cast<ColliderId>(nextColliderId_++);
    // Must be read before the owner is moved from in the next statement.
    const bool hasOwner = HasOwner(owner);
    colliders_.push_back({id, Checked(std::move(shape)), position, layers, order, std::move(owner), hasOwner});
    return id;
}

// Binary search by id, giving null for an unknown one. The pointer leads into the vector, so
// adding or erasing colliders can invalidate it.
PhysicsWorld2D::Collider* PhysicsWorld2D::FindCollider(ColliderId id) {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const Collider& c, ColliderId wanted) { return c.id < wanted; });
    return it != colliders_.end() && it->id == id ? &*it : nullptr;
}

PhysicsWorld2D::Trigger* PhysicsWorld2D::FindTrigger(TriggerId id) {
    auto it = std::lower_bound(triggers_.begin(), triggers_.end(), id,
                               [](const Trigger& t, TriggerId wanted) { return t.id < wanted; });
    return it != triggers_.end() && it->id == id ? &*it : nullptr;
}

const PhysicsWorld2D::Trigger* PhysicsWorld2D::FindTrigger(TriggerId id) const {
    return const_cast<PhysicsWorld2D*>(this)->FindTrigger(id);
}

// Queues no exit report. Triggers touching the collider keep it in their contacts until their next
// check, which finds it missing and exits it.
bool PhysicsWorld2D::Remove(ColliderId id) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(), [id](const Collider& c) { return c.id == id; });
    if (it == colliders_.end()) return false;
    colliders_.erase(it);
    return true;
}

// Does not re-check triggers: one that now overlaps the collider, or no longer does, reports it at
// its own next check.
bool PhysicsWorld2D::SetPosition(ColliderId id, Vec2 position) {
    Collider* collider = FindCollider(id);
    if (collider == nullptr) {
        engine::log::Warning("No collider with id " + IdText(static_cast<std::uint32_t>(id)) + " to move");
        return false;
    }
    collider->position = position;
    return true;
}

bool PhysicsWorld2D::SetEnabled(ColliderId id, bool enabled) {
    Collider* collider = FindCollider(id);
    if (collider == nullptr) {
        engine::log::Warning("No collider with id " + IdText(static_cast<std::uint32_t>(id)) + " to switch");
        return false;
    }
    collider->enabled = enabled;
    return true;
}

bool PhysicsWorld2D::SetOrder(ColliderId id, int order) {
    Collider* collider = FindCollider(id);
    if (collider == nullptr) {
        engine::log::Warning("No collider with id " + IdText(static_cast<std::uint32_t>(id)) + " to reorder");
        return false;
    }
    collider->order = order;
    return true;
}

// Disabled colliders count, as do those whose owner has gone but which have not been dropped yet.
bool PhysicsWorld2D::Contains(ColliderId id) const {
    return std::any_of(colliders_.begin(), colliders_.end(), [id](const Collider& c) { return c.id == id; });
}

// Erasing shifts the elements of both vectors, so a pointer or iterator obtained earlier must be
// looked up again afterwards.
void PhysicsWorld2D::DropOrphans() {
    std::erase_if(colliders_, [](const Collider& c) { return !Alive(c.owner, c.hasOwner); });
    std::erase_if(triggers_, [](const Trigger& t) { return !Alive(t.owner, t.hasOwner); });
}

std::optional<Hit> PhysicsWorld2D::OverlapPoint(Vec2 point, LayerMask layers) {
    std::vector<Hit> hits = OverlapPointAll(point, layers);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<Hit> PhysicsWorld2D::OverlapPointAll(Vec2 point, LayerMask layers) {
    DropOrphans();
    std::vector<Hit> hits;
    // Walk from the last added so that, of equal orders, the later comes first.
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
        // A collider qualifies when it shares at least one layer bit with the query; a mask of 0
        // finds nothing.
        if (!it->enabled || (it->layers & layers) == 0) continue;
        if (ShapeContainsPoint(it->shape, it->position, point)) hits.push_back({it->id, it->owner, it->order});
    }
    // The sort has to be stable to keep the later-first order of the walk. Ids 1, 2, 3 with orders
    // 5, 0, 5 are gathered as 3, 2, 1 and come out as 3, 1, 2.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order > b.order; });
    return hits;
}

TriggerId PhysicsWorld2D::AddTrigger(Shape shape, Vec2 position, LayerMask layers, std::weak_ptr<void> owner) {
    const auto id = static_cast<TriggerId>(nextTriggerId_++);
    const bool hasOwner = HasOwner(owner);
    Trigger trigger{id, Checked(std::move(shape)), position, layers, std::move(owner), hasOwner, true, {}, {}, {}};
    triggers_.push_back(std::move(trigger));
    return id;
}

// Reports still queued for this trigger are discarded by Deliver, which no longer finds it.
bool PhysicsWorld2D::RemoveTrigger(TriggerId id) {
    auto it = std::find_if(triggers_.begin(), triggers_.end(), [id](const Trigger& t) { return t.id == id; });
    if (it == triggers_.end()) return false;
    triggers_.erase(it);
    return true;
}

// Deliver looks the callback up when it hands over a report, so a new callback also receives
// reports already waiting.
void PhysicsWorld2D::SetOnEnter(TriggerId id, TriggerCallback callback) {
    if (Trigger* trigger = FindTrigger(id)) {
        trigger->onEnter = std::move(callback);
    } else {
        engine::log::Warning("No trigger with id " + IdText(static_cast<std::uint32_t>(id)) + " to listen to");
    }
}

void PhysicsWorld2D::SetOnExit(TriggerId id, TriggerCallback callback) {
    if (Trigger* trigger = FindTrigger(id)) {
        trigger->onExit = std::move(callback);
    } else {
        engine::log::Warning("No trigger with id " + IdText(static_cast<std::uint32_t>(id)) + " to listen to");
    }
}

void PhysicsWorld2D::MoveTrigger(TriggerId id, Vec2 newPosition) {
    const Trigger* trigger = FindTrigger(id);
    if (trigger == nullptr) {
        engine::log::Warning("No trigger with id " + IdText(static_cast<std::uint32_t>(id)) + " to move");
        return;
    }
    // The old position is passed by value, since Evaluate overwrites the stored one. The trigger
    // pointer must not be used after this call, because Evaluate may erase entries.
    Evaluate(id, trigger->position, newPosition, true);
    Deliver();
}

void PhysicsWorld2D::PlaceTrigger(TriggerId id, Vec2 position) {
    if (FindTrigger(id) == nullptr) {
        engine::log::Warning("No trigger with id " + IdText(static_cast<std::uint32_t>(id)) + " to place");
        return;
    }
    // With equal ends and no sweep, only overlaps at the destination count, and entries are
    // reported in collider id order.
    Evaluate(id, position, position, false);
    Deliver();
}

void PhysicsWorld2D::SetTriggerEnabled(TriggerId id, bool enabled) {
    Trigger* trigger = FindTrigger(id);
    if (trigger == nullptr) {
        engine::log::Warning("No trigger with id " + IdText(static_cast<std::uint32_t>(id)) + " to switch");
        return;
    }
    // Leaves early so that switching on an enabled trigger does not re-check it.
    if (trigger->enabled == enabled) return;
    // Has to be set before Evaluate, which stops early for a disabled trigger.
    trigger->enabled = enabled;
    if (enabled) {
        Evaluate(id, trigger->position, trigger->position, false);
    } else {
        // Evaluate makes no reports for a disabled trigger, so the exits are queued here. Clearing
        // the contacts afterwards lets a later switch-on enter the same colliders again.
        for (Hit& hit : trigger->contacts) reports_.push_back({id, false, std::move(hit)});
        trigger->contacts.clear();
    }
    Deliver();
}

void PhysicsWorld2D::UpdateTriggers() {
    // Ids and positions are copied first because Evaluate may erase triggers, which would
    // invalidate a loop over the vector itself.
    std::vector<std::pair<TriggerId, Vec2>> standing;
    standing.reserve(triggers_.size());
    for (const Trigger& trigger : triggers_) standing.emplace_back(trigger.id, trigger.position);
    for (const auto& [id, position] : standing) Evaluate(id, position, position, false);
    // Delivering once at the end means every trigger has been checked before the first of these
    // reports reaches a callback.
    Deliver();
}

// Returns a copy, empty for an unknown id. A collider removed since the last check is still
// listed.
std::vector<Hit> PhysicsWorld2D::TriggerContacts(TriggerId id) const {
    const Trigger* trigger = FindTrigger(id);
    return trigger != nullptr ? trigger->contacts : std::vector<Hit>{};
}

std::optional<Vec2> PhysicsWorld2D::TriggerPosition(TriggerId id) const {
    const Trigger* trigger = FindTrigger(id);
    if (trigger == nullptr) return std::nullopt;
    return trigger->position;
}

// Collects the colliders met, queues exits for lost contacts, then entries for new ones, and
// finally stores the new contacts. With contacts {1, 2}, if 2 still overlaps and 3 is only swept
// over, the queue gets exit 1, enter 3, exit 3, and the contacts become {2}.
void PhysicsWorld2D::Evaluate(TriggerId id, Vec2 from, Vec2 to, bool sweep) {
    DropOrphans();
    // Looked up after the orphans are dropped, as this trigger may have been one of them.
    Trigger* trigger = FindTrigger(id);
    if (trigger == nullptr) return;
    // Stored before the enabled check, so a disabled trigger still moves.
    trigger->position = to;
    if (!trigger->enabled) return;

    struct Met {
        Hit hit;
        bool stays;     // still overlapping at the new position
        double along;   // how far along the way the collider lies, to order the reports
    };
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double wayLengthSquared = dx * dx + dy * dy;

    std::vector<Met> met;  // by id
    for (const Collider& collider : colliders_) {
        if (!collider.enabled || (collider.layers & trigger->layers) == 0) continue;
        const bool stays = ShapesOverlap(trigger->shape, to, collider.shape, collider.position);
        if (!stays && !(sweep && SweepOverlaps(trigger->shape, from, to, collider.shape, collider.position)))
            continue;
        double along = 0.0;
        // A move of zero length has no direction, and dividing by it would fail; all entries then
        // tie at 0.
        if (wayLengthSquared > 0.0) {
            // Projects the collider's position onto the path as a fraction of its length. Moving
            // from (0, 0) to (10, 0) past a collider at (4, 3) gives 40 / 100 = 0.4. The value is
            // used only for ordering and may fall below 0 or above 1.
            along = ((static_cast<double>(collider.position.x) - from.x) * dx +
                     (static_cast<double>(collider.position.y) - from.y) * dy) /
                    wayLengthSquared;
        }
        met.push_back({{collider.id, collider.owner, collider.order}, stays, along});
    }

    // A reference to the stored contacts, which therefore must not be replaced until both
    // comparisons are done.
    const std::vector<Hit>& before = trigger->contacts;
    auto touchedBefore = [&before](ColliderId wanted) {
        return std::any_of(before.begin(), before.end(), [wanted](const Hit& h) { return h.collider == wanted; });
    };
    for (const Hit& hit : before) {
        // A contact that is only swept over does not stay, so it gets an exit here and no second
        // entry below.
        const bool stays = std::any_of(met.begin(), met.end(),
                                       [&hit](const Met& m) { return m.stays && m.hit.collider == hit.collider; });
        if (!stays) reports_.push_back({id, false, hit});
    }

    // Holds pointers into met, which must not grow from here on.
    std::vector<const Met*> entered;
    for (const Met& m : met) {
        if (!touchedBefore(m.hit.collider)) entered.push_back(&m);
    }
    // Reports nearer colliders first; ties keep id order because the sort is stable.
    std::stable_sort(entered.begin(), entered.end(), [](const Met* a, const Met* b) { return a->along < b->along; });
    for (const Met* m : entered) {
        reports_.push_back({id, true, m->hit});
        if (!m->stays) reports_.push_back({id, false, m->hit});
    }

    std::vector<Hit> touching;
    // Moves the hits out of met, so it has to follow the loop above, which still copies them.
    for (Met& m : met) {
        if (m.stays) touching.push_back(std::move(m.hit));
    }
    trigger->contacts = std::move(touching);
}

void PhysicsWorld2D::Deliver() {
    if (delivering_) return;  // the outer delivery picks up what was queued
    delivering_ = true;
    // Resets the flag even when a callback throws; otherwise no later call would deliver anything.
    // Reports not yet taken stay queued for the next delivery.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{delivering_};
    while (!reports_.empty()) {
        // Taken off the queue before the callback runs, since the callback may append more
        // reports.
        Report report = std::move(reports_.front());
        reports_.pop_front();
        // Looked up afresh for each report, because an earlier callback may have added or removed
        // triggers.
        const Trigger* trigger = FindTrigger(report.trigger);
        if (trigger == nullptr || !Alive(trigger->owner, trigger->hasOwner)) continue;
        // Calls a copy, so a callback may replace itself or remove its trigger without destroying
        // the function that is running.
        TriggerCallback callback = report.enter ? trigger->onEnter : trigger->onExit;
        if (callback) callback(report.trigger, report.hit);
    }
}

}  // namespace engine::physics
