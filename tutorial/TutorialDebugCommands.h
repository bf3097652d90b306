#pragma once

#include <functional>

namespace game {

class GuidePopup;
class IDebugCommandRegistry;
class TutorialLaunchService;

// The console's "tutor.end" (end the running tutorial) and "tutor.all.end"
// (end every tutorial), as their last steps end them; and "tutor.guide"
// with "altar" or "artifacts" (show that guide, as the info buttons do).
void RegisterTutorialDebugCommands(IDebugCommandRegistry& registry, std::function<TutorialLaunchService*()> launcher,
                                   std::function<GuidePopup*()> guide = {});

}  // namespace game
