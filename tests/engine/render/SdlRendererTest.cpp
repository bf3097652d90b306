/*
 * Draws real frames with the SDL renderer into memory and checks chosen pixels, sizes and
 * counters. The fixture makes a renderer and a half red, half blue texture; Frame then wraps a
 * drawing callback in the capture, begin, end and read steps. On top of this the tests cover draw
 * order, clips, effects, text, reading textures back, painting on demand and the limit on cached
 * text. The last test checks the geometry of radial fills without a renderer.
 */
#include "engine/render/FillGeometry.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Compares colour only and ignores alpha. The default tolerance allows three byte steps per
// channel for rounding and blending.
bool Near(Color a, Color b, float tolerance = 3.0f / 255.0f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The software renderer drawing into memory, as headless screenshots use it.
struct Offscreen : ::testing::Test {
    TtfFonts fonts;
    // Declared after the fonts it points to, so it is destroyed before them.
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(&fonts);
    TextureId texture = kNoTexture;

    void SetUp() override {
        // A fatal failure here keeps the test body from running with a null renderer.
        ASSERT_NE(renderer, nullptr);
        // A 4x2 texture: red on the left half, blue on the right.
        PixelBuffer image(4, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) image.Set(x, y, x < 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        }
        texture = renderer->CreateTexture(image);
        ASSERT_NE(texture, kNoTexture);
    }

    // Runs the callback as one frame on black and returns its pixels. The capture is requested
    // before the frame begins and read only once it has ended.
    PixelBuffer Frame(const std::function<void()>& draw) {
        renderer->RequestCapture();
        renderer->BeginFrame({0, 0, 0, 1});
        draw();
        renderer->EndFrame();
        PixelBuffer out;
        EXPECT_TRUE(renderer->ReadFrame(out));
        return out;
    }
};

TEST_F(Offscreen, SpritesRectsClipsAndMaterialsReachThePixels) {
    const Material grey{std::string(kGrayscaleShader)};
    const PixelBuffer frame = Frame([&] {
        // The first rectangle picks the part of the texture, the second the place on the canvas,
        // and the colour tints it. This one shows the red half.
        renderer->DrawSprite({texture, {0, 0, 2, 2}, {100, 100, 40, 40}, {1, 1, 1, 1}});
        renderer->DrawSprite({texture, {2, 0, 2, 2}, {200, 100, 40, 40}, {1, 1, 1, 0.5f}});
        renderer->DrawSprite({texture, {0, 0, 2, 2}, {300, 100, 40, 40}, {1, 1, 1, 1}, 0, false, false, &grey});
        renderer->PushClip({400, 100, 20, 40});
        renderer->FillRect({400, 100, 40, 40}, {0, 1, 0, 1});
        renderer->PopClip();
        renderer->FillRect({500, 100, 10, 10}, {1, 1, 0, 1});
    });
    ASSERT_EQ(frame.width, kCanvasWidth);
    ASSERT_EQ(frame.height, kCanvasHeight);
    EXPECT_TRUE(Near(frame.At(120, 120), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.At(220, 120), {0, 0, 0.5f, 1}, 0.02f));  // half alpha over black
    const Color g = frame.At(320, 120);
    EXPECT_NEAR(g.r, g.g, 0.02f);
    EXPECT_NEAR(g.g, g.b, 0.02f);
    // Equal channels alone would also fit a black pixel, so this makes sure the sprite was drawn
    // at all.
    EXPECT_GT(g.r, 0.1f);
    EXPECT_TRUE(Near(frame.At(410, 120), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(frame.At(430, 120), {0, 0, 0, 1}));  // clipped away
    EXPECT_TRUE(Near(frame.At(505, 105), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(frame.At(600, 600), {0, 0, 0, 1}));
}

// Sprites of one texture in a row go as one batch: a rectangle, a clip, a
// text or a turned sprite between them still lands in its place in the order.
// (The probes keep clear of the edges where a half of the texture blends
// into the other.)
TEST_F(Offscreen, ABatchedFrameKeepsTheOrderOfItsDrawsAndItsClips) {
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color black{0, 0, 0, 1};
    const RectF left{0, 0, 2, 2};
    const RectF right{2, 0, 2, 2};
    struct Probe {
        int x;
        int y;
        Color color;
    };
    // Each probe sits where a wrong order would show. At x 145 the green rectangle covers the red
    // sprite. At (340, 130) the blue sprite was queued before the clip to x 300..320, and would be
    // cut if the batch were sent only after the clip was set. At (320, 330) the clip, were it
    // still active, would leave black.
    const Probe probes[] = {
        {110, 130, red},   {145, 130, green}, {200, 130, blue},  // sprite, rectangle over it, sprite over that
        {340, 130, blue},                                        // drawn before the clip: whole
        {310, 230, red},   {340, 230, black},                    // inside the clip
        {320, 330, red},                                         // after the clip
        {525, 125, blue},  {560, 196, red},                      // over a text, and the sprite under it
        {760, 130, blue},  {800, 130, red},                      // a turned sprite between two batches
    };
    // The same probes must hold with batching off and on, so batching may change the speed but not
    // the picture.
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batched" : "copied one by one");
        renderer->SetBatching(batch);
        const PixelBuffer frame = Frame([&] {
            renderer->DrawSprite({texture, left, {100, 100, 60, 60}, {1, 1, 1, 1}});
            renderer->FillRect({130, 100, 60, 60}, green);
            renderer->DrawSprite({texture, right, {160, 100, 60, 60}, {1, 1, 1, 1}});
            renderer->DrawSprite({texture, right, {300, 100, 60, 60}, {1, 1, 1, 1}});
            renderer->PushClip({300, 100, 20, 300});
            renderer->DrawSprite({texture, left, {300, 200, 60, 60}, {1, 1, 1, 1}});
            renderer->PopClip();
            renderer->DrawSprite({texture, left, {300, 300, 60, 60}, {1, 1, 1, 1}});
            renderer->DrawSprite({texture, left, {500, 100, 200, 100}, {1, 1, 1, 1}});
            renderer->DrawText({"Poppet", 64, true, {510, 100}, {1, 1, 1, 1}});
            renderer->DrawSprite({texture, right, {520, 120, 10, 10}, {1, 1, 1, 1}});
            renderer->DrawSprite({texture, left, {750, 100, 60, 60}, {1, 1, 1, 1}});
            // A half turn leaves the rectangle where it was, and its region is blue throughout, so
            // the probes need no turned coordinates.
            renderer->DrawSprite({texture, right, {740, 100, 70, 60}, {1, 1, 1, 1}, 180.0f});
            // Covers x 790..810 of the turned sprite, so it must be drawn after it and not join
            // the earlier batch of the same texture.
            renderer->DrawSprite({texture, left, {790, 100, 20, 60}, {1, 1, 1, 1}});
        });
        for (const Probe& probe : probes) {
            EXPECT_TRUE(Near(frame.At(probe.x, probe.y), probe.color)) << probe.x << ", " << probe.y;
        }
    }
}

TEST_F(Offscreen, RadialFillsAndTextDraw) {
    Material fill{std::string(kFillAmountShader)};
    // The sprite covers x 100..200 and y 300..400, so its centre is (150, 350) and the filled
    // quarter is x 150..200, y 300..350.
    fill.SetFloat("_FillAmount", 0.25f);  // the top-right quarter
    ASSERT_TRUE(fonts.Available());
    TtfFontMetrics metrics(fonts);
    const float width = metrics.MeasureWidth("Poppet", 64, true);
    // The limits are loose, since the exact width depends on the font.
    EXPECT_GT(width, 100.0f);
    EXPECT_LT(width, 300.0f);
    EXPECT_GT(metrics.MeasureWidth("Poppet", 64, true), metrics.MeasureWidth("Pop", 64, true));
    const PixelBuffer frame = Frame([&] {
        renderer->DrawSprite({texture, {0, 0, 2, 2}, {100, 300, 100, 100}, {1, 1, 1, 1}, 0, false, false, &fill});
        renderer->DrawText({"Poppet", 64, true, {100, 500}, {1, 1, 1, 1}});
    });
    EXPECT_TRUE(Near(frame.At(175, 320), {1, 0, 0, 1}));  // inside the quarter
    EXPECT_TRUE(Near(frame.At(125, 320), {0, 0, 0, 1}));  // top-left: not filled
    EXPECT_TRUE(Near(frame.At(175, 380), {0, 0, 0, 1}));  // bottom-right: not filled
    int lit = 0;
    for (int y = 500; y < 580; ++y) {
        // Counts nearly white pixels in the band where the text should be, which leaves out most
        // of the soft glyph edges and does not depend on exact letter shapes.
        for (int x = 100; x < 100 + static_cast<int>(width); ++x) lit += frame.At(x, y).r > 0.8f ? 1 : 0;
    }
    EXPECT_GT(lit, 500);

    const io::testing::TempFolder folder("poppet-render-test");
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(SavePng(frame, path));
    const PixelBuffer back = LoadImage(path);
    EXPECT_EQ(back.width, frame.width);
    // PNG loses nothing, so the loaded bytes must equal the saved ones exactly.
    EXPECT_EQ(back.bytes, frame.bytes);
}

TEST_F(Offscreen, AnImageLivesInTheDriverOnlyAndIsReadBackForItsEffects) {
    PixelBuffer image(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) image.Set(x, y, {x / 3.0f, y * 1.0f, 0.5f, 1});
    }
    // Held through a shared pointer so that its use count shows whether the renderer kept a
    // reference.
    auto shared = std::make_shared<const PixelBuffer>(image);
    const TextureId page = renderer->CreateSharedTexture(shared);
    ASSERT_NE(page, kNoTexture);
    EXPECT_EQ(shared.use_count(), 1) << "the renderer keeps no image of its own";
    EXPECT_EQ(renderer->KeptImageBytes(), 0u);

    // Regions read back as the image's own crops, parts outside it transparent.
    const struct {
        // The third region sticks out at the right and bottom, the fourth holds just pixel (0, 0)
        // of the image, and the last lies wholly outside. Reading succeeds for all of them.
        RectI region;
    } regions[] = {{{0, 0, 4, 2}}, {{1, 0, 2, 2}}, {{3, 1, 3, 3}}, {{-1, -1, 2, 2}}, {{5, 5, 2, 2}}};
    for (const auto& c : regions) {
        PixelBuffer read;
        ASSERT_TRUE(renderer->ReadTexture(page, c.region, read)) << c.region.x << "," << c.region.y;
        EXPECT_EQ(read.bytes, image.Crop(c.region).bytes) << c.region.x << "," << c.region.y;
    }
    PixelBuffer none;
    // An id that belongs to no texture is the case that fails, unlike a region outside an existing
    // one.
    EXPECT_FALSE(renderer->ReadTexture(page + 100, {0, 0, 1, 1}, none));

    // The grey effect is made from the read-back image, also mid-frame.
    const Material grey{std::string(kGrayscaleShader)};
    const PixelBuffer frame = Frame([&] {
        // Drawn first on purpose: the sprite after it needs its texture read back in the middle of
        // the frame, and that must not lose what was already drawn.
        renderer->FillRect({0, 0, 50, 50}, {0, 0, 1, 1});
        renderer->DrawSprite({page, {0, 0, 2, 2}, {100, 100, 40, 40}, {1, 1, 1, 1}, 0, false, false, &grey});
    });
    const Color g = frame.At(120, 120);
    // Ungreyed, this region has red of at most 1/3 and blue of 0.5, so near equality shows that
    // the effect was applied.
    EXPECT_NEAR(g.r, g.b, 0.02f);
    EXPECT_GT(g.r, 0.1f);
    EXPECT_GT(frame.At(10, 10).b, 0.9f) << "the frame drawn before the read-back stays";
    renderer->DestroyTexture(page);
}

TEST_F(Offscreen, AGreyedSpriteShowsTheGreyOfItsOwnRegion) {
    // Red greys to 77/255, blue to 29/255: each half of the texture drawn
    // greyed, twice, shows its own grey.
    const Material grey{std::string(kGrayscaleShader)};
    // The second frame must show the same greys, so anything kept from the first may not be mixed
    // up between regions of one texture.
    for (int frame = 0; frame < 2; ++frame) {
        const PixelBuffer shown = Frame([&] {
            renderer->DrawSprite({texture, {0, 0, 2, 2}, {100, 100, 40, 40}, {1, 1, 1, 1}, 0, false, false, &grey});
            renderer->DrawSprite({texture, {2, 0, 2, 2}, {200, 100, 40, 40}, {1, 1, 1, 1}, 0, false, false, &grey});
            // Takes one red and one blue pixel, stretched to 40 wide. The probes sit 2 from each
            // end, away from the middle where scaling may blend the two.
            renderer->DrawSprite({texture, {1, 0, 2, 1}, {300, 100, 40, 20}, {1, 1, 1, 1}, 0, false, false, &grey});
        });
        EXPECT_TRUE(Near(shown.At(120, 120), {77 / 255.0f, 77 / 255.0f, 77 / 255.0f, 1})) << frame;
        EXPECT_TRUE(Near(shown.At(220, 120), {29 / 255.0f, 29 / 255.0f, 29 / 255.0f, 1})) << frame;
        // A region across both halves: red on its left, blue on its right.
        EXPECT_TRUE(Near(shown.At(302, 110), {77 / 255.0f, 77 / 255.0f, 77 / 255.0f, 1})) << frame;
        EXPECT_TRUE(Near(shown.At(338, 110), {29 / 255.0f, 29 / 255.0f, 29 / 255.0f, 1})) << frame;
    }
}

TEST_F(Offscreen, ATextureMadeOnDemandIsPaintedOnceWhenFirstDrawnOrRead) {
    int painted = 0;
    // Counts its own calls, which is how the test sees when and how often the renderer asks for
    // the image.
    auto paintRed = [&painted] {
        ++painted;
        PixelBuffer image(8, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) image.Set(x, y, {1, 0, 0, 1});
        }
        return image;
    };
    // The checks compare with these starting values, because the fixture has already made a
    // texture of its own.
    const std::size_t before = renderer->UploadedTextures();
    const std::size_t bytesBefore = renderer->UploadedTextureBytes();
    const TextureId drawn = renderer->CreateTextureOnDemand(8, 4, paintRed);
    const TextureId read = renderer->CreateTextureOnDemand(8, 4, paintRed);
    const TextureId never = renderer->CreateTextureOnDemand(8, 4, paintRed);
    ASSERT_NE(drawn, kNoTexture);
    // An empty size is refused at once and its painter is not called.
    EXPECT_EQ(renderer->CreateTextureOnDemand(0, 4, paintRed), kNoTexture);
    EXPECT_EQ(painted, 0) << "nothing is painted before it is shown";
    EXPECT_EQ(renderer->UploadedTextures(), before);

    for (int frame = 0; frame < 3; ++frame) {
        const PixelBuffer shown = Frame([&] { renderer->DrawSprite({drawn, {0, 0, 8, 4}, {100, 100, 40, 20}, {1, 1, 1, 1}}); });
        EXPECT_TRUE(Near(shown.At(110, 110), {1, 0, 0, 1})) << frame;
    }
    EXPECT_EQ(painted, 1) << "painted once, on the first draw";
    PixelBuffer back;
    ASSERT_TRUE(renderer->ReadTexture(read, {2, 1, 2, 2}, back));
    // The first byte of a pixel is its red channel, full here as painted.
    EXPECT_EQ(back.Pixel(0, 0)[0], 255);
    EXPECT_EQ(painted, 2) << "a read paints it too";
    EXPECT_EQ(renderer->UploadedTextures(), before + 2);
    // Two textures were painted, each 8 by 4 pixels of 4 bytes, so 256 bytes are added. The third
    // adds nothing.
    EXPECT_EQ(renderer->UploadedTextureBytes(), bytesBefore + 2u * 8u * 4u * 4u);

    renderer->DestroyTexture(never);
    renderer->DestroyTexture(drawn);
    renderer->DestroyTexture(read);
    EXPECT_EQ(painted, 2) << "a texture given back unshown is never painted";
    EXPECT_EQ(renderer->UploadedTextures(), before);
}

TEST_F(Offscreen, TheTextsKeptForDrawingStayWithinTheirBytes) {
    ASSERT_TRUE(fonts.Available());
    // Counters that change every frame, as gold does, in large type.
    std::size_t most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        renderer->BeginFrame({0, 0, 0, 1});
        for (int text = 0; text < 4; ++text) {
            // The number differs for all 1600 texts, so none can be served from an earlier one and
            // the cache has to keep dropping old entries.
            const std::string gold = std::to_string(frame * 4 + text) + " gold coins earned";
            renderer->DrawText({gold, 120, true, {0, 100.0f * static_cast<float>(text)}, {1, 1, 1, 1}});
        }
        renderer->EndFrame();
        most = std::max(most, renderer->TextBytes());
    }
    // The limit may be passed by up to an eighth.
    EXPECT_LE(most, SdlRenderer::kMaxTextBytes + SdlRenderer::kMaxTextBytes / 8) << "at most one frame's texts above";
    // Without this lower bound the check above would also pass if hardly anything were cached.
    EXPECT_GT(most, SdlRenderer::kMaxTextBytes / 2) << "the texts did fill the cache";
    // Keeping within the limit must not mean throwing everything away.
    EXPECT_GT(renderer->TextBytes(), 0u);
}

// The fill is a fan of triangles around the centre of the rectangle, with outline points from the
// middle of the top edge to the angle reached, and corners added where the sweep passes them. With
// y pointing down, a quarter of a 100 by 100 square gives (50, 50), (50, 0), (100, 0) and (100,
// 50).
TEST(RadialFill, SweepsClockwiseFromTheTop) {
    const FillGeometry none = RadialFill({0, 0, 100, 100}, {0, 0, 1, 1}, 0.0f, true, {});
    // An amount of zero gives no geometry at all, not even a centre point.
    EXPECT_TRUE(none.vertices.empty());
    const FillGeometry quarter = RadialFill({0, 0, 100, 100}, {0, 0, 1, 1}, 0.25f, true, {});
    ASSERT_EQ(quarter.vertices.size(), 4u);  // centre, top, corner, right
    EXPECT_NEAR(quarter.vertices[1].position.x, 50, 1e-3);
    EXPECT_NEAR(quarter.vertices[1].position.y, 0, 1e-3);
    EXPECT_NEAR(quarter.vertices[3].position.x, 100, 1e-3);
    EXPECT_NEAR(quarter.vertices[3].position.y, 50, 1e-3);
    const FillGeometry back = RadialFill({0, 0, 100, 100}, {0, 0, 1, 1}, 0.25f, false, {});
    // Counter-clockwise, the same quarter ends on the left edge instead of the right.
    EXPECT_NEAR(back.vertices.back().position.x, 0, 1e-3);
    const FillGeometry full = RadialFill({0, 0, 100, 100}, {0, 0, 1, 1}, 1.0f, true, {});
    // A full turn runs from the top through four corners and back to the top, which makes five
    // triangles of three indices each.
    EXPECT_EQ(full.indices.size(), 3u * 5u);
}

}  // namespace
}  // namespace engine::render
