#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// Where an analytics event goes: the event-analytics SDK, the attribution
// tracker, or both.
enum class EAnalyticSystem : std::int32_t {
    None = 0,
    EventAnalytics = 2,
    AttributionTracker = 4,
    All = -1,
};

constexpr bool HasTarget(EAnalyticSystem mask, EAnalyticSystem target) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(target)) != 0;
}

// The base of every analytics event. Events are fired on the signal bus
// under this type (bus.Fire<AnalyticsSignal>(event)); the analytics service
// forwards each to the targets of its mask.
class AnalyticsSignal {
public:
    explicit AnalyticsSignal(EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticSystems(analyticSystems) {}
    virtual ~AnalyticsSignal() = default;

    EAnalyticSystem AnalyticSystems;

    // The event name sent to the SDKs.
    virtual std::string eventName() const { return "AnalyticsSignal"; }
    // The event's parameters, every value as text.
    virtual std::map<std::string, std::string> parameters() const { return parameters_; }
    // Whether the tracker should send its queue at once.
    virtual bool IsFlush() const { return false; }

protected:
    std::map<std::string, std::string> parameters_;
};

}  // namespace game
