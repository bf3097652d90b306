#pragma once

namespace game {

// One step of a command chain, such as a condition check or showing an ad.
class ICommand {
public:
    virtual ~ICommand() = default;
    // Runs the step.
    virtual void Execute() = 0;
    // Whether the last Execute succeeded.
    [[nodiscard]] virtual bool IsSuccessfully() const = 0;
};

}  // namespace game
