#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/signal/Connection.h"
#include "engine/signal/ListenerList.h"

namespace engine {

// A multicast event. Listeners are called in subscription order, each raise
// going to the listeners subscribed when it began, minus any removed since.
// A listener may raise the same event again, and may destroy the event's owner:
// the raise then stops without touching the destroyed event.
template <class... Args>
class Event {
public:
    Event() = default;
    ~Event() { Release(); }

    Event(Event&& other) noexcept : listeners_(std::move(other.listeners_)) {}
    // Disconnects this event's own listeners, then takes over the other's.
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Release();
            listeners_ = std::move(other.listeners_);
        }
        return *this;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener; it stays subscribed while the returned connection lives.
    // An empty function subscribes nothing and gives a disconnected connection.
    [[nodiscard]] Connection Subscribe(std::function<void(Args...)> listener) {
        if (!listener) {
            return {};
        }
        if (!listeners_) {
            listeners_ = std::make_shared<detail::ListenerList<Args...>>();
        }
        return listeners_->Add(std::move(listener));
    }

    // Calls the listeners with the arguments.
    void Invoke(Args... args) {
        if (!listeners_) {
            return;
        }
        const std::shared_ptr<detail::ListenerList<Args...>> held = listeners_;
        held->Raise(args...);
    }

    // The number of listeners subscribed now.
    [[nodiscard]] std::size_t ListenerCount() const { return listeners_ ? listeners_->Count() : 0; }

private:
    void Release() {
        if (listeners_) {
            listeners_->DisconnectAll();
            listeners_.reset();
        }
    }

    std::shared_ptr<detail::ListenerList<Args...>> listeners_;
};

}  // namespace engine
