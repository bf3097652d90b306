#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/remote/RemoteConfigConfiguration.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteConfigModel.h"
#include "data/remote/RemoteConfigValues.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/remoteconfig/IRemoteConfigPlatform.h"
#include "engine/signal/Event.h"

namespace game {

// The game's tunables by key. The service pushes the built-in defaults of
// every key to the remote-configuration platform, fetches and activates the
// remote values once per run. The game reads them through IRemoteValues,
// which its RemoteConfigValues answers: every read asks the platform at that
// moment, so a value that arrives later counts from the next read. Before
// Initialize, and after the service is gone, reads answer with the built-in
// defaults.
//
// The debug override (RemoteConfigValues::SetUseData) makes every read
// answer from the built-in model, whose integer values the debug console may
// change.
class RemoteConfigService : public engine::Object {
public:
    // The document in the assets' "config" folder that the local stand-in
    // of the server serves as the fetched values.
    static constexpr std::string_view kServedDocumentName = "remote_values.json";

    using Const = RemoteConfigConst;

    // The cache expiration of a release build's fetch: 12 hours.
    static constexpr std::int64_t kReleaseCacheTicks = 43'200LL * 10'000'000LL;
    // The pause between two checks of Await.
    static constexpr double kAwaitStepSeconds = 0.5;

    explicit RemoteConfigService(std::string name = "RemoteConfigService");
    ~RemoteConfigService() override;

    POPPET_INJECTABLE()
    // Takes the platform (a local stand-in of its own when none is bound),
    // the build settings (a release build when none are bound) and the reads
    // it answers (its own when none are bound).
    void Construct(engine::sdk::IRemoteConfigPlatform* platform, const RemoteConfigConfiguration* configuration,
                   RemoteConfigValues* values);

    // Builds the model, keeps the service across scene loads and starts the
    // dependency check, the push of the defaults, the fetch and the
    // activation. Called once, by the loading screen.
    void Initialize();
    // A routine that waits until the fetch has ended (activated or failed):
    // every 0.5 s it calls makeStep, and at the end onContinue, once. Both
    // may be empty. Start it with engine::StartRoutine on an active object.
    engine::Routine Await(std::function<void()> makeStep = {}, std::function<void()> onContinue = {});

    // True once fetched values are activated.
    bool Initialized() const { return initialized_; }
    // True once the dependency check or the fetch failed.
    bool FetchFailed() const { return fetchFailed_; }
    bool IsDevBuild() const { return configuration_.IsDevBuild(); }
    // The keys pushed as defaults, in push order; empty before the push.
    const std::vector<std::string>& ActiveKeys() const { return activeKeys_; }
    // The cache expiration that the fetch uses: zero in a development build.
    std::int64_t CacheTimespanTicks() const { return cacheTimespan_; }
    // The platform the service talks to, once constructed or initialized.
    engine::sdk::IRemoteConfigPlatform* Platform() const { return platform_; }

    // The fetch time-out handed to the platform, in milliseconds.
    std::uint64_t fetchTimeout = 10000;

    // The game's reads of the tunables: the built-in defaults until
    // Initialize, then this service's platform. Made by app/ and handed in
    // through Construct; a service constructed without one keeps its own.
    RemoteConfigValues& Values() { return *values_; }
    const RemoteConfigValues& Values() const { return *values_; }

private:
    void OnDependenciesChecked(engine::sdk::DependencyStatus status);
    void SetDefaultsAsync();
    void FetchDataAsync();
    void FetchComplete(engine::sdk::TaskStatus status);
    // A continuation that runs only while this service lives.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(
        std::type_identity_t<std::function<void(RemoteConfigService&, Args...)>> step);

    engine::sdk::IRemoteConfigPlatform* platform_ = nullptr;
    std::unique_ptr<engine::sdk::IRemoteConfigPlatform> ownPlatform_;
    std::unique_ptr<RemoteConfigValues> ownValues_ = std::make_unique<RemoteConfigValues>();
    RemoteConfigValues* values_ = ownValues_.get();
    RemoteConfigConfiguration configuration_;
    bool initializeCalled_ = false;
    bool initialized_ = false;
    bool fetchFailed_ = false;
    std::vector<std::string> activeKeys_;
    std::int64_t cacheTimespan_ = kReleaseCacheTicks;
    engine::sdk::DependencyStatus dependencyStatus_ = engine::sdk::DependencyStatus::UnavailableOther;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
