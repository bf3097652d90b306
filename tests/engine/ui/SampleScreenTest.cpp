/*
 * Checks that the sample screen really reaches the pixels of a window. The test starts its own
 * executable again under a virtual display, with an environment variable naming the picture to
 * write; that child draws the screen and saves a frame. The parent then builds the same screen
 * offscreen, purely to learn where the elements lie, and samples the child's picture at those
 * places. This works because the picture has the size of the canvas, so layout coordinates serve
 * directly as pixel coordinates.
 */
#include "SampleScreen.h"

#include "app/FrontEnd.h"
#include "app/GameArt.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/CanvasSystem.h"
#include "field/art/DollArt.h"
#include "shell/art/ArtIds.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::ui {
namespace {

namespace fs = std::filesystem;

// Doubles as the switch and the argument: when set, the process is the child, and the value is the
// path of the picture to write.
constexpr const char* kChildVariable = "POPPET_SAMPLE_SCREENSHOT";

// The sample screen in a real window: run by the test below in a child
// process under Xvfb, it draws a few frames and writes the last one.
void DrawInRealWindow(const std::string& path) {
    // The ASSERT macros return from this function alone, so the caller has to return right after
    // it. A failure still makes the child exit with a non-zero status, which the parent checks.
    Engine engine;
    app::FrontEndOptions options;
    std::string error;
    auto frontEnd = app::FrontEnd::Create(engine, options, error);
    ASSERT_NE(frontEnd, nullptr) << error;
    // A front end without a window would not exercise what this test is about.
    ASSERT_TRUE(frontEnd->IsWindowed());
    testing::BuildSampleScreen(engine.PersistentScene(), frontEnd->Art());
    for (int frame = 1; frame <= 5; ++frame) {
        frontEnd->PumpEvents();
        engine.Step(1.0 / 60.0);
        // The capture is requested before the Present of the last frame and saved after the loop,
        // so the number here must match the loop's bound.
        if (frame == 5) frontEnd->RequestCapture();
        frontEnd->Present();
    }
    ASSERT_TRUE(frontEnd->SaveCapture(path));
}

// Counts the pixels that pass the test. The area's edges are cut to whole pixels, with right and
// bottom excluded, and the area is not clipped to the image, so it must lie inside. The test is a
// plain function pointer, so lambdas passed here cannot capture.
int CountPixels(const render::PixelBuffer& image, render::RectF area, bool (*test)(Color)) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Right()); ++x) {
            count += test(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST(SampleScreen, ShowsInARealWindowUnderXvfb) {
    // This comes first because the child runs this very test: without the early return it would
    // start another child of its own.
    if (const char* child = std::getenv(kChildVariable)) {
        DrawInRealWindow(child);
        return;
    }
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const engine::io::testing::TempFolder folder("poppet-sample-screen");
    const fs::path shot = folder / "screen.png";
    const fs::path output = folder / "child.log";
    // Resolved here, since within the command the link would refer to whichever process opens it.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // The timeout turns a hung child into a failure, and -a picks a free display number. A video
    // driver set for the test run is removed so that it does not keep the child from opening a
    // window. Leak detection is off because a leak report would change the exit status. The filter
    // limits the child to this test, and its output goes to a log.
    const std::string command = "timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER " +
                                std::string(kChildVariable) + "='" + shot.string() +
                                "' ASAN_OPTIONS=detect_leaks=0 '" + self +
                                "' --gtest_filter=SampleScreen.ShowsInARealWindowUnderXvfb > '" + output.string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(output);
    std::stringstream childLog;
    childLog << log.rdbuf();
    // The child's own log is the failure message; otherwise its reason would be lost with the
    // temporary folder.
    ASSERT_EQ(status, 0) << childLog.str();
    const render::PixelBuffer frame = render::LoadImage(shot.string());
    ASSERT_EQ(frame.width, render::kCanvasWidth);
    ASSERT_EQ(frame.height, render::kCanvasHeight);

    // The same screen laid out here tells where its elements are.
    Engine engine;
    render::TtfFonts fonts;
    auto renderer = render::SdlRenderer::CreateOffscreen(&fonts);
    ASSERT_NE(renderer, nullptr);
    art::SpriteLibrary art;
    art.Build(*renderer, app::GameArt());
    auto& canvases = engine.AddSystem<CanvasSystem>(engine);
    // Real font metrics and the default sprite asset are set before the refresh, because both
    // decide how wide the text runs and inline sprites are.
    canvases.SetFontMetrics(std::make_shared<render::TtfFontMetrics>(fonts));
    canvases.SetDefaultSpriteAsset(art.Asset(game::art::kDefaultSpriteAsset));
    const testing::SampleScreen screen = testing::BuildSampleScreen(engine.PersistentScene(), art);
    canvases.Refresh();

    // The first doll is drawn at its native size: its opaque pixels are on
    // screen as painted.
    const render::RectF dollRect = screen.dolls.front()->Rect();
    // The grid cell is 192 px wide; at any other width the doll would be scaled and could not be
    // compared pixel by pixel.
    ASSERT_EQ(dollRect.w, 192.0f);
    const render::PixelBuffer doll = art.Pixels(game::art::DollSpriteId(1));
    int compared = 0;
    int matching = 0;
    for (int y = 0; y < doll.height; y += 4) {
        for (int x = 0; x < doll.width; x += 4) {
            // Pixels that are not fully opaque are blended with the cell behind them, so their
            // colour on screen differs from the painted one.
            if (doll.Pixel(x, y)[3] != 255) continue;
            ++compared;
            const std::uint8_t* want = doll.Pixel(x, y);
            const std::uint8_t* got = frame.Pixel(static_cast<int>(dollRect.x) + x, static_cast<int>(dollRect.y) + y);
            bool near = true;
            // Each colour channel may differ by up to 10 of 255.
            for (int c = 0; c < 3; ++c) near = near && std::abs(int(want[c]) - int(got[c])) <= 10;
            matching += near ? 1 : 0;
        }
    }
    // Guards against a comparison that passes because hardly any opaque pixels were sampled.
    ASSERT_GT(compared, 300);
    EXPECT_GT(matching, compared * 9 / 10) << matching << " of " << compared;

    // The button is green.
    const render::RectF button = screen.button->Rect();
    // Near the left edge, to miss the centred label.
    const Color face = frame.At(static_cast<int>(button.x + 40), static_cast<int>(button.y + button.h * 0.4f));
    EXPECT_GT(face.g, face.r + 0.15f);
    EXPECT_GT(face.g, face.b + 0.15f);

    // The window panel is cream inside.
    const render::RectF panel = screen.windowPanel->Rect();
    // Left of the price text, which starts 70 px in, and above the button, which starts at 700.
    const Color inside = frame.At(static_cast<int>(panel.x + 60), static_cast<int>(panel.y + 680));
    EXPECT_GT(inside.r, 0.9f);
    EXPECT_GT(inside.g, 0.85f);
    EXPECT_GT(inside.b, 0.8f);

    // The title's letters are white.
    const Text& title = *screen.title;
    ASSERT_FALSE(title.Layout().runs.empty());
    const render::RectF titleRect = title.Rect();
    EXPECT_GT(CountPixels(frame, titleRect, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 800);

    // The inline crystal sits where the layout put it, pink.
    const Text& price = *screen.price;
    const PlacedRun* crystal = nullptr;
    for (const PlacedRun& run : price.Layout().runs) {
        // The price has one inline sprite, so the run kept here is the crystal.
        if (run.kind == PlacedRun::Kind::Sprite) crystal = &run;
    }
    ASSERT_NE(crystal, nullptr);
    // Run boxes are relative to the laid-out text. Horizontal centring is already in their x, but
    // the vertical middle alignment has to be added: half of the height the text leaves free.
    const float top = price.Rect().y + (price.Rect().h - price.Layout().size.y) * 0.5f;
    const render::RectF box{price.Rect().x + crystal->box.x, top + crystal->box.y, crystal->box.w, crystal->box.h};
    const int pink = CountPixels(frame, box, [](Color c) { return c.r > 0.6f && c.b > 0.4f && c.g < 0.55f; });
    // A fifth of the box is enough, as the sprite need not fill it and its shading can fall
    // outside the pink range.
    EXPECT_GT(pink, static_cast<int>(box.w * box.h * 0.2f)) << box.x << "," << box.y;
}

}  // namespace
}  // namespace engine::ui
