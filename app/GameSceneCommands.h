#pragma once

#include "field/units/EBoxType.h"

#include "app/ConsoleCommandHolder.h"
#include "economy/debug/EconomyDebugCommands.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "field/progress/ProgressManager.h"
#include "field/world/RootController.h"
#include "gods/MetaGameService.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game {
class GridRoomController;
}

namespace app {

// Registers the game scene's testing commands with the console when it
// starts: the field's ("unit.spawn", "unit.spawnBox", "unit.delete.all",
// "grid.upgrade", "grid.downgrade", "open.all" for the dolls, "autoGame"),
// and the economy's commands. They are taken back when the scene goes, so
// the next game scene can add its own. A count a command cannot take (below
// zero) is refused with a logged error; a count above what the field holds
// stops where the field is full.
class GameSceneCommands final : public ConsoleCommandHolder {
public:
    explicit GameSceneCommands(game::EconomyDebugTargets economy);
    ~GameSceneCommands() override;

    POPPET_INJECTABLE()
    // Takes the console (none: nothing is registered), the field's root, the
    // doll progress, the save service and the gods.
    void Construct(game::DebugLogManager* console, game::RootController* root, game::ProgressManager* progress,
                   game::SaveDataService* save, game::MetaGameService* gods);

    // "unit.spawn": `count` boxed dolls of the shown level (world level
    // shownLevel - 1, at least 0) while the room that takes them has a free cell.
    void SpawnUnits(int count, game::EBoxType box, int shownLevel);
    // "grid.upgrade x": adds `times` cells to the current room's grid, as far as it grows.
    void UpgradeGrid(int times);
    // "open.all", the dolls' part: every doll of the current room's chain
    // is opened, and the main save is asked for.
    void OpenAllUnits();
    // "autoGame": switches on the automatic box opener and merger of the scene.
    void EnableAutoGame();
    // The current room of the field, or null (with a warning) when there is none.
    game::GridRoomController* CurrentRoom() const;

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager& console) override;

private:
    game::EconomyDebugTargets economy_;
    engine::Handle<game::RootController> root_;
    engine::Handle<game::ProgressManager> progress_;
    engine::Handle<game::SaveDataService> save_;
    engine::Handle<game::MetaGameService> gods_;
};

}  // namespace app
