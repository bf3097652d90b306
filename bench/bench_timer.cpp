#include <benchmark/benchmark.h>

#include <vector>

#include "engine/time/Clock.h"
#include "foundation/time/Timer.h"

namespace {

// One frame's step for many running countdowns (dolls' box timers, boosters).
void TimerUpdate(benchmark::State& state) {
    engine::ManualClock clock;
    std::vector<game::Timer> timers;
    for (int i = 0; i < state.range(0); ++i) {
        game::Timer& timer = timers.emplace_back(clock);
        timer.Init(86400.0f);
    }
    for (auto _ : state) {
        for (game::Timer& timer : timers) timer.Update(1.0 / 60.0);
        benchmark::DoNotOptimize(timers.front().GetData().timer);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TimerUpdate)->Arg(1)->Arg(100);

// The clock text a countdown label writes every frame.
void TimerToString(benchmark::State& state) {
    engine::ManualClock clock;
    game::Timer timer(clock);
    timer.Init(3599.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(timer.ToString(game::Timer::StringType::MinutesAndSeconds));
    }
}
BENCHMARK(TimerToString);

}  // namespace
