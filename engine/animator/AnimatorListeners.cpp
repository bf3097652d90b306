// The listeners of the animator's state changes and their delivery.

#include "engine/animator/Animator.h"

#include "engine/animator/AnimatorShared.h"

#include <algorithm>
#include <utility>

namespace engine {

Animator::Connection::Connection(Connection&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Animator::Connection& Animator::Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Animator::Connection::Disconnect() {
    if (auto registry = registry_.lock()) {
        std::erase_if(registry->listeners, [this](const Registry::Listener& l) { return l.id == id_; });
    }
    registry_.reset();
    id_ = 0;
}

bool Animator::Connection::Connected() const {
    auto registry = registry_.lock();
    if (!registry) return false;
    return std::any_of(registry->listeners.begin(), registry->listeners.end(),
                       [this](const Registry::Listener& l) { return l.id == id_; });
}

Animator::Animator() : registry_(std::make_shared<Connection::Registry>()) {
    // A state change queues an exit and an enter: room for a few, once.
    registry_->pending.reserve(4);
}

Animator::~Animator() {
    registry_->alive = false;
    registry_->pending.clear();
    registry_->next = 0;
}

Animator::Connection Animator::OnStateEnter(std::string state, std::function<void()> callback) {
    return Listen(true, std::move(state), std::move(callback));
}

Animator::Connection Animator::OnStateExit(std::string state, std::function<void()> callback) {
    return Listen(false, std::move(state), std::move(callback));
}

Animator::Connection Animator::Listen(bool onEnter, std::string state, std::function<void()> callback) {
    const std::uint64_t id = registry_->nextId++;
    registry_->listeners.push_back(
        {id, onEnter, std::move(state), std::make_shared<std::function<void()>>(std::move(callback))});
    return Connection(registry_, id);
}

void Animator::Deliver() {
    if (!changesQueued_) return;  // nothing changed
    // Cleared before any callback runs: a change a callback makes sets it again.
    changesQueued_ = false;
    if (registry_->next >= registry_->pending.size()) return;
    // Hold the registry: a callback may destroy this animator.
    const std::shared_ptr<Connection::Registry> registry = registry_;
    if (registry->delivering) return;  // the outer delivery picks up what was queued
    registry->delivering = true;
    struct Done {
        Connection::Registry& registry;
        ~Done() {
            registry.delivering = false;
            registry.snapshot.clear();
            if (registry.next >= registry.pending.size()) {
                registry.pending.clear();
                registry.next = 0;
            }
        }
    } done{*registry};

    while (registry->alive && registry->next < registry->pending.size()) {
        const Connection::Registry::Change change = registry->pending[registry->next++];
        // The names of the changes belong to the animator's states: they are
        // compared before any callback runs, while the animator surely lives.
        registry->snapshot.clear();
        for (const auto& listener : registry->listeners) {
            if (listener.onEnter == change.entered && listener.state == change.state)
                registry->snapshot.push_back(listener.callback);
        }
        for (std::size_t i = 0; i < registry->snapshot.size(); ++i) {
            if (!registry->alive) break;
            const std::shared_ptr<std::function<void()>> callback = registry->snapshot[i];
            if (*callback) (*callback)();
        }
    }
}

}  // namespace engine
