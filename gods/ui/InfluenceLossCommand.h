#pragma once

#include "economy/debug/IDebugCommandRegistry.h"

#include <functional>

namespace game {

class GridRoomController;
class IBlessedCells;
class MetaGameService;

// What the influence-loss command reaches, each found when it runs.
struct InfluenceLossTargets {
    std::function<MetaGameService*()> gods;
    std::function<GridRoomController*()> room;
    std::function<IBlessedCells*()> cells;
};

// Registers "character.loseInfluence x": every cell of the current room that
// god x (counted from 1) blesses breaks, so that a press on it tells the
// player the god lost her influence there. Nothing in play breaks a cell;
// the command lets a tester reach that popup.
void RegisterInfluenceLossCommand(IDebugCommandRegistry& registry, InfluenceLossTargets targets);

// Breaks the room's cells that the god blesses; answers how many broke.
int BreakCellsOfGod(GridRoomController& room, const IBlessedCells& cells, const std::string& godId);

}  // namespace game
