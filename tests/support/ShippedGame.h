#pragma once

#include <filesystem>
#include <memory>

#include "data/remote/RemoteValueErrors.h"
#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteConfigService.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/time/Clock.h"
#include "field/input/MoveManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"

namespace game::testing {

// The game as a player gets it: app/'s own wiring over the shipped assets
// and settings, headless, through the loading screen into the game scene.
// Only the clock is the test's: every frame moves it by the frame's step, so
// minutes of play and hours away pass in moments. The clock outlives runs,
// so a second run over the same folder is the game started again later.
class ShippedGame {
public:
    ShippedGame(const std::filesystem::path& dataFolder, std::shared_ptr<engine::ManualClock> clock,
                std::uint64_t seed = 11)
        : clock_(std::move(clock)) {
        ForgetRemoteValueErrors();
        SetAssetsPath(std::filesystem::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = seed;
        app::BindPlatform(engine, options, clock_);
        app::WireStartup(engine, options);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~ShippedGame() {
        ForgetRemoteValueErrors();
        SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    // One frame of the given seconds; the clock moves with it.
    void Frame(double seconds = 1.0 / 60.0) {
        clock_->Advance(seconds);
        engine.Step(seconds);
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    // Runs frames until the game scene is active and its field is built,
    // then lets the camera settle; false when it never came.
    bool ReachField(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (engine.Scenes().ActiveSceneIndex() != app::kGameSceneIndex) continue;
            engine::Scene& scene = *engine.Scenes().ActiveScene();
            root = scene.FindObjectOfType<RootController>();
            if (root == nullptr || root->GetWorldController() == nullptr ||
                root->GetWorldController()->CurrentRoom() == nullptr) {
                continue;
            }
            camera = scene.FindObjectOfType<OrthographicCamera>();
            moves = scene.FindObjectOfType<MoveManager>();
            spawn = scene.FindObjectOfType<SpawnService>();
            spawnButton = scene.FindObjectOfType<SpawnButton>();
            boosters = scene.FindObjectOfType<BoosterService>();
            wallet = scene.FindObjectOfType<WalletService>();
            skulls = scene.FindObjectOfType<SkullsService>();
            energy = scene.FindObjectOfType<PlayerEnergy>();
            level = scene.FindObjectOfType<PlayerLevelService>();
            save = scene.FindObjectOfType<SaveDataService>();
            Frames(60);
            return true;
        }
        return false;
    }

    // The first object of type T in the active scene, or null.
    template <class T>
    T* Find() {
        return engine.Scenes().ActiveScene()->FindObjectOfType<T>();
    }
    WorldController& World() const { return *root->GetWorldController(); }
    GridRoomController& CurrentRoom() const { return *World().CurrentRoom(); }
    DebugLogManager& Console() { return engine.ProjectContainer().Resolve<DebugLogManager>(); }
    // Writes every save as the game does when it quits.
    void Quit() { save->OnApplicationQuit(); }
    // Every doll of every room.
    int DollCount() const {
        int count = 0;
        for (const GridRoomController* room : World().RoomControllers()) {
            count += static_cast<int>(room->UnitsOnFiled().size());
        }
        return count;
    }

    app::CommandLine options;
    engine::Engine engine;
    RootController* root = nullptr;
    OrthographicCamera* camera = nullptr;
    MoveManager* moves = nullptr;
    SpawnService* spawn = nullptr;
    SpawnButton* spawnButton = nullptr;
    BoosterService* boosters = nullptr;
    WalletService* wallet = nullptr;
    SkullsService* skulls = nullptr;
    PlayerEnergy* energy = nullptr;
    PlayerLevelService* level = nullptr;
    SaveDataService* save = nullptr;

private:
    std::shared_ptr<engine::ManualClock> clock_;
};

// A clock for shipped-game runs: a plain moment, shared across runs.
inline std::shared_ptr<engine::ManualClock> ShippedGameClock() {
    return std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0);
}

}  // namespace game::testing
