#pragma once

#include "engine/bignum/LargeNumber.h"
#include "engine/signal/Event.h"

namespace game {

// The offline-income window that the root offers once loading is complete.
class IOfflineIncomeWindow {
public:
    virtual ~IOfflineIncomeWindow() = default;

    virtual void Initialize() = 0;
    // Sets the popup's level row and its reward.
    virtual void UpdateStatus(const engine::LargeNumber& reward, int level) = 0;
    // Queues the window (priority 1).
    virtual void EnqueueShow() = 0;
    // Raised when the window closes.
    virtual engine::Event<>& Closed() = 0;
};

}  // namespace game
