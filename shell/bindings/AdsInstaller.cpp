/*
 * Starts the two ad services with the app key, then lets bindAdServices work on the container;
 * SetKeys has to run first, because InstallBindings reads the stored placement name.
 */
#include "shell/bindings/AdsInstaller.h"

#include "engine/log/Log.h"

namespace game {

void AdsInstaller::SetKeys(const AdsServiceKeys& keys) {
    appKeyAndroid = keys.appKeyAndroid;
    testAppKeyAndroid = keys.testAppKeyAndroid;
    appKeyIos = keys.appKeyIos;
    testAppKeyIos = keys.testAppKeyIos;
    rewardedAdPlacementName = keys.rewardedAdPlacementName;
}

void AdsInstaller::InstallBindings(engine::di::Container& container) {
    const std::string& key = AppKey();
    // An unassigned service is logged and skipped, so the other one and the callback still run.
    if (rewardedAds != nullptr) {
        rewardedAds->Initialize(key, rewardedAdPlacementName);
    } else {
        engine::log::Error("\"rewardedAds\" is not assigned for AdsInstaller!");
    }
    if (interstitialAds != nullptr) {
        interstitialAds->Initialize(key);
    } else {
        engine::log::Error("\"interstitialAds\" is not assigned for AdsInstaller!");
    }
    if (bindAdServices) bindAdServices(container);
}

}  // namespace game
