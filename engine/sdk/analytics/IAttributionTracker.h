#pragma once

#include "engine/sdk/analytics/IEventAnalytics.h"
#include "engine/sdk/store/IPurchaseStore.h"

#include <string>
#include <vector>

namespace engine::sdk {

// The attribution and analytics tracker SDK: started with the SDK key, it
// tracks events with a text dictionary and completed store purchases.
class IAttributionTracker {
public:
    virtual ~IAttributionTracker() = default;

    virtual void SetDebugMode(bool debug) = 0;
    // Starts the tracker with the SDK key.
    virtual void Start(const std::string& sdkKey) = 0;
    // Tracks an event with its values, in order.
    virtual void TrackEvent(const std::string& name, const std::vector<EventParameter>& values) = 0;
    // Sends what was tracked at once.
    virtual void Flush() = 0;
    // Reports a completed store purchase.
    virtual void TrackPurchase(const StoreProduct& product) = 0;
};

// The attribution SDK that receives milestone events by name.
class IAttributionMilestones {
public:
    virtual ~IAttributionMilestones() = default;

    // Sends a milestone with its values (usually none).
    virtual void SendEvent(const std::string& name, const std::vector<EventParameter>& values) = 0;
};

}  // namespace engine::sdk
