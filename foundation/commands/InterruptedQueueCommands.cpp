/*
 * Holds a chain of shared commands and runs it in the order added, asking each for its result
 * before going on; the chain stays in place afterwards, so a second run repeats it from the start.
 */
#include "foundation/commands/InterruptedQueueCommands.h"

#include <utility>

#include "engine/log/Log.h"

namespace game {

InterruptedQueueCommands& InterruptedQueueCommands::Add(std::shared_ptr<ICommand> command) {
    if (!command) {
        engine::log::Error("An empty command was not added to the command queue");
        return *this;
    }
    commands_.push_back(std::move(command));
    return *this;
}

InterruptedQueueCommands& InterruptedQueueCommands::Execute() {
    // A command may clear or extend this queue while it runs: walk a copy.
    const std::vector<std::shared_ptr<ICommand>> commands = commands_;
    for (const std::shared_ptr<ICommand>& command : commands) {
        command->Execute();
        // Ends the walk at the first failure: when the second of three commands fails, the third
        // is not executed.
        if (!command->IsSuccessfully()) break;
    }
    return *this;
}

InterruptedQueueCommands& InterruptedQueueCommands::Clear() {
    commands_.clear();
    return *this;
}

}  // namespace game
