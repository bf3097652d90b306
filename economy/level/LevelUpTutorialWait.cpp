/*
 * Remembers that a level-up check is due while a tutorial runs and calls onResume_ once when one
 * ends, however often Hold was called meanwhile.
 */
#include "economy/level/LevelUpTutorialWait.h"

#include "economy/level/ITutorialLaunchState.h"

namespace game {

void LevelUpTutorialWait::Bind(ITutorialLaunchState* tutorials, std::function<void()> onResume) {
    tutorials_ = tutorials;
    onResume_ = std::move(onResume);
}

bool LevelUpTutorialWait::Hold() {
    if (tutorials_ == nullptr || !tutorials_->SomeTutorialIsLaunched()) return false;
    hasKeptGain_ = true;
    if (!tutorialFinished_.Connected()) {
        tutorialFinished_ = tutorials_->SubscribeFinished([this] { OnTutorialFinished(); });
    }
    return true;
}

void LevelUpTutorialWait::OnTutorialFinished() {
    tutorialFinished_.Disconnect();
    if (!hasKeptGain_) return;
    // Cleared, like the connection above, before resuming, because onResume_ may call Hold again
    // and that new wait must survive.
    hasKeptGain_ = false;
    if (onResume_) onResume_();
}

}  // namespace game
