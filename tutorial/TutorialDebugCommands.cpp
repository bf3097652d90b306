#include "tutorial/TutorialDebugCommands.h"

#include "economy/debug/IDebugCommandRegistry.h"
#include "engine/log/Log.h"
#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

void RegisterTutorialDebugCommands(IDebugCommandRegistry& registry, std::function<TutorialLaunchService*()> launcher) {
    registry.Add("tutor.end", "Finish the current tutorial", [launcher](const std::vector<std::string>&) {
        if (TutorialLaunchService* l = launcher()) {
            l->FinishCurrentTutorial();
        } else {
            engine::log::Warning("The tutorials are not in this scene");
        }
    });
    registry.Add("tutor.all.end", "Finish all tutorials", [launcher](const std::vector<std::string>&) {
        if (TutorialLaunchService* l = launcher()) {
            l->FinishAllTutorials();
        } else {
            engine::log::Warning("The tutorials are not in this scene");
        }
    });
}

}  // namespace game
