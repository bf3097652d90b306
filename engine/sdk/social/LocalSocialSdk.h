#pragma once

#include "engine/sdk/social/ISocialSdk.h"

namespace engine::sdk {

// The local stand-in of the social SDK. Init ends at once as scripted
// (started, or not); ShowOwnScreen and CloseOwnScreen play the SDK's own
// screens covering the game and going away.
class LocalSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHide) override;
    void ActivateApp() override;

    // Whether the following starts succeed (true at first).
    void ScriptInit(bool succeeds) { initSucceeds_ = succeeds; }
    // The SDK's own screen covers the game.
    void ShowOwnScreen();
    // The SDK's own screen goes away.
    void CloseOwnScreen();
    int Activations() const { return activations_; }
    int InitCalls() const { return initCalls_; }

private:
    bool initialized_ = false;
    bool initSucceeds_ = true;
    int activations_ = 0;
    int initCalls_ = 0;
    std::function<void(bool)> onHide_;
};

}  // namespace engine::sdk
