/*
 * Plays pointer presses, moves and releases against buttons, a scroll view, a slider, toggles and
 * a dropdown, and checks the events and state that come back. Each test makes its own canvas,
 * places controls on it through Box and subscribes callbacks that record what the controls report.
 * Steps inside a test build on one another: click counts, scroll positions and chosen options
 * carry over from one block to the next, so their order matters.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using Controls = testing::UiFixture;

// Anchor and pivot both sit at the parent's top-left corner, so rect is an offset from that corner
// plus a size. Directly on the canvas it equals the area that pointer positions must fall in.
template <class T>
T& Box(Object& parent, const std::string& name, render::RectF rect) {
    T& element = parent.AddChild<T>(name);
    element.Place({0, 0}, {rect.x, rect.y}, {rect.w, rect.h}, {0, 0});
    return element;
}

TEST_F(Controls, ButtonsClickOnlyWhenInteractableAndReleasedOverThem) {
    Canvas& canvas = MakeCanvas();
    Button& button = Box<Button>(canvas, "button", {100, 100, 200, 100});
    int clicks = 0;
    auto connection = button.OnClick().Subscribe([&] { ++clicks; });

    // The button covers x 100..300 and y 100..200. Press and release differ by 10 px but both land
    // inside, which still counts as one click.
    canvases.PointerDown({150, 150});
    EXPECT_TRUE(button.IsPressed());
    canvases.PointerUp({160, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.LocalScale(), (Vec2{1, 1}));  // the press look is undone

    canvases.PointerDown({150, 150});
    canvases.PointerUp({600, 600});  // released elsewhere
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    canvases.PointerDown({150, 150});
    canvases.PointerUp({150, 150});
    EXPECT_EQ(clicks, 1);
    // Not interactable still takes the press, so nothing behind gets it.
    EXPECT_TRUE(canvases.IsPointerOverUi({150, 150}));

    // The button's own flag is on again here, so only the group above it can refuse the click.
    // Click() obeys that flag as well, not just the pointer path.
    button.SetInteractable(true);
    CanvasGroup& group = canvas.AddChild<CanvasGroup>("group");
    button.SetParent(&group);
    group.SetInteractable(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    button.Click();
    EXPECT_EQ(clicks, 2);
}

// The press lands on the button, yet the scroll view above it takes the gesture over once the
// pointer has moved far enough. The button then drops its pressed state and reports no click on
// release.
TEST_F(Controls, ADragInsideAScrollViewScrollsInsteadOfClicking) {
    Canvas& canvas = MakeCanvas();
    ScrollView& view = Box<ScrollView>(canvas, "view", {0, 0, 400, 400});
    view.SetHorizontal(false);
    view.SetMovementType(MovementType::Clamped);
    view.SetInertia(false);
    RectTransform& content = Box<RectTransform>(view, "content", {0, 0, 400, 1000});
    view.SetContent(content.GetHandle<RectTransform>());
    Button& item = Box<Button>(content, "item", {0, 0, 400, 200});
    int clicks = 0;
    auto connection = item.OnClick().Subscribe([&] { ++clicks; });
    // Content of 1000 px in a 400 px view leaves 600 px to scroll. The normalized position counts
    // from the bottom: 1 is the top, 0 the end.
    canvases.Refresh();
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f);

    canvases.PointerDown({200, 150});
    canvases.PointerMove({200, 140});
    canvases.PointerMove({200, 50});  // past the drag threshold: a scroll
    canvases.PointerUp({200, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item.IsPressed());
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, -100.0f);  // follows the finger from the press
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1.0f - 100.0f / 600.0f, 1e-4);

    // Clamped: dragging far past the end stops at the bottom.
    canvases.PointerDown({200, 350});
    canvases.PointerMove({200, 300});
    canvases.PointerMove({200, -2000});
    canvases.PointerUp({200, -2000});
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, -600.0f);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.0f);
    view.ScrollToTop();
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, 0.0f);

    // ScrollToTop has brought the item back under this point. A press without movement clicks, and
    // a total of 1 shows that neither drag added a click.
    canvases.PointerDown({200, 150});
    canvases.PointerUp({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, SlidersTogglesAndDropdowns) {
    Canvas& canvas = MakeCanvas();
    Slider& slider = Box<Slider>(canvas, "slider", {100, 100, 400, 50});
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    RectTransform& fill = slider.AddChild<RectTransform>("fill");
    // With no size of its own the fill is exactly the span the slider gives it, which the
    // rectangle check further down relies on.
    fill.SetSizeDelta({0, 0});
    slider.SetFillRect(fill.GetHandle<RectTransform>());
    std::vector<float> values;
    auto sliderConnection = slider.OnValueChanged().Subscribe([&](float v) { values.push_back(v); });
    canvases.PointerDown({200, 120});  // a quarter along
    canvases.PointerMove({260, 120});
    canvases.PointerMove({900, 120});  // beyond the end
    canvases.PointerUp({900, 120});
    // The slider spans x 100..500. A press at 200 gives 0.25 * 10 = 2.5, rounded to 3; 260 gives
    // 0.4 * 10 = 4; 900 is held at the maximum, 10. The release adds no further value.
    EXPECT_EQ(values, (std::vector<float>{3, 4, 10}));
    slider.SetValue(5);
    canvases.Refresh();
    // Value 5 of 10 fills half of the 400 px width, at the slider's full height.
    EXPECT_EQ(fill.Rect(), (render::RectF{100, 100, 200, 50}));

    ToggleGroup& group = canvas.AddChild<ToggleGroup>("group");
    Toggle& a = Box<Toggle>(canvas, "a", {0, 300, 100, 100});
    Toggle& b = Box<Toggle>(canvas, "b", {200, 300, 100, 100});
    Image& mark = a.AddChild<Image>("mark");
    a.SetGraphic(mark.GetHandle<RectTransform>());
    a.SetGroup(group.GetHandle<ToggleGroup>());
    b.SetGroup(group.GetHandle<ToggleGroup>());
    a.SetIsOn(true);
    EXPECT_TRUE(mark.ActiveSelf());
    // Pressing b makes the group switch a off, and a's mark goes inactive with it.
    canvases.PointerDown({250, 350});
    canvases.PointerUp({250, 350});
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    EXPECT_FALSE(mark.ActiveSelf());
    canvases.PointerDown({250, 350});  // the last one on stays on
    canvases.PointerUp({250, 350});
    EXPECT_TRUE(b.IsOn());

    Dropdown& dropdown = Box<Dropdown>(canvas, "dropdown", {0, 600, 400, 100});
    dropdown.AddOptions({"English", "Deutsch", "Español"});
    EXPECT_EQ(dropdown.Caption().GetText(), "English");
    // Starts at -1, which is no option's index, so a later 1 can only come from the event.
    int chosen = -1;
    auto dropdownConnection = dropdown.OnValueChanged().Subscribe([&](int v) { chosen = v; });
    canvases.PointerDown({200, 650});
    canvases.PointerUp({200, 650});
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list opens below: 8 px of padding, then 96 px a row.
    const Hit hit = canvases.RaycastUi({200, 700 + 8 + 96 + 48});
    ASSERT_TRUE(hit.Valid());
    EXPECT_EQ(hit.handler->Name(), "Item 1");
    // The dropdown ends at y 700, so the first row covers 708..804 and the second 804..900. The
    // press at 852 hits the middle of the second, whose index is 1.
    canvases.PointerDown({200, 700 + 8 + 96 + 48});
    canvases.PointerUp({200, 700 + 8 + 96 + 48});
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(dropdown.Caption().GetText(), "Deutsch");
    EXPECT_FALSE(dropdown.IsExpanded());
    // A click outside an open list closes it without choosing.
    dropdown.Show();
    canvases.PointerDown({900, 1800});
    canvases.PointerUp({900, 1800});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
}

}  // namespace
}  // namespace engine::ui
