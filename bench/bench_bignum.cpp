/*
 * Times addition and comparison of LargeNumber over 1024 mixed amounts, built before the timed
 * loop so that only the arithmetic is measured, and reports items per second.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/bignum/LargeNumber.h"

namespace {

// Amounts spread over magnitudes 0 to 12 (plain numbers up to the "aa" range), a few negative.
std::vector<engine::LargeNumber> MixedAmounts(std::size_t count) {
    // The fixed seed gives both benchmarks the same amounts, so their figures rest on equal data.
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> coefficient(1.0, 999.0);
    std::uniform_int_distribution<int> magnitude(0, 12);
    std::uniform_int_distribution<int> sign(0, 9);
    std::vector<engine::LargeNumber> amounts;
    amounts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double c = coefficient(random);
        // The sign draw is 0 to 9 and only 0 negates, so about one amount in ten is negative.
        amounts.emplace_back(sign(random) == 0 ? -c : c, magnitude(random));
    }
    return amounts;
}

void BM_AddMixedMagnitudes(benchmark::State& state) {
    const auto amounts = MixedAmounts(1024);
    for (auto _ : state) {
        // A fresh total makes each pass repeat the same 1024 additions instead of carrying on from
        // the last sum.
        engine::LargeNumber total;
        for (const auto& amount : amounts) {
            total += amount;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_AddMixedMagnitudes);

void BM_CompareMixedMagnitudes(benchmark::State& state) {
    const auto amounts = MixedAmounts(1024);
    for (auto _ : state) {
        int less = 0;
        // Neighbours are compared, so 1024 amounts give 1023 comparisons, the count reported
        // below.
        for (std::size_t i = 1; i < amounts.size(); ++i) {
            less += amounts[i - 1] < amounts[i] ? 1 : 0;
        }
        benchmark::DoNotOptimize(less);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size() - 1));
}
BENCHMARK(BM_CompareMixedMagnitudes);

}  // namespace
