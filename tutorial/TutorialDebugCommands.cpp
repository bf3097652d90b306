/*
 * Adds console commands that finish tutorials or open a guide. The handlers keep getters rather
 * than objects and call them each time a command runs, so a command entered while its object is
 * absent logs a warning instead of using a null pointer.
 */
#include "tutorial/TutorialDebugCommands.h"

#include "economy/debug/IDebugCommandRegistry.h"
#include "engine/log/Log.h"
#include "tutorial/guide/GuidePopup.h"
#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

void RegisterTutorialDebugCommands(IDebugCommandRegistry& registry, std::function<TutorialLaunchService*()> launcher,
                                   std::function<GuidePopup*()> guide) {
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
    // An empty getter, the default argument, leaves this command out; calling it later would throw
    // std::bad_function_call.
    if (!guide) return;
    registry.Add("tutor.guide", "Show the guide: altar or artifacts", [guide](const std::vector<std::string>& args) {
        GuidePopup* popup = guide();
        const std::string which = args.empty() ? "altar" : args.front();
        if (popup == nullptr || (which != "altar" && which != "artifacts")) {
            engine::log::Warning("No guide \"" + which + "\" to show");
            return;
        }
        // Only two names get past the check above, so "artifacts" gives Artifact0, Artifact1 and
        // Artifact2, shown in that order.
        const std::string prefix = which == "altar" ? "Altar" : "Artifact";
        popup->ShowGuide({prefix + "0", prefix + "1", prefix + "2"});
    });
}

}  // namespace game
