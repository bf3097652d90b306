#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/signal/Connection.h"

namespace engine {

// The connections of one owner, disconnected together when the owner calls
// DisconnectAll or is destroyed.
class ConnectionGroup {
public:
    ConnectionGroup() = default;
    ConnectionGroup(ConnectionGroup&&) noexcept = default;
    ConnectionGroup& operator=(ConnectionGroup&& other) noexcept {
        if (this != &other) {
            DisconnectAll();
            connections_ = std::move(other.connections_);
        }
        return *this;
    }

    // Keeps the connection until the group disconnects.
    void Add(Connection connection) { connections_.push_back(std::move(connection)); }
    ConnectionGroup& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }

    // Disconnects and forgets every connection of the group.
    void DisconnectAll() {
        std::vector<Connection> released = std::move(connections_);
        connections_.clear();
    }

    [[nodiscard]] std::size_t Size() const { return connections_.size(); }
    [[nodiscard]] bool Empty() const { return connections_.empty(); }

private:
    std::vector<Connection> connections_;
};

}  // namespace engine
