#pragma once

#include "engine/bignum/LargeNumber.h"

namespace game {

// The offline-income window as the pause handler uses it; the window itself
// comes with the game's windows.
class IPauseIncomeWindow {
public:
    virtual ~IPauseIncomeWindow() = default;
    // True while the window is open (the window manager knows it by its
    // class name, "OfflineIncome").
    virtual bool IsOpen() const = 0;
    // Sets the reward the window offers and the row level of its wheel.
    virtual void UpdateStatus(const engine::LargeNumber& reward, int level) = 0;
    // Asks the popup queue to show the window, ahead of other queued windows.
    virtual void EnqueueShow() = 0;
};

}  // namespace game
