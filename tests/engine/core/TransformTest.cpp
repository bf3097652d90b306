/*
 * Compares the world position and scale that objects report with values worked out anew from the
 * local transforms. The reference functions climb the parent chain on each call and store nothing,
 * so they cannot go stale. Each table case gets a fresh world, has its positions read, makes its
 * change and then compares all objects, while the last test checks that a new parent leaves the
 * world position where it was.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The world transform worked out from the local ones, up the whole chain.
Vec2 ReferenceScale(const Object& object) {
    // A root has nothing above it, so its local scale is its world scale and the recursion ends.
    if (object.Parent() == nullptr) return object.LocalScale();
    const Vec2 p = ReferenceScale(*object.Parent());
    return {p.x * object.LocalScale().x, p.y * object.LocalScale().y};
}

// The parent's whole scale stretches the local offset before it is added; z has no scale and is
// simply summed. Under a parent at (5, 1, 1) scaled by (2, 3), a local (0.5, 0.25, -2) lands at
// (6, 1.75, -1).
Vec3 ReferencePosition(const Object& object) {
    if (object.Parent() == nullptr) return object.LocalPosition();
    const Vec3 base = ReferencePosition(*object.Parent());
    const Vec2 scale = ReferenceScale(*object.Parent());
    const Vec3 local = object.LocalPosition();
    return {base.x + local.x * scale.x, base.y + local.y * scale.y, base.z + local.z};
}

// A world of a root, a room under it, a doll under the room and the doll's
// parts, and a second room; every kept world transform is read before each
// change, so a stale one would show.
struct World {
    // Members are initialized in this order, so the engine must come first and each parent before
    // its children.
    Engine engine;
    Object& root = engine.PersistentScene().Create<Object>("Root");
    Object& room = root.AddChild<Object>("Room");
    Object& other = root.AddChild<Object>("OtherRoom");
    Object& doll = room.AddChild<Object>("Doll");
    Object& body = doll.AddChild<Object>("Body");
    Object& badge = body.AddChild<Object>("Badge");

    World() {
        root.SetLocalPosition({1, 2, 0});
        // Different factors on x and y make a mix-up of the axes visible.
        room.SetLocalScale({2, 3});
        room.SetLocalPosition({4, -1, 1});
        other.SetLocalPosition({-5, 5, 0});
        other.SetLocalScale({0.5f, 0.25f});
        doll.SetLocalPosition({0.5f, 0.25f, -2});
        body.SetLocalScale({1.5f, 1.5f});
        badge.SetLocalPosition({0.3f, -0.3f, 0});
    }

    std::vector<Object*> All() { return {&root, &room, &other, &doll, &body, &badge}; }
};

TEST(Transform, KeptWorldTransformsFollowEveryChangeAboveThem) {
    const struct {
        const char* change;
        std::function<void(World&)> apply;
    } cases[] = {
        {"the root moves", [](World& w) { w.root.SetLocalPosition({-3, 7, 2}); }},
        {"the room is scaled", [](World& w) { w.room.SetLocalScale({-1, 4}); }},
        {"the doll moves", [](World& w) { w.doll.SetLocalPosition({9, 9, 9}); }},
        {"the doll is placed in the world", [](World& w) { w.doll.SetPosition({10, -10, 3}); }},
        {"the doll moves to the other room", [](World& w) { w.doll.SetParent(&w.other); }},
        {"the doll becomes a root", [](World& w) { w.doll.SetParent(nullptr); }},
        {"the body is scaled and then its room moves",
         [](World& w) {
             // The badge is read between the two changes, so it has an up-to-date world transform
             // again when the room, three levels above it, moves.
             w.body.SetLocalScale({3, 0.5f});
             (void)w.badge.Position();
             w.room.SetLocalPosition({0, 0, 0});
         }},
        {"a new part comes under a moved doll",
         [](World& w) {
             w.doll.SetLocalPosition({2, 2, 2});
             w.body.AddChild<Object>("Ring").SetLocalPosition({1, 1, 1});
         }},
    };
    for (const auto& c : cases) {
        World world;
        for (Object* o : world.All()) (void)o->Position();
        c.apply(world);
        std::vector<Object*> objects = world.All();
        // Brings in the part that one case adds, which All() does not know. The badge is then
        // compared twice, which does no harm.
        for (const auto& child : world.body.Children()) objects.push_back(child.get());
        for (const Object* o : objects) {
            EXPECT_EQ(o->Position(), ReferencePosition(*o)) << c.change << ": " << o->Name();
            EXPECT_EQ(o->LossyScale(), ReferenceScale(*o)) << c.change << ": " << o->Name();
        }
    }
}

TEST(Transform, ReparentingKeepsTheWorldPosition) {
    World world;
    const Vec3 before = world.body.Position();
    (void)world.badge.Position();
    world.body.SetParent(&world.other);
    // Compared with a tolerance, because holding a place under a parent of another scale takes
    // floating-point arithmetic that may round.
    EXPECT_NEAR(world.body.Position().x, before.x, 1e-4);
    EXPECT_NEAR(world.body.Position().y, before.y, 1e-4);
    EXPECT_NEAR(world.body.Position().z, before.z, 1e-4);
    // Its parts follow it under the new parent's scale.
    EXPECT_EQ(world.badge.Position(), ReferencePosition(world.badge));
    // Scale is checked only against the reference under the new parent; the test does not ask that
    // it survive the move.
    EXPECT_EQ(world.badge.LossyScale(), ReferenceScale(world.badge));
}

}  // namespace
}  // namespace engine
