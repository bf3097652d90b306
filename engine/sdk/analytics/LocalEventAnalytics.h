#pragma once

#include "engine/core/System.h"
#include "engine/sdk/JsonLinesLog.h"
#include "engine/sdk/analytics/IEventAnalytics.h"
#include "engine/time/Clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::sdk {

// The local stand-in of the event-analytics SDK. Each event is one JSON line
// of the file "analytics_events.jsonl" in the data folder:
// {"time": "<UTC ISO time>", "event": name, "parameters": {key: text, ...}}.
// The dependency check answers on the next frame with the scripted status.
// Add it to the engine as a system.
class LocalEventAnalytics final : public IEventAnalytics, public ISystem {
public:
    static constexpr std::string_view kFileName = "analytics_events.jsonl";

    explicit LocalEventAnalytics(const IClock* clock = nullptr, std::filesystem::path path = {});

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    void InitializeDefaultApp() override { appInitialized_ = true; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    // Answers the dependency checks that wait, and flushes the file.
    void Tick(const FrameTime& time) override;

    // The status the following checks report (Available at first).
    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    bool IsAppInitialized() const { return appInitialized_; }
    const std::filesystem::path& FilePath() const { return log_.Path(); }
    std::size_t EventCount() const { return log_.Count(); }

private:
    std::unique_ptr<SystemClock> ownClock_;
    const IClock* clock_;
    JsonLinesLog log_;
    DependencyStatus status_ = DependencyStatus::Available;
    std::vector<std::function<void(DependencyStatus)>> waiting_;
    bool appInitialized_ = false;
};

}  // namespace engine::sdk
