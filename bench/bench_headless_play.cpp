#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "field/view/FieldWorldView.h"
#include "tests/support/FullScene.h"

namespace {

using game::testing::FullScene;

// How much of the hour one run plays: a tenth of it, 21,600 frames of
// 1/60 s, so that the run stays short enough to be run often; the hour is
// projected from it.
constexpr int kFramesPerHour = 60 * 60 * 60;
constexpr int kShare = 10;
constexpr int kFrames = kFramesPerHour / kShare;

// Headless play of the full world (tests/support/FullScene.h) at the
// default step of 1/60 s, as `poppet --headless --frames N` plays it: each
// frame is stepped, then presented to the null renderer of headless runs.
// Reports the real-time ratio (seconds played per second of wall time) and
// the wall seconds an hour of play takes.
void HeadlessPlayHour(benchmark::State& state) {
    FullScene game("poppet-bench-play");
    game.Settle();
    engine::render::NullRenderer renderer;
    engine::ui::CanvasSystem* canvases = game.session.engine.GetSystem<engine::ui::CanvasSystem>();
    double wallSeconds = 0.0;
    // The longest frames: the worst, and how many took over 16 ms (a frame
    // of a 60 Hz display).
    double worstSeconds = 0.0;
    int over16ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto frameStart = start;
        for (int i = 0; i < kFrames; ++i) {
            game.Frame();
            renderer.BeginFrame({});
            engine::render::DrawSpriteRenderers(game.session.engine, renderer,
                                                game::FieldWorldView(*game.session.camera));
            if (canvases != nullptr) canvases->Draw(renderer);
            renderer.EndFrame();
            const auto frameEnd = std::chrono::steady_clock::now();
            const double frameSeconds = std::chrono::duration<double>(frameEnd - frameStart).count();
            worstSeconds = std::max(worstSeconds, frameSeconds);
            if (frameSeconds > 0.016) ++over16ms;
            frameStart = frameEnd;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wallSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double played = static_cast<double>(kFrames) / 60.0 * static_cast<double>(state.iterations());
    state.counters["x_realtime"] = wallSeconds > 0.0 ? played / wallSeconds : 0.0;
    state.counters["hour_wall_s"] = played > 0.0 ? wallSeconds / played * 3600.0 : 0.0;
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    state.counters["frame_us"] = frames > 0.0 ? wallSeconds / frames * 1e6 : 0.0;
    state.counters["dolls"] = game.session.DollCount();
    state.counters["worst_frame_ms"] = worstSeconds * 1000.0;
    state.counters["frames_over_16ms"] = over16ms;
}
BENCHMARK(HeadlessPlayHour)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
