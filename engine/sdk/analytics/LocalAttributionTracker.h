#pragma once

#include "engine/sdk/JsonLinesLog.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/time/Clock.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::sdk {

// The local stand-in of the tracker SDK. Events and purchases are JSON lines
// of the file "tracker_events.jsonl" in the data folder; until the tracker
// is started with a valid key (twenty decimal digits, never logged) they
// wait, and once it is started they are written in order.
class LocalAttributionTracker final : public IAttributionTracker {
public:
    static constexpr std::string_view kFileName = "tracker_events.jsonl";

    explicit LocalAttributionTracker(const IClock* clock = nullptr, std::filesystem::path path = {});

    void SetDebugMode(bool debug) override { debug_ = debug; }
    void Start(const std::string& sdkKey) override;
    void TrackEvent(const std::string& name, const std::vector<EventParameter>& values) override;
    void Flush() override { log_.Flush(); }
    void TrackPurchase(const StoreProduct& product) override;

    bool IsStarted() const { return started_; }
    bool IsDebugMode() const { return debug_; }
    std::size_t WaitingCount() const { return waiting_.size(); }
    const std::filesystem::path& FilePath() const { return log_.Path(); }

    // True for a text of twenty decimal digits.
    static bool IsValidSdkKey(std::string_view key);

private:
    void Write(json::Json record);

    std::unique_ptr<SystemClock> ownClock_;
    const IClock* clock_;
    JsonLinesLog log_;
    std::vector<json::Json> waiting_;
    bool started_ = false;
    bool debug_ = false;
};

// The local stand-in of the attribution SDK: each milestone is a JSON line of
// "attribution_events.jsonl" in the data folder.
class LocalAttributionMilestones final : public IAttributionMilestones {
public:
    static constexpr std::string_view kFileName = "attribution_events.jsonl";

    explicit LocalAttributionMilestones(const IClock* clock = nullptr, std::filesystem::path path = {});

    void SendEvent(const std::string& name, const std::vector<EventParameter>& values) override;

    const std::filesystem::path& FilePath() const { return log_.Path(); }
    std::size_t EventCount() const { return log_.Count(); }

private:
    std::unique_ptr<SystemClock> ownClock_;
    const IClock* clock_;
    JsonLinesLog log_;
};

}  // namespace engine::sdk
