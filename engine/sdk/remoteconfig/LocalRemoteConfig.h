#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/System.h"
#include "engine/sdk/remoteconfig/IRemoteConfigPlatform.h"
#include "engine/time/Clock.h"

namespace engine::sdk {

// How the stand-in answers the fetches that follow.
enum class ScriptedFetch {
    Succeed,   // reads the override file (when there is one)
    Fail,      // fails with an error
    TimeOut,   // never answers; fails with an error once the fetch time-out has passed
    Throttle,  // fails as throttled for an hour
};

// The local stand-in of the remote-configuration platform. Defaults are held
// at once; a fetch serves the values of the served document (the server's
// answer of the live game, shipped with the game; none unless set), with the
// optional override file "remote_config.json" in the persistent data folder
// over them (both flat JSON objects of key -> text or number), as the
// fetched configuration. Tests script the dependency status, how
// fetches end and how long they take. A fetch that takes time advances with
// the unscaled frame time when the stand-in is added to the engine as a
// system; an immediate one answers before Fetch returns. A fetch time-out
// of 0 means no time-out.
class LocalRemoteConfig final : public IRemoteConfigPlatform, public ISystem {
public:
    static constexpr std::string_view kOverrideFileName = "remote_config.json";
    // How long a throttled fetch keeps the platform throttled.
    static constexpr std::int64_t kThrottleTicks = 3600LL * 10'000'000LL;

    // Reads the time from the clock (the host's when none is given) and the
    // override file from overrideFile (the data folder's when empty).
    explicit LocalRemoteConfig(const IClock* clock = nullptr, std::filesystem::path overrideFile = {});
    ~LocalRemoteConfig() override;
    LocalRemoteConfig(const LocalRemoteConfig&) = delete;
    LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetDefaults(std::vector<std::pair<std::string, DefaultValue>> defaults,
                     std::function<void()> onDone) override;
    void SetConfigSettings(const ConfigSettings& settings, std::function<void()> onDone) override;
    void Fetch(std::int64_t cacheExpirationTicks, std::function<void(TaskStatus)> onDone) override;
    void Activate(std::function<void(bool)> onDone) override;
    FetchInfo Info() const override;
    ConfigValue GetValue(std::string_view key) const override;

    // Advances a fetch that is still running.
    void Tick(const FrameTime& time) override;

    // The status the dependency check reports (Available at first).
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    // How the following fetches end, and after how many seconds they answer.
    void ScriptFetch(ScriptedFetch outcome, double answerAfterSeconds = 0.0);
    // The file that a successful fetch reads.
    const std::filesystem::path& OverrideFile() const;
    // The document a successful fetch serves below the override file. A
    // missing or unreadable document is reported and serves nothing; it is
    // never moved.
    void SetServedDocument(std::filesystem::path file) { servedFile_ = std::move(file); }

    // True while a fetch has not answered yet.
    bool FetchRunning() const { return pending_ != nullptr; }
    // The cache expiration of the latest fetch.
    std::int64_t LastCacheExpirationTicks() const { return lastCacheExpiration_; }
    // The settings last handed over.
    const ConfigSettings& Settings() const { return settings_; }
    // How many fetches were started.
    int FetchCount() const { return fetchCount_; }
    // The defaults last pushed, in push order.
    const std::vector<std::pair<std::string, std::string>>& Defaults() const { return defaults_; }

private:
    struct PendingFetch;

    void Answer(ScriptedFetch outcome);
    std::int64_t Now() const;
    // Reads the served document and the override file into `fetched_`;
    // false when the override file is unreadable.
    bool ReadOverrideFile();
    // The served document's values; none when it is missing or unreadable.
    std::map<std::string, std::string, std::less<>> ReadServedDocument() const;

    std::unique_ptr<SystemClock> ownClock_;
    const IClock* clock_;
    mutable std::filesystem::path overrideFile_;
    std::filesystem::path servedFile_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    ScriptedFetch scripted_ = ScriptedFetch::Succeed;
    double answerAfterSeconds_ = 0.0;
    ConfigSettings settings_;
    FetchInfo info_;
    std::int64_t lastCacheExpiration_ = 0;
    int fetchCount_ = 0;
    std::unique_ptr<PendingFetch> pending_;

    std::vector<std::pair<std::string, std::string>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    std::optional<std::int64_t> fetchedAt_;
    std::optional<std::int64_t> activatedFetchAt_;
};

}  // namespace engine::sdk
