#pragma once

namespace engine::sdk {
class IEventAnalytics;
}

namespace game {

// The start-up check of the event-analytics SDK.
class AnalyticsUtilities {
public:
    // Starts the SDK's dependency check and returns at once. When it answers
    // "available" the SDK's default app is taken, which starts it; any other
    // status is logged as an error naming it. Nothing waits for the answer.
    static void CheckAndFixDependenciesAsync(engine::sdk::IEventAnalytics& analytics);
};

}  // namespace game
