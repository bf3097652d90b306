/*
 * Counts and logs each request and does nothing else; the counters let a caller see that a request
 * arrived.
 */
#include "engine/sdk/mobileservices/LocalDeviceFeedback.h"

#include "engine/log/Log.h"

namespace engine::sdk {

void LocalDeviceFeedback::Vibrate() {
    ++vibrations_;
    log::Info("The device vibrates");
}

void LocalDeviceFeedback::RequestRating() {
    ++ratingRequests_;
    log::Info("The store's rating prompt was asked for");
}

}  // namespace engine::sdk
