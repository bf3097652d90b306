#include "engine/ui/Image.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine::ui {
namespace {

using CanvasWalk = testing::UiFixture;

// The world's own objects (dolls and their parts) change the hierarchy
// every moment; the canvases look again only when a change may touch an
// interface: an element, or an object that holds one.
TEST_F(CanvasWalk, OnlyChangesWhereInterfacesAreMakeTheCanvasesLookAgain) {
    Object& world = engine.PersistentScene().Create<Object>("World");
    Object& doll = world.AddChild<Object>("Doll");
    Object& holder = engine.PersistentScene().Create<Object>("WindowRoot");
    Canvas& canvas = holder.AddChild<Canvas>("Window");
    Image& image = canvas.AddChild<Image>("Panel");
    image.Place({0, 0}, {100, 100}, {200, 200}, {0, 0});
    EXPECT_FALSE(world.HoldsUi());
    EXPECT_TRUE(holder.HoldsUi()) << "a parent of a canvas holds an interface";
    ASSERT_TRUE(canvases.IsPointerOverUi({150, 150}));

    struct Case {
        std::string change;
        std::function<void()> apply;
        bool seen;
        bool overUi;  // at (150, 150) after the change
    };
    const Case cases[] = {
        {"a doll switched off", [&] { doll.SetActive(false); }, false, true},
        {"a doll part added", [&] { doll.AddChild<Object>("Part"); }, false, true},
        {"a doll destroyed", [&] { doll.Destroy(); }, false, true},
        {"the window's plain root switched off", [&] { holder.SetActive(false); }, true, false},
        {"the window's plain root switched on", [&] { holder.SetActive(true); }, true, true},
        {"the panel switched off", [&] { image.SetActive(false); }, true, false},
        {"the panel switched on", [&] { image.SetActive(true); }, true, true},
        {"a canvas put under the world", [&] {
             Canvas& badge = world.AddChild<Canvas>("Badge");
             badge.SetSortingOrder(5);
         }, true, true},
    };
    // An element inside a canvas switched on or off changes what the canvas
    // draws, not which canvases there are.
    auto looks = [] { return Object::HierarchyChanges() + RectTransform::DrawOrderChanges(); };
    for (const Case& c : cases) {
        const std::uint64_t before = looks();
        c.apply();
        EXPECT_EQ(looks() != before, c.seen) << c.change;
        EXPECT_EQ(canvases.IsPointerOverUi({150, 150}), c.overUi) << c.change;
    }
    EXPECT_TRUE(world.HoldsUi()) << "once it holds a canvas the world is walked too";
}

}  // namespace
}  // namespace engine::ui
