#include "data/remote/RemoteConfigService.h"

#include <typeinfo>
#include <utility>

#include "data/remote/FetchTimeText.h"
#include "data/remote/RemoteConfigDefaults.h"
#include "data/remote/RemoteValueErrors.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/sdk/remoteconfig/LocalRemoteConfig.h"
#include "engine/signal/TypeName.h"
#include "engine/text/NumberParse.h"
#include "foundation/ranges/ParseUtil.h"

namespace game {
namespace {

using engine::sdk::ValueSource;

struct ClassState {
    std::unique_ptr<RemoteConfigModel> data;
    engine::Event<> onDataChanged;
    RemoteConfigService* instance = nullptr;
};

ClassState& State() {
    static ClassState state;
    return state;
}

std::string DoubleParseError(std::string_view key, const std::string& text) {
    return "Can not parse string value: \"" + text + "\" to double value! (remote key \"" + std::string(key) +
           "\"; its default is used)";
}

// The default of a real key read by the culture chain; 0 when even that fails.
double DefaultDouble(const RemoteConfigModel::StringEntry& entry) {
    return ParseUtil::TryParse(entry.defaultValue).value_or(0.0);
}

engine::Routine AwaitFetchEnd(std::weak_ptr<char> alive, const RemoteConfigService* service,
                              std::function<void()> makeStep, std::function<void()> onContinue) {
    while (true) {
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

RemoteConfigService::~RemoteConfigService() {
    if (State().instance == this) State().instance = nullptr;
}

void RemoteConfigService::Construct(engine::sdk::IRemoteConfigPlatform* platform,
                                    const RemoteConfigConfiguration* configuration) {
    if (platform != nullptr) platform_ = platform;
    if (configuration != nullptr) configuration_ = *configuration;
}

void RemoteConfigService::Initialize() {
    if (initializeCalled_) {
        engine::log::Warning("The remote configuration is already initialized; Initialize is ignored");
        return;
    }
    initializeCalled_ = true;
    if (platform_ == nullptr) {
        ownPlatform_ = std::make_unique<engine::sdk::LocalRemoteConfig>();
        platform_ = ownPlatform_.get();
    }
    State().instance = this;
    State().data = std::make_unique<RemoteConfigModel>(RemoteConfigDefaults::CreateDefaultData());
    DontDestroyOnLoad();
    if (configuration_.isDevBuild) cacheTimespan_ = 0;

    platform_->CheckDependencies(WhileAlive<engine::sdk::DependencyStatus>(
        [](RemoteConfigService& self, engine::sdk::DependencyStatus status) { self.OnDependenciesChecked(status); }));
}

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
    fetchFailed_ = true;
    engine::log::Error("Could not resolve all remote configuration dependencies: " +
                       std::string(engine::sdk::DependencyStatusName(status)));
}

void RemoteConfigService::SetDefaultsAsync() {
    std::vector<std::pair<std::string, engine::sdk::DefaultValue>> defaults = Data().CreateDictionary();
    activeKeys_.clear();
    activeKeys_.reserve(defaults.size());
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

engine::sdk::IRemoteConfigPlatform* RemoteConfigService::ActivePlatform() {
    RemoteConfigService* instance = State().instance;
    if (instance == nullptr || instance->IsDestroyed()) return nullptr;
    return instance->platform_;
}

RemoteConfigModel& RemoteConfigService::Data() {
    ClassState& state = State();
    if (!state.data) state.data = std::make_unique<RemoteConfigModel>(RemoteConfigDefaults::CreateDefaultData());
    return *state.data;
}

void RemoteConfigService::ResetClassState() {
    ClassState& state = State();
    state.data.reset();
    state.instance = nullptr;
    ForgetRemoteValueErrors();
}

engine::Event<>& RemoteConfigService::OnDataChanged() { return State().onDataChanged; }

std::int64_t RemoteConfigService::GetLongValue(std::string_view key) {
    const RemoteConfigModel& model = Data();
    const RemoteConfigModel::LongEntry* entry = model.FindLong(key);
    if (!RemoteConfigModel::CheckingForTheExistenceOfKey(key, entry)) return 0;
    if (model.useIt) return entry->value;

    engine::sdk::IRemoteConfigPlatform* platform = ActivePlatform();
    if (platform == nullptr) return entry->defaultValue;
    const engine::sdk::ConfigValue remote = platform->GetValue(key);
    if (remote.source == ValueSource::Static) return entry->defaultValue;
    if (const std::optional<std::int64_t> value = remote.LongValue()) return *value;
    LogRemoteValueError(key, remote.text,
                        "The remote value \"" + remote.text + "\" of the key \"" + std::string(key) +
                            "\" is not a whole number; its default " + std::to_string(entry->defaultValue) +
                            " is used");
    return entry->defaultValue;
}

double RemoteConfigService::GetDoubleValue(std::string_view key) {
    const RemoteConfigModel& model = Data();
    const RemoteConfigModel::StringEntry* entry = model.FindString(key);
    if (!RemoteConfigModel::CheckingForTheExistenceOfKey(key, entry)) return 0.0;
    if (model.useIt) {
        if (auto value = engine::text::ParseDouble(entry->value, ParseUtil::CurrentCulture(),
                                                   engine::text::kFloatWithThousands)) {
            return *value;
        }
        LogRemoteValueError(key, entry->value, DoubleParseError(key, entry->value));
        return DefaultDouble(*entry);
    }

    engine::sdk::IRemoteConfigPlatform* platform = ActivePlatform();
    const engine::sdk::ConfigValue remote =
        platform != nullptr ? platform->GetValue(key) : engine::sdk::ConfigValue{};
    const std::string& text = remote.source == ValueSource::Static ? entry->defaultValue : remote.text;
    if (const std::optional<double> value = ParseUtil::TryParse(text)) return *value;
    LogRemoteValueError(key, text, DoubleParseError(key, text));
    return DefaultDouble(*entry);
}

std::string RemoteConfigService::GetStringValue(std::string_view key) {
    const RemoteConfigModel& model = Data();
    if (model.useIt) return model.GetValue<std::string>(key).value_or(std::string());

    engine::sdk::IRemoteConfigPlatform* platform = ActivePlatform();
    if (platform != nullptr) {
        engine::sdk::ConfigValue remote = platform->GetValue(key);
        if (remote.source != ValueSource::Static) return std::move(remote.text);
    }
    return model.GetDefaultText(key).value_or(std::string());
}

bool RemoteConfigService::GetFlagValue(std::string_view key) { return GetStringValue(key) == Const::Value::TRUE; }

engine::json::Json RemoteConfigService::GetJsonValue(std::string_view key) {
    const std::string text = GetStringValue(key);
    std::string reason;
    if (auto parsed = engine::json::Parse(text, &reason)) return std::move(*parsed);
    const std::optional<std::string> fallback = Data().GetDefaultText(key);
    LogRemoteValueError(key, text,
                        "The remote text of the key \"" + std::string(key) + "\" is not valid JSON (" + reason +
                            "); its default is used");
    if (fallback) {
        if (auto parsed = engine::json::Parse(*fallback, &reason)) return std::move(*parsed);
        LogRemoteValueError(key, *fallback,
                            "The default text of the key \"" + std::string(key) + "\" is not valid JSON (" + reason +
                                ")");
    }
    return engine::json::Json();
}

std::optional<std::string> RemoteConfigService::GetDefaultStringValue(std::string_view key) {
    return Data().GetDefaultText(key);
}

void RemoteConfigService::SetUseData(bool use) {
    Data().useIt = use;
    OnDataChanged().Invoke();
}

void RemoteConfigService::SetDefaultIntValueBypass(std::string_view key, const std::any& value) {
    std::int64_t number = 0;
    if (value.type() == typeid(long)) {
        number = std::any_cast<long>(value);
    } else if (value.type() == typeid(long long)) {
        number = std::any_cast<long long>(value);
    } else {
        engine::log::Error(std::string("Incorrect ") + "value" + " type: \"" + engine::Demangle(value.type().name()) +
                           "\"!");
        return;
    }
    Data().SetValue(key, number);
    OnDataChanged().Invoke();
}

}  // namespace game
