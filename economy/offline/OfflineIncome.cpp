/*
 * Offers gold in a window, lets spins or an ad raise it, and pays it into the wallet when the
 * window closes. UpdateStatus sets the gold and the table row, EnqueueShow queues the window and
 * Show starts the showing. A spin, bought or won by an ad, ends in the wheel's Rotated event,
 * where OnSpinnerRotated multiplies reward_ and moves to the next row. The closing paths meet in
 * TakeReward, which taken_ limits to one payment per showing. reward_ is the gold owed, while
 * shownReward_ trails it during the count-up.
 */
#include "economy/offline/OfflineIncome.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/analytics/PlayerReceivedOfflineIncomeSignal.h"
#include "economy/analytics/RouletteScrolledSignal.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/GameResourceService.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/time/Ticks.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/GameSounds.h"

#include <algorithm>

namespace game {

std::string_view BonusTypeName(EBonusType type) {
    switch (type) {
        case EBonusType::None: return "None";
        case EBonusType::Crystals: return "Crystals";
        case EBonusType::Rewarded: return "Rewarded";
        case EBonusType::Basic: return "Basic";
        case EBonusType::CrystalsRewarded: return "CrystalsRewarded";
    }
    return "None";
}

engine::LargeNumber OfflineIncome::OfflineReward(const engine::LargeNumber& incomePerSecond,
                                                 std::int64_t playerAbsenceTicks,
                                                 std::int64_t maxTimeOfOfflineIncomeTicks) {
    // The inner max keeps clamp's upper bound from falling below its lower one. With a cap of two
    // hours, three hours away at 10 gold a second give 7200 x 10 = 72000.
    const std::int64_t absence =
        std::clamp<std::int64_t>(playerAbsenceTicks, 0, std::max<std::int64_t>(0, maxTimeOfOfflineIncomeTicks));
    return incomePerSecond * engine::TicksToSeconds(absence);
}

void OfflineIncome::Construct(WindowManager& windowManager, WalletService& walletService, GameResourceService& goods,
                              const OfflinePopupLevelDatabase& levels, const OfflinePopupSettings* settings,
                              engine::IRandom& random, IAdsShow* ads, const IRemoteValues* remoteValues,
                              GameSounds* sounds) {
    windowManager_ = &windowManager;
    // Held as a handle because the wallet can go before this window does at the scene's end;
    // TakeReward and WindowDestroy check it.
    wallet_ = walletService.GetHandle<WalletService>();
    goods_ = &goods;
    levels_ = &levels;
    if (settings != nullptr) settings_ = *settings;
    ads_ = ads;
    sounds_ = sounds;
    const std::int64_t mode =
        remoteValues != nullptr ? remoteValues->GetLongValue(RemoteConfigConst::Key::OfflineIncomeMode) : 0;
    mode_ = mode == 1 ? EMode::Second : EMode::First;
    Spinner()->Setup(settings_, random);
    if (ads_ != nullptr) adReady_ = ads_->ReadyChanged().Subscribe([this](bool) { Changed.Invoke(); });
    windowManager.RegisterCreatedWindow(*this);
}

MultiplierSpinner* OfflineIncome::Spinner() {
    if (spinner_ == nullptr) spinner_ = &AddChild<MultiplierSpinner>();
    return spinner_;
}

void OfflineIncome::Initialize() { Changed.Invoke(); }

void OfflineIncome::UpdateStatus(const engine::LargeNumber& reward, int level) {
    currentLevel_ = level;
    const OfflinePopupLevelVo* row = levels_ != nullptr ? levels_->GetLevel(level) : nullptr;
    if (row == nullptr) {
        engine::log::Error("The offline popup level table has no row " + std::to_string(level));
        // A missing row leaves a default one that carries the level number, so the window can
        // still open and pay the gold.
        row_ = OfflinePopupLevelVo{};
        row_.level = level;
    } else {
        row_ = *row;
    }
    if (spinner_ != nullptr) spinner_->Init(row_.spinnerContent);
    // After a spin the count-up means OnSpinnerRotated has already raised reward_; writing here
    // would make the number on screen jump to its end. A new amount passed in during that time is
    // not taken.
    if (!countUp_.IsActive()) {
        reward_ = reward;
        shownReward_ = reward;
    }
    Changed.Invoke();
}

void OfflineIncome::EnqueueShow() {
    // One showing at a time: an offer made while one waits in the queue or is
    // on screen only updates its gold (UpdateStatus).
    if (windowManager_ == nullptr || IsOpen() || windowManager_->PendingReleaseCount(ClassName) > 0) return;
    engine::Handle<OfflineIncome> self = GetHandle<OfflineIncome>();
    windowManager_->EnqueueWindow<OfflineIncome>([self] {
        if (OfflineIncome* window = self.Get()) window->Show();
    });
}

void OfflineIncome::Show() {
    if (IsOpen()) return;
    bonusType_ = EBonusType::Basic;
    multiplierCoefficient_ = 1.0f;
    adsCalledUp_ = false;
    doubled_ = false;
    // Arms TakeReward for one payment. reward_ is not touched here: it holds what UpdateStatus set
    // before.
    taken_ = false;
    showing_ = true;
    // An ad asked for in an earlier showing compares its saved number with this one and gives no
    // bonus here.
    ++showingSerial_;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
    Changed.Invoke();
}

bool OfflineIncome::IsOpen() const { return window_module::IsActiveOrActivated(*this); }

void OfflineIncome::Activate(bool immediately) {
    Window<OfflineIncome>::Activate(immediately);
    if (spinner_ != nullptr) {
        // Subscribed while the window is active, so that a spin's multiplier reaches the gold;
        // Deactivate must land the spin before it disconnects.
        rotated_ = spinner_->Rotated.Subscribe([this](float multiplier) { OnSpinnerRotated(multiplier); });
    }
}

void OfflineIncome::Deactivate(bool immediately) {
    // Whatever closed the window, the gold of this showing is paid once, with
    // a running spin's multiplier.
    if (spinner_ != nullptr) spinner_->CompleteSpin();
    TakeReward();
    StopCountUp();
    rotated_.Disconnect();
    // Deactivate can come twice, for example an immediate one during the closing animation;
    // showing_ lets Closed be raised once.
    const bool wasShowing = showing_;
    showing_ = false;
    if (immediately || !closeAnimation) {
        Window<OfflineIncome>::Deactivate(immediately);
    } else {
        // The base Deactivate is skipped on this path, so the state is set here. It is set before
        // the animation because CloseTween asks at its end whether the window is open again.
        SetActivatableState(window_module::ActivatableState::Inactive);
        closeAnimation();
    }
    if (wasShowing) Closed.Invoke();
}

void OfflineIncome::WindowDestroy() {
    // The window going on its own pays its showing; at the scene's end (the
    // game quits) the wallet goes with it and the offer is lost, as the next
    // load decides anew from the absence.
    if (showing_ && wallet_.Alive()) TakeReward();
    showing_ = false;
    // Both handlers capture a bare this and must be cut off before the window goes.
    rotated_.Disconnect();
    adReady_.Disconnect();
    countUp_.Kill(false);
}

bool OfflineIncome::AdButtonShown() const {
    if (!row_.canWatchAd) return false;
    return mode_ != EMode::Second || !doubled_;
}

bool OfflineIncome::AdButtonInteractable() const {
    if (!AdButtonShown() || adsCalledUp_ || IsSpinning()) return false;
    return RewardReady(ads_);
}

bool OfflineIncome::CrystalButtonInteractable() const {
    const WalletService* wallet = wallet_.Get();
    return !IsSpinning() && wallet != nullptr && wallet->HasCrystalAmount(row_.crystalPrice);
}

bool OfflineIncome::PayCrystals(std::int32_t price) {
    if (goods_ != nullptr && goods_->SpendResource(CrystalResource(price))) {
        if (signalBus_ != nullptr) {
            const WalletService* wallet = wallet_.Get();
            signalBus_->Fire<AnalyticsSignal>(
                HardCurrencyUpdateSignal("OfflinePopup", price, wallet != nullptr ? wallet->Crystal() : 0));
        }
        return true;
    }
    ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
    if (!missingCrystals_ || !missingCrystals_()) {
        engine::log::Warning("[OfflineIncome] Not enough crystals for a spin: " + std::to_string(price) +
                             " are needed; the spin is refused");
    }
    return false;
}

bool OfflineIncome::RotateSpinnerByCrystal() {
    if (!IsOpen() || mode_ != EMode::First || spinner_ == nullptr || spinner_->IsSpinning()) return false;
    // The sector is chosen before anything is charged.
    const std::optional<std::size_t> target = spinner_->PickTarget();
    // Leaving here keeps the player's crystals when the row has no sectors.
    if (!target) return false;
    if (!PayCrystals(row_.crystalPrice)) return false;
    MarkBonus(EBonusType::Crystals);
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    Changed.Invoke();
    // Without a tween manager the spin lands inside this call, so the bonus is marked before it,
    // and the Changed after it shows the result.
    spinner_->SpinTo(*target);
    Changed.Invoke();
    return true;
}

void OfflineIncome::OnWatchAd() {
    if (!AdButtonInteractable()) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    adsCalledUp_ = true;
    // Saved with the request: an ad started in showing 4 that ends in showing 5 clears the waiting
    // flag but leaves the gold alone.
    const int serial = showingSerial_;
    engine::Handle<OfflineIncome> self = GetHandle<OfflineIncome>();
    const bool second = mode_ == EMode::Second;
    Changed.Invoke();
    ads_->Show(
        std::string(AdPlacement),
        [self, serial, second] {
            OfflineIncome* window = self.Get();
            if (window == nullptr) return;
            window->adsCalledUp_ = false;
            if (serial != window->showingSerial_ || !window->showing_) return;
            window->MarkBonus(EBonusType::Rewarded);
            if (second) {
                window->reward_ *= 2.0;
                window->shownReward_ = window->reward_;
                window->doubled_ = true;
                ShopWindowSupport::Play(window->sounds_, GameSounds::Coin, window);
                window->Changed.Invoke();
            } else {
                window->RotateSpinner();
            }
        },
        [self] {
            OfflineIncome* window = self.Get();
            if (window == nullptr) return;
            // A failed or cancelled ad lets the button work again.
            window->adsCalledUp_ = false;
            window->Changed.Invoke();
        });
}

void OfflineIncome::RotateSpinner() {
    if (spinner_ != nullptr) spinner_->Rotate();
    Changed.Invoke();
}

void OfflineIncome::OnSpinnerRotated(float multiplier) {
    engine::log::Info("[OfflineIncome] The wheel stopped at " + SpinnerItem{0, multiplier}.Text());
    if (signalBus_ != nullptr) {
        std::string text = SpinnerItem{0, multiplier}.Text();
        text.pop_back();
        signalBus_->Fire<AnalyticsSignal>(RouletteScrolledSignal(text));
    }
    // Ends an earlier count-up first, since its kill handler writes shownReward_ and clears
    // countUp_, which would disturb the tween started below.
    StopCountUp();
    const engine::LargeNumber previous = reward_;
    multiplierCoefficient_ = multiplier;
    // Spins build on each other: 100 gold becomes 200 at 2x and then 300 at 1.5x, while
    // multiplierCoefficient_ holds the last sector's 1.5.
    reward_ = reward_ * static_cast<double>(multiplier);
    const engine::LargeNumber difference = reward_ - previous;
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    engine::TweenManager* manager = engine::TweenManager::Of(*this);
    if (manager != nullptr && settings_.rewardAnimationTime > 0.0f) {
        engine::Handle<OfflineIncome> self = GetHandle<OfflineIncome>();
        shownReward_ = previous;
        countUp_ = engine::Tweens::Float(*manager, 0.0f, 1.0f, settings_.rewardAnimationTime,
                                         [self, previous, difference](float p) {
                                             if (OfflineIncome* window = self.Get()) {
                                                 // Halfway from 100 to 200 this shows 150; reward_
                                                 // already holds 200, so closing in mid-count pays
                                                 // the full amount.
                                                 window->shownReward_ = previous + difference * static_cast<double>(p);
                                             }
                                         })
                       .SetEase(engine::Ease::Linear)
                       .SetTarget(*this)
                       .OnKill([self] {
                           if (OfflineIncome* window = self.Get()) {
                               window->shownReward_ = window->reward_;
                               window->countUp_ = engine::Tween();
                           }
                       });
    } else {
        shownReward_ = reward_;
    }
    // Comes after the count-up has started, so UpdateStatus sees it active and leaves shownReward_
    // alone. It also refills the strip from the next row.
    UpdateStatus(reward_, GetNextLevel());
}

void OfflineIncome::StopCountUp() {
    if (countUp_.IsActive()) countUp_.Kill(true);
    countUp_ = engine::Tween();
    shownReward_ = reward_;
}

int OfflineIncome::GetNextLevel() const {
    // The last row, or one followed by a gap in the table, repeats: with rows 1 to 3, level 3
    // stays 3.
    if (levels_ != nullptr && (levels_->IsLastLevel(currentLevel_) || levels_->GetLevel(currentLevel_ + 1) == nullptr)) {
        return currentLevel_;
    }
    return currentLevel_ + 1;
}

// A first spin for crystals gives Crystals, a later ad turns it into CrystalsRewarded, and that
// stays, since it differs from either single type.
void OfflineIncome::MarkBonus(EBonusType used) {
    if (bonusType_ == EBonusType::Basic) {
        bonusType_ = used;
    } else if (bonusType_ != used) {
        bonusType_ = EBonusType::CrystalsRewarded;
    }
}

void OfflineIncome::TakeReward() {
    if (taken_) return;
    // Set before the payment, so the Deactivate that follows OnCloseButton finds nothing left to
    // pay. It stays set even when the wallet is gone.
    taken_ = true;
    if (bonusType_ == EBonusType::None) {
        engine::log::Error("\"_bonusMultiplierType\" is \"" + std::string(BonusTypeName(bonusType_)) + "\"!");
    }
    WalletService* wallet = wallet_.Get();
    if (wallet == nullptr) {
        engine::log::Error("[OfflineIncome] No wallet to pay " + reward_.ToNaturalString() + " gold into");
        return;
    }
    // Zero gold adds nothing to the wallet but still counts as a taken reward and is reported.
    if (!reward_.IsZero()) wallet->TryAddGold(reward_);
    ++rewardsTaken_;
    paid_ = reward_;
    if (signalBus_ != nullptr) {
        std::string k = SpinnerItem{0, multiplierCoefficient_}.Text();
        k.pop_back();
        signalBus_->Fire<AnalyticsSignal>(PlayerReceivedOfflineIncomeSignal({
            {"K", k},
            {"Type", std::string(BonusTypeName(bonusType_))},
            {"Gold", reward_.ToNaturalString()},
            {"Crystal", "0"},
            {"GoldBalance", wallet->Gold().ToNaturalString()},
            {"CrystalBalance", std::to_string(wallet->Crystal())},
        }));
    }
    engine::log::Info("[OfflineIncome] Offline_Reward K=" + SpinnerItem{0, multiplierCoefficient_}.Text() +
                      " Type=" + std::string(BonusTypeName(bonusType_)) + " Gold=" + reward_.ToNaturalString());
    // The gold is gone from the offer: a showing without a new offer has none.
    reward_ = engine::LargeNumber();
}

void OfflineIncome::OnCloseButton() {
    // A running spin blocks the button, while other ways of closing land the spin in Deactivate.
    if (!IsOpen() || IsSpinning()) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    TakeReward();
    StopCountUp();
    Close(false);
}

}  // namespace game
