/*
 * Gathers the answers to the launch chain's questions from remote values, the purchase and offer
 * histories, the field and its own saved record. Construct stores the sources, and Load then reads
 * the record, starts the interval and subscribes to the closes of both ad kinds. Two times are
 * kept side by side: the UTC moment goes to the file, while the interval check uses only the
 * realtime summed up by Update. The checks change nothing, so they can be asked in any order once
 * Construct has run.
 */
#include "monetization/interstitials/InterstitialAdsLaunchCondition.h"

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "monetization/ads/RewardedAdsService.h"
#include "monetization/interstitials/IAdsInterstitial.h"
#include "monetization/interstitials/IPremiumOfferHistory.h"
#include "monetization/interstitials/IPurchaseHistory.h"
#include "shell/save/SaveDataService.h"

#include <cstdint>
#include <optional>

namespace game {

using Key = RemoteConfigConst::Key;

InterstitialAdsLaunchCondition::InterstitialAdsLaunchCondition() : engine::Object("InterstitialAdsLaunchCondition") {}

void InterstitialAdsLaunchCondition::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void InterstitialAdsLaunchCondition::Construct(const IRemoteValues& remoteValues, const engine::IClock& clock,
                                               const IPurchaseHistory& purchases,
                                               const IPremiumOfferHistory& premiumOffers,
                                               RootController* rootController, RewardedAdsService* rewardedAds,
                                               IAdsInterstitial* interstitialAds, SaveDataService* saveDataService) {
    remote_ = &remoteValues;
    clock_ = &clock;
    purchases_ = &purchases;
    premiumOffers_ = &premiumOffers;
    rewarded_ = rewardedAds;
    interstitial_ = interstitialAds;
    if (rootController != nullptr) {
        // The function outlives this call, so it holds a handle and looks up the world each time.
        // A missing root or world gives level 0.
        engine::Handle<RootController> root = rootController->GetHandle<RootController>();
        highestUnlockedDollLevel = [root] {
            const RootController* r = root.Get();
            const WorldController* world = r != nullptr ? r->GetWorldController() : nullptr;
            return world != nullptr ? world->GetMaxUnitUnlockedLevel() : 0;
        };
    }
    if (saveDataService != nullptr) saveDataService->AddComponent(ELoadStep::InterstitialAdsLaunchCondition, *this);
}

void InterstitialAdsLaunchCondition::Load() {
    std::optional<InterstitialData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    // Without a stored record the default one is used.
    data_ = stored.value_or(InterstitialData{});
    Initialize();
}

void InterstitialAdsLaunchCondition::Initialize() {
    // Not saved here: the file keeps the moment of the last close.
    data_.lastAdsShowTime = clock_ != nullptr ? clock_->UtcNowTicks() : 0;
    // Sets the elapsed time to 0, so CanShowInterstitialByTime starts out false whatever the file
    // says, as long as the interval isn't negative.
    lastAdRealtime_ = realtime_;
    if (rewarded_ != nullptr) rewardedClosed_ = rewarded_->OnAdClosed.Subscribe([this](bool c) { OnAdsClosed(c); });
    if (interstitial_ != nullptr) {
        interstitialClosed_ = interstitial_->OnAdClosed.Subscribe([this](bool c) { OnAdsClosed(c); });
    }
}

void InterstitialAdsLaunchCondition::OnDestroy() {
    // The subscriptions capture this, so they have to end before the object is gone.
    rewardedClosed_.Disconnect();
    interstitialClosed_.Disconnect();
}

// The argument is ignored: a close restarts the interval whatever it reports. With realtime at 300
// on the close and 400 now, SecondsSinceLastAd gives 100.
void InterstitialAdsLaunchCondition::OnAdsClosed(bool) {
    data_.lastAdsShowTime = clock_ != nullptr ? clock_->UtcNowTicks() : 0;
    lastAdRealtime_ = realtime_;
    Save();
}

void InterstitialAdsLaunchCondition::DisableInterstitialsAds() {
    data_.isEnabled = false;
    Save();
}

bool InterstitialAdsLaunchCondition::IsInterstitialEnabled() const {
    // Either switch alone is enough to turn interstitials off; without a rewarded service only the
    // own flag counts.
    return data_.isEnabled && (rewarded_ == nullptr || rewarded_->IsEnabled());
}

bool InterstitialAdsLaunchCondition::CanShowInterstitialPuppetBuy() const {
    return remote_->GetLongValue(Key::InterstitialPuppetBuy) != 0;
}

bool InterstitialAdsLaunchCondition::CanShowInterstitialLevelUp() const {
    // Unlike the numeric switches, this one is compared as text: only the exact "true" turns it
    // on, so "True", "1" or an empty value leave it off.
    return remote_->GetStringValue(Key::IS_INTERSTITIAL_LEVEL_UP) == "true";
}

bool InterstitialAdsLaunchCondition::CanShowInterstitialBoosterOffer() const {
    return remote_->GetStringValue(Key::IS_INTERSTITIAL_BOOSTER) == "true";
}

bool InterstitialAdsLaunchCondition::CanShowInterstitialGodUp() const {
    return remote_->GetLongValue(Key::InterstitialGodUp) != 0;
}

bool InterstitialAdsLaunchCondition::CanShowInterstitialByAvailablePuppet() const {
    const std::int64_t level = remote_->GetLongValue(Key::InterstitialLvlPuppet);
    // A threshold of 0 means off. Without this line it would let everyone pass, as the highest
    // level is at least 0 even with no world. With a threshold of 5, level 4 fails and level 5
    // passes.
    if (level == 0) return false;
    const int highest = highestUnlockedDollLevel ? highestUnlockedDollLevel() : 0;
    return highest >= level;
}

void InterstitialAdsLaunchCondition::Update(const engine::FrameTime& time) { AdvanceRealtime(time.unscaledDeltaTime); }

void InterstitialAdsLaunchCondition::AdvanceRealtime(double seconds) {
    // Zero and negative steps are dropped, which keeps realtime from running backwards.
    if (seconds > 0.0) realtime_ += seconds;
}

bool InterstitialAdsLaunchCondition::CanShowInterstitialByTime() const {
    const auto interval = static_cast<std::int32_t>(remote_->GetLongValue(Key::InterstitialMinInterval));
    // The comparison is strict: with an interval of 60, exactly 60 seconds is still too early and
    // 60.5 passes. An interval of 0 still fails at the very moment of a close.
    return SecondsSinceLastAd() > static_cast<double>(interval);
}

bool InterstitialAdsLaunchCondition::IsAnyProductsAlreadyOffered() const {
    // One of the two offers is enough; the second is asked about only when the first doesn't hold.
    return premiumOffers_->IsOfferEnabledAndShown(kMaxGodsIap) ||
           premiumOffers_->IsOfferEnabledAndShown(kMaxGodsCrystal);
}

bool InterstitialAdsLaunchCondition::HasPurchaseBeenMade() const { return purchases_->HasPurchaseBeenMade(); }

}  // namespace game
