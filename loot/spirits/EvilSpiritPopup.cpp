/*
 * Holds the two rewards of a defeated spirit and grants exactly one of them. Construct comes
 * first, then Init fills the rewards and Show opens the window. Both buttons end in Take, the free
 * one directly and the ad one through the answer of the ad service. The flags hasReward_ and
 * adPlaying_ and the counter adRequest_ decide whether a press or an answer still counts.
 */
#include "loot/spirits/EvilSpiritPopup.h"

#include "economy/goods/GameResourceService.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "field/spawning/SpawnService.h"
#include "foundation/sound/GameSounds.h"

namespace game {

void EvilSpiritPopup::Construct(WindowManager* windowManager, GameResourceService* gameResourceService,
                                SpawnService* spawnService, IAdsShow* adsRewarded,
                                MessageAboutTheLoadOfAdsPopup* messageAboutTheLoadOfAdsPopup, GameSounds* sounds,
                                const LocalizationDatabase* localizationDatabase) {
    texts_ = localizationDatabase;
    windows_ = windowManager;
    goods_ = gameResourceService;
    spawn_ = spawnService;
    ads_ = adsRewarded;
    adNotice_ = messageAboutTheLoadOfAdsPopup;
    sounds_ = sounds;
    if (windowManager != nullptr) windowManager->RegisterCreatedWindow(*this);
    // Dropping the old connections first keeps a second Construct from subscribing twice or
    // listening to a former ads service.
    connections_.DisconnectAll();
    if (ads_ != nullptr) connections_ += ads_->ReadyChanged().Subscribe([this](bool) { Changed.Invoke(); });
}

void EvilSpiritPopup::Init(GameResources rewardForFree, bool isRewardRareLoot, GameResources rewardForAd,
                           bool isRewardAdRareLoot) {
    rewardForFree_ = std::move(rewardForFree);
    rewardForAd_ = std::move(rewardForAd);
    isRewardRareLoot_ = isRewardRareLoot;
    isRewardAdRareLoot_ = isRewardAdRareLoot;
    // Opens the way for Take again; until then both buttons do nothing.
    hasReward_ = true;
    Changed.Invoke();
}

void EvilSpiritPopup::Show() {
    if (windows_ == nullptr || windows_->WindowIsOpen(ClassName)) return;
    // The sound plays only when the window manager gives back a living window.
    if (windows_->ShowCreatedWindow(std::string(ClassName), false, false).Alive()) PlaySound(GameSounds::PopupOpen);
    Changed.Invoke();
}

// Without an ads service the free button stays, so the reward can still be taken.
bool EvilSpiritPopup::IsFreeButtonShown() const { return ads_ == nullptr || ads_->AdsEnabled(); }

std::string_view EvilSpiritPopup::AdButtonTextKey() const {
    return IsFreeButtonShown() ? AD_BUTTON_LOCALIZATION_KEY : DISABLED_AD_BUTTON_LOCALIZATION_KEY;
}

bool EvilSpiritPopup::CanWatchAdvertising() const {
    return RewardReady(ads_);
}

void EvilSpiritPopup::ButtonFree() {
    if (adPlaying_ || !hasReward_) return;
    Take(false);
}

void EvilSpiritPopup::ButtonAd() {
    if (adPlaying_ || !hasReward_) return;
    if (!CanWatchAdvertising()) {
        // The reward is untouched here, so the player can try again or take the free one.
        PlaySound(GameSounds::Denied);
        if (adNotice_ != nullptr) adNotice_->Show();
        return;
    }
    PlaySound(GameSounds::Click);
    // The timers and the flag are set before the ad is asked for. An answer that came from within
    // Show would otherwise be ignored, or its restart of the timers undone.
    SetAdTimerStopped(true);
    adPlaying_ = true;
    // Each ad gets its own number: if ad 1 failed and ad 2 is playing, a late answer to ad 1
    // carries 1 while adRequest_ is 2, and is dropped.
    const int request = ++adRequest_;
    // The answers hold a handle rather than `this`, since the popup may be gone when they arrive.
    const engine::Handle<EvilSpiritPopup> self = GetHandle<EvilSpiritPopup>();
    // Exactly one of the two answers counts; either starts the timers again.
    auto rewarded = [self, request] {
        EvilSpiritPopup* popup = self.Get();
        if (popup == nullptr || !popup->adPlaying_ || popup->adRequest_ != request) return;
        popup->adPlaying_ = false;
        popup->SetAdTimerStopped(false);
        popup->Take(true);
    };
    auto failed = [self, request] {
        EvilSpiritPopup* popup = self.Get();
        if (popup == nullptr || !popup->adPlaying_ || popup->adRequest_ != request) return;
        // hasReward_ stays true after a failed ad, so both buttons work again.
        popup->adPlaying_ = false;
        popup->SetAdTimerStopped(false);
        popup->PlaySound(GameSounds::Denied);
        popup->Changed.Invoke();
    };
    ads_->Show(std::string(kAdPlacement), rewarded, failed);
}

void EvilSpiritPopup::Take(bool isAd) {
    // A reward is taken once, even when an ad answers after the popup went.
    if (!hasReward_) return;
    // Cleared before anything is granted, so that a press or answer arriving from within the calls
    // below cannot grant a second time.
    hasReward_ = false;
    const GameResources& reward = isAd ? rewardForAd_ : rewardForFree_;
    const bool rare = isAd ? isRewardAdRareLoot_ : isRewardRareLoot_;
    if (goods_ != nullptr) {
        goods_->ReceiveResource(reward);
    } else {
        engine::log::Error("The evil spirit's reward finds no goods service; nothing is granted");
    }
    PlaySound(GameSounds::Coin);
    // `reward` refers to one of these lists, so they may be cleared only after the goods were
    // received. The listeners run afterwards and get `rare`, which was copied earlier.
    rewardForFree_.clear();
    rewardForAd_.clear();
    OnGoodsTaken.Invoke(isAd, rare);
    Close(true);
    Changed.Invoke();
}

void EvilSpiritPopup::SetAdTimerStopped(bool stopped) {
    if (spawn_ != nullptr) spawn_->SetAdTimerStopped(stopped);
}

void EvilSpiritPopup::PlaySound(std::string_view name) {
    if (sounds_ == nullptr) return;
    if (SoundSource* source = sounds_->Find(name)) source->Play(this);
}

// The base class does its part first, so listeners are told only afterwards.
void EvilSpiritPopup::Deactivate(bool immediately) {
    Window<EvilSpiritPopup>::Deactivate(immediately);
    Deactivated.Invoke();
}

void EvilSpiritPopup::WindowDestroy() {
    // A popup that goes while its ad plays must not leave the timers standing.
    if (adPlaying_) {
        // Clearing the flag also makes a later answer fail its check, so it neither starts the
        // timers again nor reaches Take.
        adPlaying_ = false;
        SetAdTimerStopped(false);
    }
    connections_.DisconnectAll();
}

}  // namespace game
