#pragma once

#include <functional>

namespace game {

class IDebugCommandRegistry;
class TutorialLaunchService;

// The console's "tutor.end" (end the running tutorial) and "tutor.all.end"
// (end every tutorial), as their last steps end them.
void RegisterTutorialDebugCommands(IDebugCommandRegistry& registry, std::function<TutorialLaunchService*()> launcher);

}  // namespace game
