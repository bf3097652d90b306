/*
 * Carries one showing of the window from the queue to the acceptance of its rewards. Init stores
 * the content, EnqueueShow queues ShowWindow, and ShowWindow resets the ad state for the new
 * showing. A watched ad turns on the additional bonuses in the level service, which has to happen
 * before the window closes. Deactivate and WindowDestroy both lead to Accept, where showing_ lets
 * a showing be accepted only once. Changed is raised along the way so that a view can follow the
 * state.
 */
#include "economy/level/ui/LevelUpWindow.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/level/PlayerLevelService.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/ShopWindowSupport.h"
#include "engine/log/Log.h"
#include "foundation/signals/ProgressSignals.h"
#include "foundation/sound/GameSounds.h"

namespace game {

void LevelUpWindow::Construct(WindowManager& windowManager, PlayerLevelService& playerLevelService, IAdsShow* ads,
                              IInterstitialAdsShow* interstitialAds, const IRemoteValues* remoteValues,
                              GameSounds* sounds, const LocalizationDatabase* localization) {
    localization_ = localization;
    windowManager_ = &windowManager;
    level_service_ = playerLevelService.GetHandle<PlayerLevelService>();
    ads_ = ads;
    interstitial_ = interstitialAds;
    remote_ = remoteValues;
    sounds_ = sounds;
    // The handler captures a plain this, so WindowDestroy has to disconnect adReady_ before the
    // window is gone.
    if (ads_ != nullptr) adReady_ = ads_->ReadyChanged().Subscribe([this](bool) { Changed.Invoke(); });
    windowManager.RegisterCreatedWindow(*this);
}

void LevelUpWindow::Init(const std::map<std::string, std::string>& strings,
                         const std::vector<LevelBonusDto>& freeBonuses,
                         const std::vector<LevelBonusDto>& additionalBonuses) {
    // Without a "PlayerLevel" entry the level text becomes empty, so no text of an earlier Init
    // stays behind.
    const auto level = strings.find("PlayerLevel");
    level_ = level != strings.end() ? level->second : std::string();
    free_ = freeBonuses;
    additional_ = additionalBonuses;
    Changed.Invoke();
}

void LevelUpWindow::EnqueueShow() {
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    if (windowManager_->PendingReleaseCount(ClassName) > 0) return;
    // The queue may run the action much later, so it holds a handle and does nothing if the window
    // has been destroyed by then.
    engine::Handle<LevelUpWindow> self = GetHandle<LevelUpWindow>();
    windowManager_->EnqueueWindow<LevelUpWindow>([self] {
        if (LevelUpWindow* window = self.Get()) window->ShowWindow();
    });
}

engine::Connection LevelUpWindow::SubscribeClosed(std::function<void()> listener) {
    return closed_.Subscribe(std::move(listener));
}

std::string LevelUpWindow::Localized(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
}

bool LevelUpWindow::IsOpen() const { return window_module::IsActiveOrActivated(*this); }

void LevelUpWindow::ShowWindow() {
    if (IsOpen()) return;
    showing_ = true;
    adWatched_ = false;
    adPending_ = false;
    // Gives the showing its own number: an ad started in showing 1 that reports back during
    // showing 2 no longer matches and earns nothing there.
    ++showingSerial_;
    ShopWindowSupport::Play(sounds_, GameSounds::LevelUp, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
    Changed.Invoke();
}

void LevelUpWindow::ShowRewardAds() {
    if (!IsOpen() || adWatched_ || adPending_) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    // AdReady is false for a null ads_, so this return also guards the call through ads_ below.
    // With ads switched off it is true even when no ad is loaded.
    if (!AdReady()) {
        if (!adLoading_ || !adLoading_()) engine::log::Warning("[LevelUpWindow] No rewarded ad is loaded yet");
        return;
    }
    // Has to be set before Show: with ads switched off the reward callback runs at once, and
    // setting the flag afterwards would leave it true and block later presses.
    adPending_ = true;
    Changed.Invoke();
    engine::Handle<LevelUpWindow> self = GetHandle<LevelUpWindow>();
    const int serial = showingSerial_;
    ads_->Show(
        std::string(AdPlacement),
        [self, serial] {
            LevelUpWindow* window = self.Get();
            if (window == nullptr) return;
            window->adPending_ = false;
            // The reward counts only if the showing that started the ad is still on and not yet
            // accepted.
            if (serial == window->showingSerial_ && window->showing_) window->OnAdClosed();
        },
        [self] {
            if (LevelUpWindow* window = self.Get()) {
                window->adPending_ = false;
                window->Changed.Invoke();
            }
        });
}

// Enables the additional bonuses first, because CloseWindow leads to the signal on which the
// rewards are granted. With ads switched off, one press therefore runs through ShowRewardAds, this
// method and CloseWindow in a single go.
void LevelUpWindow::OnAdClosed() {
    adWatched_ = true;
    if (PlayerLevelService* level = level_service_.Get()) level->EnableAdditionalBonuses();
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    Changed.Invoke();
    if (AdsSwitchedOff()) CloseWindow();
}

void LevelUpWindow::CloseWindow() {
    if (!IsOpen()) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    // The interstitial's launch chain holds every condition, its remote switch included.
    if (interstitial_ != nullptr) interstitial_->TryShow(std::string(InterstitialPlacement));
    Close(false);
}

void LevelUpWindow::Deactivate(bool immediately) {
    if (immediately || !closeAnimation) {
        Window<LevelUpWindow>::Deactivate(immediately);
    } else {
        // The state changes before the animation starts, and Accept below follows as soon as
        // closeAnimation returns, so acceptance does not depend on the animation's end callback.
        SetActivatableState(window_module::ActivatableState::Inactive);
        closeAnimation();
    }
    // Whatever closed the window, its rewards are accepted once.
    Accept();
}

void LevelUpWindow::Accept() {
    if (!showing_) return;
    // Cleared before anything is raised, so a listener that closes the window again finds nothing
    // left to accept.
    showing_ = false;
    ++accepted_;
    engine::log::Info("[LevelUpWindow] Level " + level_ + " is taken with its rewards" +
                      (adWatched_ ? " and the additional ones" : ""));
    closed_.Invoke();
    if (signalBus_ != nullptr) signalBus_->Fire(LevelBonusAcceptedSignal{});
    Changed.Invoke();
}

void LevelUpWindow::WindowDestroy() {
    // The window going with its level service still alive (not a scene's end,
    // where every object goes at once) accepts what it showed.
    if (showing_ && level_service_.Alive()) Accept();
    adReady_.Disconnect();
}

}  // namespace game
