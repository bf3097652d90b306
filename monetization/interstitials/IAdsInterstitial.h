#pragma once

#include "engine/signal/Event.h"
#include "monetization/ads/EAdsState.h"

#include <string>

namespace game {

// The interstitial ad unit as the launch chain reaches it.
class IAdsInterstitial {
public:
    virtual ~IAdsInterstitial() = default;

    virtual EAdsState LoadState() const = 0;
    bool IsAdReady() const { return LoadState() == EAdsState::Ready; }
    // Asks for an interstitial.
    virtual void Load() = 0;
    // Asks for a new interstitial once the one about to be shown has closed;
    // a second request before that close changes nothing.
    virtual void LoadAfterClose() = 0;
    // Plays the loaded interstitial under the placement id (none: a new id).
    virtual void Show(const std::string& placement) = 0;

    // An interstitial left the screen (always true: it was shown to its end).
    engine::Event<bool> OnAdClosed;
};

}  // namespace game
