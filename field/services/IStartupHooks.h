#pragma once

namespace game {

// The services of other parts of the game that the root starts around the
// building of the world.
class IStartupHooks {
public:
    virtual ~IStartupHooks() = default;

    // Before the world is built: load an interstitial ad, start the social SDK.
    virtual void LoadInterstitialAd() = 0;
    virtual void StartSocialSdk() = 0;
    // After the world is built: the magic-ball strip of the HUD, the god
    // book and the paid offers.
    virtual void InitializeMagicBallHud() = 0;
    virtual void InitializeGodBook() = 0;
    virtual void InitializePaidOffers() = 0;
};

}  // namespace game
