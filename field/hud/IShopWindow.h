#pragma once

#include "field/hud/EShopTab.h"

namespace game {

// The shop window as the HUD opens it.
class IShopWindow {
public:
    virtual ~IShopWindow() = default;
    // Opens the shop on the tab, or switches to the tab when it is open;
    // nothing while a tutorial holds the shop's tabs.
    virtual void EnqueueShow(EShopTab tab) = 0;
};

}  // namespace game
