#pragma once

#include <deque>
#include <memory>

#include "field/signals/UnitOpenedSignal.h"

namespace game {

class IUnitUnlockPanel;

// The newly opened doll kinds waiting for the unlock panel: each one asks
// the panel for its turn and is shown, oldest first, when its turn comes.
class UnitUnlockQueue {
public:
    // Takes the panel.
    void Bind(IUnitUnlockPanel& panel) { panel_ = &panel; }
    // The lifetime of the queue's owner: a turn that comes after the owner
    // is gone shows nothing.
    void SetOwnerLifetime(std::weak_ptr<void> ownerLifetime) { owner_ = std::move(ownerLifetime); }
    // A doll kind was opened: it waits for its turn.
    void Push(const UnitOpenedSignal& signal);
    // New-doll signals waiting for their panel.
    std::size_t Pending() const { return signalQueue_.size(); }

private:
    void ShowNext();

    IUnitUnlockPanel* panel_ = nullptr;
    std::weak_ptr<void> owner_;
    std::deque<UnitOpenedSignal> signalQueue_;
};

}  // namespace game
