#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

using LayoutRefresh = testing::UiFixture;

// A fixture of its own for each case of a table.
struct Ui : testing::UiFixture {
    void TestBody() override {}
};

// What a frame drew, in a form two frames can be compared by.
struct Drawn {
    render::DrawRecord::Kind kind;
    render::RectF dest;
    Color color;
    std::string text;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> Frame(testing::UiFixture& fixture) {
    fixture.DrawFrame();
    std::vector<Drawn> out;
    for (const render::DrawRecord& r : fixture.renderer.Records()) out.push_back({r.kind, r.dest, r.color, r.text});
    return out;
}

// A screen of every kind of element a layout reads: a window with its own
// sorting order and a fading group, a row laid out by a group, a text sized
// to its content, a slider and a plain image.
struct Screen {
    Canvas* main = nullptr;
    Canvas* window = nullptr;
    CanvasGroup* group = nullptr;
    HorizontalLayoutGroup* row = nullptr;
    Text* label = nullptr;
    Slider* slider = nullptr;
    Image* fill = nullptr;
    Image* badge = nullptr;
};

Screen Build(testing::UiFixture& fixture) {
    Screen s;
    s.main = &fixture.MakeCanvas(0, "Main");
    s.window = &s.main->AddChild<Canvas>("Window");
    s.window->SetOverrideSorting(true);
    s.window->SetSortingOrder(5);
    s.group = &s.window->AddChild<CanvasGroup>("Group");
    s.row = &s.group->AddChild<HorizontalLayoutGroup>("Row");
    s.row->Place({0, 0}, {10, 10}, {600, 80}, {0, 0});
    s.row->SetChildControlSize(true, true);
    s.label = &s.row->AddChild<Text>("Label");
    s.label->SetText("12.5K");
    s.label->SetFontSize(40);
    s.row->AddChild<Image>("Icon").SetPreferredSize({60, 60});
    s.slider = &s.main->AddChild<Slider>("Slider");
    s.slider->Place({0, 0}, {0, 400}, {500, 40}, {0, 0});
    s.fill = &s.slider->AddChild<Image>("Fill");
    s.slider->SetFillRect(s.fill->GetHandle<RectTransform>());
    s.badge = &s.main->AddChild<Image>("Badge");
    s.badge->Place({1, 1}, {-20, -20}, {100, 100}, {1, 1});
    return s;
}

// A layout that is kept while nothing changed must still be redone after
// each of these changes: what the next frame draws is what a layout made
// from scratch draws.
TEST_F(LayoutRefresh, EveryChangeALayoutReadsIsLaidOutByTheNextFrame) {
    const struct {
        const char* change;
        std::function<void(Screen&)> apply;
    } cases[] = {
        {"an element moves", [](Screen& s) { s.badge->SetAnchoredPosition({-300, -40}); }},
        {"an element is resized", [](Screen& s) { s.badge->SetSizeDelta({250, 30}); }},
        {"an element is scaled", [](Screen& s) { s.row->SetLocalScale({0.5f, 2.0f}); }},
        {"an element is switched off", [](Screen& s) { s.badge->SetActive(false); }},
        {"a text in a row changes", [](Screen& s) { s.label->SetText("1.25M gold for the taking"); }},
        {"a text's font changes", [](Screen& s) { s.label->SetFontSize(64); }},
        {"a group fades", [](Screen& s) { s.group->SetAlpha(0.25f); }},
        {"a window goes under the rest", [](Screen& s) { s.window->SetSortingOrder(-1); }},
        {"a slider's value changes", [](Screen& s) { s.slider->SetValue(0.75f); }},
        {"a row spaces its children", [](Screen& s) { s.row->SetSpacing(25); }},
        {"an element is added", [](Screen& s) { s.row->AddChild<Image>("Extra").SetPreferredSize({90, 40}); }},
        {"an element is destroyed", [](Screen& s) { s.badge->Destroy(); }},
        {"an element moves to another parent", [](Screen& s) { s.badge->SetParent(s.group); }},
    };
    for (const auto& c : cases) {
        Ui fixture;
        Screen screen = Build(fixture);
        Frame(fixture);
        Frame(fixture);  // nothing changed: the layout is kept
        c.apply(screen);
        const std::vector<Drawn> kept = Frame(fixture);
        // Other metrics of the same sizes make the next frame lay out anew.
        fixture.canvases.SetFontMetrics(std::make_shared<render::FixedFontMetrics>(0.5f, 0.8f, 0.2f));
        const std::vector<Drawn> fresh = Frame(fixture);
        EXPECT_EQ(kept, fresh) << c.change;
    }
}

TEST_F(LayoutRefresh, SizeChangesAreToldOnceAndALayoutIsKeptWhileNothingChanged) {
    Screen screen = Build(*this);
    std::vector<Vec2> sizes;
    Connection told = screen.badge->SizeChanged().Subscribe([&](Vec2 size) { sizes.push_back(size); });
    canvases.Refresh();
    canvases.Refresh();
    Frame(*this);
    EXPECT_EQ(sizes, (std::vector<Vec2>{{100, 100}}));
    screen.badge->SetSizeDelta({40, 50});
    engine.Step(1.0 / 60.0);  // the frame's own layout
    Frame(*this);
    EXPECT_EQ(sizes, (std::vector<Vec2>{{100, 100}, {40, 50}}));
}

}  // namespace
}  // namespace engine::ui
