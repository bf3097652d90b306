#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/render/TtfFonts.h"
#include "engine/ui/CanvasSystem.h"
#include "field/view/FieldWorldView.h"
#include "tests/support/CountedAllocations.h"
#include "tests/support/CountedHeapAllocations.h"
#include "tests/support/FullScene.h"

namespace {

using namespace game;
using game::testing::FullScene;
using game::testing::CountedAllocations;
using game::testing::CountedHeapAllocations;

// A renderer that takes every draw and does nothing with it: what building
// a windowed frame's draw list costs, without the drawing.
class DiscardingRenderer final : public engine::render::IRenderer {
public:
    bool ShowsPixels() const override { return false; }
    engine::render::TextureId CreateTexture(const engine::render::PixelBuffer&) override { return 1; }
    void DestroyTexture(engine::render::TextureId) override {}
    void BeginFrame(engine::Color) override {}
    void DrawSprite(const engine::render::SpriteDraw&) override { ++draws; }
    void FillRect(const engine::render::RectF&, engine::Color) override { ++draws; }
    void DrawGeometry(engine::render::TextureId, std::span<const engine::render::Vertex>, std::span<const int>,
                      const engine::render::Material*) override {
        ++draws;
    }
    void DrawText(const engine::render::TextDraw&) override { ++draws; }
    void PushClip(const engine::render::RectF&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    void RequestCapture() override {}
    bool ReadFrame(engine::render::PixelBuffer&) override { return false; }

    long long draws = 0;
};

// One frame as the front end presents it: the world's sprites, then the
// canvases (what app::FrontEnd::Present does).
void Present(FullScene& game, engine::render::IRenderer& renderer) {
    renderer.BeginFrame({});
    engine::render::DrawSpriteRenderers(game.session.engine, renderer, FieldWorldView(*game.session.camera));
    if (auto* canvases = game.session.engine.GetSystem<engine::ui::CanvasSystem>()) canvases->Draw(renderer);
    renderer.EndFrame();
}

// The steady frames of the full scene (tests/support/FullScene.h): three
// rooms full of open dolls, the idle-income wave tapping the current room
// with its floating texts rising, and five timed boosters running down;
// presented to a renderer when one is given. Text is measured with the
// game's fonts through SDL_ttf, as the binary measures it, or with the fixed
// metrics of a front end without fonts (`fonts`). Reports the heap
// allocations of a frame (those of the game's code, and all those on the C
// heap, the font and shaping libraries' included), and how many frames of
// 1/60 s one second of this runs.
enum class Fonts { Fixed, Ttf };
void RunFrames(benchmark::State& state, engine::render::IRenderer* renderer, Fonts fonts = Fonts::Ttf) {
    // The fonts outlive the scene whose canvases measure with them.
    std::unique_ptr<engine::render::TtfFonts> ttf;
    FullScene game("poppet-bench-game");
    auto* canvases = game.session.engine.GetSystem<engine::ui::CanvasSystem>();
    if (fonts == Fonts::Ttf && canvases != nullptr) {
        ttf = std::make_unique<engine::render::TtfFonts>();
        if (!ttf->Available()) {
            state.SkipWithError("the game's fonts cannot be opened");
            return;
        }
        canvases->SetFontMetrics(std::make_shared<engine::render::TtfFontMetrics>(*ttf));
    }
    game.Settle();
    if (renderer != nullptr) {
        for (int i = 0; i < 600; ++i) {
            game.Frame();
            Present(game, *renderer);
        }
    }

    const int dolls = game.session.DollCount();
    long long frames = 0;
    long long allocations = 0;
    long long heapAllocations = 0;
    const engine::ui::CanvasSystem::RefreshCounts canvasesBefore =
        canvases != nullptr ? canvases->Counts() : engine::ui::CanvasSystem::RefreshCounts{};
    {
        const CountedAllocations counting;
        const CountedHeapAllocations countingHeap;
        for (auto _ : state) {
            game.Frame();
            if (renderer != nullptr) Present(game, *renderer);
            ++frames;
        }
        allocations = counting.Count();
        heapAllocations = countingHeap.Count();
    }
    state.counters["dolls"] = dolls;
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["heap_allocs/frame"] =
        frames > 0 ? static_cast<double>(heapAllocations) / static_cast<double>(frames) : 0.0;
    state.counters["texts_on_screen"] = game.session.floatingTexts->ShownCount();
    // How often a frame laid out every canvas, laid out only what moved, or
    // built the canvases' draw list again.
    if (canvases != nullptr && frames > 0) {
        const engine::ui::CanvasSystem::RefreshCounts& after = canvases->Counts();
        const auto perFrame = [frames](std::uint64_t count) {
            return static_cast<double>(count) / static_cast<double>(frames);
        };
        state.counters["ui_full/frame"] = perFrame(after.fullLayouts - canvasesBefore.fullLayouts);
        state.counters["ui_moved/frame"] = perFrame(after.partialLayouts - canvasesBefore.partialLayouts);
        state.counters["ui_lists/frame"] = perFrame(after.drawListBuilds - canvasesBefore.drawListBuilds);
    }
    // Real time played per second of wall time at the default step.
    state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}

// The game's frame alone: the update, the fixed steps, the canvases' layout.
void GameFrame(benchmark::State& state) { RunFrames(state, nullptr); }
BENCHMARK(GameFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same with the fixed metrics of a front end without fonts: what the
// frame costs apart from measuring text.
void GameFrameFixedMetrics(benchmark::State& state) { RunFrames(state, nullptr, Fonts::Fixed); }
BENCHMARK(GameFrameFixedMetrics)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The real headless game's frame, everything included: the frame, then the
// front end's present to the null renderer of headless runs (which takes no
// draws, so the draw passes are skipped).
void GameFrameHeadless(benchmark::State& state) {
    engine::render::NullRenderer renderer;
    RunFrames(state, &renderer);
}
BENCHMARK(GameFrameHeadless)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A windowed frame without the drawing: the frame and the whole draw list
// (sorted sprites, canvases) handed to a renderer that takes every draw.
void GameFrameDrawList(benchmark::State& state) {
    DiscardingRenderer renderer;
    RunFrames(state, &renderer);
    state.counters["draws/frame"] = static_cast<double>(renderer.draws) / static_cast<double>(state.iterations() + 600);
}
BENCHMARK(GameFrameDrawList)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
