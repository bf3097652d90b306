#pragma once

#include "engine/core/System.h"
#include "engine/sdk/mobileservices/IMobileServicesRuntime.h"

namespace engine::sdk {

// The local stand-in of the mobile-services runtime. Start() brings it up
// after a configurable delay of unscaled frame time (at once, inside Start,
// when the delay is 0). Add it to the engine as a system so the delay runs.
class LocalMobileServicesRuntime final : public IMobileServicesRuntime, public ISystem {
public:
    // Seconds from Start to being up, unless set otherwise.
    static constexpr double kDefaultStartDelaySeconds = 0.4;

    explicit LocalMobileServicesRuntime(double startDelaySeconds = kDefaultStartDelaySeconds);

    bool IsInitialized() const override { return initialized_; }
    void Start() override;
    Event<>& Initialized() override { return initializedEvent_; }

    void Tick(const FrameTime& time) override;

    // The delay of the next start; a negative or unusable value counts as 0.
    void SetStartDelay(double seconds);
    double StartDelay() const { return startDelay_; }
    // True between Start and being up.
    bool IsStarting() const { return starting_; }
    // How often Start was called, counted or not.
    int StartCalls() const { return startCalls_; }

private:
    void BecomeInitialized();

    double startDelay_;
    double remaining_ = 0.0;
    bool starting_ = false;
    bool initialized_ = false;
    int startCalls_ = 0;
    Event<> initializedEvent_;
};

}  // namespace engine::sdk
