/*
 * Brings the shipped game to its field, enlarges the grid and fills it with boxes through console
 * commands, then taps the lowest boxes at their screen positions. The commands, the waiting frames
 * and the closing of windows come first, so that the taps meet a settled field with no window in
 * the way.
 */
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game::testing {
namespace {

// With the artifact strip shown and a grid of four rows, a tap at the
// centre of each box of the lowest row opens that box: the strip never
// lies over the field.
TEST(FieldBandInGameTest, ATapOnTheLowestRowOfAFourRowGridOpensTheBoxUnderTheArtifactStrip) {
    engine::io::testing::TempFolder folder("poppet-field-band");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    for (const char* line : {"unit.delete.all", "unit.spawnBox 1 None 5", "grid.upgrade", "grid.upgrade",
                             "grid.upgrade", "grid.upgrade"}) {
        ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran) << line;
    }
    game.Frames(30);
    game.CloseWindows();
    GridRoomController& room = game.CurrentRoom();
    ASSERT_EQ(room.CellsCount(), 10) << "cells in four rows";
    ASSERT_NE(game.FindControl("Artifact0"), nullptr) << "the artifact strip is shown";
    ASSERT_EQ(game.Console().Execute("unit.spawnBox 9 Common 1"), DebugCommandOutcome::Ran);
    game.Frames(120);

    // The boxes of the lowest row on the screen.
    std::vector<UnitController*> boxes;
    // Screen y grows downwards, so the largest y among the units still in a box marks the lowest
    // row; other units are passed over.
    float lowest = 0.0f;
    for (UnitController* unit : room.UnitsOnFiled()) {
        if (!unit->IsState(ECharacterState::InBox)) continue;
        lowest = std::max(lowest, game.camera->WorldToScreenPoint(unit->Position()).XY().y);
    }
    for (UnitController* unit : room.UnitsOnFiled()) {
        const float y = game.camera->WorldToScreenPoint(unit->Position()).XY().y;
        // A margin of 10 gathers the whole row: with a lowest y of 900, a box at 895 is kept and
        // one at 800 is not.
        if (unit->IsState(ECharacterState::InBox) && y > lowest - 10.0f) boxes.push_back(unit);
    }
    ASSERT_FALSE(boxes.empty());
    auto& windows = game.Scene().Container().Resolve<WindowManager>();
    for (UnitController* box : boxes) {
        // The handle is taken before the tap, so a unit destroyed by it shows as not alive instead
        // of being read through a dangling pointer.
        const engine::Handle<UnitController> handle = box->GetHandle<UnitController>();
        game.Tap(game.camera->WorldToScreenPoint(box->Position()).XY());
        game.Frames(10);
        EXPECT_FALSE(windows.IsAnyWindowOpened()) << "no window opens for a tap on the field";
        ASSERT_TRUE(handle.Alive());
        EXPECT_FALSE(handle.Get()->IsState(ECharacterState::InBox)) << "the box at the tap opens";
        // A window left open here would fail the next box's check.
        game.CloseWindows();
    }
}

}  // namespace
}  // namespace game::testing
