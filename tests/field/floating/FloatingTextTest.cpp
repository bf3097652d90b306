/*
 * Follows floating texts from the pool to the canvas and back. Request fills in the parameters,
 * SpawnIncomeView takes a ready text or returns false when none is left, and Shown searches the
 * canvas tree for the active ones. A text lives one second, so a run of 1.05 seconds sends those
 * on screen back to the pool. The tests check the pool's size, the icon, rise and fade, the place
 * on the canvas and how much layout work the texts cause.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/FontMetrics.h"
#include "engine/ui/CanvasSystem.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/UnitController.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {
namespace {

class FloatingTextTest : public GameSessionTest {
protected:
    // Leaves the position and the spawn mode at their defaults; tests that depend on them set them
    // afterwards.
    IncomeViewSpawnParams Request(EIncomeViewType type = EIncomeViewType::Gold) {
        IncomeViewSpawnParams params;
        params.text = "<b>12</b>";
        params.type = type;
        return params;
    }
    // Inactive presenters are left out, since the tree may also hold texts that wait in the pool.
    std::vector<IncomeViewPresenter*> Shown() {
        std::vector<IncomeViewPresenter*> shown;
        for (engine::Object* child : AllChildren(*session->screen.floatingTextCanvas)) {
            auto* presenter = dynamic_cast<IncomeViewPresenter*>(child);
            if (presenter != nullptr && presenter->ActiveSelf()) shown.push_back(presenter);
        }
        return shown;
    }
    // Goes depth first and lists a parent before its children; the root itself is not included.
    // The pointers are borrowed and hold just as long as the tree keeps those objects.
    static std::vector<engine::Object*> AllChildren(engine::Object& root) {
        std::vector<engine::Object*> all;
        for (const auto& child : root.Children()) {
            all.push_back(child.get());
            for (engine::Object* below : AllChildren(*child)) all.push_back(below);
        }
        return all;
    }
};

TEST_F(FloatingTextTest, TheFiftyFirstTextIsDroppedUntilOneHasRisen) {
    GameSession& game = Start();
    IncomeViewService& texts = *game.floatingTexts;
    EXPECT_EQ(texts.ReadyCount(), IncomeViewService::kDefaultIncomeViewQuantity);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(texts.SpawnIncomeView(Request())) << i;
    EXPECT_FALSE(texts.SpawnIncomeView(Request())) << "the 51st finds the pool empty";
    EXPECT_EQ(texts.ShownCount(), 50);
    EXPECT_EQ(Shown().size(), 50u);
    // Slightly more than the one second of life, so that the last frame surely lies past the end.
    game.Run(1.05);
    EXPECT_EQ(texts.ShownCount(), 0) << "each text lives one second";
    EXPECT_TRUE(texts.SpawnIncomeView(Request()));
    // One of the fifty is on screen. A text created for this request would have left 50 ready
    // instead of 49.
    EXPECT_EQ(texts.ReadyCount(), 49) << "no text was made anew";
}

TEST_F(FloatingTextTest, ATextRisesFadesAndShowsTheIconOfItsKind) {
    GameSession& game = Start();
    IncomeViewService& texts = *game.floatingTexts;
    auto coin = std::make_shared<engine::render::Sprite>();
    // Gold is the one kind given a sprite, so the Crystal text below covers the missing case.
    texts.SetSprites({{EIncomeViewType::Gold, coin}});

    ASSERT_TRUE(texts.SpawnIncomeView(Request(EIncomeViewType::Crystal)));
    IncomeViewPresenter* crystal = Shown().front();
    EXPECT_FALSE(crystal->Icon()->ActiveSelf()) << "a kind without a sprite shows no icon";
    EXPECT_EQ(crystal->InfoText()->GetText(), "<b>12</b>");
    // Lets the crystal text go back to the pool, so that front() below can be nothing but the gold
    // one.
    game.Run(1.05);

    ASSERT_TRUE(texts.SpawnIncomeView(Request(EIncomeViewType::Gold)));
    IncomeViewPresenter* gold = Shown().front();
    EXPECT_TRUE(gold->Icon()->ActiveSelf());
    EXPECT_EQ(gold->Icon()->GetSprite(), coin);
    const engine::Vec2 start = gold->StartPosition();
    game.Run(0.5);
    // The canvas counts y downwards, so rising makes y smaller. Half the time has passed and more
    // than half of the 300 pixels is covered: the text starts fast and slows down.
    EXPECT_LT(gold->GetAnchoredPosition().y, start.y - 150.0f) << "it rises towards 300 pixels";
    EXPECT_LT(gold->Alpha(), 0.5f);
    EXPECT_GT(gold->Alpha(), 0.0f);
}

TEST_F(FloatingTextTest, PositionsOfTheFieldAndOfTheScreenLandOnTheirCanvasPoint) {
    GameSession& game = Start();
    IncomeViewService& texts = *game.floatingTexts;
    const engine::Vec2 world{1.0f, -2.0f};
    const engine::Vec2 canvas = texts.CanvasPointOfWorld(world);
    // The expected point comes from the camera alone, apart from the service's own conversion.
    const engine::Vec3 screen = game.camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    EXPECT_NEAR(canvas.x, screen.x, 0.01f);
    EXPECT_NEAR(canvas.y, screen.y, 0.01f) << "the canvas and the screen both count y downwards";

    // The main screen places the texts over the bottom bar at screen points.
    const auto mode = std::find_if(texts.spawnMods.begin(), texts.spawnMods.end(), [](const IncomeViewSpawnMode& m) {
        return m.type == EIncomeViewSpawnModeType::OverBottom;
    });
    ASSERT_NE(mode, texts.spawnMods.end());
    ASSERT_TRUE(mode->isScreenPosition);
    ASSERT_NE(mode->targetSpawnRoot.Get(), nullptr);
    engine::ui::RectTransform& bottom = *mode->targetSpawnRoot.Get();
    const std::size_t before = bottom.Children().size();
    IncomeViewSpawnParams params = Request(EIncomeViewType::EvilSpiritDamage);
    // The same spot as the world point, given in screen units, so the result can be compared with
    // the canvas point found above.
    params.position = {screen.x, screen.y};
    params.spawnModeType = EIncomeViewSpawnModeType::OverBottom;
    ASSERT_TRUE(texts.SpawnIncomeView(params));
    ASSERT_EQ(bottom.Children().size(), before + 1);
    // The text has just been put under this parent, so it is the last child.
    auto* presenter = dynamic_cast<IncomeViewPresenter*>(bottom.Children().back().get());
    ASSERT_NE(presenter, nullptr);
    EXPECT_NEAR(presenter->StartPosition().y, canvas.y, 0.01f);
    // The start may be shifted sideways by up to range, so x is checked as a band while y has to
    // match.
    EXPECT_LE(std::abs(presenter->StartPosition().x - canvas.x), presenter->range + 0.01f);
    game.Run(1.05);
    EXPECT_EQ(bottom.Children().size(), before) << "a risen text goes back under the default parent";
}

// Texts that appear, rise, fade and go back to the pool lay out only
// themselves: the canvases are never laid out as a whole for them, and
// each text is drawn where a whole new layout would put it.
TEST_F(FloatingTextTest, RisingTextsLayOutOnlyThemselves) {
    // A session with the art and the canvases of the window.
    session = std::make_unique<GameSession>(clock, random, remote, GameSession::PreBuild{}, true);
    GameSession& game = *session;
    IncomeViewService& texts = *game.floatingTexts;
    engine::ui::CanvasSystem* system = game.engine.GetSystem<engine::ui::CanvasSystem>();
    ASSERT_NE(system, nullptr);
    engine::ui::CanvasSystem& canvases = *system;
    // Lets the layouts of the start finish, so that they are not counted against the texts.
    game.Run(0.5);
    // A copy, not a reference: the figures have to stay as they are now while the canvases go on
    // counting.
    const engine::ui::CanvasSystem::RefreshCounts before = canvases.Counts();
    for (int i = 0; i < 3; ++i) {
        IncomeViewSpawnParams params = Request();
        params.position = {static_cast<float>(i), 0.0f};
        ASSERT_TRUE(texts.SpawnIncomeView(params));
        // Three runs of 0.2 seconds make 0.6, so the first text is still alive when all three are
        // collected.
        game.Run(0.2);
    }
    const std::vector<IncomeViewPresenter*> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    const engine::ui::CanvasSystem::RefreshCounts& during = canvases.Counts();
    EXPECT_EQ(during.fullLayouts, before.fullLayouts) << "no text laid its canvas out";
    EXPECT_GE(during.partialLayouts - before.partialLayouts, 30u) << "each frame laid the rising texts out";

    // The places reached by partial layouts, stored before the full layout below overwrites them.
    std::vector<engine::render::RectF> kept;
    for (IncomeViewPresenter* text : shown) kept.push_back(text->InfoText()->Rect());
    // Other metrics of the same sizes lay every canvas out anew.
    canvases.SetFontMetrics(std::make_shared<engine::render::FixedFontMetrics>());
    // Called directly instead of running a frame: no time passes, so the texts do not move between
    // the two measurements.
    canvases.Refresh();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->InfoText()->Rect(), kept[i]) << "text " << i;
    }
    // Read after the forced layout above, which would otherwise count as one caused by the texts.
    const std::uint64_t full = canvases.Counts().fullLayouts;
    game.Run(1.05);
    EXPECT_EQ(texts.ShownCount(), 0);
    EXPECT_EQ(canvases.Counts().fullLayouts, full) << "going back to the pool lays nothing out";
}

TEST_F(FloatingTextTest, ATappedDollRaisesItsGoldAboveItself) {
    GameSession& game = Start();
    const engine::Handle<UnitController> doll = game.Room(0).SpawnUnit(SpawnUnitContext(0, {}, EBoxType::None, false));
    ASSERT_TRUE(doll.Alive());
    doll->AutoTap();
    const std::vector<IncomeViewPresenter*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->InfoText()->GetText(), "<b>5</b>");
    // Just the height is compared, because the start may be shifted sideways.
    const engine::Vec2 point = game.floatingTexts->CanvasPointOfWorld(doll->Position().XY());
    EXPECT_NEAR(shown.front()->StartPosition().y, point.y, 0.01f);
}

}  // namespace
}  // namespace game::testing
