/*
 * Checks what images, texts and particle bursts hand to the renderer: a test sets elements up,
 * calls DrawFrame and reads the count, place, colour, text or shader of the records. The records
 * are those of the latest DrawFrame, so a changed property shows only after drawing again. The
 * tween test steps the engine instead and reads the animated properties directly.
 */
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using Draw = testing::UiFixture;
using Kind = render::DrawRecord::Kind;

TEST_F(Draw, ImagesDrawSimpleSlicedAndFilled) {
    Canvas& canvas = MakeCanvas();
    Image& sliced = canvas.AddChild<Image>("sliced");
    sliced.Place({0, 0}, {0, 0}, {300, 100}, {0, 0});
    sliced.SetSprite(testing::FakeSprite(60, 60, 7, {20, 20, 20, 20}));
    sliced.SetType(ImageType::Sliced);
    DrawFrame();
    // Borders of 20 px on all sides cut the sprite into three rows of three pieces, recorded row
    // by row: 0 is the top-left corner, 4 the middle and 8 the bottom-right corner.
    ASSERT_EQ(renderer.Records().size(), 9u);
    // Corners keep their 20 px; the middle stretches to 260 x 60.
    EXPECT_EQ(renderer.Records()[0].dest, (render::RectF{0, 0, 20, 20}));
    EXPECT_EQ(renderer.Records()[4].dest, (render::RectF{20, 20, 260, 60}));
    EXPECT_EQ(renderer.Records()[8].dest, (render::RectF{280, 80, 20, 20}));

    sliced.SetType(ImageType::Filled);
    sliced.SetFillMethod(FillMethod::Horizontal);
    sliced.SetFillOrigin(FillOrigin::Right);
    sliced.SetFillAmount(1.5f);  // clamped
    EXPECT_FLOAT_EQ(sliced.GetFillAmount(), 1.0f);
    sliced.SetFillAmount(0.25f);
    DrawFrame();
    ASSERT_EQ(renderer.Records().size(), 1u);
    // A quarter of 300 px is 75 px, kept at the right edge: x runs from 225 to 300.
    EXPECT_EQ(renderer.Records()[0].dest, (render::RectF{225, 0, 75, 100}));

    sliced.SetFillMethod(FillMethod::Vertical);
    sliced.SetFillOrigin(FillOrigin::Bottom);
    DrawFrame();
    // The amount is still 0.25, now of the 100 px height and measured up from the bottom edge.
    EXPECT_EQ(renderer.Records()[0].dest, (render::RectF{0, 75, 300, 25}));

    sliced.SetFillMethod(FillMethod::Radial360);
    sliced.SetFillAmount(0.5f);  // the right half: from the top round to the bottom
    sliced.SetMaterial(std::make_shared<render::Material>(std::string(render::kGrayscaleShader)));
    DrawFrame();
    ASSERT_EQ(renderer.Records().size(), 1u);
    EXPECT_EQ(renderer.Records()[0].kind, Kind::Geometry);
    // A radial fill is drawn as geometry rather than a rectangle, and dest holds the bounds of
    // that shape. The comparisons allow a small rounding error.
    const render::RectF half = renderer.Records()[0].dest;
    EXPECT_NEAR(half.x, 150, 1e-3);
    EXPECT_NEAR(half.w, 150, 1e-3);
    EXPECT_NEAR(half.y, 0, 1e-3);
    EXPECT_NEAR(half.h, 100, 1e-3);
    EXPECT_EQ(renderer.Records()[0].shader, "UI/Grayscale");

    // An empty fill leaves no record at all, not one of zero size.
    sliced.SetFillAmount(0.0f);
    DrawFrame();
    EXPECT_TRUE(renderer.Records().empty());
}

TEST_F(Draw, TextsDrawTheirRunsAlignedAndFadeWithTheirGroup) {
    Canvas& canvas = MakeCanvas();
    CanvasGroup& group = canvas.AddChild<CanvasGroup>("group");
    Text& text = group.AddChild<Text>("text");
    text.Place({0, 0}, {100, 100}, {200, 100}, {0, 0});
    text.SetFontSize(20);
    text.SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Bottom);
    text.SetText("ab <color=#00FF00>cd</color>");
    text.SetColor({1, 0, 0, 1});
    group.SetAlpha(0.5f);
    DrawFrame();
    // The colour tag splits the text into two runs, and the space between them belongs to neither
    // record but still takes up width.
    ASSERT_EQ(renderer.Records().size(), 2u);
    const auto& first = renderer.Records()[0];
    const auto& second = renderer.Records()[1];
    EXPECT_EQ(first.text, "ab");
    EXPECT_EQ(second.text, "cd");
    // 50 px of text flush right in 200 px; one 20 px line at the bottom.
    EXPECT_FLOAT_EQ(first.dest.x, 100 + 150);
    // Each character is 10 px wide at this size, so "cd" starts three characters after "ab": 150 +
    // 30 = 180.
    EXPECT_FLOAT_EQ(second.dest.x, 100 + 180);
    EXPECT_FLOAT_EQ(first.dest.y, 100 + 80);
    EXPECT_EQ(first.color, (Color{1, 0, 0, 0.5f}));
    // The tag replaces the text's red, while the group's alpha of 0.5 still multiplies into both
    // runs.
    EXPECT_EQ(second.color, (Color{0, 1, 0, 0.5f}));

    text.SetOutline({0, 0, 0, 1}, 3);
    DrawFrame();
    // With an outline each of the two runs is drawn nine times instead of once.
    EXPECT_EQ(renderer.Records().size(), 2u * 9u);

    group.SetAlpha(0);
    DrawFrame();
    EXPECT_TRUE(renderer.Records().empty());
}

TEST_F(Draw, ParticleBurstsFlyAndVanish) {
    Canvas& canvas = MakeCanvas();
    ParticleBurst& burst = canvas.AddChild<ParticleBurst>("burst");
    burst.Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    burst.Settings().count = 10;
    // Equal limits give every particle the same lifetime, so all ten are alive at 0.25 s and gone
    // at 0.25 + 0.3 = 0.55 s.
    burst.Settings().lifetimeMin = 0.5f;
    burst.Settings().lifetimeMax = 0.5f;
    burst.Play();
    EXPECT_EQ(burst.AliveCount(), 10u);
    burst.Simulate(0.25f);
    DrawFrame();
    EXPECT_EQ(renderer.Records().size(), 10u);
    // The burst sits at the canvas centre, (540, 960), so a particle still there would not have
    // moved.
    for (const auto& record : renderer.Records()) EXPECT_NE(record.dest.Center(), (Vec2{540, 960}));
    burst.Simulate(0.3f);
    EXPECT_EQ(burst.AliveCount(), 0u);
}

TEST_F(Draw, TweensDriveImagesAndRectangles) {
    Canvas& canvas = MakeCanvas();
    Image& bar = canvas.AddChild<Image>("bar");
    bar.SetFillAmount(0.0f);
    bar.SetColor({1, 1, 1, 1});
    Tweens::Fill(bar, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(bar, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveAnchored(bar, Vec2{100, 50}, 1.0f).SetEase(Ease::Linear);
    // Thirty steps of 1/60 s make half of the one-second tweens. Linear easing turns that into
    // half of each value, and the tolerances leave room for about three steps.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    EXPECT_NEAR(bar.GetFillAmount(), 0.5f, 0.05f);
    EXPECT_NEAR(bar.GetColor().a, 0.5f, 0.05f);
    EXPECT_NEAR(bar.GetAnchoredPosition().x, 50.0f, 5.0f);
}

}  // namespace
}  // namespace engine::ui
