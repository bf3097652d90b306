/*
 * Runs one tapping game at a time: taps must reach a target before a countdown ends.
 * TryInitPolaroidMinigame sets up the state, Update drives the clock and Tap counts; reaching the
 * target opens the photo, while running out of time pauses the game in a time shop offering more
 * time or the photo itself. Window and store events lead back into these methods, and
 * OnWindowClosed clears the state and reports the result. Callbacks that may come late carry the
 * game's number, so they cannot act on a later game.
 */
#include "activities/polaroids/PolaroidMinigameService.h"

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PhotoStorePurchase.h"
#include "activities/polaroids/PolaroidAnalytics.h"
#include "activities/polaroids/PolaroidMinigameWindow.h"
#include "activities/polaroids/PolaroidService.h"
#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/tables/enums/EResourceType.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/FrameTime.h"
#include "gods/MetaGameService.h"

#include <algorithm>

namespace game {

using Key = RemoteConfigConst::Key;

void PolaroidMinigameService::Construct(PolaroidMinigameWindow& window, PolaroidService& polaroids,
                                        MetaGameService& gods, const IRemoteValues* remote, IAdsShow* ads,
                                        WalletService* wallet, NotEnoughResourcesPopup* notEnough,
                                        PhotoStorePurchase* store, PhotoAlbumWindow* album,
                                        engine::SignalBus* signalBus) {
    window_ = &window;
    polaroids_ = &polaroids;
    gods_ = &gods;
    remote_ = remote;
    ads_ = ads;
    wallet_ = wallet;
    notEnough_ = notEnough;
    store_ = store;
    album_ = album;
    bus_ = signalBus;
    // Without this a repeated Construct would count every tap twice.
    connections_.DisconnectAll();
    connections_ += window.PolaroidButtonTapped.Subscribe([this] { Tap(); });
    connections_ += window.PolaroidResultTapped.Subscribe([this] { ResultTapped(); });
    connections_ += window.BackButtonTapped.Subscribe([this] { BackTapped(); });
    connections_ += window.WindowClosed.Subscribe([this] { OnWindowClosed(); });
    connections_ += window.TimeShopWindowClosed.Subscribe([this] { TimeShopClosed(); });
    connections_ += window.TimeShopTimePressed.Subscribe([this] { TimeShopTimePressed(); });
    connections_ += window.TimeShopPhotoPressed.Subscribe([this] { TimeShopPhotoPressed(); });
    if (store != nullptr) {
        connections_ += store->Granted.Subscribe([this](const std::string& god, int index) { PolaroidBought(god, index); });
        connections_ += store->Failed.Subscribe([this] {
            if (window_ != nullptr) window_->SetPhotoButtonEnabled(true);
        });
    }
}

std::int64_t PolaroidMinigameService::Remote(std::string_view key, std::int64_t fallback) const {
    return remote_ != nullptr ? remote_->GetLongValue(key) : fallback;
}

int PolaroidMinigameService::GetPolaroidTaps(int index) const {
    // With the fallback values photo 0 needs 60 taps and photo 2 needs 60 + 2 * 20 = 100. The sum
    // is made in 64 bits and clamped before it is narrowed to int.
    const std::int64_t taps = Remote(Key::PolaroidBaseTap, 60) + index * Remote(Key::PolaroidDeltaTap, 20);
    return static_cast<int>(std::clamp<std::int64_t>(taps, 0, 1000000));
}

EPolaroidMinigameResult PolaroidMinigameService::GetMinigameResult(bool opened, bool paused) {
    // Tested first, because a photo bought in the time shop opens while the game is still paused
    // and must count as a win.
    if (opened) return EPolaroidMinigameResult::Win;
    return paused ? EPolaroidMinigameResult::Lose : EPolaroidMinigameResult::Exit;
}

int PolaroidMinigameService::TimeShopMode() const {
    return static_cast<int>(ads_ != nullptr && ads_->AdsEnabled() ? ETimeShopMode::Ad : ETimeShopMode::Crystal);
}

void PolaroidMinigameService::Fire(const std::string& name, const std::string& key, const std::string& value) {
    // An undeclared signal is skipped, so the game also runs where analytics is not set up.
    if (bus_ == nullptr || !bus_->IsDeclared<AnalyticsSignal>()) return;
    AnalyticsParameters parameters{{"ID", polaroidId_}};
    if (!key.empty()) parameters[key] = value;
    bus_->Fire<AnalyticsSignal>(PolaroidAnalyticsSignal(name, std::move(parameters)));
}

bool PolaroidMinigameService::TryInitPolaroidMinigame(const PolaroidMinigameInitParams& params) {
    if (Remote(Key::PolaroidBaseTap, 60) <= 0 || Remote(Key::PolaroidDeltaTap, 20) <= 0) {
        engine::log::Warning("The polaroid minigame's taps are not above 0; no game starts");
        return false;
    }
    // The running game is ended in full, with its closed event and analytics, before its fields
    // are overwritten.
    if (initialized_) CloseMinigame();
    int godIndex = -1;
    if (gods_ == nullptr || !gods_->TryGetCharacterIndexById(params.characterId, godIndex) ||
        !gods_->CharacterIsOpened(godIndex) || polaroids_ == nullptr ||
        !polaroids_->IsValidPhoto(params.characterId, params.polaroidIndex)) {
        engine::log::Warning("No polaroid minigame for \"" + params.characterId + "\" photo " +
                             std::to_string(params.polaroidIndex) + ": no such open god or photo");
        return false;
    }
    // Result and ad callbacks keep the number they started with; raising it makes those of earlier
    // games stale.
    ++gameNumber_;
    characterId_ = params.characterId;
    polaroidIndex_ = params.polaroidIndex;
    polaroidId_ = params.polaroidId.empty() ? PolaroidService::GetPolaroidId(characterId_, polaroidIndex_)
                                            : params.polaroidId;
    tapCount_ = 0;
    // The gap starts at 0, so the first tap counts only once minTapDelta has passed in Update.
    tapDeltaTime_ = 0.0f;
    targetTapCount_ = std::max(1, GetPolaroidTaps(polaroidIndex_));
    started_ = false;
    opened_ = false;
    paused_ = false;
    timerPause_ = false;
    remaining_ = std::max(0.0f, minigameTime);
    // Only marks that time is left; Update lets the clock run after the first counted tap sets
    // started_.
    timerRunning_ = true;
    initialized_ = true;
    gods_->SetCurrentCharacter(godIndex);
    window_->ResetWindow();
    window_->SetPhotoButtonEnabled(store_ == nullptr || !store_->IsPending());
    window_->SetTapCountInfo(0, targetTapCount_);
    window_->SetTimeInfo(remaining_);
    window_->SetIsGameStarted(false);
    window_->ShowWindow();
    MinigameOpened.Invoke();
    Fire("Polaroid_Game_Start", "", "");
    return true;
}

void PolaroidMinigameService::Update(const engine::FrameTime& time) {
    if (opened_ || !initialized_ || paused_) return;
    const float dt = static_cast<float>(std::max(0.0, time.deltaTime));
    if (!timerPause_ && started_ && timerRunning_) {
        // Stops at 0: with 0.01 seconds left, a frame of 0.016 ends the countdown at exactly 0 and
        // opens the time shop.
        remaining_ = std::max(0.0f, remaining_ - dt);
        window_->SetTimeInfo(remaining_);
        if (remaining_ <= 0.0f) {
            timerRunning_ = false;
            OnTimeout();
            return;
        }
    }
    // Grows even while timerPause_ holds the clock, otherwise the tap meant to restart the
    // countdown would be refused.
    tapDeltaTime_ += dt;
}

void PolaroidMinigameService::Tap() {
    if (!initialized_ || opened_ || paused_ || tapDeltaTime_ < minTapDelta) return;
    if (!started_) {
        started_ = true;
        window_->SetIsGameStarted(true);
    }
    // After bought time this counted tap sets the countdown going again.
    timerPause_ = false;
    tapDeltaTime_ = 0.0f;
    tapCount_ = std::min(tapCount_ + 1, targetTapCount_);
    window_->SetTapCountInfo(tapCount_, targetTapCount_);
    if (tapCount_ >= targetTapCount_) OpenPolaroid(false);
}

void PolaroidMinigameService::OpenPolaroid(bool alreadyReceived) {
    if (!initialized_ || opened_) return;
    // Set before the photo is received, so a nested call returns at the check above and taps stop
    // counting.
    opened_ = true;
    const std::string god = characterId_;
    const int index = polaroidIndex_;
    // A photo the store has granted already is not received a second time.
    if (!alreadyReceived) polaroids_->ReceivePolaroid(god, index);
    const std::uint64_t game = gameNumber_;
    // The callback holds copies of the god and index because OnWindowClosed clears the fields; it
    // shows nothing if the game has ended or been replaced.
    window_->ShowResultScreen([this, game, god, index] {
        if (game == gameNumber_ && initialized_) ShowPolaroidPopup.Invoke(god, index);
    });
}

void PolaroidMinigameService::OnTimeout() {
    // Stops Update and Tap while the shop is open; timerPause_ outlasts this flag and holds the
    // clock after the shop closes.
    paused_ = true;
    timerPause_ = true;
    TimeShopWindowParams params;
    params.timeShopMode = static_cast<ETimeShopMode>(TimeShopMode());
    params.crystalPrice = static_cast<int>(Remote(Key::PolaroidTimeCrystalPrice, 10));
    params.crystalSecondsAmount = static_cast<float>(Remote(Key::PolaroidTimeCrystal, 5));
    params.advertisingSecondsAmount = static_cast<float>(Remote(Key::PolaroidTimeAdvertising, 3));
    window_->SetPhotoButtonEnabled(store_ != nullptr && !store_->IsPending());
    window_->ShowTimeShopWindow(params);
}

void PolaroidMinigameService::TimeShopTimePressed() {
    if (!InTimeShop() || !window_->TimeShopShown()) return;
    const TimeShopWindowParams& params = window_->TimeShopParams();
    const std::uint64_t game = gameNumber_;
    if (params.timeShopMode == ETimeShopMode::Ad) {
        if (ads_ == nullptr || !RewardReady(ads_)) {
            window_->ShowNotice("TimeShopAdLoading");
            return;
        }
        // Copied, since the reward may come after the window's parameters have changed.
        const float seconds = params.advertisingSecondsAmount;
        ads_->Show(kAdPlacement, [this, game, seconds] { TimeBought(game, seconds, true); }, {});
        return;
    }
    // Crystals: paid only while this game waits in its time shop, all at once.
    if (wallet_ == nullptr || !wallet_->TrySubtractCrystal(params.crystalPrice)) {
        if (notEnough_ != nullptr) {
            notEnough_->Show(EResourceType::Crystal);
        } else {
            window_->ShowNotice("NotEnoughTitleCrystal");
        }
        return;
    }
    if (bus_ != nullptr && bus_->IsDeclared<AnalyticsSignal>()) {
        bus_->Fire<AnalyticsSignal>(PolaroidAnalyticsSignal(
            "Hard_Currency_Update", {{"ID", "Polaroid_Add_Time"},
                                     {"Amount", std::to_string(params.crystalPrice)},
                                     {"Balance", std::to_string(wallet_->Crystal())}}));
    }
    polaroids_->InvokeDataChanged();
    TimeBought(game, params.crystalSecondsAmount, false);
}

void PolaroidMinigameService::TimeBought(std::uint64_t game, float seconds, bool withAd) {
    // A running timer means time was already bought in this shop visit, so a second reward is
    // ignored, as is one for an earlier game.
    if (game != gameNumber_ || !InTimeShop() || timerRunning_) {
        engine::log::Warning("Time bought for a polaroid minigame that is no longer in its time shop is ignored");
        return;
    }
    remaining_ = std::max(0.0f, remaining_) + std::max(0.0f, seconds);
    // Must be set before the shop closes, because TimeShopClosed reads it to tell a resumed game
    // from a lost one.
    timerRunning_ = remaining_ > 0.0f;
    window_->SetTimeInfo(remaining_);
    // The countdown waits for the next counted tap.
    timerPause_ = true;
    Fire("Polaroid_Add_Time", "Type", withAd ? "RV" : "Crystall");
    window_->CloseTimeShopWindow();
}

void PolaroidMinigameService::TimeShopPhotoPressed() {
    if (!InTimeShop() || store_ == nullptr || store_->IsPending()) return;
    if (store_->Buy(characterId_, polaroidIndex_)) window_->SetPhotoButtonEnabled(false);
}

void PolaroidMinigameService::PolaroidBought(const std::string& godId, int index) {
    window_->SetPhotoButtonEnabled(true);
    // The payment may belong to another photo than the one being played; then only the button is
    // enabled again.
    if (!initialized_ || opened_ || godId != characterId_ || index != polaroidIndex_) return;
    // The store purchase has received the photo by now, so only the result is shown.
    OpenPolaroid(true);
}

void PolaroidMinigameService::TimeShopClosed() {
    if (!InTimeShop() || opened_) return;
    if (!timerRunning_) {
        // No time bought: the game is lost.
        window_->ShowCloseAnimation([this] { CloseMinigame(); });
        return;
    }
    // Taps count again, but the clock still waits for the next one because timerPause_ stays set.
    paused_ = false;
}

void PolaroidMinigameService::ResultTapped() {
    if (!initialized_ || !opened_ || window_->AnimationRunning()) return;
    window_->ShowResultCloseAnimation([this] { CloseMinigame(); });
}

void PolaroidMinigameService::BackTapped() {
    // Going back works only before the first counted tap; from then on the game ends by its result
    // or the time shop.
    if (!initialized_ || opened_ || started_ || window_->AnimationRunning()) return;
    window_->ShowCloseAnimation([this] { CloseMinigame(); });
}

void PolaroidMinigameService::CloseMinigame() {
    // The album closes other windows when it opens, so OnWindowClosed may already have run by the
    // check at the end, which then does nothing.
    if (album_ != nullptr) album_->Show();
    if (window_ != nullptr) window_->Close(false);
    // Closed before it was open (or without a window manager): end it here.
    if (initialized_) OnWindowClosed();
}

void PolaroidMinigameService::OnWindowClosed() {
    if (!initialized_) return;
    // Kept before the reset, since the result is derived from both.
    const bool opened = opened_;
    const bool paused = paused_;
    // Cleared before anything is called, so a second close notice returns at once.
    initialized_ = false;
    timerRunning_ = false;
    remaining_ = 0.0f;
    tapCount_ = 0;
    targetTapCount_ = 0;
    tapDeltaTime_ = 0.0f;
    characterId_.clear();
    opened_ = false;
    paused_ = true;
    polaroidIndex_ = 0;
    window_->ResetWindow();
    // A time shop left without buying gives Lose, the back button before the first tap gives Exit.
    const EPolaroidMinigameResult result = GetMinigameResult(opened, paused);
    MinigameClosed.Invoke(result);
    // Indexed by the result's number, so the order must follow the values of
    // EPolaroidMinigameResult.
    static constexpr const char* kNames[] = {"Win", "Lose", "Exit"};
    Fire("Polaroid_Game_End", "State", kNames[static_cast<int>(result)]);
    // Cleared last, because Fire sends it as the event's "ID".
    polaroidId_.clear();
}

}  // namespace game
