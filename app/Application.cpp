#include "app/Application.h"

#include "app/ApplicationPause.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/PlayerInput.h"
#include "app/ShippedAssets.h"
#include "app/StartChecks.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/QuitRequest.h"
#include "engine/render/SdlWindow.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "monetization/ads/RewardedAdsService.h"
#include "foundation/sound/GameSoundsOnWorker.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {
namespace {

std::atomic<bool> g_quitRequested{false};

void OnQuitSignal(int) {
    g_quitRequested = true;
    // Also heard by work that runs long inside one frame (the load).
    engine::RequestQuit();
}

// The one line of a start without a display.
void ReportNoDisplay(const std::string& reason) {
    std::fprintf(stderr, "poppet: no display can be opened (%s); run it with --headless\n", reason.c_str());
}

// One window event: minimising pauses the game, typing goes to the debug
// console while it is shown, everything else is player input.
void HandleWindowEvent(engine::Engine& engine, StartupServices& startup, PlayerInput& input, const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetApplicationPaused(engine, startup, true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetApplicationPaused(engine, startup, false);
    }
    auto* console = engine.ProjectContainer().TryResolve<game::DebugLogManager>();
    if (console != nullptr && console->IsShown()) {
        if (event.type == SDL_TEXTINPUT) {
            console->TypeText(event.text.text);
            return;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) {
            console->Backspace();
            return;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN) {
            console->SubmitInput();
            return;
        }
    }
    input.Handle(event);
}

// Runs the frame loop: a fixed number of frames as fast as possible when
// headless with --frames, otherwise paced to real time until the window is
// closed (or the process is asked to quit, or the frames are done). The
// last frame is captured for --screenshot. What can wait for the first
// frame runs after it is drawn.
int RunLoop(engine::Engine& engine, FrontEnd& frontEnd, const StartupServices& startup, const CommandLine& options,
            const std::function<void()>& afterFirstFrame) {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    const bool paced = !(options.headless && options.frames);
    const auto step = std::chrono::duration<double>(options.step);
    auto next = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    const std::int64_t last = options.frames ? *options.frames : -1;
    while (!g_quitRequested && !startup.QuitRequested() && (last < 0 || frame < last)) {
        if (!frontEnd.PumpEvents()) break;
        engine.Step(options.step);
        ++frame;
        if (options.screenshot && frame == last) frontEnd.RequestCapture();
        frontEnd.Present();
        if (frame == 1) {
            // The start-up benchmark waits for this line.
            const double seconds = engine.ProjectContainer().Resolve<engine::IClock>().RealtimeSinceStartup();
            engine::log::Info(engine::text::Format("First frame drawn after {0:0.000} s", seconds));
            afterFirstFrame();
        }
        if (paced) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
            const auto now = std::chrono::steady_clock::now();
            if (next < now) next = now;  // a slow frame is not caught up
            std::this_thread::sleep_until(next);
        }
    }
    bool saved = true;
    if (auto* save = engine.FindObjectOfType<game::SaveDataService>()) {
        save->OnApplicationQuit();
        saved = !save->LastSaveFailed();
    }
    if (!saved) {
        // The errors above name the files; this line says what it means.
        std::fprintf(stderr, "poppet: the game could not be saved when it quit: the progress of this run is lost\n");
    }
    if (options.screenshot) {
        if (last <= 0 || frame < last) {
            // Closed early or no frame count: capture one more frame now.
            frontEnd.RequestCapture();
            frontEnd.Present();
        }
        if (!frontEnd.SaveCapture(*options.screenshot)) return 1;
        engine::log::Info("Wrote the last frame to \"" + *options.screenshot + "\"");
    }
    return saved ? 0 : kUnsavedExitCode;
}

}  // namespace

int Run(const CommandLine& options) {
#if defined(__GLIBC__)
    // Large buffers (atlas pages, painted pictures, frames) are mapped and
    // unmapped on their own. Left to itself the allocator raises that bound
    // after the first large free and then keeps every freed picture of the
    // start-up painting resident for good.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    // The game's sounds are made on a worker; the first to ask for them (the
    // game scene) takes them from it, waiting only if it is not done yet. A
    // headless run plays no sound: its clips, made while the data loads,
    // hold only their lengths. A window opens its sound output after its
    // first frame and has them synthesised, while the loading scene runs,
    // only when the output can be heard.
    auto sounds = std::make_shared<game::GameSoundsOnWorker>();
    if (options.headless) sounds->Start(false);
    // The game's data comes first: damaged data stops the start before
    // anything is logged or any file is touched.
    if (options.assets) game::SetAssetsPath(*options.assets);
    std::vector<engine::log::Entry> assetMessages;
    const std::shared_ptr<ShippedAssets> assets = LoadShippedAssetsAtStart(game::AssetsPath(), assetMessages);
    if (!assets->report.Ok()) {
        std::fprintf(stderr, "poppet: %s\n", assets->report.FailureLine().c_str());
        return 1;
    }
    // A window wants a display; asked before the data folder is made, so
    // that a start that cannot show anything leaves nothing behind.
    std::string error;
    if (!options.headless && !engine::render::SdlWindow::DisplayAvailable(error)) {
        ReportNoDisplay(error);
        return 1;
    }
    // Checked before anything is logged or written: one line and a failure.
    if (const std::optional<std::string> problem = CheckStartOptions(options)) {
        std::fprintf(stderr, "poppet: %s\n", problem->c_str());
        return 1;
    }
    // The data folder is this run's alone: a second copy of the game on it
    // stops here, touching nothing. A save a kill interrupted is finished
    // before any file is read.
    const std::filesystem::path dataFolder =
        options.dataDir ? std::filesystem::absolute(*options.dataDir) : engine::io::DefaultPersistentDataPath();
    if (const std::optional<std::string> problem = engine::io::OpenDataFolder(dataFolder)) {
        std::fprintf(stderr, "poppet: the data folder \"%s\" cannot be used: %s\n", dataFolder.c_str(),
                     problem->c_str());
        return 1;
    }
    for (const engine::log::Entry& message : assetMessages) engine::log::Write(message.level, message.message);
    engine::Engine engine;
    BindPlatform(engine, options);
    engine.ProjectContainer().BindInstance(assets);
    FrontEndOptions frontOptions;
    frontOptions.headless = options.headless;
    frontOptions.captureFrames = options.screenshot.has_value();
    std::unique_ptr<FrontEnd> frontEnd = FrontEnd::Create(engine, frontOptions, error);
    if (!frontEnd) {
        ReportNoDisplay(error);
        return 1;
    }
    engine.ProjectContainer().BindSingle<game::GameSounds>(
        [sounds] { return std::make_shared<game::GameSounds>(sounds->Take()); });
    StartupServices& startup = WireStartup(engine, options);
    PlayerInput input(startup.input, engine.ProjectContainer().Resolve<engine::IClock>());
    frontEnd->SetEventHook([&](const SDL_Event& event) { HandleWindowEvent(engine, startup, input, event); });
    RegisterGameScenes(engine);
    engine.Scenes().LoadScene(kInitialSceneIndex);
    int code = 0;
    try {
        code = RunLoop(engine, *frontEnd, startup, options, [&engine, sounds] {
            if (!sounds->Started()) {
                sounds->Start(engine.ProjectContainer().Resolve<engine::audio::SoundManager>().Backend().OpenOutput());
            }
        });
    } catch (const std::logic_error& error) {
        // A programming error, such as a binding the game scene lacks: its
        // message names what is wrong, and nothing more is saved.
        std::fprintf(stderr, "poppet: the game cannot run: %s\n", error.what());
        return 1;
    }
    engine::log::Info("Quit after " + std::to_string(engine.Time().frameCount) + " frames");
    return code;
}

}  // namespace app
