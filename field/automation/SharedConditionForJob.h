#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/WindowManager.h"

namespace game {

// The condition every automatic job checks before it acts: no window is open.
class SharedConditionForJob {
public:
    // Without a window manager no window can be open.
    explicit SharedConditionForJob(WindowManager* windowManager);

    // True when no window is open.
    bool IsCanJob() const;

private:
    engine::Handle<WindowManager> windows_;
};

}  // namespace game
