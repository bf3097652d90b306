#pragma once

#include <functional>

namespace engine::sdk {

// The social-network SDK: started once, then told each time the app is
// activated. While its own screens cover the game it says so through the
// hide callback.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    // True once the SDK is started.
    virtual bool IsInitialized() const = 0;
    // Starts the SDK. onInitialized runs when the start has ended (well or
    // not); onHide runs with false when the SDK's screens cover the game and
    // with true when the game shows again.
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHide) = 0;
    // Reports an activation of the app.
    virtual void ActivateApp() = 0;
};

}  // namespace engine::sdk
