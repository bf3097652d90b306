#pragma once

namespace engine::sdk {

// Small device services of the mobile-services package.
class IDeviceFeedback {
public:
    virtual ~IDeviceFeedback() = default;

    // Vibrates the device once.
    virtual void Vibrate() = 0;
    // Asks the store's own rating prompt to show.
    virtual void RequestRating() = 0;
};

}  // namespace engine::sdk
