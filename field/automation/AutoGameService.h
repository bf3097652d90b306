#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/signal/SignalBus.h"
#include "field/automation/AutoMergeDolls.h"
#include "field/automation/AutoOpenBox.h"
#include "field/automation/SharedConditionForJob.h"
#include "shell/windows/WindowManager.h"

namespace game {

// Lets the field play itself while an AutoMerge booster is active: it
// switches the box-opening and the merging jobs on when such a booster
// starts and off when it ends. Both start switched off.
class AutoGameService : public engine::Object {
public:
    explicit AutoGameService(std::string name = "AutoGameService");
    ~AutoGameService() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Listens to the booster changes; the window manager, when bound, makes the jobs' condition.
    void Construct(engine::SignalBus& signalBus, WindowManager* windowManager);

    // The two jobs it switches.
    void SetJobs(AutoOpenBox& autoOpenBox, AutoMergeDolls& autoMergeDolls);
    // The two jobs, or null once gone.
    AutoOpenBox* OpenBoxJob() const { return autoOpenBox_.Get(); }
    AutoMergeDolls* MergeJob() const { return autoMergeDolls_.Get(); }
    // Whether the jobs are on.
    bool IsActive() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetJobsEnabled(bool enabled);

    engine::Handle<WindowManager> windows_;
    std::shared_ptr<SharedConditionForJob> condition_;
    engine::Handle<AutoOpenBox> autoOpenBox_;
    engine::Handle<AutoMergeDolls> autoMergeDolls_;
    engine::Connection boostChanged_;
    bool awake_ = false;
};

}  // namespace game
