/*
 * Turns fixed steps into a periodic action for the derived jobs, which fill root_ and windows_ and
 * supply Act. Initialize has to come after windows_ is set, or no close event is subscribed.
 */
#include "field/automation/AutoJob.h"

#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"

namespace game {

AutoJob::AutoJob(std::string name) : Object(std::move(name)) {}

AutoJob::~AutoJob() = default;

void AutoJob::Initialize(std::shared_ptr<const SharedConditionForJob> condition) {
    condition_ = std::move(condition);
    // Initialize can run more than once, so the earlier subscription is dropped first.
    windowClosed_.Disconnect();
    if (WindowManager* windows = windows_.Get()) {
        windowClosed_ = windows->WindowClosedEvent.Subscribe(
            [this](window_module::WindowManagerBase&, const window_module::WindowCloseEventArgs&) {
                const WindowManager* manager = windows_.Get();
                if (manager == nullptr || !manager->IsAnyWindowOpened()) ResetTimer();
            });
    }
}

GridRoomController* AutoJob::CurrentRoom() const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    return world != nullptr ? world->CurrentRoom() : nullptr;
}

bool AutoJob::CanAct() const { return condition_ == nullptr || condition_->IsCanJob(); }

void AutoJob::FixedUpdate(const engine::FrameTime& time) {
    timer_ += static_cast<float>(time.fixedDeltaTime);
    if (timer_ < responseFrequency_) return;
    // The wait restarts even when CanAct refuses, and the excess is dropped: with a period of 1
    // and steps of 0.3, the fourth step reaches 1.2 and the timer returns to 0.
    timer_ = 0.0f;
    if (CanAct()) Act();
}

void AutoJob::OnDestroy() { windowClosed_.Disconnect(); }

}  // namespace game
