#pragma once

#include "economy/level/LevelBonusDto.h"
#include "engine/signal/Connection.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// The level-up window as the player level uses it; the window itself comes
// with the game's windows.
class ILevelUpWindow {
public:
    virtual ~ILevelUpWindow() = default;
    // Fills the window: its strings ({"PlayerLevel": N}), the free reward
    // lines and the lines granted after the rewarded ad.
    virtual void Init(const std::map<std::string, std::string>& strings, const std::vector<LevelBonusDto>& freeBonuses,
                      const std::vector<LevelBonusDto>& additionalBonuses) = 0;
    // Asks the popup queue to show the window.
    virtual void EnqueueShow() = 0;
    // Calls the listener each time the window closes, while the connection lives.
    virtual engine::Connection SubscribeClosed(std::function<void()> listener) = 0;
};

}  // namespace game
