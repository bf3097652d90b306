#pragma once

#include "app/ConsoleCommandRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>
#include <string>

namespace app {

// A scene object that adds a set of console commands when the scene starts
// and takes them back when it goes, so that the next scene can add its own.
// A holder takes the console in its own Construct (UseConsole) and lists its
// commands in AddCommands; without a console nothing is registered.
class ConsoleCommandHolder : public engine::Object {
public:
    explicit ConsoleCommandHolder(std::string name) : engine::Object(std::move(name)) {}

    // True once the commands are registered (and until the scene goes).
    bool Registered() const { return registry_ != nullptr; }
    // Registers the commands with the console now, for commands that must be
    // there before the scene's first frame; once only.
    void RegisterWith(game::DebugLogManager& console);

protected:
    // Keeps the console the commands go to when the scene starts.
    void UseConsole(game::DebugLogManager* console);
    // Adds the holder's commands through the registry, which takes them back
    // when the holder goes; a command added to the console directly is
    // handed to the registry's Remember.
    virtual void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager& console) = 0;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<game::DebugLogManager> console_;
    std::unique_ptr<ConsoleCommandRegistry> registry_;
};

}  // namespace app
