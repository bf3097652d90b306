/*
 * Runs a one-time chain of asynchronous platform calls: dependency check, push of the defaults,
 * settings, fetch, activation. Each callback starts the next step, and the chain ends by setting
 * initialized_ or fetchFailed_, the two flags that Await polls. Callbacks hold only a weak token
 * of the service, so an answer that arrives after its destruction does nothing. Construct has to
 * come before Initialize, which settles the platform for the whole chain.
 */
#include "data/remote/RemoteConfigService.h"

#include <utility>

#include "data/assets/AssetsPath.h"
#include "data/remote/FetchTimeText.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/sdk/remoteconfig/LocalRemoteConfig.h"
#include "foundation/ranges/ParseUtil.h"

namespace game {
namespace {

// A free coroutine with its parameters by value, so its frame can outlive the service. onContinue
// also runs when the service is gone, which keeps a waiting caller from hanging. If the fetch
// takes 1.2 s, makeStep runs at about 0, 0.5 and 1.0 s and onContinue at about 1.5 s.
engine::Routine AwaitFetchEnd(std::weak_ptr<char> alive, const RemoteConfigService* service,
                              std::function<void()> makeStep, std::function<void()> onContinue) {
    while (true) {
        // The token is tested first because service may dangle; the short circuits here and in the
        // next condition then keep it from being touched.
        const bool gone = alive.expired() || service->IsDestroyed();
        if (gone || service->Initialized() || service->FetchFailed()) {
            if (onContinue) onContinue();
            co_return;
        }
        if (makeStep) makeStep();
        co_await engine::WaitForSeconds(RemoteConfigService::kAwaitStepSeconds);
    }
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::string name) : engine::Object(std::move(name)) {}

// lifetime_ is declared last and so destroyed first: the token has expired before the own platform
// goes, and a callback fired during teardown stops at its check.
RemoteConfigService::~RemoteConfigService() = default;

void RemoteConfigService::Construct(engine::sdk::IRemoteConfigPlatform* platform,
                                    const RemoteConfigConfiguration* configuration, RemoteConfigValues* values) {
    // A null argument keeps what is already set. The configuration is copied, while platform and
    // values are borrowed and have to outlive their use here.
    if (platform != nullptr) platform_ = platform;
    if (configuration != nullptr) configuration_ = *configuration;
    if (values != nullptr) {
        values_ = values;
        ownValues_.reset();
    }
}

void RemoteConfigService::Initialize() {
    if (initializeCalled_) {
        engine::log::Warning("The remote configuration is already initialized; Initialize is ignored");
        return;
    }
    initializeCalled_ = true;
    if (platform_ == nullptr) {
        // Stands in for the server: the shipped document is its answer.
        auto local = std::make_unique<engine::sdk::LocalRemoteConfig>();
        local->SetServedDocument(AssetsPath() / "config" / kServedDocumentName);
        ownPlatform_ = std::move(local);
        platform_ = ownPlatform_.get();
    }
    // Attach rebuilds the model that SetDefaultsAsync reads, so it has to run before the
    // dependency check starts the chain; the cache timespan below is settled first for the same
    // reason.
    values_->Attach(*this);
    DontDestroyOnLoad();
    if (configuration_.isDevBuild) cacheTimespan_ = 0;

    platform_->CheckDependencies(WhileAlive<engine::sdk::DependencyStatus>(
        [](RemoteConfigService& self, engine::sdk::DependencyStatus status) { self.OnDependenciesChecked(status); }));
}

// std::type_identity_t keeps the parameter out of template deduction, so a lambda converts to
// std::function and the caller names the argument types, as in WhileAlive<bool>. Holding the
// result does not extend the service's life.
template <class... Args>
std::function<void(Args...)> RemoteConfigService::WhileAlive(
    std::type_identity_t<std::function<void(RemoteConfigService&, Args...)>> step) {
    return [alive = std::weak_ptr<char>(lifetime_), self = this, step = std::move(step)](Args... args) {
        if (alive.expired()) return;
        step(*self, args...);
    };
}

void RemoteConfigService::OnDependenciesChecked(engine::sdk::DependencyStatus status) {
    dependencyStatus_ = status;
    if (status == engine::sdk::DependencyStatus::Available) {
        SetDefaultsAsync();
        return;
    }
    // The chain stops here with nothing pushed or fetched, and the flag lets Await finish.
    fetchFailed_ = true;
    engine::log::Error("Could not resolve all remote configuration dependencies: " +
                       std::string(engine::sdk::DependencyStatusName(status)));
}

void RemoteConfigService::SetDefaultsAsync() {
    std::vector<std::pair<std::string, engine::sdk::DefaultValue>> defaults = values_->Data().CreateDictionary();
    activeKeys_.clear();
    activeKeys_.reserve(defaults.size());
    // The keys are copied out before defaults is moved into the platform call.
    for (const auto& entry : defaults) activeKeys_.push_back(entry.first);
    platform_->SetDefaults(std::move(defaults), WhileAlive<>([](RemoteConfigService& self) {
                               engine::sdk::ConfigSettings settings;
                               settings.fetchTimeoutInMilliseconds = self.fetchTimeout;
                               settings.minimumFetchIntervalInMilliseconds = 0;
                               self.platform_->SetConfigSettings(
                                   settings, self.WhileAlive<>([](RemoteConfigService& me) { me.FetchDataAsync(); }));
                           }));
}

void RemoteConfigService::FetchDataAsync() {
    platform_->Fetch(cacheTimespan_, WhileAlive<engine::sdk::TaskStatus>([](RemoteConfigService& self,
                                                                             engine::sdk::TaskStatus status) {
                         self.FetchComplete(status);
                     }));
}

void RemoteConfigService::FetchComplete(engine::sdk::TaskStatus status) {
    using engine::sdk::FetchFailureReason;
    using engine::sdk::LastFetchStatus;
    using engine::sdk::TaskStatus;
    // The task result and the platform's own record are judged in turn, and either can mark the
    // fetch as failed. A Completed task sets no flag by itself.
    switch (status) {
        case TaskStatus::Canceled:
            fetchFailed_ = true;
            engine::log::Info("Fetch canceled.");
            break;
        case TaskStatus::Faulted:
            fetchFailed_ = true;
            engine::log::Info("Fetch encountered an error.");
            break;
        case TaskStatus::Completed:
            engine::log::Info("Fetch completed successfully!");
            break;
    }
    const engine::sdk::FetchInfo info = platform_->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            fetchFailed_ = true;
            engine::log::Info("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                engine::log::Info("Fetch throttled until " +
                                  FetchTimeText(info.throttledEndTime, ParseUtil::CurrentCulture()));
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                engine::log::Info("Fetch failed for unknown reason");
            }
            fetchFailed_ = true;
            break;
        case LastFetchStatus::Success:
            // Fetched values are not active yet, so initialized_ waits for this callback. Its bool
            // is ignored: the flag is set whichever value arrives.
            platform_->Activate(WhileAlive<bool>([](RemoteConfigService& self, bool) {
                const engine::sdk::FetchInfo latest = self.platform_->Info();
                engine::log::Info("Remote data loaded and ready (last fetch time " +
                                  FetchTimeText(latest.fetchTime, ParseUtil::CurrentCulture()) + ").");
                self.initialized_ = true;
            }));
            break;
    }
}

engine::Routine RemoteConfigService::Await(std::function<void()> makeStep, std::function<void()> onContinue) {
    return AwaitFetchEnd(lifetime_, this, std::move(makeStep), std::move(onContinue));
}

}  // namespace game
