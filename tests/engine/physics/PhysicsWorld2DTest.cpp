/*
 * Checks the 2D world of colliders and triggers. Point queries return colliders sorted by order
 * and filtered by layer, leaving out disabled ones and those whose owner has gone. Triggers
 * remember which colliders they touch and call back on entry and exit when they are moved, placed,
 * switched off or updated. The trigger tests share a fixture whose log turns these callbacks into
 * short strings, so that both the events and their sequence can be compared.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::physics {
namespace {

constexpr LayerMask Dolls = 1u << 0;
constexpr LayerMask Cells = 1u << 1;

const BoxShape UnitBox{{1.0f, 1.0f}, {}};

std::vector<ColliderId> Ids(const std::vector<Hit>& hits) {
    std::vector<ColliderId> ids;
    for (const Hit& hit : hits) ids.push_back(hit.collider);
    return ids;
}

// Higher order comes first, and between equal orders the collider added later wins. Both dolls at
// order 5 therefore precede the cell at 0 and the low doll at -1, and laterDoll leads the pair.
TEST(PhysicsWorld2D, PointQueriesFindTheTopMostColliderFirst) {
    PhysicsWorld2D world;
    auto cellOwner = std::make_shared<int>(1);
    auto dollOwner = std::make_shared<int>(2);
    const ColliderId cell = world.AddBox(cellOwner, {0, 0}, {{4.0f, 4.0f}, {}}, Cells, 0);
    const ColliderId doll = world.AddCircle(dollOwner, {0, 0}, {1.0f, {}}, Dolls, 5);
    const ColliderId laterDoll = world.AddBox(dollOwner, {0.5f, 0}, UnitBox, Dolls, 5);
    const ColliderId lowDoll = world.AddBox(dollOwner, {0, 0}, UnitBox, Dolls, -1);

    EXPECT_EQ(Ids(world.OverlapPointAll({0.2f, 0})), (std::vector{laterDoll, doll, cell, lowDoll}));
    const auto top = world.OverlapPoint({0.2f, 0});
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->collider, laterDoll);
    EXPECT_TRUE(top->IsOwnedBy(dollOwner));
    EXPECT_FALSE(top->IsOwnedBy(cellOwner));

    // The layer mask is applied before the top-most is chosen, so the dolls above do not hide the
    // cell.
    EXPECT_EQ(world.OverlapPoint({0.2f, 0}, Cells)->collider, cell);
    // This point is about 2.1 from the centre, outside the circle of radius 1 and both unit boxes,
    // but within the cell's half size of 2.
    EXPECT_EQ(world.OverlapPoint({1.5f, 1.5f})->collider, cell);
    EXPECT_FALSE(world.OverlapPoint({3.0f, 0}).has_value());

    world.SetEnabled(laterDoll, false);
    EXPECT_EQ(world.OverlapPoint({0.2f, 0})->collider, doll);
    world.SetOrder(lowDoll, 10);
    EXPECT_EQ(world.OverlapPoint({0.2f, 0})->collider, lowDoll);
    world.SetPosition(lowDoll, {10, 10});
    // The moved box now covers 9.5..10.5 on both axes.
    EXPECT_EQ(world.OverlapPoint({10.4f, 9.6f})->collider, lowDoll);
    EXPECT_TRUE(world.Remove(doll));
    EXPECT_FALSE(world.Remove(doll));
    // Just the cell is left here: laterDoll is disabled, doll is removed and lowDoll has moved
    // away.
    EXPECT_EQ(Ids(world.OverlapPointAll({0.2f, 0})), (std::vector{cell}));
}

TEST(PhysicsWorld2D, CollidersOfGoneOwnersAreIgnoredAndDropped) {
    PhysicsWorld2D world;
    auto below = std::make_shared<int>(1);
    auto above = std::make_shared<int>(2);
    // A collider added with an empty owner depends on nobody's life, so it must not be mistaken
    // for one whose owner has gone.
    const ColliderId ownerless = world.AddBox({}, {0, 0}, UnitBox, AllLayers, -5);
    const ColliderId lower = world.AddBox(below, {0, 0}, UnitBox, AllLayers, 0);
    world.AddBox(above, {0, 0}, UnitBox, AllLayers, 1);

    // The test holds the last reference, which shows that the world does not keep owners alive.
    // The collider of a gone owner no longer answers queries and has left the count by the time it
    // is read.
    above.reset();
    EXPECT_EQ(world.OverlapPoint({0, 0})->collider, lower);
    EXPECT_EQ(world.ColliderCount(), 2u);
    below.reset();
    EXPECT_EQ(world.OverlapPoint({0, 0})->collider, ownerless);
    EXPECT_EQ(world.ColliderCount(), 1u);
}

// "+3" when collider 3 enters a trigger, "-3" when it leaves.
std::string Crossing(char sign, ColliderId id) {
    std::string crossing(1, sign);
    crossing.append(std::to_string(static_cast<unsigned>(id)));
    return crossing;
}
std::string Enter(ColliderId id) { return Crossing('+', id); }
std::string Exit(ColliderId id) { return Crossing('-', id); }

// Records what a trigger reports, as "+id" for an entry and "-id" for an exit.
struct TriggerLog {
    std::vector<std::string> events;

    // The callbacks keep a pointer to this log, so it must stay in place for as long as the
    // trigger can report.
    void Listen(PhysicsWorld2D& world, TriggerId trigger) {
        world.SetOnEnter(trigger, [this](TriggerId, const Hit& hit) {
            events.push_back(Enter(hit.collider));
        });
        world.SetOnExit(trigger, [this](TriggerId, const Hit& hit) {
            events.push_back(Exit(hit.collider));
        });
    }
    // Empties the log as it is read, so each check sees just the events since the previous one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class TriggerTest : public testing::Test {
protected:
    PhysicsWorld2D world;
    // Held for the whole test, so colliders given this owner do not vanish by themselves.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    TriggerLog log;
};

// Neither end of the 20 unit move touches the small box, so testing the end position alone would
// miss it. The path between them has to be swept, and entry and exit both come out of the one
// call.
TEST_F(TriggerTest, AFastSweepEntersAndLeavesASmallColliderOnItsWay) {
    const ColliderId small = world.AddBox(owner, {0, 0}, {{0.2f, 0.2f}, {}}, Dolls);
    const ColliderId far = world.AddBox(owner, {0, 5}, {{0.2f, 0.2f}, {}}, Dolls);
    const TriggerId trail = world.AddTrigger(CircleShape{0.1f, {}}, {-10, 0}, Dolls);
    log.Listen(world, trail);

    world.MoveTrigger(trail, {10, 0});
    EXPECT_EQ(log.Take(), (std::vector{Enter(small), Exit(small)}));
    EXPECT_TRUE(world.TriggerContacts(trail).empty());
    EXPECT_EQ(world.TriggerPosition(trail), (Vec2{10, 0}));

    // Back across it and onto the far one: entered once more, then the far one held.
    world.MoveTrigger(trail, {-10, 0});
    // This path passes about 4.5 from the origin, so it does not meet the small box again. It ends
    // on the far one, which stays in contact and gets no exit.
    world.MoveTrigger(trail, {0, 5});
    EXPECT_EQ(log.Take(), (std::vector{Enter(small), Exit(small), Enter(far)}));
    ASSERT_EQ(world.TriggerContacts(trail).size(), 1u);
    EXPECT_EQ(world.TriggerContacts(trail)[0].collider, far);
}

// Moves that stay on the doll report nothing new. The cell lies in the same place but on a layer
// outside the trigger's mask, so it never shows up in the log.
TEST_F(TriggerTest, ACollectedColliderIsEnteredOnceAndExitedWhenLeft) {
    const ColliderId doll = world.AddBox(owner, {0, 0}, UnitBox, Dolls);
    const ColliderId cell = world.AddBox(owner, {0, 0}, UnitBox, Cells);
    const TriggerId trail = world.AddTrigger(BoxShape{{0.5f, 0.5f}, {}}, {-3, 0}, Dolls);
    log.Listen(world, trail);

    world.MoveTrigger(trail, {0, 0});
    world.MoveTrigger(trail, {0.2f, 0.2f});
    world.MoveTrigger(trail, {0.4f, 0});
    EXPECT_EQ(log.Take(), (std::vector{Enter(doll)}));
    // The half sizes 0.25 and 0.5 add up to 0.75, so at 0.76 a gap of 0.01 remains.
    world.MoveTrigger(trail, {0.76f, 0});  // the trail's edge just off the doll's
    EXPECT_EQ(log.Take(), (std::vector{Exit(doll)}));
    (void)cell;
}

TEST_F(TriggerTest, SwitchingATriggerOffLeavesEverythingAndOnEntersWhereItStands) {
    const ColliderId doll = world.AddCircle(owner, {0, 0}, {0.5f, {}}, Dolls);
    const TriggerId trail = world.AddTrigger(CircleShape{0.5f, {}}, {0, 0}, Dolls);
    log.Listen(world, trail);
    // The trigger was created already standing on the doll; an update reports that contact without
    // any move.
    world.UpdateTriggers();
    EXPECT_EQ(log.Take(), (std::vector{Enter(doll)}));

    world.SetTriggerEnabled(trail, false);
    EXPECT_EQ(log.Take(), (std::vector{Exit(doll)}));
    // The two radii add up to 1.0, so at 0.5 the shapes still overlap and only the switched-off
    // state keeps the log empty.
    world.MoveTrigger(trail, {0.5f, 0});
    EXPECT_TRUE(log.Take().empty()) << "an off trigger meets nothing";

    // Moved clear of the doll first, so that switching on has nothing to enter.
    world.PlaceTrigger(trail, {20, 0});
    world.SetTriggerEnabled(trail, true);
    EXPECT_TRUE(log.Take().empty());
    world.PlaceTrigger(trail, {0, 0.9f});
    EXPECT_EQ(log.Take(), (std::vector{Enter(doll)}));
}

TEST_F(TriggerTest, UpdatingTriggersReportsCollidersThatMovedOrWentAway) {
    auto doomed = std::make_shared<int>(1);
    const ColliderId doll = world.AddBox(owner, {5, 0}, UnitBox, Dolls);
    const ColliderId dying = world.AddBox(doomed, {0, 0}, UnitBox, Dolls);
    const ColliderId removed = world.AddBox(owner, {0, 0.2f}, UnitBox, Dolls);
    const TriggerId trail = world.AddTrigger(CircleShape{0.2f, {}}, {0, 0}, Dolls);
    log.Listen(world, trail);
    world.UpdateTriggers();
    EXPECT_EQ(log.Take(), (std::vector{Enter(dying), Enter(removed)}));

    // The doll now covers y -1..0 and reaches the trigger at the origin, while the two earlier
    // contacts go away in different ways. One update has to settle all three, with the exits
    // reported before the entry.
    world.SetPosition(doll, {0, -0.5f});
    doomed.reset();
    world.Remove(removed);
    world.UpdateTriggers();
    // The exit still carries the collider's id even though its owner, or the collider itself, is
    // already gone.
    EXPECT_EQ(log.Take(), (std::vector{Exit(dying), Exit(removed), Enter(doll)}));
    world.SetEnabled(doll, false);
    world.UpdateTriggers();
    EXPECT_EQ(log.Take(), (std::vector{Exit(doll)}));
}

// The sweep from -1 to 5 crosses both boxes, so a trigger that lived on would be called twice. The
// world must check after each callback that the trigger still exists and that its owner is still
// alive.
TEST_F(TriggerTest, ATriggerRemovedOrOrphanedInACallbackHearsNoMore) {
    world.AddBox(owner, {1, 0}, UnitBox, Dolls);
    world.AddBox(owner, {3, 0}, UnitBox, Dolls);
    const TriggerId trail = world.AddTrigger(CircleShape{0.1f, {}}, {-1, 0}, Dolls);
    int calls = 0;
    world.SetOnEnter(trail, [&](TriggerId id, const Hit&) {
        ++calls;
        // Removes the trigger while the world is still reporting the hits of its move.
        world.RemoveTrigger(id);
    });
    world.MoveTrigger(trail, {5, 0});
    EXPECT_EQ(calls, 1);

    auto trailOwner = std::make_shared<int>(3);
    const TriggerId owned = world.AddTrigger(CircleShape{0.1f, {}}, {-1, 0}, Dolls, trailOwner);
    calls = 0;
    world.SetOnEnter(owned, [&](TriggerId, const Hit&) {
        ++calls;
        // Drops the last reference to the trigger's owner, which ends the trigger without a call
        // to RemoveTrigger.
        trailOwner.reset();
    });
    world.MoveTrigger(owned, {5, 0});
    EXPECT_EQ(calls, 1);
    world.MoveTrigger(owned, {-1, 0});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(world.TriggerPosition(owned).has_value()) << "an orphaned trigger is dropped";
}

}  // namespace
}  // namespace engine::physics
