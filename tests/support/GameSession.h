#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/AdsWiring.h"
#include "app/GamePlayWiring.h"
#include "monetization/ads/RewardedAdsService.h"
#include "engine/sdk/ads/IAdMediation.h"
#include "tutorial/launcher/TutorialLaunchService.h"
#include "data/remote/RemoteConfigService.h"
#include "engine/sdk/analytics/LocalAttributionTracker.h"
#include "field/services/NeutralFieldServices.h"
#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "economy/goods/GameResourceService.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/pause/PauseGameHandler.h"
#include "data/remote/IRemoteValues.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasSystem.h"
#include "field/automation/AutoGameService.h"
#include "field/floating/IncomeViewService.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/hud/MainScreen.h"
#include "economy/offline/OfflineIncome.h"
#include "field/income/IncomeController.h"
#include "field/input/MoveManager.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/PriorityQueueService.h"
#include "tests/support/GameTestData.h"

namespace game::testing {

inline constexpr double kFrameStep = kFrame;

// The remote tunables of a session: the built-in defaults, except the keys a test sets.
class SessionRemote final : public IRemoteValues {
public:
    std::int64_t GetLongValue(std::string_view key) const override {
        if (const auto found = longs.find(key); found != longs.end()) return found->second;
        return defaults.GetLongValue(key);
    }
    double GetDoubleValue(std::string_view key) const override { return defaults.GetDoubleValue(key); }
    std::string GetStringValue(std::string_view key) const override {
        if (const auto found = texts.find(key); found != texts.end()) return found->second;
        if (const auto found = longs.find(key); found != longs.end()) return std::to_string(found->second);
        return defaults.GetStringValue(key);
    }

    // Found by the key as given, without a copy of it (a frame asks often).
    std::map<std::string, std::int64_t, std::less<>> longs;
    std::map<std::string, std::string, std::less<>> texts;
    // Every other key, as the game's remote configuration reads it before a fetch.
    RemoteConfigValues defaults;
};

// The ad mediation's app key a session starts a bound mediation with.
inline constexpr const char* kSessionAdsAppKey = "012345678";

// The game scene as the game wires it (WireGamePlay) over the save service
// and the window manager with its queue: the field, the economy, spawning,
// income, floating texts, automatic play and the main screen, stepped by
// hand over the current data folder. With withArt it also has the generated
// art and the canvases, as in the window. The clock, the random source and
// the remote values outlive sessions, so a second session over the same
// folder is the game started again.
class GameSession : public SteppedEngine {
public:
    // Runs first when the scene is built: binds stand-ins of a test's own.
    using PreBuild = std::function<void(engine::Scene&)>;

    GameSession(engine::ManualClock& clock, engine::IRandom& random, const SessionRemote& remote,
                PreBuild preBuild = {}, bool withArt = false)
        : SteppedEngine(clock), preBuild_(std::move(preBuild)) {
        signals = &BindTestProject(engine, clock, random, settings, &input);
        engine.ProjectContainer().BindInstance<IRemoteValues>(const_cast<SessionRemote&>(remote));
        // The attribution SDK's local stand-in, writing to the data folder as in the game.
        engine.ProjectContainer().BindInstance<engine::sdk::IAttributionMilestones>(
            std::make_shared<engine::sdk::LocalAttributionMilestones>(&clock));
        if (withArt) {
            // As in the window: the generated art and the canvases the pointer is tested against.
            engine.ProjectContainer().BindInstance<engine::art::SpriteLibrary>(
                const_cast<engine::art::SpriteLibrary&>(TestArt()));
            engine.AddSystem<engine::ui::CanvasSystem>(engine);
        }
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[this](engine::Scene& scene) {
                                                                   Build(scene);
                                                               }}});
        engine.Scenes().LoadScene(1);
        Frame();
    }

    // Adds a booster of the type and value, running for the seconds (0: no
    // end); its id, or nothing when the booster service refuses it.
    std::string Boost(EBoosterType type, float value, float seconds = 0.0f) {
        BoosterInitParams params;
        params.type = type;
        params.value = value;
        params.time = seconds;
        return boosters->AddBooster(params);
    }
    // Writes the main save as the game does when it quits.
    void Quit() { save->OnApplicationQuit(); }
    // The application goes to the background for some seconds and comes back.
    void PauseFor(double seconds) {
        save->OnApplicationPause(true);
        pause->OnApplicationPause(true);
        clock_.Advance(seconds);
        pause->OnApplicationPause(false);
        save->OnApplicationPause(false);
    }

    WorldController& World() const { return *root->GetWorldController(); }
    GridRoomController& Room(int index) const { return *World().RoomControllers().at(static_cast<std::size_t>(index)); }
    GridRoomController& CurrentRoom() const { return *World().CurrentRoom(); }
    // Every room plays, as for a player who has reached the last doll of
    // each room before the last one; the first room stays current.
    void OpenEveryRoom() const {
        for (const GridRoomController* room : World().RoomControllers()) {
            if (room->Chain() != nullptr && !room->Chain()->nodes.empty()) {
                World().GetProgressManager().OpenUnit(room->Chain()->nodes.back());
            }
        }
        World().SetCurrentRoom(Room(0));
    }
    // Every doll of every room.
    int DollCount() const {
        int count = 0;
        for (const GridRoomController* room : World().RoomControllers()) {
            count += static_cast<int>(room->UnitsOnFiled().size());
        }
        return count;
    }

    engine::SignalBus* signals = nullptr;
    SaveDataService* save = nullptr;
    WindowManager* windows = nullptr;
    OrthographicCamera* camera = nullptr;
    WalletService* wallet = nullptr;
    SkullsService* skulls = nullptr;
    BoosterService* boosters = nullptr;
    PlayerEnergy* energy = nullptr;
    PlayerEnergyRegenerator* regenerator = nullptr;
    PlayerEnergyMechanicSwitcher* switcher = nullptr;
    EnergyService* energyService = nullptr;
    PlayerLevelService* level = nullptr;
    PauseGameHandler* pause = nullptr;
    GameResourceService* goods = nullptr;
    RootController* root = nullptr;
    MoveManager* moves = nullptr;
    SpawnService* spawn = nullptr;
    SpawnButton* spawnButton = nullptr;
    IncomeController* income = nullptr;
    OfflineIncome* offlineIncome = nullptr;
    IncomeViewService* floatingTexts = nullptr;
    AutoGameService* autoGame = nullptr;
    MainScreenObjects screen;

private:
    void Build(engine::Scene& scene) {
        engine::di::Container& c = scene.Container();
        if (preBuild_) preBuild_(scene);
        save = &scene.Create<SaveDataService>();
        c.BindInstance(*save);
        c.BindInstance(scene.Create<CounterService>());
        c.BindInstance(scene.Create<PriorityQueueService>());
        windows = &scene.Create<WindowManager>();
        c.BindInstance(*windows);
        // The game scene binds its own start-up hooks (the social SDK); a
        // session starts nothing, unless the test binds hooks of its own.
        if (!c.HasBinding<IStartupHooks>()) {
            c.BindInstance<IStartupHooks>(std::shared_ptr<IStartupHooks>(std::make_shared<NoStartupHooks>()));
        }

        // The game makes its rewarded ads as the scene's bindings are
        // installed; a session makes them here, over the mediation a test
        // bound (none: no video is ever ready).
        if (!c.HasBinding<IAdsShow>()) {
            engine::sdk::IAdMediation* mediation = c.TryResolve<engine::sdk::IAdMediation>();
            RewardedAdsService& rewarded = app::BindRewardedAds(c, scene, mediation);
            if (mediation != nullptr) rewarded.Initialize(kSessionAdsAppKey, "DefaultRewardedVideo");
        }
        const app::GamePlayObjects play = app::WireGamePlay(engine, scene, TestGameData().resources);
        // A session is a game past the tutorials: the field's own tests
        // start where a player who finished them stands.
        if (play.tutorials.launcher != nullptr) play.tutorials.launcher->FinishAllTutorials();
        camera = c.TryResolve<OrthographicCamera>();
        root = play.field.root;
        moves = play.field.moves;
        spawn = play.spawning.service;
        spawnButton = play.spawning.button;
        income = play.income.income;
        offlineIncome = play.windows.offlineIncome;
        floatingTexts = play.floatingTexts;
        autoGame = play.autoGame;
        screen = play.screen;
        wallet = play.economy.targets.walletService;
        skulls = play.economy.targets.skullsService;
        boosters = play.economy.targets.boosterService;
        energy = play.economy.targets.playerEnergy;
        level = play.economy.targets.playerLevelService;
        pause = play.economy.pause;
        goods = play.goods;
        regenerator = c.TryResolve<PlayerEnergyRegenerator>();
        switcher = c.TryResolve<PlayerEnergyMechanicSwitcher>();
        energyService = c.TryResolve<EnergyService>();
    }

    PreBuild preBuild_;
};

}  // namespace game::testing
