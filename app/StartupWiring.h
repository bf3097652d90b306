#pragma once

#include "app/CanvasPointerRouting.h"
#include "app/CommandLine.h"
#include "app/ShippedAssets.h"
#include "data/assets/GameData.h"
#include "data/localization/ILanguageSource.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/remote/RemoteConfigValues.h"
#include "engine/input/InputSystem.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "engine/sdk/analytics/LocalAttributionTracker.h"
#include "engine/sdk/analytics/LocalEventAnalytics.h"
#include "engine/sdk/mobileservices/LocalDeviceFeedback.h"
#include "engine/sdk/mobileservices/LocalGameServices.h"
#include "engine/sdk/mobileservices/LocalMobileServicesRuntime.h"
#include "engine/sdk/mobileservices/LocalNotifications.h"
#include "engine/sdk/social/LocalSocialSdk.h"
#include "engine/sdk/store/LocalPurchaseStore.h"
#include "engine/sdk/url/IUrlOpener.h"
#include "shell/bindings/ServiceKeys.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/IVolumeControl.h"
#include "shell/settings/MergeSettings.h"
#include "shell/startup/IApplicationQuit.h"

#include <atomic>
#include <memory>

namespace engine {
class Engine;
}

namespace app {

// What start-up adds to the engine before the first scene loads: the local
// stand-ins of every phone SDK (ticking as systems and bound in the project
// container by their ports), the service keys, the game data and texts, the
// settings assets, the application's quit request, the game's one input
// system (its pointer also reaching the canvases), the command script
// (pointer actions and console lines; in the window too) and, in a
// headless run, standard input. The project container owns it.
class StartupServices final : public game::IApplicationQuit {
    // The assets: those the project container holds (Run loads and checks
    // them before anything else), else loaded here and bound there.
    ShippedAssets& assets_;

public:
    StartupServices(engine::Engine& engine, const CommandLine& options);
    ~StartupServices() override;
    StartupServices(const StartupServices&) = delete;
    StartupServices& operator=(const StartupServices&) = delete;

    void Quit() override { quitRequested_ = true; }
    // True once something asked the application to quit (the "save.reset" command).
    bool QuitRequested() const { return quitRequested_; }
    bool Headless() const { return headless_; }

    // True when the assets could not all be read or are not valid: the
    // game then has no game scene, and asks to quit.
    bool AssetsFailed() const { return !assets_.report.Ok(); }
    const AssetsLoadReport& AssetsReport() const { return assets_.report; }

    game::GameData& data;
    game::LocalizationDatabase& localization;
    game::GameSettings& gameSettings;
    game::MergeSettings& mergeSettings;
    game::EnergyServiceSettings& energySettings;
    game::DailyDealsCatalogue& dailyDeals;
    game::ServiceKeys keys;

    engine::sdk::LocalMobileServicesRuntime* runtime = nullptr;
    engine::sdk::LocalGameServices* gameServices = nullptr;
    engine::sdk::LocalNotifications* notifications = nullptr;
    engine::sdk::LocalAdMediation* ads = nullptr;
    engine::sdk::LocalPurchaseStore* store = nullptr;
    engine::sdk::LocalEventAnalytics* analytics = nullptr;
    engine::sdk::LocalSocialSdk social;
    engine::sdk::LocalDeviceFeedback device;
    engine::sdk::LocalAttributionTracker tracker;
    engine::sdk::LocalAttributionMilestones milestones;
    // The game's reads of the remote configuration, bound as IRemoteValues:
    // the built-in defaults until the start-up scene's RemoteConfigService
    // initializes, then its platform.
    game::RemoteConfigValues remoteValues;
    std::unique_ptr<engine::sdk::IUrlOpener> urlOpener;
    // The game's input system, bound in the project container.
    engine::input::InputSystem input;

private:
    // The localization reads the language of the game scene's settings.
    class SettingsLanguage;
    // The settings' volumes go to the sound manager.
    class SoundVolumes;

    static ShippedAssets& AssetsOf(engine::Engine& engine);
    void AddCommandInputs(engine::Engine& engine, const CommandLine& options);

    std::atomic<bool> quitRequested_{false};
    bool headless_ = false;
    std::unique_ptr<CanvasPointerRouting> pointerRouting_;
    std::unique_ptr<SettingsLanguage> language_;
    std::unique_ptr<SoundVolumes> volumes_;
};

// Makes the start-up services and binds them in the engine's project
// container; call it after the platform bindings and the front end, and
// before the scenes are registered.
StartupServices& WireStartup(engine::Engine& engine, const CommandLine& options);

}  // namespace app
