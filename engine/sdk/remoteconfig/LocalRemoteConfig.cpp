/*
 * Turns a scripted outcome and up to two JSON files into the values that reads see. A successful
 * fetch fills fetched_, Activate copies that to active_, and GetValue looks there before the
 * pushed defaults; until Activate runs, a finished fetch changes no read. The running fetch sits
 * in pending_. Fetch or Tick decides when it is over, and Answer then records the result in info_
 * before it calls the continuation.
 */
#include "engine/sdk/remoteconfig/LocalRemoteConfig.h"

#include <algorithm>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/ReadFile.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

namespace engine::sdk {

// A fetch takes its own copy of the script and the time-out when it starts, so later calls to
// ScriptFetch or SetConfigSettings affect only the fetches after it.
struct LocalRemoteConfig::PendingFetch {
    ScriptedFetch outcome = ScriptedFetch::Succeed;
    double answerAfterSeconds = 0.0;
    double timeoutSeconds = 0.0;  // 0: no time-out
    double elapsedSeconds = 0.0;
    std::function<void(TaskStatus)> onDone;

    // True when the fetch ends by its time-out rather than by its answer.
    bool TimesOut() const {
        // An answer due exactly at the time-out is too late: with a time-out of 5 s, an answer
        // after 5 s times out and one after 4.9 s arrives.
        return outcome == ScriptedFetch::TimeOut || (timeoutSeconds > 0.0 && answerAfterSeconds >= timeoutSeconds);
    }
};

LocalRemoteConfig::LocalRemoteConfig(const IClock* clock, std::filesystem::path overrideFile)
    : ownClock_(clock == nullptr ? std::make_unique<SystemClock>() : nullptr),
      clock_(clock == nullptr ? ownClock_.get() : clock),
      overrideFile_(std::move(overrideFile)) {}

LocalRemoteConfig::~LocalRemoteConfig() = default;

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    if (onDone) onDone(dependencyStatus_);
}

void LocalRemoteConfig::SetDefaults(std::vector<std::pair<std::string, DefaultValue>> defaults,
                                    std::function<void()> onDone) {
    defaults_.clear();
    defaults_.reserve(defaults.size());
    // Defaults are turned into text here, the same form fetched values have, so GetValue can
    // return either without converting.
    for (auto& [key, value] : defaults) defaults_.emplace_back(std::move(key), DefaultValueText(value));
    if (onDone) onDone();
}

void LocalRemoteConfig::SetConfigSettings(const ConfigSettings& settings, std::function<void()> onDone) {
    settings_ = settings;
    if (onDone) onDone();
}

void LocalRemoteConfig::ScriptFetch(ScriptedFetch outcome, double answerAfterSeconds) {
    scripted_ = outcome;
    answerAfterSeconds_ = std::max(0.0, answerAfterSeconds);
}

const std::filesystem::path& LocalRemoteConfig::OverrideFile() const {
    // The data folder is asked only on first use, and the path found is kept from then on.
    if (overrideFile_.empty()) overrideFile_ = io::PersistentFilePath(kOverrideFileName);
    return overrideFile_;
}

void LocalRemoteConfig::Fetch(std::int64_t cacheExpirationTicks, std::function<void(TaskStatus)> onDone) {
    ++fetchCount_;
    lastCacheExpiration_ = cacheExpirationTicks;
    if (pending_) {
        // A new fetch replaces the one still running, which ends as canceled.
        std::unique_ptr<PendingFetch> replaced = std::move(pending_);
        if (replaced->onDone) replaced->onDone(TaskStatus::Canceled);
    }
    auto fetch = std::make_unique<PendingFetch>();
    fetch->outcome = scripted_;
    fetch->answerAfterSeconds = answerAfterSeconds_;
    // Milliseconds become seconds to match the frame time: 5000 gives 5.0.
    fetch->timeoutSeconds = static_cast<double>(settings_.fetchTimeoutInMilliseconds) / 1000.0;
    fetch->onDone = std::move(onDone);
    info_.lastFetchStatus = LastFetchStatus::Pending;

    // With no delay any outcome but TimeOut ends here, a scripted failure too. The fetch still
    // goes into pending_ first, because Answer takes it from there.
    const bool answersNow = !fetch->TimesOut() && fetch->answerAfterSeconds <= 0.0;
    pending_ = std::move(fetch);
    if (answersNow) Answer(pending_->outcome);
}

void LocalRemoteConfig::Tick(const FrameTime& time) {
    if (!pending_) return;
    // A negative frame time counts as 0, so the elapsed time never runs backwards.
    pending_->elapsedSeconds += std::max(0.0, time.unscaledDeltaTime);
    if (pending_->TimesOut()) {
        // A scripted TimeOut without a time-out set has no moment to end at; it stays pending
        // until another fetch cancels it.
        const bool limited = pending_->timeoutSeconds > 0.0;
        if (limited && pending_->elapsedSeconds >= pending_->timeoutSeconds) Answer(ScriptedFetch::TimeOut);
    } else if (pending_->elapsedSeconds >= pending_->answerAfterSeconds) {
        Answer(pending_->outcome);
    }
}

void LocalRemoteConfig::Answer(ScriptedFetch outcome) {
    // Empties pending_ before the continuation runs, so a continuation that starts the next fetch
    // does not cancel this one or lose the new one.
    std::unique_ptr<PendingFetch> fetch = std::move(pending_);
    TaskStatus status = TaskStatus::Faulted;
    switch (outcome) {
        case ScriptedFetch::Succeed: {
            const std::int64_t now = Now();
            // Values fetched at tick 1000 with an expiration of 500 are reused at 1499 and read
            // anew at 1500. An expiration of 0 or less always reads.
            const bool cached = fetchedAt_ && lastCacheExpiration_ > 0 && now - *fetchedAt_ < lastCacheExpiration_;
            if (cached || ReadOverrideFile()) {
                // Reuse keeps the old moment, so the cache does not grow younger with each fetch
                // and Activate does not take the same values for new ones.
                if (!cached) fetchedAt_ = now;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.fetchTime = *fetchedAt_;
                status = TaskStatus::Completed;
            } else {
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
            }
            break;
        }
        case ScriptedFetch::Fail:
        case ScriptedFetch::TimeOut:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            break;
        case ScriptedFetch::Throttle:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            info_.throttledEndTime = Now() + kThrottleTicks;
            break;
    }
    if (fetch && fetch->onDone) fetch->onDone(status);
}

namespace {

// The values of a flat JSON object: texts as they are, other values as their
// JSON text; a null keeps the key's default.
std::map<std::string, std::string, std::less<>> ValuesOf(const json::Json& object, const std::filesystem::path& file) {
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            // Taken as a plain string, since its JSON text would carry quotes and escapes. A
            // number such as 5 becomes the text 5 in the last branch.
            values[key] = value.get<std::string>();
        } else if (value.is_null()) {
            log::Warning("The remote configuration file \"" + file.string() + "\" gives no value for the key \"" +
                         key + "\"; the key keeps its default");
        } else {
            // Numbers, flags and whole JSON documents are held as their JSON text.
            values[key] = json::ToText(value, false);
        }
    }
    return values;
}

}  // namespace

// Problems with this document only cost its values: the result is empty and the fetch can still
// succeed. A broken override file fails the fetch instead.
std::map<std::string, std::string, std::less<>> LocalRemoteConfig::ReadServedDocument() const {
    if (servedFile_.empty()) return {};
    json::FileRead read = json::ReadJsonFile(servedFile_);
    if (read.outcome == json::FileRead::Outcome::Missing) {
        log::Warning("The served remote configuration \"" + servedFile_.string() +
                     "\" is missing; the fetch serves the defaults");
        return {};
    }
    // The order matters: read.json is looked into only once the file is known to be readable.
    // Below, its presence tells a wrong kind of JSON from a file that could not be read.
    if (read.outcome == json::FileRead::Outcome::Unreadable || !read.json->is_object()) {
        const std::string reason = read.json ? "it holds no JSON object" : read.problem;
        log::Error("The served remote configuration \"" + servedFile_.string() +
                   "\" is not a JSON object of keys and values: " + reason + "; the fetch serves the defaults");
        return {};
    }
    return ValuesOf(*read.json, servedFile_);
}

bool LocalRemoteConfig::ReadOverrideFile() {
    const std::filesystem::path& file = OverrideFile();
    json::FileRead read = json::ReadJsonFile(file);
    if (read.outcome == json::FileRead::Outcome::Missing) {
        // A missing override file is the plain case, not an error: the served values alone are the
        // result.
        fetched_ = ReadServedDocument();
        return true;
    }
    if (read.outcome == json::FileRead::Outcome::Unreadable || !read.json->is_object()) {
        const std::string reason = read.json ? "it holds no JSON object" : read.problem;
        std::filesystem::path aside = file;
        aside += ".corrupt";
        // Once moved, the file is missing for the next fetch, which then succeeds with the served
        // values. If the move fails, the next fetch meets the same file again.
        const bool moved = io::Rename(file, aside);
        log::Error("The remote configuration file \"" + file.string() +
                   "\" is not a JSON object of keys and values: " + reason +
                   (moved ? "; it was kept as \"" + aside.string() + "\"" : std::string()));
        // fetched_ and fetchedAt_ keep the values and moment of the last good fetch.
        return false;
    }
    std::map<std::string, std::string, std::less<>> values = ReadServedDocument();
    // Override values win key by key. Served a=1, b=2 with an override of b=3 gives a=1, b=3; a
    // null in the override leaves the served value in place.
    for (auto& [key, value] : ValuesOf(*read.json, file)) values[key] = std::move(value);
    fetched_ = std::move(values);
    return true;
}

void LocalRemoteConfig::Activate(std::function<void(bool)> onDone) {
    // The moments of the fetch stand for its values: false before the first good fetch, and false
    // again when nothing was read since the last activation.
    const bool fresh = fetchedAt_.has_value() && fetchedAt_ != activatedFetchAt_;
    if (fresh) {
        // Replaces the whole set, so a key the new values lack falls back to its default.
        active_ = fetched_;
        activatedFetchAt_ = fetchedAt_;
    }
    if (onDone) onDone(fresh);
}

FetchInfo LocalRemoteConfig::Info() const { return info_; }

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    if (auto found = active_.find(key); found != active_.end()) return {found->second, ValueSource::Remote};
    // A plain search in push order; if a key was pushed twice, the first one is found. An unknown
    // key gives a ConfigValue as it is by default.
    for (const auto& [defaultKey, text] : defaults_) {
        if (defaultKey == key) return {text, ValueSource::Default};
    }
    return {};
}

std::int64_t LocalRemoteConfig::Now() const { return clock_->UtcNowTicks(); }

}  // namespace engine::sdk
