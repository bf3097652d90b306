#pragma once

namespace engine {
class Engine;
class Scene;
}

namespace app {

// The interstitial unit over the ad mediation (bound as itself and as
// IAdsInterstitial; the ads installer starts it), the launch condition with its file (bound as IInterstitialAdsLaunchCondition
// for the no-ads pack), the four moments' launch chains (bound as
// IInterstitialAdsShow), the stand-ins of the purchase and offer histories
// and the console's "interstitial.*" commands.
void WireInterstitials(engine::Engine& engine, engine::Scene& scene);

// The moments of the doll shop and the god skills that run their launch
// chains: a doll bought ("PuppetBuy"), a skill upgrade ("GodUp"). After the
// shop and the gods are wired.
void WireInterstitialMoments(engine::Scene& scene);

}  // namespace app
