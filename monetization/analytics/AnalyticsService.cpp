/*
 * Connects the scene's signal bus to the two analytics SDKs. Construct stores the SDK pointers and
 * subscribes to the bus; from then on a fired AnalyticsSignal reaches OnAnalyticsSignal, which
 * logs it and passes it to the SDKs its mask names. StartTracker stands apart from that path but
 * needs the tracker pointer Construct stores, so Construct has to run first.
 */
#include "monetization/analytics/AnalyticsService.h"

#include "engine/log/Log.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/sdk/analytics/IEventAnalytics.h"
#include "engine/signal/SignalBus.h"
#include "shell/bindings/ServiceKeys.h"

#include <functional>

namespace game {

void AnalyticsService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void AnalyticsService::Construct(engine::SignalBus& signalBus, engine::sdk::IEventAnalytics* eventAnalytics,
                                 engine::sdk::IAttributionTracker* tracker) {
    bus_ = &signalBus;
    eventAnalytics_ = eventAnalytics;
    tracker_ = tracker;
    subscription_ = bus_->Subscribe<AnalyticsSignal>(
        std::function<void(const AnalyticsSignal&)>([this](const AnalyticsSignal& signal) { OnAnalyticsSignal(signal); }));
}

void AnalyticsService::StartTracker() {
    // A missing tracker leaves started_ false, so a later call can still start one.
    if (started_ || tracker_ == nullptr) return;
    started_ = true;
    engine::log::Info("The analytics tracker is started");
    tracker_->SetDebugMode(IsDevelopmentBuild());
    tracker_->Start(sdkKeyAndroid);
}

std::string AnalyticsService::DescribeEvent(const AnalyticsSignal& signal) {
    std::string entries;
    for (const auto& [key, value] : signal.parameters()) {
        // The comma goes in front of every entry but the first: two entries give {a=1,b=2}, none
        // gives {}.
        if (!entries.empty()) entries += ",";
        entries += key + "=" + value;
    }
    return "Event " + signal.eventName() + " sent to tracker with {" + entries + "}";
}

void AnalyticsService::OnAnalyticsSignal(const AnalyticsSignal& signal) {
    const std::string name = signal.eventName();
    const AnalyticsParameters parameters = signal.parameters();
    engine::log::Info(DescribeEvent(signal));
    // Mask and pointer are tested for each SDK on its own, so a missing one drops only its own
    // share.
    if (HasTarget(signal.AnalyticSystems, EAnalyticSystem::EventAnalytics) && eventAnalytics_ != nullptr) {
        eventAnalytics_->LogEvent(name, parameters.Entries());
    }
    if (HasTarget(signal.AnalyticSystems, EAnalyticSystem::AttributionTracker) && tracker_ != nullptr) {
        tracker_->TrackEvent(name, parameters.Entries());
        // The flush follows TrackEvent so that it covers the event that asked for it.
        if (signal.IsFlush()) tracker_->Flush();
    }
}

void AnalyticsService::AttributionTrackerTrackPurchaseEvent(engine::sdk::IAttributionTracker& tracker,
                                                            const engine::sdk::StoreProduct& product) {
    tracker.TrackPurchase(product);
}

}  // namespace game
