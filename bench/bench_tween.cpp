/*
 * Times one manager step over a full set of running tweens, once with plain setters and once with
 * tweens that move scene objects. Both set up their tweens before the timed loop and let them loop
 * endlessly, so each iteration carries the same load. The item count makes the reported rate
 * tweens per second.
 */
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60;

// One frame of 1,000 live float tweens (endless yoyo loops, so none ends).
void BM_AdvanceThousandFloatTweens(benchmark::State& state) {
    engine::TweenManager manager;
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        // The vector has its full size from the start and never grows, so this pointer stays valid
        // for the setter that keeps it.
        float* slot = &values[static_cast<std::size_t>(i)];
        engine::Tweens::Float(manager, 0.0f, 1.0f, 1.0f + 0.001f * static_cast<float>(i), [slot](float v) { *slot = v; })
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_AdvanceThousandFloatTweens);

// One frame of 1,000 objects each moved by its own tween (target checks included).
void BM_AdvanceThousandMoveTweens(benchmark::State& state) {
    engine::Engine engine;
    engine.Scenes().Register(0, engine::SceneDefinition{"Bench", nullptr, {}});
    engine.Scenes().LoadScene(0);
    engine::Scene& scene = *engine.Scenes().ActiveScene();
    // Move is given no manager, so the loop steps the one that belongs to the doll's engine.
    engine::TweenManager& manager = engine::TweenManager::Of(engine);
    for (int i = 0; i < kTweens; ++i) {
        engine::Object& doll = scene.Create<engine::Object>("doll");
        engine::Tweens::Move(doll, engine::Vec3{100.0f, static_cast<float>(i), 0.0f}, 0.2f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Advance(kFrame, kFrame);
        // The loop reads no doll back; the clobber makes the compiler treat memory writes as seen.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_AdvanceThousandMoveTweens);

}  // namespace
