#pragma once

#include "engine/sdk/mobileservices/IDeviceFeedback.h"

namespace engine::sdk {

// The local stand-in of vibration and the store's rating prompt: a desktop
// has neither, so each request is logged and counted.
class LocalDeviceFeedback final : public IDeviceFeedback {
public:
    void Vibrate() override;
    void RequestRating() override;

    int Vibrations() const { return vibrations_; }
    int RatingRequests() const { return ratingRequests_; }

private:
    int vibrations_ = 0;
    int ratingRequests_ = 0;
};

}  // namespace engine::sdk
