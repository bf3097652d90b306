#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/signal/Connection.h"

namespace engine::detail {

// The listeners of one event or signal type, in subscription order. A raise
// works on a snapshot: the list is copied on write while a raise holds it, so
// listeners added during a raise wait for the next one, and a removed listener
// is skipped at once by its cleared flag.
template <class... Args>
class ListenerList final : public SlotList {
public:
    using Handler = std::function<void(Args...)>;

    // Appends a listener and returns the connection that owns its subscription.
    Connection Add(Handler handler) {
        auto slot = std::make_shared<TypedSlot>(std::move(handler));
        Writable().push_back(slot);
        return Connection(weak_from_this(), slot);
    }

    // Calls every listener that was subscribed when the raise began and is
    // still connected. The caller keeps the list alive for the whole raise.
    void Raise(const Args&... args) {
        const std::shared_ptr<Slots> snapshot = slots_;
        for (const std::shared_ptr<TypedSlot>& slot : *snapshot) {
            if (slot->connected) {
                slot->handler(args...);
            }
        }
    }

    [[nodiscard]] std::size_t Count() const { return slots_->size(); }

    void Remove(const Slot& slot) override {
        std::erase_if(Writable(), [&slot](const std::shared_ptr<TypedSlot>& held) { return held.get() == &slot; });
    }

    void DisconnectAll() override {
        for (const std::shared_ptr<TypedSlot>& slot : *slots_) {
            slot->connected = false;
        }
        if (slots_.use_count() > 1) {
            slots_ = std::make_shared<Slots>();
        } else {
            slots_->clear();
        }
    }

private:
    struct TypedSlot final : Slot {
        explicit TypedSlot(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<TypedSlot>>;

    // The live list, copied first when a raise in progress still reads it.
    Slots& Writable() {
        if (slots_.use_count() > 1) {
            slots_ = std::make_shared<Slots>(*slots_);
        }
        return *slots_;
    }

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace engine::detail
