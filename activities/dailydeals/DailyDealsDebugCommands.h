#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class DailyDealsShop;
class DebugCommandRegistry;

// Registers the daily deals' console commands: "dailyDeals.reset" (every
// slot drawn again, the countdown restarted), and for scripts that play
// without a pointer "dailyDeals.buy N" (the price button of cell N, paid as
// the deal asks), "dailyDeals.refresh crystal|ad" (the two refresh buttons)
// and "dailyDeals.show" (every slot in the log). The finder gives the panel
// at each call (null when gone). Gives the names registered.
std::vector<std::string> RegisterDailyDealsDebugCommands(DebugCommandRegistry& registry,
                                                         std::function<DailyDealsShop*()> shop);

}  // namespace game
