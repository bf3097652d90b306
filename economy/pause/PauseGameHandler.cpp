/*
 * Stamps the clock when the game pauses and measures the absence from that stamp when it resumes.
 * Resume takes that measurement once and uses it for both the unpause signal and the income offer,
 * so the two agree. Construct has to run before Start, which already reads the clock.
 */
#include "economy/pause/PauseGameHandler.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "economy/pause/OfflineIncomeReward.h"
#include "data/remote/RemoteRead.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Ticks.h"
#include "foundation/signals/PauseSignals.h"
#include "shell/settings/MergeSettings.h"

#include <algorithm>
#include <limits>

namespace game {

PauseGameHandler::PauseGameHandler() : engine::Object("PauseGameHandler") {}

void PauseGameHandler::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PauseGameHandler::Construct(const MergeSettings* gameSettings, engine::SignalBus& signalBus,
                                 IPauseIncomeWindow* offlineIncome, IRootController* rootController,
                                 PlayerEnergyRegenerator* playerEnergyRegenerator, const engine::IClock& clock,
                                 const IRemoteValues* remoteValues) {
    settings_ = gameSettings;
    bus_ = &signalBus;
    offlineIncome_ = offlineIncome;
    root_ = rootController;
    regenerator_ = playerEnergyRegenerator;
    clock_ = &clock;
    remote_ = remoteValues;
}

void PauseGameHandler::Start() {
    firstLaunch_ = false;
    pauseTimestamp_.Init(Timestamp::GetTicks(*clock_));
}

engine::LargeNumber PauseGameHandler::IncomePerSecond() const {
    return root_ != nullptr ? root_->IncomePerSecond() : engine::LargeNumber();
}

TimeSpan PauseGameHandler::GetOfflineTime() const { return pauseTimestamp_.PlayerAbsenceTime(*clock_); }

void PauseGameHandler::OnApplicationPause(bool pauseStatus) {
    if (firstLaunch_) return;
    if (pauseStatus) {
        Pause();
    } else {
        Resume();
    }
}

// A second pause without a resume in between overwrites the stamp, so the absence counts from the
// latest pause.
void PauseGameHandler::Pause() {
    paused_ = true;
    pauseTimestamp_.Init(Timestamp::GetTicks(*clock_));
    bus_->Fire(GamePausedSignal(pauseTimestamp_.GetValue()));
    if (regenerator_ != nullptr) regenerator_->Disable();
}

void PauseGameHandler::Resume() {
    if (!paused_) return;
    paused_ = false;
    // Read before the signal is fired, so a window that a listener opens in response does not
    // suppress this offer.
    const bool offerOnScreen = offlineIncome_ != nullptr && offlineIncome_->IsOpen();
    const TimeSpan pauseTime = pauseTimestamp_.PlayerAbsenceTime(*clock_);
    bus_->Fire(GameUnpausedSignal(pauseTimestamp_.GetValue(), pauseTime));
    if (!offerOnScreen) OfferOfflineIncome(pauseTime);
    if (regenerator_ != nullptr) {
        // The missed energy is caught up before the regenerator is enabled again.
        regenerator_->Regenerate();
        regenerator_->Enable();
    }
}

void PauseGameHandler::OfferOfflineIncome(TimeSpan absence) {
    const std::int64_t minimumSeconds =
        RemoteLongOr(remote_, RemoteConfigConst::Key::OfflineIncomeMinInterval);
    // The limit is tested by division because the product itself could overflow. A minimum too
    // large for ticks becomes the largest tick count, which in practice turns the offer off.
    const std::int64_t minimumTicks =
        minimumSeconds > std::numeric_limits<std::int64_t>::max() / engine::TicksPerSecond
            ? std::numeric_limits<std::int64_t>::max()
            : minimumSeconds * engine::TicksPerSecond;
    // The full absence is compared with the minimum, before the maximum shortens it.
    if (absence.count() < minimumTicks) return;

    // Without settings the maximum is 0, so the reward is zero and the check below ends the offer
    // after the log line is written.
    const TimeSpan maximum(settings_ != nullptr && settings_->offlineTimeIncome ? settings_->offlineTimeIncome->max.Value()
                                                                                : 0);
    const engine::LargeNumber income = IncomePerSecond();
    const engine::LargeNumber reward = OfflineReward(income, absence, maximum);
    engine::log::Info("[PauseGameHandler][OpenOfflineIncomeWindow] income per sec:" +
                      engine::text::Format(" {0} offline time: {1}", income.ToString(), TotalSeconds(absence)) +
                      engine::text::Format(" reward: {0}", reward.ToString()));
    // The comparison is strict, so a zero reward, as from a field without income, never queues the
    // window.
    if (!(reward > engine::LargeNumber()) || offlineIncome_ == nullptr) return;
    // The reward is set before the window is queued, so it is in place when the window is shown.
    offlineIncome_->UpdateStatus(reward, 1);
    offlineIncome_->EnqueueShow();
}

}  // namespace game
