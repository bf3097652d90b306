#pragma once

#include "data/tables/shop/OfflinePopupLevelDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/links/IAdsShow.h"
#include "data/remote/IRemoteValues.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "economy/offline/MultiplierSpinner.h"
#include "economy/pause/IPauseIncomeWindow.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/tween/Tween.h"
#include "shell/settings/MergeSettings.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// How the offered gold was raised, for the reward's report.
enum class EBonusType : std::int32_t { None = 0, Crystals = 1, Rewarded = 2, Basic = 3, CrystalsRewarded = 4 };

// The offline-income window's two faces: the multiplier wheel, or one ad
// that doubles the gold.
enum class EMode : std::int32_t { None = 0, First = 1, Second = 2 };

// The name of a bonus type as the reward's report writes it.
std::string_view BonusTypeName(EBonusType type);

// The window that offers the gold the dolls earned while the player was
// away. Its face is fixed by the remote "return_mode" when the window is
// made: 1 is the one-ad doubling, anything else the multiplier wheel, where
// each spin (for the row's crystal price or for an ad) multiplies the gold by
// the sector it stops on and moves to the next row of the offline popup
// level table (the last row repeats).
//
// The gold is paid exactly once per showing, whatever closes the window: the
// close or receive button, the back key, a close-all, or the scene going.
// Every showing starts at the multiplier 1 and the bonus type Basic.
class OfflineIncome : public Window<OfflineIncome>, public IPauseIncomeWindow {
public:
    static constexpr std::string_view ClassName = "OfflineIncome";
    static constexpr std::string_view AdPlacement = "Offline";

    // The gold of an absence: the absence capped at the maximum (a negative
    // absence counts as zero), in seconds, times the income per second.
    static engine::LargeNumber OfflineReward(const engine::LargeNumber& incomePerSecond,
                                             std::int64_t playerAbsenceTicks, std::int64_t maxTimeOfOfflineIncomeTicks);

    // Takes the window manager (which it registers with), the wallet, the
    // goods service that takes crystal payments, the table, the random
    // source of the wheel, and optionally the settings (none: the defaults),
    // the rewarded ads, the remote values (the face) and the sounds.
    void Construct(WindowManager& windowManager, WalletService& walletService, GameResourceService& goods,
                   const OfflinePopupLevelDatabase& levels, const OfflinePopupSettings* settings,
                   engine::IRandom& random, IAdsShow* ads, const IRemoteValues* remoteValues, GameSounds* sounds);

    // Who shows the notice of missing crystals; false from it (or none) logs
    // and refuses.
    void SetMissingCrystalsNotice(std::function<bool()> notice) { missingCrystals_ = std::move(notice); }

    // The root's call at every load: the faces may refresh.
    void Initialize();
    // Sets the offered gold (kept while a count-up runs) and the table row.
    void UpdateStatus(const engine::LargeNumber& reward, int level) override;
    // Queues the window (priority 1).
    void EnqueueShow() override;
    // The queue's opening action: a fresh showing at multiplier 1, shown at once.
    void Show();
    bool IsOpen() const override;

    // The crystal button: picks the sector, then charges the row's price
    // through the goods service, then spins. Nothing while a spin runs; an
    // unpaid spin changes nothing and opens the notice of missing crystals.
    bool RotateSpinnerByCrystal();
    // The ad button: the wheel's spin for an ad in the first face, the
    // doubling in the second. A failed or cancelled ad lets the button work again.
    void OnWatchAd();
    // The close button (first face) and the receive button (second face):
    // pays the gold and closes.
    void OnCloseButton();

    // What the view shows.
    EMode Mode() const { return mode_; }
    const OfflinePopupLevelVo& Row() const { return row_; }
    int CurrentLevel() const { return currentLevel_; }
    const engine::LargeNumber& Reward() const { return reward_; }
    // The gold the last showing paid.
    const engine::LargeNumber& Paid() const { return paid_; }
    // The gold on screen, counting up after a spin.
    const engine::LargeNumber& ShownReward() const { return shownReward_; }
    EBonusType BonusType() const { return bonusType_; }
    float MultiplierCoefficient() const { return multiplierCoefficient_; }
    bool IsSpinning() const { return spinner_ != nullptr && spinner_->IsSpinning(); }
    bool AdsCalledUp() const { return adsCalledUp_; }
    // The ad button is on screen: the row allows an ad (second face: and the
    // gold was not doubled yet).
    bool AdButtonShown() const;
    // The ad button can be tapped: shown, an ad loaded (or ads switched
    // off), no ad asked for and no spin running.
    bool AdButtonInteractable() const;
    // The crystal button can be tapped: no spin and enough crystals.
    bool CrystalButtonInteractable() const;
    bool CloseButtonInteractable() const { return !IsSpinning(); }
    // The ad button shows the no-ads picture.
    bool AdsSwitchedOff() const { return ads_ != nullptr && !ads_->AdsEnabled(); }
    // The wheel, a child of the window.
    MultiplierSpinner* Spinner();
    int RewardsTaken() const { return rewardsTaken_; }

    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

    // Raised when the window closes (once per showing), after the gold was paid.
    engine::Event<> Closed;
    // The face should redraw.
    engine::Event<> Changed;
    // The look's closing animation, which hides the object when it ends;
    // none: the object is hidden at once. The window's state is Inactive
    // before it starts.
    std::function<void()> closeAnimation;

protected:
    void WindowDestroy() override;

private:
    void RotateSpinner();
    void OnSpinnerRotated(float multiplier);
    void StopCountUp();
    void TakeReward();
    void MarkBonus(EBonusType used);
    int GetNextLevel() const;
    bool PayCrystals(std::int32_t price);

    WindowManager* windowManager_ = nullptr;
    engine::Handle<WalletService> wallet_;
    GameResourceService* goods_ = nullptr;
    const OfflinePopupLevelDatabase* levels_ = nullptr;
    OfflinePopupSettings settings_;
    IAdsShow* ads_ = nullptr;
    GameSounds* sounds_ = nullptr;
    MultiplierSpinner* spinner_ = nullptr;
    std::function<bool()> missingCrystals_;
    EMode mode_ = EMode::First;
    OfflinePopupLevelVo row_;
    int currentLevel_ = 1;
    engine::LargeNumber reward_;
    engine::LargeNumber shownReward_;
    engine::LargeNumber paid_;
    EBonusType bonusType_ = EBonusType::Basic;
    float multiplierCoefficient_ = 1.0f;
    bool adsCalledUp_ = false;
    bool doubled_ = false;
    bool showing_ = false;
    bool taken_ = true;
    int showingSerial_ = 0;
    int rewardsTaken_ = 0;
    engine::Tween countUp_;
    engine::Connection rotated_;
    engine::Connection adReady_;
};

}  // namespace game
