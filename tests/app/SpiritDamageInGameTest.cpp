/*
 * Drives the running game with one tap at a screen point, then searches the scene for the floating
 * text that results and checks where it started.
 */
#include "engine/core/Scene.h"
#include "field/floating/IncomeViewPresenter.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// A tap on the evil spirit that sits on the spawn button shows its damage
// as a floating text on the screen, near the spirit.
TEST(SpiritDamageInGameTest, ATapOnTheSpiritShowsItsDamageOnTheScreenByTheSpirit) {
    // Declared before the game, so it is destroyed after it.
    engine::io::testing::TempFolder folder("poppet-spirit-damage");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    ASSERT_EQ(game.Console().Execute("evilSpirit.spawn Imp false"), DebugCommandOutcome::Ran);
    game.Frames(60);
    engine::ui::RectTransform* spirit = game.FindControl("SpiritButton");
    ASSERT_NE(spirit, nullptr) << "the spirit sits on the spawn button";
    const engine::render::RectF rect = spirit->Rect();
    const engine::Vec2 at{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};

    game.Tap(at);
    game.Frames(2);
    std::vector<IncomeViewPresenter*> shown;
    // Presenters that are inactive or not playing are skipped, so idle ones don't count towards
    // the one text expected.
    for (IncomeViewPresenter* text : game.Scene().FindObjectsOfType<IncomeViewPresenter>()) {
        if (text->ActiveInHierarchy() && text->IsPlaying()) shown.push_back(text);
    }
    ASSERT_EQ(shown.size(), 1u) << "one damage text";
    const engine::Vec2 start = shown[0]->StartPosition();
    // The nearness checks below can't replace these bounds: for a tap at y 100, their tolerance of
    // 300 would accept a start at y -150, off the screen.
    EXPECT_GE(start.x, 0.0f);
    EXPECT_LE(start.x, 1080.0f);
    EXPECT_GE(start.y, 0.0f);
    EXPECT_LE(start.y, 1920.0f);
    EXPECT_NEAR(start.x, at.x, 200.0f) << "by the spirit";
    EXPECT_NEAR(start.y, at.y, 300.0f);
}

}  // namespace
}  // namespace game::testing
