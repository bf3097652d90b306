#include "app/StartupWiring.h"

#include "app/ApplicationPause.h"
#include "app/GameSceneCommands.h"
#include "data/assets/AssetsPath.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/url/RecordingUrlOpener.h"
#include "engine/sdk/url/SdlUrlOpener.h"
#include "engine/ui/CanvasSystem.h"
#include "shell/debug/CommandScript.h"
#include "shell/debug/DebugArgument.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/debug/StandardInputCommands.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"

namespace app {

class StartupServices::SettingsLanguage final : public game::ILanguageSource {
public:
    explicit SettingsLanguage(engine::Engine& engine) : engine_(engine) {}
    std::string GetCurrentLanguage() const override {
        if (!settings_.Alive()) {
            if (game::SettingsService* found = engine_.FindObjectOfType<game::SettingsService>()) {
                settings_ = found->GetHandle<game::SettingsService>();
            }
        }
        if (settings_.Alive()) {
            beforeSettings_.reset();
            return settings_->GetCurrentLanguage();
        }
        // The loading screen, before the game scene's settings exist: the
        // saved language, else the one a first start takes from the system.
        if (!beforeSettings_) {
            beforeSettings_ = game::SettingsService::SavedLanguage().value_or(
                game::DefaultLanguageFor(game::HostSystemLanguage().Code()));
        }
        return *beforeSettings_;
    }

private:
    engine::Engine& engine_;
    mutable engine::Handle<game::SettingsService> settings_;
    mutable std::optional<std::string> beforeSettings_;
};

class StartupServices::SoundVolumes final : public game::IVolumeControl {
public:
    explicit SoundVolumes(engine::audio::SoundManager& sounds) : sounds_(sounds) {}
    void SetGlobalVolume(float volume) override { sounds_.SetGlobalVolume(volume); }
    void SetMusicVolume(float volume) override { sounds_.SetChannelVolume(engine::audio::AudioChannel::Music, volume); }
    void SetSoundsVolume(float volume) override { sounds_.SetChannelVolume(engine::audio::AudioChannel::Sound, volume); }

private:
    engine::audio::SoundManager& sounds_;
};

namespace {

// The console, once the start-up scene has made it.
game::DebugLogManager* Console(engine::Engine& engine) {
    return engine.ProjectContainer().TryResolve<game::DebugLogManager>();
}

void RunOnConsole(engine::Engine& engine, std::string_view line) {
    if (game::DebugLogManager* console = Console(engine)) {
        console->Execute(line);
    } else {
        engine::log::Warning("No debug console yet for \"" + std::string(line) + "\"");
    }
}

// True once the game scene has registered its commands: its field and
// windows then take the finger.
bool GameSceneIsUp(engine::Engine& engine) {
    const GameSceneCommands* commands = engine.FindObjectOfType<GameSceneCommands>();
    return commands != nullptr && commands->Registered();
}

// Whether a script line naming that command may run: once the console knows
// it, or once the game scene has registered its commands (an unknown name is
// then the console's to report). Until then the script waits.
bool ScriptCommandCanRun(engine::Engine& engine, std::string_view name) {
    game::DebugLogManager* console = Console(engine);
    if (console == nullptr) return false;
    if (!console->Registry().Overloads(name).empty()) return true;
    return GameSceneIsUp(engine);
}

// A pointer action of the script at a screen point (origin at the top-left,
// y downwards, as the window's input and the canvases count it): the mouse
// of the game's input system, which the field's gestures and the canvases
// hear as they hear the window's.
void AddPointerAction(engine::Engine& engine, engine::input::InputSystem& input, game::CommandScriptRunner& runner,
                      const char* verb) {
    const std::string name = verb;
    runner.AddAction(name, [&engine, &input, name](const std::vector<std::string>& args) {
        const auto x = args.size() == 2 ? game::DebugArgument<float>::Parse(args[0]) : std::nullopt;
        const auto y = args.size() == 2 ? game::DebugArgument<float>::Parse(args[1]) : std::nullopt;
        if (!x || !y) {
            engine::log::Error("The script action \"" + name + "\" needs two coordinates");
            return;
        }
        const bool press = name == "down" || name == "tap";
        const bool release = name == "up" || name == "tap";
        const auto* clock = engine.ProjectContainer().TryResolve<engine::IClock>();
        engine::input::PointerEvent event;
        event.device = engine::input::PointerDevice::Mouse;
        event.position = engine::Vec2{*x, *y};
        event.time = clock != nullptr ? clock->RealtimeSinceStartup() : 0.0;
        event.contact = !release || press;
        if (press || name == "move") input.Submit(event);
        if (release) {
            event.contact = false;
            input.Submit(event);
        }
    });
}

// The script's press of the phone's back key (Escape in the window).
void AddBackAction(engine::Engine& engine, engine::input::InputSystem& input, game::CommandScriptRunner& runner) {
    runner.AddAction("back", [&engine, &input](const std::vector<std::string>& args) {
        if (!args.empty()) {
            engine::log::Error("The script action \"back\" takes no arguments");
            return;
        }
        const auto* clock = engine.ProjectContainer().TryResolve<engine::IClock>();
        engine::input::KeyEvent key;
        key.key = engine::input::Key::Back;
        key.time = clock != nullptr ? clock->RealtimeSinceStartup() : 0.0;
        key.pressed = true;
        input.Submit(key);
        key.pressed = false;
        input.Submit(key);
    });
}

// The script's switch of apps: "pause" sends the game to the background
// as a phone does when the player leaves it, "resume" brings it back.
void AddPauseAction(engine::Engine& engine, StartupServices& startup, game::CommandScriptRunner& runner,
                    const char* verb, bool paused) {
    const std::string name = verb;
    runner.AddAction(name, [&engine, &startup, name, paused](const std::vector<std::string>& args) {
        if (!args.empty()) {
            engine::log::Error("The script action \"" + name + "\" takes no arguments");
            return;
        }
        engine::log::Info(paused ? "The script sends the game to the background" : "The script brings the game back");
        SetApplicationPaused(engine, startup, paused);
    });
}

}  // namespace

StartupServices::StartupServices(engine::Engine& engine, const CommandLine& options)
    : assets_(AssetsOf(engine)),
      data(assets_.data),
      localization(assets_.localization),
      gameSettings(assets_.gameSettings),
      mergeSettings(assets_.mergeSettings),
      energySettings(assets_.energySettings),
      dailyDeals(assets_.dailyDeals),
      tracker(engine.ProjectContainer().TryResolve<engine::IClock>()),
      milestones(engine.ProjectContainer().TryResolve<engine::IClock>()),
      headless_(options.headless) {
    engine::di::Container& c = engine.ProjectContainer();
    const engine::IClock* clock = c.TryResolve<engine::IClock>();

    runtime = &engine.AddSystem<engine::sdk::LocalMobileServicesRuntime>();
    gameServices = &engine.AddSystem<engine::sdk::LocalGameServices>();
    notifications = &engine.AddSystem<engine::sdk::LocalNotifications>(clock);
    ads = &engine.AddSystem<engine::sdk::LocalAdMediation>();
    store = &engine.AddSystem<engine::sdk::LocalPurchaseStore>(assets_.report.folder / "store" / "catalogue.json");
    analytics = &engine.AddSystem<engine::sdk::LocalEventAnalytics>(clock);
    if (options.headless) {
        urlOpener = std::make_unique<engine::sdk::RecordingUrlOpener>();
    } else {
        urlOpener = std::make_unique<engine::sdk::SdlUrlOpener>();
    }
    engine::Engine* game = &engine;
    ads->SetGamePauseHandler([game](bool paused) { game->SetTimeScale(paused ? 0.0 : 1.0); });

    c.BindInstance<engine::sdk::IMobileServicesRuntime>(*runtime);
    c.BindInstance<engine::sdk::IGameServices>(*gameServices);
    c.BindInstance<engine::sdk::ILocalNotifications>(*notifications);
    c.BindInstance<engine::sdk::IAdMediation>(*ads);
    c.BindInstance<engine::sdk::IPurchaseStore>(*store);
    c.BindInstance<engine::sdk::IEventAnalytics>(*analytics);
    c.BindInstance<engine::sdk::ISocialSdk>(social);
    c.BindInstance<engine::sdk::IDeviceFeedback>(device);
    c.BindInstance<engine::sdk::IAttributionTracker>(tracker);
    c.BindInstance<engine::sdk::IAttributionMilestones>(milestones);
    c.BindInstance<engine::sdk::IUrlOpener>(*urlOpener);
    c.BindInstance<game::RemoteConfigValues>(remoteValues);
    c.BindInstance<game::IRemoteValues>(remoteValues);
    c.BindInstance<game::IApplicationQuit>(*this);
    // The one input system: the window's events (PlayerInput), the script's
    // pointer actions and tests submit to it.
    c.BindInstance<engine::input::InputSystem>(input);
    pointerRouting_ = std::make_unique<CanvasPointerRouting>(input, c);

    language_ = std::make_unique<SettingsLanguage>(engine);
    if (auto* sounds = c.TryResolve<engine::audio::SoundManager>()) {
        volumes_ = std::make_unique<SoundVolumes>(*sounds);
        c.BindInstance<game::IVolumeControl>(*volumes_);
    }
    localization.Construct(language_.get());
    if (AssetsFailed()) {
        // Nothing of the game may start over data it cannot read.
        engine::log::Error(assets_.report.FailureLine());
        quitRequested_ = true;
        return;
    }
    keys = game::LoadServiceKeys(assets_.report.folder / "config" / "services.json");
    store->Initialize();
    AddCommandInputs(engine, options);
}

StartupServices::~StartupServices() = default;

ShippedAssets& StartupServices::AssetsOf(engine::Engine& engine) {
    engine::di::Container& project = engine.ProjectContainer();
    if (ShippedAssets* loaded = project.TryResolve<ShippedAssets>()) return *loaded;
    auto assets = std::make_shared<ShippedAssets>();
    LoadShippedAssets(game::AssetsPath(), *assets);
    ShippedAssets& ref = *assets;
    project.BindInstance(std::move(assets));
    return ref;
}

void StartupServices::AddCommandInputs(engine::Engine& engine, const CommandLine& options) {
    engine::Engine* game = &engine;
    auto run = [game](std::string_view line) { RunOnConsole(*game, line); };
    if (options.script) {
        if (auto lines = game::CommandScriptRunner::ReadFile(*options.script)) {
            auto& runner = engine.AddSystem<game::CommandScriptRunner>(std::move(*lines), run);
            for (const char* verb : {"tap", "down", "move", "up"}) AddPointerAction(engine, input, runner, verb);
            AddBackAction(engine, input, runner);
            AddPauseAction(engine, *this, runner, "pause", true);
            AddPauseAction(engine, *this, runner, "resume", false);
            runner.SetCommandGate([game](std::string_view name) { return ScriptCommandCanRun(*game, name); });
            // The finger waits for the game as the game's commands do: a tap on
            // the loading screen would reach nothing.
            runner.SetActionGate([game] { return GameSceneIsUp(*game); });
        }
    }
    if (options.headless) engine.AddSystem<game::StandardInputCommands>(run);
}

StartupServices& WireStartup(engine::Engine& engine, const CommandLine& options) {
    if (auto* existing = engine.ProjectContainer().TryResolve<StartupServices>()) return *existing;
    auto services = std::make_shared<StartupServices>(engine, options);
    StartupServices& ref = *services;
    engine.ProjectContainer().BindInstance(std::move(services));
    return ref;
}

}  // namespace app
