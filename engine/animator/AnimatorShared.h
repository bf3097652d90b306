#pragma once

// What the animator's source files share: the registry of its listeners and
// the quoting of names in its messages.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/Animator.h"

namespace engine {

// The listeners and the queue of state changes waiting to be told, shared
// with the connections so that they outlive the animator safely.
struct Animator::Connection::Registry {
    struct Listener {
        std::uint64_t id;
        bool onEnter;
        std::string state;
        std::shared_ptr<std::function<void()>> callback;
    };
    struct Change {
        bool entered;
        std::string_view state;  // the name kept by the animator's state
    };

    std::vector<Listener> listeners;
    // The changes not told yet, from `next` on; the buffers keep their room
    // from one change to the next.
    std::vector<Change> pending;
    std::size_t next = 0;
    std::vector<std::shared_ptr<std::function<void()>>> snapshot;
    std::uint64_t nextId = 1;
    bool delivering = false;
    bool alive = true;
};

namespace animator_detail {

// A name in double quotes, for a logged message.
inline std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

}  // namespace animator_detail

}  // namespace engine
