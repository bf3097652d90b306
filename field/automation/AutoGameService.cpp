/*
 * Switches the box-opening and merging jobs on and off as AutoMerge booster signals arrive.
 * Construct has to run before Awake, because Awake builds the shared condition from the window
 * manager handle that Construct stores. Awake then turns both jobs off and hands them that one
 * condition; from there the signal handler sets their state.
 */
#include "field/automation/AutoGameService.h"

#include "economy/boosters/Booster.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "engine/di/Container.h"

namespace game {

AutoGameService::AutoGameService(std::string name) : Object(std::move(name)) {}

AutoGameService::~AutoGameService() = default;

void AutoGameService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void AutoGameService::Construct(engine::SignalBus& signalBus, WindowManager* windowManager) {
    if (windowManager != nullptr) windows_ = windowManager->GetHandle<WindowManager>();
    boostChanged_ = signalBus.Subscribe<BoostChangedSignal>(
        std::function<void(const BoostChangedSignal&)>([this](const BoostChangedSignal& signal) {
            // A signal without a booster, or for another booster type, leaves the jobs as they
            // are.
            if (signal.Booster() != nullptr && signal.Booster()->Type() == EBoosterType::AutoMerge) {
                SetJobsEnabled(signal.IsBoosted());
            }
        }));
}

void AutoGameService::SetJobs(AutoOpenBox& autoOpenBox, AutoMergeDolls& autoMergeDolls) {
    autoOpenBox_ = autoOpenBox.GetHandle<AutoOpenBox>();
    autoMergeDolls_ = autoMergeDolls.GetHandle<AutoMergeDolls>();
    // Jobs handed over after Awake still need the condition and the switched-off start, so Awake
    // runs again.
    if (awake_) Awake();
}

void AutoGameService::Awake() {
    awake_ = true;
    condition_ = std::make_shared<SharedConditionForJob>(windows_.Get());
    SetJobsEnabled(false);
    if (AutoOpenBox* job = autoOpenBox_.Get()) job->Initialize(condition_);
    if (AutoMergeDolls* job = autoMergeDolls_.Get()) job->Initialize(condition_);
}

void AutoGameService::SetJobsEnabled(bool enabled) {
    if (AutoOpenBox* job = autoOpenBox_.Get()) job->SetActive(enabled);
    if (AutoMergeDolls* job = autoMergeDolls_.Get()) job->SetActive(enabled);
}

// Reads the merge job alone, since SetJobsEnabled gives both jobs the same state; false when that
// job is gone.
bool AutoGameService::IsActive() const {
    const AutoMergeDolls* job = autoMergeDolls_.Get();
    return job != nullptr && job->ActiveSelf();
}

void AutoGameService::OnDestroy() { boostChanged_.Disconnect(); }

}  // namespace game
