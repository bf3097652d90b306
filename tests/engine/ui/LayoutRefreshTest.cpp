#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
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
    render::RectF clip;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> Frame(testing::UiFixture& fixture) {
    fixture.DrawFrame();
    std::vector<Drawn> out;
    for (const render::DrawRecord& r : fixture.renderer.Records()) {
        out.push_back({r.kind, r.dest, r.color, r.text, r.clip});
    }
    return out;
}

// An element that counts its layouts.
class Counted : public Image {
public:
    using Image::Image;
    int layouts = 0;

protected:
    void OnLayout(const LayoutContext& context) override {
        ++layouts;
        Image::OnLayout(context);
    }
};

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
    // A clipping view with a list in it, a fading group over a popup that
    // sorts on its own, and a rising text beside a still one.
    Image* view = nullptr;
    Counted* list = nullptr;
    CanvasGroup* fader = nullptr;
    Canvas* popup = nullptr;
    CanvasGroup* riser = nullptr;
    Text* gain = nullptr;
    Counted* still = nullptr;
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
    s.view = &s.main->AddChild<Image>("View");
    s.view->Place({0, 0}, {40, 600}, {400, 300}, {0, 0});
    s.view->SetClipsChildren(true);
    s.list = &s.view->AddChild<Counted>("List");
    s.list->Place({0, 0}, {0, 0}, {400, 900}, {0, 0});
    s.list->AddChild<Image>("Row").Place({0, 0}, {10, 250}, {380, 100}, {0, 0});
    s.fader = &s.main->AddChild<CanvasGroup>("Fader");
    s.popup = &s.fader->AddChild<Canvas>("Popup");
    s.popup->SetOverrideSorting(true);
    s.popup->SetSortingOrder(3);
    s.popup->AddChild<Image>("Panel").Place({0.5f, 0.5f}, {0, 0}, {300, 200});
    s.riser = &s.main->AddChild<CanvasGroup>("Riser");
    s.riser->SetAnchors({0, 0}, {0, 0});
    s.riser->Place({0, 0}, {500, 1200}, {420, 96});
    s.gain = &s.riser->AddChild<Text>("Gain");
    s.gain->Stretch();
    s.gain->SetText("+1.5K");
    s.gain->SetFontSize(60);
    s.still = &s.main->AddChild<Counted>("Still");
    s.still->Place({0, 0}, {500, 1500}, {200, 80}, {0, 0});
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
        {"a text rises and fades", [](Screen& s) {
             s.riser->SetAnchoredPosition({520, 900});
             s.riser->SetAlpha(0.4f);
         }},
        {"a text outside a row changes", [](Screen& s) { s.gain->SetText("+12.5K and more"); }},
        {"a text sized to its content changes", [](Screen& s) {
             s.gain->SetFitToContent(true, false);
             s.gain->SetText("+125K");
         }},
        {"an element turns about another pivot", [](Screen& s) { s.riser->SetPivot({0, 1}); }},
        {"a list scrolls in its clipping view", [](Screen& s) { s.list->SetAnchoredPosition({0, -200}); }},
        {"a clipping view moves", [](Screen& s) { s.view->SetAnchoredPosition({140, 500}); }},
        {"a clipping view is resized", [](Screen& s) { s.view->SetSizeDelta({300, 120}); }},
        {"a group above a popup fades", [](Screen& s) { s.fader->SetAlpha(0.5f); }},
        {"a group in a row moves", [](Screen& s) { s.label->SetAnchoredPosition({70, 5}); }},
        {"an element moves and is switched off", [](Screen& s) {
             s.still->SetAnchoredPosition({10, 10});
             s.still->SetActive(false);
         }},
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

// An element that moves, fades or changes only what it shows itself is laid
// out again by itself: its canvas and its siblings keep their layout and the
// draw list is kept while what draws, in which order and under which clips,
// stays the same.
TEST_F(LayoutRefresh, AChangeOnlyAnElementSeesLaysOutThatElementAlone) {
    const struct {
        const char* change;
        std::function<void(Screen&)> apply;
        int full;      // layouts of every canvas
        int partial;   // layouts of the changed elements alone
        int builds;    // builds of the draw list
        int list;      // layouts of the list in the clipping view
        int still;     // layouts of the still element beside the rising text
    } cases[] = {
        {"nothing", [](Screen&) {}, 0, 0, 0, 0, 0},
        {"a text rises", [](Screen& s) { s.riser->SetAnchoredPosition({500, 1100}); }, 0, 1, 0, 0, 0},
        {"a text fades", [](Screen& s) { s.riser->SetAlpha(0.3f); }, 0, 0, 0, 0, 0},
        {"a text changes colour", [](Screen& s) { s.gain->SetColor({1, 0, 0, 1}); }, 0, 0, 0, 0, 0},
        {"a text is set to what it shows", [](Screen& s) { s.gain->SetText("+1.5K"); }, 0, 0, 0, 0, 0},
        {"a text outside a row changes", [](Screen& s) { s.gain->SetText("+2K"); }, 0, 1, 0, 0, 0},
        {"a list scrolls", [](Screen& s) { s.list->SetAnchoredPosition({0, -50}); }, 0, 1, 0, 1, 0},
        {"a clipping view moves", [](Screen& s) { s.view->SetAnchoredPosition({40, 650}); }, 0, 1, 1, 1, 0},
        {"a text in a row changes", [](Screen& s) { s.label->SetText("99"); }, 1, 0, 0, 1, 1},
        {"a window sorts above another", [](Screen& s) { s.window->SetSortingOrder(9); }, 1, 0, 1, 1, 1},
        {"an element is switched off", [](Screen& s) { s.badge->SetActive(false); }, 0, 0, 1, 0, 0},
        {"an element is switched off and on", [](Screen& s) {
             s.still->SetActive(false);
             s.still->SetActive(true);
         }, 0, 1, 1, 0, 1},
        {"a text rises and is switched off", [](Screen& s) {
             s.riser->SetAnchoredPosition({500, 1100});
             s.riser->SetActive(false);
         }, 0, 1, 1, 0, 0},
        {"an element in a row is switched off", [](Screen& s) { s.label->SetActive(false); }, 1, 0, 1, 1, 1},
        {"an element is added", [](Screen& s) { s.main->AddChild<Image>("Extra"); }, 1, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        Ui fixture;
        Screen screen = Build(fixture);
        Frame(fixture);
        const CanvasSystem::RefreshCounts before = fixture.canvases.Counts();
        const int list = screen.list->layouts;
        const int still = screen.still->layouts;
        c.apply(screen);
        Frame(fixture);
        fixture.engine.Step(1.0 / 60.0);  // the frame's own refresh finds nothing more to do
        Frame(fixture);
        const CanvasSystem::RefreshCounts& after = fixture.canvases.Counts();
        EXPECT_EQ(after.fullLayouts - before.fullLayouts, static_cast<std::uint64_t>(c.full)) << c.change;
        EXPECT_EQ(after.partialLayouts - before.partialLayouts, static_cast<std::uint64_t>(c.partial)) << c.change;
        EXPECT_EQ(after.drawListBuilds - before.drawListBuilds, static_cast<std::uint64_t>(c.builds)) << c.change;
        EXPECT_EQ(screen.list->layouts - list, c.list) << c.change;
        EXPECT_EQ(screen.still->layouts - still, c.still) << c.change;
    }
}

// After a clipping view moved by itself, a press meets what the view shows
// where it shows it now, and not what it clips away.
TEST_F(LayoutRefresh, ARaycastFollowsAClippingViewThatMovedByItself) {
    Screen screen = Build(*this);
    Image& row = static_cast<Image&>(*screen.list->Children().front());
    Frame(*this);
    // The view shows y 600..900; its row, at 850..950, shows its top.
    EXPECT_EQ(canvases.RaycastUi({100, 870}).element.Get(), &row);
    EXPECT_EQ(canvases.RaycastUi({100, 930}).element.Get(), nullptr) << "clipped away";
    screen.view->SetAnchoredPosition({40, 200});  // the view at 200..500, its row at 450..550
    EXPECT_EQ(canvases.RaycastUi({100, 870}).element.Get(), nullptr) << "nothing is left there";
    EXPECT_EQ(canvases.RaycastUi({100, 470}).element.Get(), &row);
    screen.list->SetAnchoredPosition({0, 200});  // the list from 400, its row at 650..750: out of view
    EXPECT_EQ(canvases.RaycastUi({100, 470}).element.Get(), screen.list);
    EXPECT_EQ(canvases.RaycastUi({100, 300}).element.Get(), screen.view);
}

// A fade is read as the group draws: one that is not a number is refused
// and the group keeps drawing with its last.
TEST_F(LayoutRefresh, AFadeThatIsNotANumberKeepsTheLastOne) {
    Screen screen = Build(*this);
    screen.riser->SetAlpha(0.5f);
    const std::vector<Drawn> before = Frame(*this);
    log::Capture capture;
    screen.riser->SetAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(screen.riser->Alpha(), 0.5f);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors().front().find("Riser"), std::string::npos) << capture.Errors().front();
    EXPECT_EQ(Frame(*this), before);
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
