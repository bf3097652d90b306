#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/sdk/social/ISocialSdk.h"

#include <memory>
#include <string>

namespace game {

// Starts the social-network SDK and reports the app's activation to it.
// While the SDK's own screens cover the game, game time stands still.
class SocialSdkService : public engine::Object {
public:
    explicit SocialSdkService(std::string name = "SocialSdkService");

    POPPET_INJECTABLE()
    // Takes the social SDK.
    void Construct(engine::sdk::ISocialSdk& socialSdk);

    // Activates the app when the SDK is started, else starts the SDK (and
    // activates the app once it is started; a failed start is a warning).
    // Called once when the world starts.
    void Initialize();

private:
    void OnInitialized();
    void OnHide(bool isGameShown);

    engine::sdk::ISocialSdk* sdk_ = nullptr;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
