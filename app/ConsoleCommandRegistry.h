#pragma once

#include "economy/debug/IDebugCommandRegistry.h"
#include "shell/debug/DebugLogManager.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace app {

// The console's command list as a scene's command sets see it: it remembers
// the names it added so that the scene can take them back when it goes.
class ConsoleCommandRegistry final : public game::IDebugCommandRegistry {
public:
    explicit ConsoleCommandRegistry(game::DebugLogManager& console) : console_(&console) {}

    void Add(const std::string& name, const std::string& help, Handler handler) override;
    // Adds a command whose parameters the console parses into the handler's types.
    template <class... Args>
    void AddCommand(const std::string& name, const std::string& help,
                    std::type_identity_t<std::function<void(Args...)>> handler) {
        console_->AddCommand<Args...>(name, help, std::move(handler));
        Remember(name);
    }
    // Counts a command added to the console directly as one of this registry's.
    void Remember(const std::string& name);
    // Takes back every command added through this registry.
    void RemoveAll();

private:
    game::DebugLogManager* console_;
    std::vector<std::string> names_;
};

}  // namespace app
