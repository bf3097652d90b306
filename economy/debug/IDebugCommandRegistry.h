#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// The debug console's list of commands: each has a name, a help text and a
// handler given the command's parameters as typed.
class IDebugCommandRegistry {
public:
    using Handler = std::function<void(const std::vector<std::string>& parameters)>;

    virtual ~IDebugCommandRegistry() = default;
    // Registers a command; a name may be registered again with another
    // number of parameters.
    virtual void Add(const std::string& name, const std::string& help, Handler handler) = 0;
};

}  // namespace game
