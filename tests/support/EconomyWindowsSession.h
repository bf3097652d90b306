#pragma once

#include <gtest/gtest.h>

#include <string>

#include "economy/energy/ui/PlayerEnergyStore.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/wallet/WalletService.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "monetization/ads/RewardedAdsService.h"
#include "tests/support/GameSessionTest.h"
#include "shell/settings/GameSettings.h"

namespace game::testing {

// The game scene as the game wires it, with the economy's windows at hand
// and the local ad mediation in the place of the phone's: an ad becomes
// ready after two seconds of frames and is watched to its reward after five.
class EconomyWindowsTest : public GameSessionTest {
protected:
    static constexpr const char* kAppKey = "0123456789";

    GameSession& Open() {
        return FreshStart([this](engine::Scene& scene) {
            scene.Container().BindInstance<engine::sdk::IAdMediation>(ads);
            BindSpiritSettings(scene);
        });
    }
    GameSession& Restart() {
        return Start([this](engine::Scene& scene) {
            scene.Container().BindInstance<engine::sdk::IAdMediation>(ads);
            BindSpiritSettings(scene);
        });
    }
    // The evil spirits' settings with their defaults, where the session does
    // not bind the game's own.
    static void BindSpiritSettings(engine::Scene& scene) {
        if (!scene.Container().HasBinding<EvilSpiritSettings>()) {
            scene.Container().BindInstance(std::make_shared<EvilSpiritSettings>());
        }
    }

    // Starts the rewarded unit and runs the mediation until an ad is loaded.
    void LoadAd() {
        if (!ads.IsUnitStarted(engine::sdk::AdUnit::RewardedVideo)) {
            ads.Init(std::string(kAppKey).substr(0, 9), engine::sdk::AdUnit::RewardedVideo);
        }
        Ads(3.0);
    }
    // Runs the ad mediation for some seconds (an ad on screen counts down);
    // the rewarded-ad service's realtime runs with it.
    void Ads(double seconds) {
        engine::FrameTime time;
        time.deltaTime = time.unscaledDeltaTime = seconds;
        ads.Tick(time);
        if (session != nullptr) {
            if (auto* rewarded = Find<RewardedAdsService>()) rewarded->AdvanceRealtime(seconds);
        }
    }
    // Watches the ad on screen to its end.
    void WatchAd() { Ads(6.0); }

    PlayerEnergyStore& Store() const { return *Find<PlayerEnergyStore>(); }
    LevelUpWindow& LevelUp() const { return *Find<LevelUpWindow>(); }
    OfflineIncome& Offline() const { return *Find<OfflineIncome>(); }
    WalletService& Wallet() const { return *session->wallet; }
    bool IsOpen(std::string_view id) const { return session->windows->WindowIsOpen(id); }

    void SetCrystals(std::int32_t crystals) {
        Wallet().TrySubtractCrystal(Wallet().Crystal());
        Wallet().TryAddCrystal(crystals);
    }

    template <class T>
    T* Find() const {
        return session->windows->GetScene()->FindObjectOfType<T>();
    }

    engine::sdk::LocalAdMediation ads;
};

}  // namespace game::testing
