#pragma once

#include "field/services/ITutorialHooks.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tutorial/steps/TutorialParams.h"

#include <functional>
#include <memory>

namespace game {

class TutorialLaunchService;

// The field's tutorial hooks: every room asks to register its tutorials,
// the launcher takes each once, and the tutorials read the room on screen
// when they ask.
class TutorialRegistrations final : public ITutorialHooks {
public:
    TutorialRegistrations(TutorialLaunchService& launcher, MergeTutorial* merge,
                          std::function<GridRoomController*()> currentRoom);

    void RegisterRoomTutorials(GridRoomController& room) override;
    void RegisterRootTutorials(RootController& root) override;
    bool SomeTutorialIsLaunched() const override;

private:
    TutorialLaunchService* launcher_;
    std::unique_ptr<TutorialParams<MergeTutorial, MergeTutorialData>> merge_;
};

}  // namespace game
