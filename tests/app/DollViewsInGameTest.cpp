#include "field/grid/CellController.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/view/CellView.h"
#include "field/view/UnitView.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

template <class T>
T* ViewOf(const engine::Object& object) {
    for (const auto& child : object.Children()) {
        if (auto* view = dynamic_cast<T*>(child.get())) return view;
    }
    return nullptr;
}

std::string SpriteOf(const engine::render::SpriteRenderer* renderer) {
    return renderer != nullptr && renderer->ActiveInHierarchy() && renderer->GetSprite() ? renderer->GetSprite()->name
                                                                                         : std::string();
}

// The views of dolls and cells sleep while nothing changes. A player who
// opens two boxes and drags one doll onto the other after a long rest sees
// every step: the opened dolls, the merged doll with its level, and the
// cells as they were.
TEST(DollViewsInGameTest, ViewsAtRestFollowTheOpeningAndTheMergeOfTwoDolls) {
    engine::io::testing::TempFolder folder("poppet-doll-views");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    ASSERT_EQ(game.Console().Execute("unit.delete.all"), DebugCommandOutcome::Ran);
    ASSERT_EQ(game.Console().Execute("unit.spawnBox 2 Common 3"), DebugCommandOutcome::Ran);
    game.Frames(180);
    game.CloseWindows();
    GridRoomController& room = game.CurrentRoom();
    std::vector<UnitController*> dolls = room.UnitsOnFiled();
    ASSERT_EQ(dolls.size(), 2u);
    auto screenOf = [&](const engine::Object& object) { return game.camera->WorldToScreenPoint(object.Position()).XY(); };

    for (UnitController* doll : dolls) {
        const UnitView* view = ViewOf<UnitView>(*doll);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsAsleep()) << "a box at rest";
        EXPECT_EQ(SpriteOf(view->Body()), "Box-Common");
        const engine::Vec2 at = screenOf(*doll);
        game.Drag(at, at, 2);
        game.Frames(60);
        game.CloseWindows();
        EXPECT_EQ(SpriteOf(view->Body()), "Doll-03") << "the opened box shows its doll";
        EXPECT_EQ(SpriteOf(view->Digit(0)), "Digit-3");
    }

    game.Frames(300);
    CellController* from = room.CellOf(*dolls[0]);
    CellController* to = room.CellOf(*dolls[1]);
    ASSERT_TRUE(from != nullptr && to != nullptr);
    const CellView* fromView = ViewOf<CellView>(*from);
    const CellView* toView = ViewOf<CellView>(*to);
    ASSERT_TRUE(fromView != nullptr && toView != nullptr);
    EXPECT_TRUE(fromView->IsAsleep() && toView->IsAsleep()) << "cells at rest";
    EXPECT_EQ(SpriteOf(toView->Tile()), "Cell-Base-Main");

    game.CloseWindows();
    game.DismissDialogue();
    ASSERT_FALSE(game.Windows().IsAnyWindowOpened());
    game.Drag(screenOf(*from), screenOf(*to), 12);
    game.Frames(120);

    EXPECT_EQ(SpriteOf(fromView->Tile()), "Cell-Base-Main");
    EXPECT_EQ(SpriteOf(toView->Tile()), "Cell-Base-Main") << "the mark under the finger goes with the drop";
    // The spawner may have put a new box down meanwhile: the merged doll is
    // the one of the next level (the fourth).
    std::vector<UnitController*> after;
    for (UnitController* unit : room.UnitsOnFiled()) {
        if (unit->GetLevel() == 3) after.push_back(unit);
    }
    ASSERT_EQ(after.size(), 1u) << "the two dolls merged";
    const UnitView* merged = ViewOf<UnitView>(*after[0]);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(SpriteOf(merged->Body()), "Doll-04");
    EXPECT_EQ(SpriteOf(merged->Digit(0)), "Digit-4");
    EXPECT_TRUE(merged->IsAsleep()) << "the merged doll at rest";
}

}  // namespace
}  // namespace game::testing
