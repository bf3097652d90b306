#pragma once

#include "economy/links/IAdsRewarded.h"
#include "economy/links/IAdsShow.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "monetization/ads/EAdsState.h"
#include "monetization/ads/RewardedAdsData.h"
#include "monetization/analytics/AdsProcessSignal.h"
#include "shell/bindings/AdsInstaller.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class IRandom;
class SignalBus;
}
namespace engine::sdk {
class IAdMediation;
class IAttributionMilestones;
struct AdError;
}

namespace game {

class SaveDataService;

// The game's one way to play a rewarded video. A feature calls Show with a
// placement and its two answers: exactly one of them runs, once — the reward
// when the video was watched to its end, the failure when it could not be
// shown, was refused or was closed early. One video plays at a time; a Show
// while one is on screen is refused and the video on screen keeps its
// reward. Two accepted shows lie at least `minIntervarBetweenAd` whole
// seconds of realtime apart: the unscaled frame time, which runs on while
// the game is paused for the video and never goes back, so a clock set
// back never blocks ads.
//
// After the no-ads purchase (saved in "Rewarded ads data") a Show answers
// with the reward at once, without a video, under the same interval; the
// rewards that pay currency (`PaysCurrency`) are refused then, so that they
// do not become free and unlimited. Videos watched to their reward are
// counted and saved; the 5th, 10th and 20th send an attribution milestone.
// Every video's progress is reported as "Ads_Shown".
class RewardedAdsService final : public engine::Object,
                                 public IAdsShow,
                                 public IAdsRewarded,
                                 public IRewardedAdsStarter,
                                 public ISavedData<RewardedAdsData>,
                                 public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Rewarded ads data";

    // The mediation the videos play through (none: no video is ever ready).
    explicit RewardedAdsService(engine::sdk::IAdMediation* mediation = nullptr);

    // The least number of whole seconds between two accepted shows.
    int minIntervarBetweenAd = 1;

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the random source (placement ids for a show without one); the
    // save service, the signal bus (analytics) and the attribution SDK
    // (milestones) are optional.
    void Construct(engine::IRandom& random, SaveDataService* saveDataService, engine::SignalBus* signalBus,
                   engine::sdk::IAttributionMilestones* milestones);
    // Lets realtime run (every frame, by its unscaled step).
    void AdvanceRealtime(double seconds);

    // Starts the mediation's rewarded unit with the app key; every video
    // plays under the placement name (the ads installer calls it).
    void Initialize(const std::string& appKey, const std::string& placementName) override;
    // Reads "Rewarded ads data" (a new record when there is none).
    void Load() override;
    std::string FileName() const override { return SAVE_FILE_NAME; }
    const RewardedAdsData& GetData() const override { return data_; }

    // Plays a video for the placement (the id reported in analytics).
    void Show(const std::string& placement, std::function<void()> onRewarded,
              std::function<void()> onFailed) override;
    // Plays a video with no answers, past the no-ads switch and the interval.
    void Show(const std::string& placement);
    // Reports the load state: OnLoadSucceeded or OnLoadFailed, then OnLoaded.
    // The mediation loads rewarded videos by itself.
    void ReportLoadState();

    bool IsAdReady() const override { return loadState_ == EAdsState::Ready; }
    bool AdsEnabled() const override { return IsEnabled(); }
    engine::Event<bool>& ReadyChanged() override { return readyChanged_; }
    // Switches ads off for good (the no-ads purchase) and saves it.
    void DisableAds() override;

    bool IsEnabled() const { return !data_.isDisabled; }
    int ShownAdsCount() const { return data_.shownAdsCount; }
    EAdsState LoadState() const { return loadState_; }
    // True while an accepted video is on screen.
    bool IsShowing() const { return showing_; }
    // Whether a Show for the placement can pay now: false for a reward that
    // pays currency once ads are off. A row of such a reward hides by it.
    bool CanReward(std::string_view placement) const;
    // Whether the placement's reward is a currency.
    static bool PaysCurrency(std::string_view placement);
    // Tells the mediation that the application was paused or resumed.
    void OnApplicationPause(bool paused);

    engine::Event<> OnLoadSucceeded;
    engine::Event<> OnLoadFailed;
    engine::Event<bool> OnLoaded;
    // A video left the screen; true when it was watched to its reward.
    engine::Event<bool> OnAdClosed;
    engine::Event<> OnAdsFailed;
    engine::Event<> OnAdSucceeded;
    engine::Event<EAdsState> OnLoadStateChanged;

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    bool InsideInterval() const;
    void Refuse(const std::string& placement, const std::string& why, const std::function<void()>& onFailed) const;
    void Begin(const std::string& placement);
    void OnRewarded();
    void OnClosed();
    void OnShowFailed(const engine::sdk::AdError& error);
    void OnAvailabilityChanged(bool available);
    void SendRewardedVideoEvent(int count);
    void Report(AdsProcessSignal::AdState state) const;
    void Save();

    engine::sdk::IAdMediation* mediation_ = nullptr;
    engine::IRandom* random_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    engine::sdk::IAttributionMilestones* milestones_ = nullptr;
    std::string placementName_ = "DefaultRewardedVideo";
    bool isAdSucceeded_ = false;
    std::string adsId_;
    RewardedAdsData data_;
    EAdsState loadState_ = EAdsState::NotReady;
    // Realtime seconds since construction, and at the last accepted show.
    double realtime_ = 0.0;
    double lastInvokeShowingRealtime_ = 0.0;
    bool showing_ = false;
    std::function<void()> onRewarded_;
    std::function<void()> onFailed_;
    engine::Event<bool> readyChanged_;
    engine::Connection availability_;
    engine::Connection rewarded_;
    engine::Connection failed_;
    engine::Connection closed_;
};

}  // namespace game
