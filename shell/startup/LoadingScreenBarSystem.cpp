/*
 * Runs start-up as a chain: Start subscribes to the runtime and plays the first tween, the tween's
 * end starts the runtime or the load, and Load then drives the bar while the game scene comes in.
 * Several paths can ask for the same step, so loadBegun_ and servicesStarted_ let each step run
 * once. The bar has two phases that share loadProgress: the tween writes it, and Load adds the
 * scene's share on top without changing it.
 */
#include "shell/startup/LoadingScreenBarSystem.h"

#include "data/remote/RemoteConfigService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/sdk/analytics/IEventAnalytics.h"
#include "engine/sdk/mobileservices/IGameServices.h"
#include "engine/sdk/mobileservices/ILocalNotifications.h"
#include "engine/sdk/mobileservices/IMobileServicesRuntime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/startup/AnalyticsUtilities.h"
#include "shell/startup/BackgroundController.h"
#include "shell/startup/RotateBar.h"

#include <algorithm>

namespace game {

LoadingScreenBarSystem::LoadingScreenBarSystem(std::string name) : engine::Object(std::move(name)) {}

LoadingScreenBarSystem::~LoadingScreenBarSystem() = default;

void LoadingScreenBarSystem::Construct(DebugLogManager& debugLogManager, engine::sdk::IMobileServicesRuntime& runtime,
                                       engine::sdk::IGameServices& gameServices,
                                       engine::sdk::ILocalNotifications& notifications,
                                       engine::sdk::IEventAnalytics* analytics) {
    console_ = &debugLogManager;
    runtime_ = &runtime;
    gameServices_ = &gameServices;
    notifications_ = &notifications;
    analytics_ = analytics;
}

int LoadingScreenBarSystem::AddLoadCondition() {
    // The index is the size before the push, so the first condition gets 0 and the second 1.
    loadsCompleted.push_back(false);
    return static_cast<int>(loadsCompleted.size()) - 1;
}

void LoadingScreenBarSystem::ShowProgress(float progress) {
    if (RotateBar* bar = rotateBar.Get()) bar->UpdateProgress(progress);
}

void LoadingScreenBarSystem::Start() {
    // 1. The console stays hidden while loading.
    if (console_ != nullptr) console_->SetActive(false);

    // 2. The remote configuration: started now, never waited for.
    if (RemoteConfigService* remote = remoteConfigService.Get()) {
        remote->Initialize();
        // The flag is added before the routine starts, so its index is valid whenever the callback
        // runs. The callback keeps the index and not a reference, since a later push_back may move
        // the storage.
        const int condition = AddLoadCondition();
        engine::StartRoutine(*this, remote->Await({}, [this, condition] {
                                 loadsCompleted.at(static_cast<std::size_t>(condition)) = true;
                             }));
    } else {
        engine::log::Error("\"remoteConfigService\" is not assigned for LoadingScreenBarSystem!");
    }

    // 3. A background.
    if (BackgroundController* background = backgroundController.Get()) background->Launch();

    // 4. The runtime's start starts the load. The connection ends with this object.
    if (runtime_ != nullptr) runtimeInitialized_ = runtime_->Initialized().Subscribe([this] { StartLoad(); });

    // 5. The first half of the bar.
    engine::TweenManager& tweens = engine::TweenManager::Of(GetScene()->GetEngine());
    // Draws the starting value at once, before the tween's first update.
    ShowProgress(loadProgress);
    engine::Tween fill = engine::Tweens::To(
        tweens, [this] { return loadProgress; }, [this](float value) { loadProgress = value; }, 0.5f, 1.0f);
    firstTween_ = engine::Tweens::NewSequence(tweens);
    // The tween changes only the field; OnUpdate is what carries the new value to the bar.
    firstTween_.Append(fill)
        .SetTarget(*this)
        .OnUpdate([this] { ShowProgress(loadProgress); })
        .OnComplete([this] { OnFirstTweenComplete(); });
}

// Covers the three states of the runtime. If it is already up, its event may have fired before
// Start subscribed, so the load is requested here; if not, the subscription made in Start is
// already in place when the runtime starts. Without a runtime the load begins directly.
void LoadingScreenBarSystem::OnFirstTweenComplete() {
    if (runtime_ != nullptr) {
        if (runtime_->IsInitialized()) {
            StartLoad();
        } else {
            runtime_->Start();  // its Initialized event starts the load
        }
    } else {
        StartLoad();
    }
    StartServices();
}

void LoadingScreenBarSystem::OnDestroy() {
    // The game scene can replace this one before the first tween ends (the
    // runtime was up early); the services are started all the same.
    if (sceneLoad_ != nullptr) StartServices();
}

void LoadingScreenBarSystem::StartServices() {
    // Both the end of the tween and OnDestroy can get here. The flag is set before any service is
    // started, so a repeated call does nothing.
    if (servicesStarted_) return;
    servicesStarted_ = true;
    if (gameServices_ != nullptr && !gameServices_->IsInitialized()) gameServices_->Start();
    if (notifications_ != nullptr && !notifications_->IsInitialized()) notifications_->Start();
    if (analytics_ != nullptr) AnalyticsUtilities::CheckAndFixDependenciesAsync(*analytics_);
}

bool LoadingScreenBarSystem::StartLoad() {
    // Counted before the guard, so LoadRequests also includes the requests that are turned down.
    ++loadRequests_;
    // A request refused because the object is inactive leaves loadBegun_ false, so a later one can
    // still begin the load.
    if (loadBegun_ || IsDestroyed() || !ActiveInHierarchy()) return false;
    loadBegun_ = true;
    engine::StartRoutine(*this, Load());
    return true;
}

engine::Routine LoadingScreenBarSystem::Load() {
    if (std::all_of(loadsCompleted.begin(), loadsCompleted.end(), [](bool b) { return b; })) {
        co_await engine::NextFrame{};
    }
    engine::SceneManager& scenes = GetScene()->GetEngine().Scenes();
    // When the game scene is already active nothing is loaded and sceneLoad_ stays null, which
    // OnDestroy reads as no scene load.
    if (scenes.ActiveSceneIndex() == gameSceneIndex) co_return;
    sceneLoad_ = scenes.LoadSceneAsync(gameSceneIndex);
    if (!sceneLoad_) co_return;
    // The coroutine holds its own reference, so the operation lives as long as the loop needs it.
    const std::shared_ptr<engine::AsyncOperation> load = sceneLoad_;
    while (!load->IsDone()) {
        // With the first phase finished at 0.5, a scene progress of 0.6 shows 0.5 + 0.3 = 0.8.
        ShowProgress(loadProgress + 0.5f * load->Progress());
        co_await engine::NextFrame{};
    }
}

}  // namespace game
