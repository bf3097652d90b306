/*
 * Runs the built poppet program with a chosen environment and arguments, then judges it from
 * outside by its exit code, its error text and the picture it leaves. The fixture gives a test a
 * scratch folder for the data directory and the screenshot, and removes it afterwards. The exit
 * code is asserted before a screenshot is loaded, so a failed run reports its own error text.
 */
#include "engine/render/Renderer.h"
#include "engine/render/ImageFiles.h"
#include "tests/support/PoppetRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine::render {
namespace {

namespace fs = std::filesystem;

using game::testing::PoppetBinary;
using game::testing::RunPoppet;
using RunResult = game::testing::PoppetRunResult;

struct RealBinary : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
        // The process id keeps test processes running side by side out of each other's folders.
        folder = fs::temp_directory_path() / ("poppet-run-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // TearDown runs even when SetUp skipped; the folder is then still empty and there is
        // nothing to remove. The error code overload keeps a failed removal from throwing.
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }
};

TEST_F(RealBinary, RunsAWindowUnderTheDummyDriverAndWritesItsLastFrame) {
    const fs::path shot = folder / "window.png";
    const RunResult run = RunPoppet("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                              "--frames 4 --data-dir '" + (folder / "data").string() + "' --screenshot '" +
                                  shot.string() + "'",
                              folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const PixelBuffer frame = LoadImage(shot.string());
    ASSERT_EQ(frame.width, kCanvasWidth);
    ASSERT_EQ(frame.height, kCanvasHeight);
    // The loading screen is drawn: a grid of samples over it is far from one
    // flat colour.
    std::set<std::uint32_t> colours;
    // Takes 5 columns by 9 rows, 45 points, all inside the edges. With gx 1 and gy 1 the point
    // lies a sixth across and a tenth down.
    for (int gx = 1; gx < 6; ++gx) {
        for (int gy = 1; gy < 10; ++gy) {
            const std::uint8_t* p = frame.Pixel(kCanvasWidth * gx / 6, kCanvasHeight * gy / 10);
            colours.insert((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
        }
    }
    EXPECT_GE(colours.size(), 10u);
}

// The driver name matches nothing in SDL, so a run that tried to open a window would fail here.
TEST_F(RealBinary, HeadlessScreenshotsNeedNoDisplay) {
    const fs::path shot = folder / "headless.png";
    const RunResult run = RunPoppet("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nosuchdriver",
                              "--headless --frames 2 --data-dir '" + (folder / "data").string() + "' --screenshot '" +
                                  shot.string() + "'",
                              folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(LoadImage(shot.string()).width, kCanvasWidth);
}

TEST_F(RealBinary, WithoutADisplayItSaysSoInOneLineAndNamesHeadless) {
    // The first environment names a driver that does not exist; the second names none and leaves
    // no display to find.
    for (const char* environment : {"-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nosuchdriver",
                                    "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent"}) {
        const RunResult run = RunPoppet(environment, "--frames 2 --data-dir '" + (folder / "data").string() + "'", folder);
        EXPECT_EQ(run.exitCode, 1) << environment;
        // One line, the game's own: no driver probe speaks before it.
        std::istringstream lines(run.errors);
        std::vector<std::string> all;
        for (std::string line; std::getline(lines, line);) all.push_back(line);
        // An assertion, because the checks below read the first element.
        ASSERT_EQ(all.size(), 1u) << run.errors;
        // rfind with position 0 matches only at the start of the line, so this is a prefix test.
        EXPECT_EQ(all[0].rfind("poppet:", 0), 0u) << all[0];
        EXPECT_NE(all[0].find("--headless"), std::string::npos) << all[0];
    }
}

}  // namespace
}  // namespace engine::render
