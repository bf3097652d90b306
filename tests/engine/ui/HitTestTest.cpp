#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine::ui {
namespace {

using HitTest = testing::UiFixture;

// A square image placed by its top-left corner in canvas pixels.
template <class T = Image>
T& Square(Object& parent, const std::string& name, Vec2 topLeft, float side) {
    T& image = parent.AddChild<T>(name);
    image.Place({0, 0}, topLeft, {side, side}, {0, 0});
    return image;
}

TEST_F(HitTest, TheHighestSortingOrderWinsThroughNestedCanvases) {
    // Root canvases: "low" (order 0) and "high" (order 10). Inside "low" a
    // nested canvas overrides sorting with 20: it beats "high" although its
    // parent is below. A nested canvas without override draws with its parent.
    Canvas& low = MakeCanvas(0, "low");
    Canvas& high = MakeCanvas(10, "high");
    Image& lowImage = Square(low, "lowImage", {0, 0}, 400);
    Image& highImage = Square(high, "highImage", {100, 100}, 400);
    Canvas& popup = low.AddChild<Canvas>("popup");
    popup.SetOverrideSorting(true);
    popup.SetSortingOrder(20);
    Image& popupImage = Square(popup, "popupImage", {200, 200}, 100);
    Canvas& plain = low.AddChild<Canvas>("plain");
    plain.SetSortingOrder(99);  // ignored: it does not override sorting
    Image& plainImage = Square(plain, "plainImage", {300, 0}, 50);

    struct Case {
        Vec2 point;
        Image* expected;
        int order;
    };
    const Case cases[] = {
        {{50, 50}, &lowImage, 0},
        {{150, 150}, &highImage, 10},
        {{250, 250}, &popupImage, 20},
        {{320, 20}, &plainImage, 0},
        {{450, 450}, &highImage, 10},
    };
    for (const Case& c : cases) {
        const Hit hit = canvases.RaycastUi(c.point);
        ASSERT_TRUE(hit.Valid()) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit.element.Get(), c.expected) << hit.element->Name();
        EXPECT_EQ(hit.sortingOrder, c.order);
    }
    EXPECT_FALSE(canvases.IsPointerOverUi({900, 1500}));

    // Draw order follows the same ranking: low, plain (inside low), high, popup.
    DrawFrame();
    std::vector<float> drawnX;
    for (const auto& record : renderer.Records()) drawnX.push_back(record.dest.x);
    EXPECT_EQ(drawnX, (std::vector<float>{0, 300, 100, 200}));

    // Raising "low" above everything changes the answer.
    low.SetSortingOrder(30);
    EXPECT_EQ(canvases.RaycastUi({150, 150}).element.Get(), &lowImage);
    EXPECT_EQ(canvases.RaycastUi({250, 250}).element.Get(), &lowImage);
}

// Elements switched on and off between frames: one that holds a nested
// canvas brings or takes that canvas's layer, one that holds none only its
// own drawing; the draw list and the hits follow either way.
TEST_F(HitTest, ElementsSwitchedOnAndOffDrawAndHitInTheirLayers) {
    Canvas& low = MakeCanvas(0, "low");
    Canvas& high = MakeCanvas(10, "high");
    Square(high, "highImage", {100, 100}, 400);
    Image& holder = Square(low, "holder", {0, 0}, 50);
    Canvas& popup = holder.AddChild<Canvas>("popup");
    popup.SetOverrideSorting(true);
    popup.SetSortingOrder(20);
    Image& popupImage = Square(popup, "popupImage", {200, 200}, 100);
    Image& plain = Square(low, "plain", {600, 0}, 50);

    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<float> drawnX;
        bool popupHit;  // at (250, 250), else the high canvas's image
    };
    const Case cases[] = {
        {"as built", [] {}, {0, 600, 100, 200}, true},
        {"the plain element switched off", [&] { plain.SetActive(false); }, {0, 100, 200}, true},
        {"the holder switched off", [&] { holder.SetActive(false); }, {100}, false},
        {"the holder switched on", [&] { holder.SetActive(true); }, {0, 100, 200}, true},
        {"the plain element switched on", [&] { plain.SetActive(true); }, {0, 600, 100, 200}, true},
        {"the popup's image switched off", [&] { popupImage.SetActive(false); }, {0, 600, 100}, false},
    };
    for (const Case& c : cases) {
        c.apply();
        engine.Step(1.0 / 60.0);
        DrawFrame();
        std::vector<float> drawnX;
        for (const auto& record : renderer.Records()) drawnX.push_back(record.dest.x);
        EXPECT_EQ(drawnX, c.drawnX) << c.change;
        EXPECT_EQ(canvases.RaycastUi({250, 250}).element.Get() == &popupImage, c.popupHit) << c.change;
    }
}

TEST_F(HitTest, SkipsWhatCannotBeHitAndFindsTheHandlerAbove) {
    Canvas& canvas = MakeCanvas();
    Button& button = Square<Button>(canvas, "button", {0, 0}, 200);
    Image& icon = Square(button, "icon", {50, 50}, 50);  // a child inside the button
    Image& decoration = Square(canvas, "decoration", {0, 0}, 200);
    decoration.SetRaycastTarget(false);  // drawn on top, but not a target

    const Hit hit = canvases.RaycastUi({60, 60});
    EXPECT_EQ(hit.element.Get(), &icon);
    EXPECT_EQ(hit.handler.Get(), &button);

    icon.SetActive(false);
    EXPECT_EQ(canvases.RaycastUi({60, 60}).element.Get(), &button);

    CanvasGroup& group = canvas.AddChild<CanvasGroup>("group");
    Image& covered = Square(group, "covered", {0, 0}, 300);
    EXPECT_EQ(canvases.RaycastUi({10, 10}).element.Get(), &covered);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(canvases.RaycastUi({10, 10}).element.Get(), &button);

    button.Destroy();  // gone from handles at once
    EXPECT_FALSE(canvases.IsPointerOverUi({10, 10}));
    EXPECT_FALSE(hit.element.Alive());
}

TEST_F(HitTest, ContentOutsideAScrollViewportIsNotHit) {
    Canvas& canvas = MakeCanvas();
    ScrollView& view = Square<ScrollView>(canvas, "view", {100, 100}, 200);
    RectTransform& content = view.AddChild<RectTransform>("content");
    content.Place({0, 0}, {0, 0}, {200, 800}, {0, 0});
    view.SetContent(content.GetHandle<RectTransform>());
    Image& row = Square(content, "row", {0, 150}, 200);  // reaches below the viewport

    EXPECT_EQ(canvases.RaycastUi({150, 260}).element.Get(), &row);
    // Below the viewport the row is clipped away; behind it is nothing.
    EXPECT_FALSE(canvases.IsPointerOverUi({150, 320}));
    DrawFrame();
    for (const auto& record : renderer.Records()) {
        if (record.dest.y == 250) {
            EXPECT_EQ(record.clip, (render::RectF{100, 100, 200, 200}));
        }
    }
}

}  // namespace
}  // namespace engine::ui
