#pragma once

#include <memory>

namespace engine {

namespace detail {

// One listener's place in a listener list. The list owns it, and so does every
// raise in progress, so a running handler is never destroyed under itself.
struct Slot {
    virtual ~Slot() = default;
    bool connected = true;
};

// What a connection needs from the list its listener belongs to.
class SlotList : public std::enable_shared_from_this<SlotList> {
public:
    virtual ~SlotList() = default;
    // Takes the slot out of the list; raises in progress skip it from now on.
    virtual void Remove(const Slot& slot) = 0;
    // Disconnects every listener and empties the list.
    virtual void DisconnectAll() = 0;
};

template <class... Args>
class ListenerList;

}  // namespace detail

// A scoped subscription to an event or signal. Destroying it, or calling
// Disconnect, removes the listener. It holds no pointer that can dangle: it
// stays safe after the event it belongs to has been destroyed.
class Connection {
public:
    Connection() = default;
    ~Connection() { Disconnect(); }

    Connection(Connection&& other) noexcept = default;
    // Disconnects the listener this connection held, then takes over the other's.
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Removes the listener; it is not called again, even later in a raise that
    // is in progress. Does nothing when already disconnected.
    void Disconnect();
    // True while the listener is subscribed and its event still exists.
    [[nodiscard]] bool Connected() const;

private:
    template <class... Args>
    friend class detail::ListenerList;

    Connection(std::weak_ptr<detail::SlotList> list, std::weak_ptr<detail::Slot> slot)
        : list_(std::move(list)), slot_(std::move(slot)) {}

    std::weak_ptr<detail::SlotList> list_;
    std::weak_ptr<detail::Slot> slot_;
};

}  // namespace engine
