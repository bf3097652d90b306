#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "tests/support/GameSession.h"

// Every heap allocation of the program is counted, so a frame can report its own.
namespace {
std::atomic<long long> g_allocations{0};

// Out of line, so that the compiler pairs every release with these allocations.
__attribute__((noinline)) void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
__attribute__((noinline)) void* AllocateAligned(std::size_t size, std::size_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}
__attribute__((noinline)) void Release(void* memory) noexcept { std::free(memory); }
}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, static_cast<std::size_t>(alignment))) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }

namespace {

using namespace game;
using game::testing::GameSession;

// The whole game scene as the game builds it, with the generated art, in a
// data folder of its own.
struct GameUnderBench {
    void Frame() { session.Frame(); }
    GridRoomController& Room(int index) { return session.Room(index); }
    void Boost(EBoosterType type, float value) { session.Boost(type, value, 1.0e7f); }

    bool quiet = game::testing::SilenceConsoleLog();
    game::testing::TempDataFolder folder{"poppet-bench-game"};
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    game::testing::SessionRemote remote;
    GameSession session{clock, random, remote, {}, true};
};

// One frame of the game in steady play: three rooms full of open dolls (the
// spawn countdowns owed, so they keep their rooms full), the idle-income
// wave tapping the current room with its floating texts rising, and five
// timed boosters running down. Reports the heap allocations of a frame.
void GameFrame(benchmark::State& state) {
    GameUnderBench game;
    game.session.energy->AddEnergyNoRestrictions(1000000);
    for (int r = 0; r < 3; ++r) {
        GridRoomController& room = game.Room(r);
        while (room.CanUpgradeGrid()) room.UpgradeGrid();
        int i = 0;
        while (room.ExistFreeCell()) room.SpawnUnit(SpawnUnitContext(room.StartLevel() + (i++ % 12), {}, EBoxType::None, false));
    }
    game.Boost(EBoosterType::Income, 1.5f);
    game.Boost(EBoosterType::AutoIncome, 2.0f);
    game.Boost(EBoosterType::SpawnTimerSpeed, 1.2f);
    game.Boost(EBoosterType::SwipeIncome, 1.1f);
    game.Boost(EBoosterType::GiftBoxChance, 0.1f);
    // Long enough for every countdown to come due and for the wave to have
    // run a few times, so that the pool and the lists have their size.
    for (int i = 0; i < 60 * 30; ++i) game.Frame();

    int dolls = 0;
    for (int r = 0; r < 3; ++r) dolls += static_cast<int>(game.Room(r).UnitsOnFiled().size());
    const long long allocationsBefore = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
    }
    const long long allocations = g_allocations.load() - allocationsBefore;
    state.counters["dolls"] = dolls;
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["texts_on_screen"] = game.session.floatingTexts->ShownCount();
}
BENCHMARK(GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
