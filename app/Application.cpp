#include "app/Application.h"

#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace app {
namespace {

std::atomic<bool> g_quitRequested{false};

void OnQuitSignal(int) { g_quitRequested = true; }

// Runs the frame loop without a window: as fast as possible for a fixed
// number of frames, or paced to real time until the process is asked to quit.
void RunHeadless(engine::Engine& engine, const CommandLine& options) {
    if (options.frames) {
        engine.RunFrames(*options.frames, options.step);
        return;
    }
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    const auto step = std::chrono::duration<double>(options.step);
    auto next = std::chrono::steady_clock::now();
    while (!g_quitRequested) {
        engine.Step(options.step);
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int Run(const CommandLine& options) {
    if (!options.headless) {
        std::fprintf(stderr, "poppet: no display can be opened by this build; run it with --headless\n");
        return 1;
    }
    engine::Engine engine;
    RegisterGameScenes(engine);
    engine.Scenes().LoadScene(kInitialSceneIndex);
    engine.Scenes().LoadScene(kGameSceneIndex);
    RunHeadless(engine, options);
    engine::log::Info("Quit after " + std::to_string(engine.Time().frameCount) + " frames");
    return 0;
}

}  // namespace app
