#pragma once

namespace game {

// The energy store window as the spawn button opens it: a manual spawn tap
// without energy queues it unless it is already on screen.
class IEnergyStoreWindow {
public:
    virtual ~IEnergyStoreWindow() = default;
    // True while the store is on screen.
    virtual bool IsActive() const = 0;
    // Queues the store unless it is already open.
    virtual void EnqueueShow() = 0;
};

}  // namespace game
