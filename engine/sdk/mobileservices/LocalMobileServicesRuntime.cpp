/*
 * Counts a start delay down to one initialized event, which Start raises itself when the delay is
 * 0 and Tick raises otherwise.
 */
#include "engine/sdk/mobileservices/LocalMobileServicesRuntime.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine::sdk {
namespace {

// NaN must not get through: it never compares as <= 0, so the start would never end.
double UsableDelay(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

}  // namespace

LocalMobileServicesRuntime::LocalMobileServicesRuntime(double startDelaySeconds)
    : startDelay_(UsableDelay(startDelaySeconds)) {}

void LocalMobileServicesRuntime::SetStartDelay(double seconds) { startDelay_ = UsableDelay(seconds); }

void LocalMobileServicesRuntime::Start() {
    ++startCalls_;
    if (initialized_ || starting_) return;
    starting_ = true;
    remaining_ = startDelay_;
    if (remaining_ <= 0.0) BecomeInitialized();
}

void LocalMobileServicesRuntime::Tick(const FrameTime& time) {
    if (!starting_) return;
    remaining_ -= time.unscaledDeltaTime;
    if (remaining_ <= 0.0) BecomeInitialized();
}

// Both flags change before the event, so a handler that calls Start again gets the early return.
void LocalMobileServicesRuntime::BecomeInitialized() {
    starting_ = false;
    initialized_ = true;
    log::Info("Mobile services runtime is up");
    initializedEvent_.Invoke();
}

}  // namespace engine::sdk
