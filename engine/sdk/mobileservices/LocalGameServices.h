#pragma once

#include "engine/core/System.h"
#include "engine/sdk/mobileservices/IGameServices.h"

#include <string>

namespace engine::sdk {

// How the stand-in's sign-ins end.
enum class SignInOutcome { Succeed, Fail };

// The local stand-in of game-services sign-in. A sign-in ends after a
// configurable delay of unscaled frame time (at once when it is 0) as
// scripted: signed in as the local player, or failed with a warning, after
// which a later Start tries again. Add it to the engine as a system.
class LocalGameServices final : public IGameServices, public ISystem {
public:
    static constexpr double kDefaultSignInDelaySeconds = 0.3;

    explicit LocalGameServices(std::string playerId = "local-player",
                               double signInDelaySeconds = kDefaultSignInDelaySeconds);

    bool IsInitialized() const override { return signedIn_; }
    void Start() override;
    Event<const std::string&>& LoginSucceeded() override { return loginSucceeded_; }

    void Tick(const FrameTime& time) override;

    // How the following sign-ins end, and after how many seconds.
    void ScriptSignIn(SignInOutcome outcome, double delaySeconds = 0.0);
    // True while a sign-in runs.
    bool IsSigningIn() const { return signingIn_; }
    // How many sign-ins were started.
    int SignInAttempts() const { return attempts_; }

private:
    void Finish();

    std::string playerId_;
    double delay_;
    double remaining_ = 0.0;
    SignInOutcome outcome_ = SignInOutcome::Succeed;
    bool signingIn_ = false;
    bool signedIn_ = false;
    int attempts_ = 0;
    Event<const std::string&> loginSucceeded_;
};

}  // namespace engine::sdk
