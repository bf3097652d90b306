#pragma once

#include "engine/core/System.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// Reads debug command lines from a file descriptor (standard input in a
// headless run) without ever waiting: each frame it takes what has arrived
// and hands every complete line to the command runner. It stops at the end
// of the input or on a read error. Add it to the engine as a system.
class StandardInputCommands final : public engine::ISystem {
public:
    explicit StandardInputCommands(std::function<void(std::string_view)> runCommand, int fileDescriptor = 0);

    void Tick(const engine::FrameTime& time) override;

    // True once the input has ended.
    bool Closed() const { return closed_; }
    // Hands over the complete lines of a chunk of input (also for tests).
    void Feed(std::string_view chunk);

private:
    std::function<void(std::string_view)> runCommand_;
    int fd_;
    bool closed_ = false;
    std::string pending_;
};

}  // namespace game
