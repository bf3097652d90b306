#pragma once

#include "economy/links/IInterstitialAdsLaunchCondition.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "monetization/interstitials/InterstitialData.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <functional>
#include <string>

namespace engine {
class IClock;
}

namespace game {

class IAdsInterstitial;
class IPremiumOfferHistory;
class IPurchaseHistory;
class IRemoteValues;
class RewardedAdsService;
class RootController;
class SaveDataService;

// Whether an interstitial may play now: owns "Interstitial data" and answers
// each of the launch chain's conditions, read at the moment of the check.
//
// The minimum interval since the last ad is measured on realtime (the
// unscaled frame time of the run, which also runs while an ad pauses the
// game and never goes back): a wall clock set back neither blocks
// interstitials for the time it moved nor, set forward, lets one play early. Every load starts
// the interval anew (no interstitial in the first minutes of a run); every
// close of an ad of either kind starts it again and saves its UTC moment.
class InterstitialAdsLaunchCondition final : public engine::Object,
                                             public IInterstitialAdsLaunchCondition,
                                             public ISavedData<InterstitialData>,
                                             public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Interstitial data";
    // The premium offers one of which must have been shown first.
    static constexpr const char* kMaxGodsIap = "MaxGodsIAP";
    static constexpr const char* kMaxGodsCrystal = "MaxGodsCrystal";

    InterstitialAdsLaunchCondition();

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the remote values, the clock, the purchase history, the premium
    // offers' history, the field's root (the highest unlocked doll), the two
    // ad services whose closes restart the interval and the save service;
    // the root, the ads and the save service may be missing.
    void Construct(const IRemoteValues& remoteValues, const engine::IClock& clock, const IPurchaseHistory& purchases,
                   const IPremiumOfferHistory& premiumOffers, RootController* rootController,
                   RewardedAdsService* rewardedAds, IAdsInterstitial* interstitialAds,
                   SaveDataService* saveDataService);
    // The highest unlocked doll level of the room on screen (field levels
    // from 0); set by Construct from the root, or by hand.
    std::function<int()> highestUnlockedDollLevel;

    // Reads the file (a new enabled record when there is none), then starts
    // the interval.
    void Load() override;
    std::string FileName() const override { return SAVE_FILE_NAME; }
    const InterstitialData& GetData() const override { return data_; }

    // Switches interstitials off for good (the no-ads pack) and saves it.
    void DisableInterstitialsAds() override;
    // False once the no-ads pack switched interstitials off: by this file's
    // flag, or by the rewarded ads' saved switch (a no-ads pack bought while
    // this file was missing still counts).
    bool IsInterstitialEnabled() const;
    // Restarts the interval and saves its moment (any ad closed).
    void OnAdsClosed(bool);

    bool CanShowInterstitialPuppetBuy() const;
    bool CanShowInterstitialLevelUp() const;
    bool CanShowInterstitialBoosterOffer() const;
    bool CanShowInterstitialGodUp() const;
    bool CanShowInterstitialByAvailablePuppet() const;
    bool CanShowInterstitialByTime() const;
    bool IsAnyProductsAlreadyOffered() const;
    bool HasPurchaseBeenMade() const;
    // Seconds of realtime since the interval last started.
    double SecondsSinceLastAd() const { return realtime_ - lastAdRealtime_; }
    // Lets realtime run (every frame, by its unscaled step).
    void AdvanceRealtime(double seconds);

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    void Initialize();
    void Save() { OnSaveData.Invoke(*this); }

    const IRemoteValues* remote_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    const IPurchaseHistory* purchases_ = nullptr;
    const IPremiumOfferHistory* premiumOffers_ = nullptr;
    RewardedAdsService* rewarded_ = nullptr;
    IAdsInterstitial* interstitial_ = nullptr;
    InterstitialData data_;
    double realtime_ = 0.0;
    double lastAdRealtime_ = 0.0;
    engine::Connection rewardedClosed_;
    engine::Connection interstitialClosed_;
};

}  // namespace game
