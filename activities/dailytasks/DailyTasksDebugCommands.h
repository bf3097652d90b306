#pragma once

#include "economy/debug/IDebugCommandRegistry.h"

#include <functional>

namespace game {

class DailyTasksService;

// Registers the daily tasks' console commands: "dailyTasks.reset.day",
// "dailyTasks.reset.delay", and for scripts "dailyTasks.collect SLOT [GOD]",
// "dailyTasks.skip SLOT [GOD]", "dailyTasks.skipWait SLOT [GOD]" (ends a wait
// as its rewarded ad does) and "dailyTasks.list [GOD]" (logs the slots). The
// god is the one on the altar when left out. `service` finds the service at
// each call (null when it is gone); bad parameters are warned about.
void RegisterDailyTasksDebugCommands(IDebugCommandRegistry& registry, std::function<DailyTasksService*()> service);

}  // namespace game
