/*
 * Works out what the player earned while away and queues a window offering it. Bind must supply
 * the collaborators and SetLastSave the starting moment before the absence is measured. OpenWindow
 * then drops short absences, caps the long ones, and shows the window only for a positive reward.
 */
#include "field/world/RootOfflineIncome.h"

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "field/core/FieldSettings.h"
#include "field/progress/ProgressManager.h"
#include "field/services/IIncomeReader.h"
#include "field/services/IOfflineIncomeWindow.h"
#include "field/world/OfflineReward.h"
#include "shell/settings/MergeSettings.h"

namespace game {

void RootOfflineIncome::Bind(const engine::IClock& clock, IOfflineIncomeWindow& window, IIncomeReader& income,
                             ProgressManager& progress, const MergeSettings* mergeSettings,
                             const IRemoteValues* remoteValues) {
    clock_ = &clock;
    window_ = &window;
    income_ = &income;
    progress_ = &progress;
    mergeSettings_ = mergeSettings;
    remote_ = remoteValues;
}

TimeSpan RootOfflineIncome::Absence() const { return timestamp_.PlayerAbsenceTime(*clock_); }

// The comparison is strict: with a minimum of 300 seconds, an absence of 299 is too short and one
// of exactly 300 qualifies.
bool RootOfflineIncome::NotMuchTimeHasPassed() const {
    const std::int64_t minimum = RemoteLongOr(remote_, RemoteConfigConst::Key::OfflineIncomeMinInterval);
    return TotalSeconds(Absence()) < static_cast<double>(minimum);
}

void RootOfflineIncome::OpenWindow() {
    // Runs before the early returns, so the window is initialized even when nothing is offered.
    window_->Initialize();
    if (NotMuchTimeHasPassed()) return;
    const double absence = TotalSeconds(Absence());
    const engine::LargeNumber perSecond = income_->IncomePerSecond();
    // Converts ticks to seconds: 36,000,000,000 ticks give 3600. At 2 gold per second, an absence
    // of 5000 seconds then earns 7200, not 10000.
    const double maximum =
        static_cast<double>(FieldSettings::Offline(FieldSettings::Or(mergeSettings_)).max.Value()) / 1e7;
    const engine::LargeNumber reward = OfflineReward(perSecond, absence, maximum);
    engine::log::Info(engine::text::Format("[{0}][OpenOfflineIncomeWindow] income per sec: {1} offline time: {2} reward: {3}",
                                           "RootController", perSecond, absence, reward));
    if (reward <= engine::LargeNumber()) return;
    // The window may close after the progress manager has gone, so the handler holds a handle and
    // checks it instead of a raw pointer.
    const engine::Handle<ProgressManager> progress = progress_->GetHandle<ProgressManager>();
    offlineClosed_ = window_->Closed().Subscribe([progress] {
        if (ProgressManager* live = progress.Get()) live->OnDataChanged();
    });
    // The reward is filled in and the close handler attached before the window is queued, so it
    // neither appears without its amount nor closes unheard.
    window_->UpdateStatus(reward, 1);
    window_->EnqueueShow();
}

}  // namespace game
