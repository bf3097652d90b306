#include "tutorial/TutorialRegistrations.h"

#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

TutorialRegistrations::TutorialRegistrations(TutorialLaunchService& launcher, MergeTutorial* merge,
                                             std::function<GridRoomController*()> currentRoom)
    : launcher_(&launcher),
      merge_(std::make_unique<TutorialParams<MergeTutorial, MergeTutorialData>>(
          ETutorialType::Merge, merge, MergeTutorialData{std::move(currentRoom)}, &launcher)) {}

void TutorialRegistrations::RegisterRoomTutorials(GridRoomController&) {
    // In priority order; the tutorials still to come register here after it.
    launcher_->Add(*merge_);
}

void TutorialRegistrations::RegisterRootTutorials(RootController&) {}

bool TutorialRegistrations::SomeTutorialIsLaunched() const { return launcher_->SomeTutorialIsLaunched(); }

}  // namespace game
