#pragma once

#include <memory>
#include <vector>

#include "foundation/commands/ICommand.h"

namespace game {

// Runs a chain of commands in order and stops at the first one that did not
// succeed. The chain is kept after running, so a reused queue is cleared by
// its owner. Each operation returns the queue, so calls chain.
class InterruptedQueueCommands {
public:
    // Appends a command; an empty one is refused with a logged error.
    InterruptedQueueCommands& Add(std::shared_ptr<ICommand> command);
    // Executes the commands in the order added until one reports failure.
    InterruptedQueueCommands& Execute();
    // Removes every command.
    InterruptedQueueCommands& Clear();

    [[nodiscard]] int Count() const { return static_cast<int>(commands_.size()); }

private:
    std::vector<std::shared_ptr<ICommand>> commands_;
};

}  // namespace game
