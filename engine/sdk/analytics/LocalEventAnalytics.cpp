/*
 * Turns each event into a JSON record appended to log_, which is flushed once per Tick rather than
 * once per event. Dependency callbacks queue in waiting_ and are answered by the same Tick, with
 * the status set at that time.
 */
#include "engine/sdk/analytics/LocalEventAnalytics.h"

#include "engine/time/Calendar.h"

namespace engine::sdk {

LocalEventAnalytics::LocalEventAnalytics(const IClock* clock, std::filesystem::path path)
    : ownClock_(clock == nullptr ? std::make_unique<SystemClock>() : nullptr),
      clock_(clock == nullptr ? ownClock_.get() : clock),
      log_(std::string(kFileName), std::move(path)) {}

void LocalEventAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    if (onDone) waiting_.push_back(std::move(onDone));
}

void LocalEventAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    json::Json values = json::Json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    json::Json record = json::Json::object();
    record["time"] = FormatIsoUtc(clock_->UtcNowTicks());
    record["event"] = name;
    record["parameters"] = std::move(values);
    log_.Append(record);
}

void LocalEventAnalytics::Tick(const FrameTime&) {
    if (!waiting_.empty()) {
        std::vector<std::function<void(DependencyStatus)>> answering;
        // Swapped out first, because a callback may call CheckAndFixDependencies again; its
        // push_back could otherwise invalidate the loop, and the new check waits for the following
        // Tick.
        answering.swap(waiting_);
        for (auto& onDone : answering) onDone(status_);
    }
    log_.Flush();
}

}  // namespace engine::sdk
