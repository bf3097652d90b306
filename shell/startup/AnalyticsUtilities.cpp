/*
 * Starts the analytics dependency check and lets its callback either initialise the SDK or log the
 * failure.
 */
#include "shell/startup/AnalyticsUtilities.h"

#include "engine/log/Log.h"
#include "engine/sdk/analytics/IEventAnalytics.h"

namespace game {

void AnalyticsUtilities::CheckAndFixDependenciesAsync(engine::sdk::IEventAnalytics& analytics) {
    // The callback may run after this function returns, so it captures a pointer to the SDK
    // object, which must still exist then.
    engine::sdk::IEventAnalytics* sdk = &analytics;
    analytics.CheckAndFixDependencies([sdk](engine::sdk::DependencyStatus status) {
        if (status == engine::sdk::DependencyStatus::Available) {
            sdk->InitializeDefaultApp();
        } else {
            engine::log::Error("Could not resolve all analytics dependencies: " +
                               std::string(engine::sdk::DependencyStatusName(status)));
        }
    });
}

}  // namespace game
