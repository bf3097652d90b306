/*
 * Answers whether jobs may act by asking the window manager through a handle; a manager that is
 * gone counts as no open window.
 */
#include "field/automation/SharedConditionForJob.h"

namespace game {

SharedConditionForJob::SharedConditionForJob(WindowManager* windowManager) {
    if (windowManager != nullptr) windows_ = windowManager->GetHandle<WindowManager>();
}

bool SharedConditionForJob::IsCanJob() const {
    const WindowManager* windows = windows_.Get();
    return windows == nullptr || !windows->IsAnyWindowOpened();
}

}  // namespace game
