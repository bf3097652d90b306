#pragma once

#include "field/units/EBoxType.h"

#include "economy/debug/EconomyDebugCommands.h"
#include "economy/debug/IDebugCommandRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "field/world/RootController.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace app {

// The console's command list as the economy's debug commands see it; it
// remembers the names it added so they can be taken back.
class ConsoleCommandRegistry final : public game::IDebugCommandRegistry {
public:
    explicit ConsoleCommandRegistry(game::DebugLogManager& console) : console_(&console) {}

    void Add(const std::string& name, const std::string& help, Handler handler) override;
    // Counts a command added to the console directly as one of this registry's.
    void Remember(const std::string& name);
    // Takes back every command added through this registry.
    void RemoveAll();

private:
    game::DebugLogManager* console_;
    std::vector<std::string> names_;
};

// Registers the game scene's testing commands with the console when it
// starts: "unit.spawn" on the field, and the economy's commands. They are
// taken back when the scene goes, so the next game scene can add its own.
class GameSceneCommands final : public engine::Object {
public:
    explicit GameSceneCommands(game::EconomyDebugTargets economy);
    ~GameSceneCommands() override;

    POPPET_INJECTABLE()
    // Takes the console (none: nothing is registered) and the field's root.
    void Construct(game::DebugLogManager* console, game::RootController* root);

    // "unit.spawn": `count` boxed dolls of the shown level (world level
    // shownLevel - 1, at least 0) while the room that takes them has a free cell.
    void SpawnUnits(int count, game::EBoxType box, int shownLevel);
    // The current room of the field, or null (with a warning) when there is none.
    game::GridRoomController* CurrentRoom() const;
    // Registers a console command and remembers it for removal.
    template <class... Args>
    void Register(const std::string& name, const std::string& help,
                  std::type_identity_t<std::function<void(Args...)>> handler);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    game::EconomyDebugTargets economy_;
    engine::Handle<game::DebugLogManager> console_;
    engine::Handle<game::RootController> root_;
    std::unique_ptr<ConsoleCommandRegistry> registry_;
};

}  // namespace app
