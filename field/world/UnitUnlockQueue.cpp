/*
 * Holds opened-doll signals until the panel gives a turn; a push asks a bound panel for one turn,
 * and a turn takes the oldest signal.
 */
#include "field/world/UnitUnlockQueue.h"

#include "field/services/IUnitUnlockPanel.h"

namespace game {

void UnitUnlockQueue::Push(const UnitOpenedSignal& signal) {
    signalQueue_.push_back(signal);
    if (panel_ == nullptr) return;
    // The callback checks its own copy of the owner before touching this, which may be gone by
    // then.
    const std::weak_ptr<void> owner = owner_;
    panel_->EnqueueShow([this, owner] {
        if (!owner.expired()) ShowNext();
    });
}

void UnitUnlockQueue::ShowNext() {
    if (signalQueue_.empty()) return;
    const UnitOpenedSignal signal = signalQueue_.front();
    signalQueue_.pop_front();
    if (signal.OpenedUnit() == nullptr) return;
    panel_->Init(*signal.OpenedUnit(), signal.Units());
    panel_->Show();
}

}  // namespace game
