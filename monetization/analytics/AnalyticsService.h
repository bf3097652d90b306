#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <vector>

namespace engine {
class SignalBus;
}
namespace engine::sdk {
class IEventAnalytics;
class IAttributionTracker;
struct StoreProduct;
}

namespace game {

// Sends every analytics event fired on the scene's bus to the SDKs its mask
// names: the event-analytics SDK first, then the tracker (flushed after an
// event that asks for it). The parameters go to both unchanged, in the order
// the event gives them. Starts the tracker with its key when it wakes.
class AnalyticsService final : public engine::Object {
public:
    AnalyticsService() : engine::Object("AnalyticsService") {}

    // The tracker's keys, one per platform (twenty decimal digits each);
    // only the first is used to start it.
    std::string sdkKeyAndroid;
    std::string sdkKeyIos;

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the bus the events come on and the two SDKs (either may be
    // missing: its events are then dropped).
    void Construct(engine::SignalBus& signalBus, engine::sdk::IEventAnalytics* eventAnalytics,
                   engine::sdk::IAttributionTracker* tracker);

    // Starts the tracker with the first key, once (when the service wakes).
    void StartTracker();
    // Forwards one event to its targets.
    void OnAnalyticsSignal(const AnalyticsSignal& signal);

    // Hands a completed store purchase to the tracker's purchase report. The
    // purchase service calls it once per transaction.
    static void AttributionTrackerTrackPurchaseEvent(engine::sdk::IAttributionTracker& tracker,
                                                     const engine::sdk::StoreProduct& product);

    // The line logged for an event: "Event <name> sent to tracker with {k=v,...}".
    static std::string DescribeEvent(const AnalyticsSignal& signal);

protected:
    void Awake() override { StartTracker(); }
    void OnDestroy() override { subscription_.Disconnect(); }

private:
    engine::SignalBus* bus_ = nullptr;
    engine::sdk::IEventAnalytics* eventAnalytics_ = nullptr;
    engine::sdk::IAttributionTracker* tracker_ = nullptr;
    engine::Connection subscription_;
    bool started_ = false;
};

}  // namespace game
