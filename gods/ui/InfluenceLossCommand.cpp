/*
 * Turns a debug command into broken cells on the current grid. The registered handler checks the
 * parameter count, parses the number, asks the target functions for their objects and resolves the
 * number to a god's id; a failure at one of these steps logs a warning and ends the command with
 * no cell changed. BreakCellsOfGod then does the work, and the handler logs its count.
 */
#include "gods/ui/InfluenceLossCommand.h"

#include "engine/log/Log.h"
#include "engine/text/NumberParse.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/rooms/GridRoomController.h"
#include "field/services/IBlessedCells.h"
#include "gods/MetaGameService.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

namespace {
constexpr const char* kName = "character.loseInfluence";
}

int BreakCellsOfGod(GridRoomController& room, const IBlessedCells& cells, const std::string& godId) {
    GridController* grid = room.GetGridController();
    if (grid == nullptr) return 0;
    int broken = 0;
    for (CellController* cell : grid->LiveCells()) {
        if (cell == nullptr || !cells.IsCellOwned(cell->GridCoord, std::string_view(godId))) continue;
        // A cell that is broken already is not told apart, so it is counted again while the god
        // still owns it.
        cell->SetInfluenceLost(true);
        ++broken;
    }
    return broken;
}

void RegisterInfluenceLossCommand(IDebugCommandRegistry& registry, InfluenceLossTargets targets) {
    // The handler keeps its own copy of targets, because it runs after this call has returned.
    registry.Add(kName, "Break the cells of the current room that character with index X blesses",
                 [targets](const std::vector<std::string>& parameters) {
                     if (parameters.size() != 1) {
                         engine::log::Warning(std::string("The command \"") + kName + "\" takes 1 parameters, not " +
                                              std::to_string(parameters.size()));
                         return;
                     }
                     // The invariant culture makes the same text read alike under every locale;
                     // text that is no 32-bit integer gives an empty optional.
                     const std::optional<std::int32_t> number = engine::text::ParseInt32(
                         parameters[0], engine::text::Culture::Invariant(), engine::text::NumberStyles::Integer);
                     if (!number) {
                         engine::log::Warning(std::string("The command \"") + kName + "\" cannot read its parameter \"" +
                                              parameters[0] + "\"");
                         return;
                     }
                     // Calling an empty std::function would throw, so an unset target becomes null
                     // and is handled by the checks below.
                     MetaGameService* gods = targets.gods ? targets.gods() : nullptr;
                     GridRoomController* room = targets.room ? targets.room() : nullptr;
                     IBlessedCells* cells = targets.cells ? targets.cells() : nullptr;
                     std::string id;
                     // The command counts gods from 1 and the service from 0, so 3 becomes index
                     // 2. The clamp makes 0 and -5 mean index 0, the same as 1.
                     const int index = std::max(0, *number - 1);
                     if (gods == nullptr || !gods->TryGetCharacterIdByIndex(index, id)) {
                         engine::log::Warning("Character not found");
                         return;
                     }
                     if (room == nullptr || cells == nullptr) {
                         engine::log::Warning("There is no field to change");
                         return;
                     }
                     const int broken = BreakCellsOfGod(*room, *cells, id);
                     engine::log::Info("The god " + id + " lost her influence on " + std::to_string(broken) + " cells");
                 });
}

}  // namespace game
