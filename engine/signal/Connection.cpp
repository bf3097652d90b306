/*
 * Ends or reports a subscription through weak pointers, locking them only for the length of a
 * call.
 */
#include "engine/signal/Connection.h"

namespace engine {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        list_ = std::move(other.list_);
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void Connection::Disconnect() {
    if (std::shared_ptr<detail::Slot> slot = slot_.lock()) {
        // The flag is cleared as well as the slot removed because a raise in progress walks an
        // older snapshot, where only the flag stops the call.
        slot->connected = false;
        if (std::shared_ptr<detail::SlotList> list = list_.lock()) {
            list->Remove(*slot);
        }
    }
    list_.reset();
    slot_.reset();
}

bool Connection::Connected() const {
    std::shared_ptr<detail::Slot> slot = slot_.lock();
    return slot && slot->connected;
}

}  // namespace engine
