/*
 * Plays the social SDK in memory: Init keeps the hide callback and answers before it returns, and
 * the screen methods then call that callback, or do nothing without one.
 */
#include "engine/sdk/social/LocalSocialSdk.h"

#include "engine/log/Log.h"

namespace engine::sdk {

void LocalSocialSdk::Init(std::function<void()> onInitialized, std::function<void(bool)> onHide) {
    ++initCalls_;
    onHide_ = std::move(onHide);
    // A failing later start leaves an earlier success standing.
    if (initSucceeds_) initialized_ = true;
    if (onInitialized) onInitialized();
}

void LocalSocialSdk::ActivateApp() {
    if (!initialized_) {
        log::Warning("The social SDK was asked to activate the app before it was started");
        return;
    }
    ++activations_;
}

void LocalSocialSdk::ShowOwnScreen() {
    if (onHide_) onHide_(false);
}

void LocalSocialSdk::CloseOwnScreen() {
    if (onHide_) onHide_(true);
}

}  // namespace engine::sdk
