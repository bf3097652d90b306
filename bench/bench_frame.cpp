#include <benchmark/benchmark.h>

#include "app/GameArt.h"
#include "economy/art/CellArt.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "field/art/DollArt.h"
#include "shell/art/ArtIds.h"

#include <memory>
#include <string>

namespace {

using namespace engine;

// A busy screen: a full grid of cells with dolls (40), 50 texts (a level
// label on every cell and ten more, some with inline sprites) and a window
// with its own canvas on top.
void BuildBusyScreen(Scene& scene, const art::SpriteLibrary& art) {
    ui::Canvas& main = scene.Create<ui::Canvas>("Main");
    ui::Image& background = main.AddChild<ui::Image>("Background");
    background.Stretch();
    background.SetSprite(art.Get(game::art::kBackground));
    ui::GridLayoutGroup& grid = main.AddChild<ui::GridLayoutGroup>("Grid");
    grid.Place({0, 0}, {30, 200}, {1020, 1600}, {0, 0});
    grid.SetCellSize({192, 192});
    grid.SetSpacing({12, 12});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 5);
    for (int i = 0; i < 40; ++i) {
        ui::Image& cell = grid.AddChild<ui::Image>("Cell");
        cell.SetSprite(art.Get(game::art::CellSpriteId("Base", "Main")));
        ui::Image& doll = cell.AddChild<ui::Image>("Doll");
        doll.Stretch(8, 8, 8, 8);
        doll.SetSprite(art.Get(game::art::DollSpriteId(i % game::art::kDollCount + 1)));
        ui::Text& label = cell.AddChild<ui::Text>("Label");
        label.Place({0, 1}, {12, -8}, {120, 40}, {0, 1});
        label.SetFontSize(30);
        label.SetBold(true);
        label.SetText("Lv " + std::to_string(i + 1));
        label.SetOutline({0.1f, 0.05f, 0.15f, 1}, 2);
    }
    for (int i = 0; i < 10; ++i) {
        ui::Text& text = main.AddChild<ui::Text>("Hud");
        text.Place({0, 0}, {30.0f + static_cast<float>(i % 5) * 205.0f, 40.0f + static_cast<float>(i / 5) * 70.0f},
                   {200, 60}, {0, 0});
        text.SetFontSize(40);
        text.SetText(i % 2 == 0 ? "<sprite name=status_icon_gold> 12.5K" : "<sprite index=0> 250");
    }
    ui::Canvas& window = main.AddChild<ui::Canvas>("Window");
    window.SetOverrideSorting(true);
    window.SetSortingOrder(10);
    ui::Image& shade = window.AddChild<ui::Image>("Shade");
    shade.Stretch();
    shade.SetColor({0, 0, 0, 0.45f});
    ui::Image& panel = window.AddChild<ui::Image>("Panel");
    panel.Place({0.5f, 0.5f}, {0, 0}, {860, 1000});
    panel.SetSprite(art.Get(game::art::kPanel));
    panel.SetType(ui::ImageType::Sliced);
    ui::Text& body = panel.AddChild<ui::Text>("Body");
    body.Stretch(60, 160, 60, 260);
    body.SetFontSize(48);
    body.SetAlignment(ui::HorizontalAlignment::Center, ui::VerticalAlignment::Middle);
    body.SetText("Merge two equal dolls to make a doll of the next level. <sprite name=status_icon_gem> <b>+5</b>");
    ui::Button& button = panel.AddChild<ui::Button>("Button");
    button.Place({0.5f, 1}, {0, -60}, {480, 150}, {0.5f, 1});
    button.SetSprite(art.Get(game::art::ButtonSpriteId("Green")));
    button.SetType(ui::ImageType::Sliced);
    ui::Text& label = button.AddChild<ui::Text>("Label");
    label.Stretch();
    label.SetFontSize(60);
    label.SetAlignment(ui::HorizontalAlignment::Center, ui::VerticalAlignment::Middle);
    label.SetText("Collect");
}

// Everything one frame of the front end needs, drawing with SDL's
// software renderer into memory (or with the null renderer).
struct FrontEndUnderTest {
    explicit FrontEndUnderTest(bool software) {
        log::SetConsoleOutput(false);
        if (software) renderer = render::SdlRenderer::CreateOffscreen(&fonts);
        if (!renderer) renderer = std::make_unique<render::NullRenderer>(render::NullRenderer::Mode::Record);
        art.Build(*renderer, app::GameArt());
        canvases.SetFontMetrics(std::make_shared<render::TtfFontMetrics>(fonts));
        canvases.SetDefaultSpriteAsset(art.Asset(game::art::kDefaultSpriteAsset));
        BuildBusyScreen(engine.PersistentScene(), art);
    }
    ~FrontEndUnderTest() { art.Release(); }

    void Frame() {
        renderer->BeginFrame({0.24f, 0.13f, 0.36f, 1});
        canvases.Draw(*renderer);
        renderer->EndFrame();
    }

    render::TtfFonts fonts;
    std::unique_ptr<render::IRenderer> renderer;
    art::SpriteLibrary art;
    Engine engine;
    ui::CanvasSystem& canvases = engine.AddSystem<ui::CanvasSystem>(engine);
};

// Layout plus drawing of the busy screen with the software renderer.
void BusyScreenFrameSoftware(benchmark::State& state) {
    FrontEndUnderTest frontEnd(true);
    frontEnd.Frame();  // texts are rendered once, then reused
    for (auto _ : state) frontEnd.Frame();
}
BENCHMARK(BusyScreenFrameSoftware)->Unit(benchmark::kMillisecond);

// Layout plus draw submission alone: the null renderer takes the calls.
void BusyScreenFrameSubmission(benchmark::State& state) {
    FrontEndUnderTest frontEnd(false);
    frontEnd.Frame();
    for (auto _ : state) frontEnd.Frame();
    state.counters["draws"] = static_cast<double>(static_cast<render::NullRenderer&>(*frontEnd.renderer).Records().size());
}
BENCHMARK(BusyScreenFrameSubmission)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame drawn: fonts, the software renderer, the
// painted art in its atlas, the busy screen built, laid out and drawn.
void StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        FrontEndUnderTest frontEnd(true);
        frontEnd.Frame();
    }
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
