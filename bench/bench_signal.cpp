/*
 * Compares the cost of one dispatch through a plain event with one through the typed signal bus.
 * Handlers are subscribed before the timed loop, so only the dispatch is measured.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"

namespace {

struct DollTapped {
    int level = 0;
};

void EventInvoke(benchmark::State& state) {
    engine::Event<int> event;
    // Holds every handle returned by Subscribe until the timed loop has ended.
    std::vector<engine::Connection> connections;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        connections.push_back(event.Subscribe([&sum](int n) { sum += n; }));
    }
    for (auto _ : state) {
        event.Invoke(1);
        // Keeps the sum observable, so the compiler cannot drop the handlers' additions.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(EventInvoke)->Arg(1)->Arg(10);

void SignalBusFire(benchmark::State& state) {
    engine::SignalBus bus;
    bus.Declare<DollTapped>();
    std::vector<engine::Connection> connections;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        connections.push_back(bus.Subscribe<DollTapped>([&sum](const DollTapped& s) { sum += s.level; }));
    }
    for (auto _ : state) {
        bus.Fire(DollTapped{1});
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SignalBusFire)->Arg(10);

}  // namespace
