#pragma once

#include <functional>
#include <vector>

#include "data/tables/merge/UnitDatabase.h"

namespace game {

// The panel that announces a newly opened doll kind.
class IUnitUnlockPanel {
public:
    virtual ~IUnitUnlockPanel() = default;

    // Queues the panel through the window queue with the action that shows it.
    virtual void EnqueueShow(std::function<void()> showWindow) = 0;
    // Takes the opened doll's row and the rows of its whole chain.
    virtual void Init(const UnitVo& openedUnit, const std::vector<const UnitVo*>& chainUnits) = 0;
    virtual void Show() = 0;
};

}  // namespace game
