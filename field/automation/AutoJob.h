#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "field/automation/SharedConditionForJob.h"
#include "field/world/RootController.h"
#include "shell/windows/WindowManager.h"

namespace game {

class GridRoomController;

// The common part of the automatic jobs: a wait of responseFrequency
// seconds counted in fixed steps, which starts over when the last open
// window closes, and an action that runs at the end of each wait when no
// window is open. A job that is switched off does nothing.
class AutoJob : public engine::Object {
public:
    static constexpr float kDefaultResponseFrequency = 1.0f;

    explicit AutoJob(std::string name);
    ~AutoJob() override;

    // Keeps the shared condition and restarts the wait whenever the last open window closes.
    void Initialize(std::shared_ptr<const SharedConditionForJob> condition);
    // Sets the period in seconds.
    void SetSettings(float responseFrequency) { responseFrequency_ = responseFrequency; }
    // Starts the wait over.
    void ResetTimer() { timer_ = 0.0f; }
    // The period in seconds.
    float ResponseFrequency() const { return responseFrequency_; }
    // Seconds of the current wait.
    float Timer() const { return timer_; }

protected:
    // The room on screen, or null.
    GridRoomController* CurrentRoom() const;
    // Whether the job may act now (no window open, and the job's own test).
    virtual bool CanAct() const;
    // The job's action.
    virtual void Act() = 0;

    void FixedUpdate(const engine::FrameTime& time) override;
    void OnDestroy() override;

    engine::Handle<RootController> root_;
    engine::Handle<WindowManager> windows_;

private:
    std::shared_ptr<const SharedConditionForJob> condition_;
    float responseFrequency_ = kDefaultResponseFrequency;
    float timer_ = 0.0f;
    engine::Connection windowClosed_;
};

}  // namespace game
