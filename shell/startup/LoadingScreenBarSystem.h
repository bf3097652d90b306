#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Injectable.h"
#include "engine/sdk/analytics/IEventAnalytics.h"
#include "engine/sdk/mobileservices/IGameServices.h"
#include "engine/sdk/mobileservices/ILocalNotifications.h"
#include "engine/sdk/mobileservices/IMobileServicesRuntime.h"
#include "engine/routine/Routine.h"
#include "engine/signal/Connection.h"
#include "engine/tween/Sequence.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>
#include <string>
#include <vector>


namespace game {

class BackgroundController;
class RemoteConfigService;
class RotateBar;

// The loading screen of the start-up scene. When it starts it hides the
// debug console, starts the remote configuration, shows a random
// background, and fills the bar to one half over one second; then it makes
// sure the mobile-services runtime, game-services sign-in and local
// notifications are started, starts the analytics check, and loads the game
// scene asynchronously as soon as the runtime is up, the bar showing one half
// plus half the scene's load progress. The load never waits for the remote
// configuration. Both the end of the first tween (runtime already up) and
// the runtime's Initialized event start the load; it runs once whichever
// comes first, and a second start is ignored. When the game scene replaces
// the loading screen before its first tween ends, the services that the end
// of the tween starts are started as the loading screen goes.
class LoadingScreenBarSystem : public engine::Object {
public:
    explicit LoadingScreenBarSystem(std::string name = "LoadingScreenBarSystem");
    ~LoadingScreenBarSystem() override;

    POPPET_INJECTABLE()
    // Takes the debug console, the mobile-services runtime with its game
    // services and notifications, and the event-analytics SDK (optional).
    void Construct(DebugLogManager& debugLogManager, engine::sdk::IMobileServicesRuntime& runtime,
                   engine::sdk::IGameServices& gameServices, engine::sdk::ILocalNotifications& notifications,
                   engine::sdk::IEventAnalytics* analytics);

    // Scene references.
    engine::Handle<RemoteConfigService> remoteConfigService;
    int gameSceneIndex = 1;
    engine::Handle<RotateBar> rotateBar;
    engine::Handle<BackgroundController> backgroundController;

    // The bar's value in the first phase, 0 to 0.5.
    float loadProgress = 0.0f;
    // One flag per load condition, false until it is met.
    std::vector<bool> loadsCompleted;

    // Adds a load condition and answers its index.
    int AddLoadCondition();
    // The scene-load routine (see the class comment).
    engine::Routine Load();

    // Starts Load() unless it was started before; false when it was.
    bool StartLoad();
    // How often a start of the load was asked for, and whether it began.
    int LoadRequests() const { return loadRequests_; }
    bool LoadBegun() const { return loadBegun_; }
    // The asynchronous load of the game scene, once it was asked for.
    const std::shared_ptr<engine::AsyncOperation>& SceneLoad() const { return sceneLoad_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFirstTweenComplete();
    // Game-services sign-in, local notifications and the analytics check.
    void StartServices();
    void ShowProgress(float progress);

    DebugLogManager* console_ = nullptr;
    engine::sdk::IMobileServicesRuntime* runtime_ = nullptr;
    engine::sdk::IGameServices* gameServices_ = nullptr;
    engine::sdk::ILocalNotifications* notifications_ = nullptr;
    engine::sdk::IEventAnalytics* analytics_ = nullptr;
    engine::Connection runtimeInitialized_;
    engine::Sequence firstTween_;
    std::shared_ptr<engine::AsyncOperation> sceneLoad_;
    int loadRequests_ = 0;
    bool loadBegun_ = false;
    bool servicesStarted_ = false;
};

}  // namespace game
