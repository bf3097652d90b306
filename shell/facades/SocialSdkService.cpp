/*
 * Brings the social SDK up and ties game time to its screens: Initialize either activates the app
 * at once or leaves that to the init callback, and the hide callback drives the engine's time
 * scale.
 */
#include "shell/facades/SocialSdkService.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/sdk/social/ISocialSdk.h"

namespace game {

SocialSdkService::SocialSdkService(std::string name) : engine::Object(std::move(name)) {}

void SocialSdkService::Construct(engine::sdk::ISocialSdk& socialSdk) { sdk_ = &socialSdk; }

void SocialSdkService::Initialize() {
    if (sdk_ == nullptr) return;
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The SDK may call back after this service is gone.
    std::weak_ptr<char> alive = lifetime_;
    // Both lambdas hold a plain this, so each tests the weak copy of lifetime_ before touching a
    // member.
    sdk_->Init(
        [this, alive] {
            if (!alive.expired()) OnInitialized();
        },
        [this, alive](bool isGameShown) {
            if (!alive.expired()) OnHide(isGameShown);
        });
}

void SocialSdkService::OnInitialized() {
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
    } else {
        engine::log::Warning("Failed to Initialize the social SDK");
    }
}

void SocialSdkService::OnHide(bool isGameShown) {
    // With no scene there is no engine to reach, and the time scale stays as it was.
    if (engine::Scene* scene = GetScene()) scene->GetEngine().SetTimeScale(isGameShown ? 1.0 : 0.0);
}

}  // namespace game
