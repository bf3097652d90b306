/*
 * Describes the start-up scene and the game scene to the engine as a bindings callback plus a list
 * of builder functions. RegisterGameScenes runs the start-up wiring once, then stores callbacks
 * that keep pointers to the engine and the start-up services and use them whenever a scene is
 * loaded. Builders create objects in the scene and bind some of them in its container, and the
 * bindings callback installs settings, assets, ads and signals there. Builders depend on earlier
 * ones through lookups by type: the HUD looks for the settings window, and the game play looks for
 * the social service. Shared data lives in StartupServices, so it must outlast both scenes.
 */
#include "app/GameScenes.h"
#include "app/PurchasesWiring.h"

#include "app/AdsWiring.h"
#include "app/GamePlayWiring.h"
#include "app/GameSceneCommands.h"
#include "app/GameSignals.h"
#include "app/RequiredBindings.h"
#include "app/StartupWiring.h"
#include "data/remote/RemoteConfigService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "field/services/IStartupHooks.h"
#include "monetization/ads/RewardedAdsService.h"
#include "monetization/interstitials/InterstitialAdsService.h"
#include "foundation/sound/GameSounds.h"
#include "shell/art/ArtIds.h"
#include "shell/bindings/AdsInstaller.h"
#include "shell/bindings/InitialSceneInstaller.h"
#include "shell/bindings/ScriptableInstaller.h"
#include "shell/bindings/SettingsInstallers.h"
#include "shell/debug/CommandController.h"
#include "shell/debug/DebugConsoleView.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/facades/MobileServicesFacade.h"
#include "shell/facades/SocialSdkService.h"
#include "shell/notifications/NotificationService.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"
#include "shell/quit/BackKeyHandler.h"
#include "shell/quit/QuitConfirmationPopup.h"
#include "shell/quit/QuitConfirmationPopupView.h"
#include "shell/settingswindow/SettingsPopup.h"
#include "shell/settingswindow/SettingsPopupView.h"
#include "shell/startup/GameBootstrapper.h"
#include "shell/startup/GameRunner.h"
#include "shell/startup/LoadingScreenBarSystem.h"
#include "shell/startup/LoadingScreenView.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/PriorityQueueService.h"

#include <memory>

namespace app {
namespace {

// Gives null when no sprite library is bound in the project container, so the result may only go
// to code that accepts null art.
const engine::art::SpriteLibrary* Art(engine::Engine& engine) {
    return engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
}

// Debug commands that play the player's part in the stand-ins' own screens.
void AddStandInCommands(game::DebugLogManager& console, StartupServices& services) {
    // The lambdas outlive this call, so they copy a pointer to the services instead of capturing
    // the reference parameter. The services must live as long as the console can run these
    // commands.
    StartupServices* s = &services;
    console.AddCommand<std::string>(
        "store.answer", "Answer the store's confirm dialog: pay (or confirm), cancel or decline.",
        std::function<void(std::string)>([s](std::string answer) {
            using engine::sdk::PurchaseAnswer;
            if (answer == "pay") answer = "confirm";
            // Any unknown word also ends up as Decline here, so the test below has to come before
            // Answer. "pay" has become "confirm" and gives Confirm, while "maybe" gives Decline
            // but is logged as an error and never reaches the store.
            const PurchaseAnswer choice = answer == "confirm" ? PurchaseAnswer::Confirm
                                          : answer == "cancel" ? PurchaseAnswer::Cancel
                                                               : PurchaseAnswer::Decline;
            if (answer != "confirm" && answer != "cancel" && answer != "decline") {
                engine::log::Error("\"" + answer + "\" is not pay, confirm, cancel or decline");
            } else if (!s->store->Answer(choice)) {
                engine::log::Warning("The store shows no dialog");
            }
        }));
    console.AddCommand<>("ad.close", "Close the ad on screen before its end.", std::function<void()>([s] {
                             if (!s->ads->CloseAd()) engine::log::Warning("No ad is on screen");
                         }));
    console.AddCommand<>("ad.fail", "Make the next ad fail to show.",
                         std::function<void()>([s] { s->ads->ScriptShow(false); }));
    console.AddCommand<>("ad.nofill", "Withdraw the loaded rewarded video: the next load finds no fill.",
                         std::function<void()>([s] { s->ads->WithdrawRewardedFill(); }));
    console.AddCommand<std::int64_t>("notification.open", "Open the local notification with id x.",
                                     std::function<void(std::int64_t)>([s](std::int64_t id) {
                                         // Open reports by its result whether the id was known. An
                                         // unknown id only logs a warning.
                                         if (!s->notifications->Open(id)) {
                                             engine::log::Warning("No local notification has the id " +
                                                                  std::to_string(id));
                                         }
                                     }));
}

void BuildInitialScene(engine::Engine& engine, engine::Scene& scene) {
    engine::Scene& persistent = engine.PersistentScene();
    // A second pass through the start-up scene (after a reset) keeps the
    // bootstrap object and the remote configuration that survived.
    if (persistent.FindObjectOfType<game::GameBootstrapper>() == nullptr) scene.Create<game::GameBootstrapper>();
    // On a first pass nothing is found in the persistent scene and a new service is made in this
    // one. Either way the pointer is set before GetHandle is called on it below.
    game::RemoteConfigService* remote = persistent.FindObjectOfType<game::RemoteConfigService>();
    if (remote == nullptr) remote = &scene.Create<game::RemoteConfigService>();

    auto& screen = scene.Create<game::LoadingScreenBarSystem>();
    // The bar system gets its target scene and configuration handle before BuildLoadingScreen
    // receives it, so the view is built around a system that is already set up.
    screen.gameSceneIndex = kGameSceneIndex;
    screen.remoteConfigService = remote->GetHandle<game::RemoteConfigService>();
    game::BuildLoadingScreen(scene, Art(engine), screen);
    scene.Create<game::GameRunner>().launchSceneNumber = kInitialSceneIndex;
}

// What the field's root starts as it builds the world: the first
// interstitial and the social SDK. The HUD strips, the god book and the paid
// offers have nothing to start yet.
class GameStartupHooks final : public game::IStartupHooks {
public:
    // The social service may be null. The handle then stays empty and StartSocialSdk does nothing.
    GameStartupHooks(game::SocialSdkService* social, engine::Scene& scene) : scene_(&scene) {
        if (social != nullptr) social_ = social->GetHandle<game::SocialSdkService>();
    }
    void LoadInterstitialAd() override {
        // Looked up at the moment of the call, so an interstitial service added to the scene after
        // these hooks were made is still found. Without one, nothing is loaded.
        if (auto* interstitials = scene_->FindObjectOfType<game::InterstitialAdsService>()) interstitials->Load();
    }
    void StartSocialSdk() override {
        if (auto* social = social_.Get()) social->Initialize();
    }
    void InitializeMagicBallHud() override {}
    void InitializeGodBook() override {}
    void InitializePaidOffers() override {}

private:
    engine::Handle<game::SocialSdkService> social_;
    // The hooks live in the scene's container, which the scene outlives.
    engine::Scene* scene_;
};

// Runs first among the game scene's builders, because WireGamePlay needs the save service in the
// scene and BuildGamePlay looks up the social service. All but CommandController are also bound in
// the container, so other objects can have them injected by type.
void BuildServices(engine::Scene& scene) {
    engine::di::Container& c = scene.Container();
    c.BindInstance(scene.Create<game::SaveDataService>());
    c.BindInstance(scene.Create<game::SettingsService>());
    c.BindInstance(scene.Create<game::NotificationService>());
    c.BindInstance(scene.Create<game::MobileServicesFacade>());
    c.BindInstance(scene.Create<game::SocialSdkService>());
    scene.Create<game::CommandController>();
}

void BuildWindows(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& c = scene.Container();
    c.BindInstance(scene.Create<game::CounterService>());
    // The queue and the window manager must be in the scene before WireGamePlay runs, which is why
    // this builder stands ahead of BuildGamePlay in the scene's list.
    c.BindInstance(scene.Create<game::PriorityQueueService>());
    c.BindInstance(scene.Create<game::WindowManager>());
    // The settings window is created but not bound, so BuildHud finds it by searching the scene
    // for its type. The quit window below is bound as well.
    auto& settings = scene.Create<game::SettingsPopup>();
    game::SettingsPopupView::Build(settings, Art(engine));
    // The back key: the top window closes, the main screen asks to leave.
    auto& quit = scene.Create<game::QuitConfirmationPopup>();
    c.BindInstance(quit);
    game::QuitConfirmationPopupView::Build(quit, Art(engine));
    scene.Create<game::BackKeyHandler>();
}

// Logs the game scene's first frame with the realtime since start-up; the
// start-up benchmark waits for this line.
class FirstFrameReporter final : public engine::Object {
public:
    FirstFrameReporter() : engine::Object("FirstFrameReporter") {}

    // Only the clock's address is kept, so the clock must outlive this object. Injection has to
    // happen before the first Update, which reads the pointer without a test.
    POPPET_INJECTABLE()
    void Construct(const engine::IClock& clock) { clock_ = &clock; }

protected:
    void Update(const engine::FrameTime&) override {
        // Update runs every frame, and this flag limits the log to one line per game scene. A
        // newly built scene has a new reporter and logs again.
        if (reported_) return;
        reported_ = true;
        engine::log::Info(engine::text::Format("First game-scene frame after {0:0.000} s",
                                               clock_->RealtimeSinceStartup()));
    }

private:
    const engine::IClock* clock_ = nullptr;
    bool reported_ = false;
};

// Opens the settings window from the HUD's button while it lives.
class SettingsButtonLink final : public engine::Object {
public:
    // Holds the button's subscription. The object is a child of the HUD canvas, so the link
    // belongs to the HUD and not to the settings window.
    engine::Connection click;
};

void BuildHud(engine::Engine& engine, engine::Scene& scene) {
    using namespace game::shell_ui;
    const engine::art::SpriteLibrary* art = Art(engine);
    auto& canvas = scene.Create<engine::ui::Canvas>("HudCanvas");
    canvas.SetSortingOrder(0);
    // The settings button sits above the counters' strip, at the right.
    auto& settingsButton = AddButton(canvas, art, "Purple", "", 0, "SettingsButton");
    settingsButton.Place({1, 0}, {-30, 40}, {110, 110}, {1, 0});
    AddImage(settingsButton, art, game::art::kSettingsIcon, {1, 1, 1, 1}, "Icon").Stretch(16, 16, 16, 16);
    // Needs BuildWindows to have run. If the window isn't in the scene yet, the button is still
    // drawn but no click handler is attached.
    if (auto* popup = scene.FindObjectOfType<game::SettingsPopup>()) {
        // The click handler captures a handle, not the popup itself, so a click after the window
        // is gone finds null and does nothing.
        engine::Handle<game::SettingsPopup> window = popup->GetHandle<game::SettingsPopup>();
        canvas.AddChild<SettingsButtonLink>().click = settingsButton.OnClick().Subscribe([window] {
            if (auto* w = window.Get()) w->Show();
        });
    }
    scene.Create<game::GameRunner>().launchSceneNumber = kInitialSceneIndex;
    scene.Create<FirstFrameReporter>();
}

void BuildGamePlay(engine::Engine& engine, engine::Scene& scene, StartupServices& services) {
    engine::di::Container& c = scene.Container();
    // Bound before WireGamePlay, so the hooks are already in the container while the field is
    // being made. The container shares ownership of them through the shared pointer.
    c.BindInstance<game::IStartupHooks>(std::shared_ptr<game::IStartupHooks>(
        std::make_shared<GameStartupHooks>(scene.FindObjectOfType<game::SocialSdkService>(),
                                           scene)));
    const GamePlayObjects play = WireGamePlay(engine, scene, services.data.resources);
    // Created last because it needs the economy's debug targets, which exist only once
    // WireGamePlay has returned.
    scene.Create<GameSceneCommands>(play.economy.targets);
}

}  // namespace

void RegisterGameScenes(engine::Engine& engine) {
    // The services come back by reference and their address is used in every callback below, so no
    // copy may be taken here: a local copy would be gone by the time a scene loads.
    StartupServices& services = WireStartup(engine, CommandLine{});
    // Without its data the game has nothing to show: no scene is made, and
    // start-up has asked to quit.
    if (services.AssetsFailed()) return;
    // The callbacks run after this function has returned, so they capture these pointers by value.
    // Capturing the locals by reference would leave them dangling.
    engine::Engine* e = &engine;
    StartupServices* s = &services;

    engine.Scenes().Register(
        kInitialSceneIndex,
        engine::SceneDefinition{"Initial",
                                [e, s](engine::di::Container& container, engine::Scene&) {
                                    // The installer gets a function that makes the console instead
                                    // of a finished one. Inside it the view is built and the
                                    // commands are added before the console is hidden, so it is
                                    // complete when first shown.
                                    game::InitialSceneInstaller installer(
                                        *e, [e, s](engine::Scene& scene) -> game::DebugLogManager& {
                                            auto& console = scene.Create<game::DebugLogManager>();
                                            game::DebugConsoleView::Build(console, Art(*e));
                                            AddStandInCommands(console, *s);
                                            console.Hide();  // shown from the settings window
                                            return console;
                                        });
                                    container.Install(installer);
                                    // The loading screen's texts: the localization, and a bus of
                                    // this scene's own for the language signal they follow.
                                    game::GameSignalsInstaller signals;
                                    container.Install(signals);
                                    container.BindInstance(s->localization);
                                },
                                {[e](engine::Scene& scene) { BuildInitialScene(*e, scene); }}});

    // The order of the builders in this definition matters: services, then windows, then the HUD
    // that links to a window, then the game play that needs all the services, and last the ad and
    // store overlays.
    engine.Scenes().Register(
        kGameSceneIndex,
        engine::SceneDefinition{"Game",
                                [e, s](engine::di::Container& container, engine::Scene& scene) {
                                    // The signals installer is handed to the settings installer
                                    // and not installed separately here. It is declared before
                                    // that installer and lives to the end of the callback, so it
                                    // is still there when gameSettings is installed.
                                    game::GameSignalsInstaller signals;
                                    game::GameSettingsInstaller gameSettings(s->gameSettings, signals, e);
                                    game::MergeSettingsInstaller mergeSettings(s->mergeSettings, e);
                                    game::ScriptableInstaller assets(s->data, s->localization);
                                    // Sounds are optional: when no GameSounds can be resolved,
                                    // soundSources keeps its default value. It has to be set
                                    // before the assets installer is installed below.
                                    if (auto* sounds = container.TryResolve<game::GameSounds>()) {
                                        assets.soundSources = sounds->Sources();
                                    }
                                    game::AdsInstaller ads;
                                    ads.SetKeys(s->keys.ads);
                                    ads.testMode = game::IsDevelopmentBuild();
                                    // WireAdServices returns a reference, so the installer always
                                    // gets a rewarded service. The call stands before the
                                    // interstitial lookup, so a service it adds to the scene can
                                    // be found there. That lookup may still give null.
                                    ads.rewardedAds = &WireAdServices(container, scene, *s);
                                    ads.interstitialAds = scene.FindObjectOfType<game::InterstitialAdsService>();
                                    container.Install(gameSettings);
                                    container.Install(mergeSettings);
                                    // These two are plain data from the start-up services, bound
                                    // directly without an installer of their own.
                                    container.BindInstance(s->energySettings);
                                    container.BindInstance(s->dailyDeals);
                                    container.Install(assets);
                                    container.Install(ads);
                                    // The scene's objects are built: the last check before they
                                    // are handed their collaborators.
                                    RequireGameBindings(container);
                                },
                                {[](engine::Scene& scene) { BuildServices(scene); },
                                 [e](engine::Scene& scene) { BuildWindows(*e, scene); },
                                 [e](engine::Scene& scene) { BuildHud(*e, scene); },
                                 [e, s](engine::Scene& scene) { BuildGamePlay(*e, scene, *s); },
                                 [e, s](engine::Scene& scene) { BuildStandInAdOverlay(*e, scene, *s); },
                                 [e, s](engine::Scene& scene) { BuildStandInStoreOverlay(*e, scene, *s); }}});
}

}  // namespace app
