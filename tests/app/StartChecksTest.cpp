#include "tests/support/PoppetRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;

using game::testing::PoppetBinary;
using game::testing::RunPoppet;
using RunResult = game::testing::PoppetRunResult;

class StartChecksTest : public testing::Test {
protected:
    void SetUp() override {
        if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
        WriteFile(folder / "a-file", "not a folder");
        WriteFile(folder / "script.txt", "1 help\n");
    }

    TempFolder folder{"poppet-start-checks"};
};

// What cannot be used stops the game before it starts: one line that names
// it, a failure exit code, and no data folder made or file written.
TEST_F(StartChecksTest, UnusableFoldersAndFilesStopTheStartWithOneLine) {
    struct Case {
        std::string arguments;
        std::string named;  // what the line must name
    };
    const std::vector<Case> cases{
        {"--data-dir a-file", "a-file"},
        {"--data-dir /proc", "/proc"},
        {"--data-dir data --script missing.txt", "missing.txt"},
        {"--data-dir data --script .", "."},
        {"--data-dir data --screenshot no-such-folder/shot.png", "shot.png"},
        {"--data-dir data --screenshot .", "."},
        {"--data-dir data --script script.txt --screenshot /proc/shot.png", "/proc/shot.png"},
    };
    for (const Case& c : cases) {
        const RunResult run = RunPoppet("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                                        "--headless --frames 30 " + c.arguments, folder.Path());
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        ASSERT_EQ(run.errorLines.size(), 1u) << c.arguments << ":\n" << run.errors;
        EXPECT_EQ(run.errorLines[0].rfind("poppet: ", 0), 0u) << run.errorLines[0];
        EXPECT_NE(run.errorLines[0].find(c.named + "\""), std::string::npos) << run.errorLines[0];
        EXPECT_FALSE(fs::exists(folder / "data")) << c.arguments << ": nothing is made";
        EXPECT_EQ(FileContent(folder / "a-file"), "not a folder");
    }
}

// A start that wants a window where no display can be opened stops with
// one line naming --headless, and leaves no data folder behind.
TEST_F(StartChecksTest, WithoutADisplayTheStartStopsBeforeItMakesTheDataFolder) {
    for (const char* environment : {"-u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER",
                                    "SDL_VIDEODRIVER=no-such-driver"}) {
        SCOPED_TRACE(environment);
        const RunResult run = RunPoppet(environment, "--frames 30 --data-dir data", folder.Path());
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_EQ(run.errorLines.size(), 1u) << run.errors;
        EXPECT_EQ(run.errorLines[0].rfind("poppet: no display can be opened", 0), 0u) << run.errorLines[0];
        EXPECT_NE(run.errorLines[0].find("--headless"), std::string::npos) << run.errorLines[0];
        EXPECT_FALSE(fs::exists(folder / "data")) << "nothing is made";
    }
}

// Where no sound device opens, the game says so in its own one warning; the
// sound library prints nothing of its own.
TEST_F(StartChecksTest, WithoutASoundDeviceOnlyTheGameSaysSoundIsOff) {
    const RunResult run = RunPoppet("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device",
                                    "--frames 40 --step 0.05 --data-dir data", folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    int soundOff = 0;
    for (const std::string& line : run.errorLines) {
        EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
        soundOff += line.find("Sound is off") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(soundOff, 1) << run.errors;
}

// The script plays in the window too; its first line waits for the game's
// commands instead of being unknown.
TEST_F(StartChecksTest, AScriptPlaysInTheWindow) {
    WriteFile(folder / "window-script.txt", "1 crystal.add 5\n");
    const RunResult run = RunPoppet("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                                    "--frames 30 --step 0.1 --data-dir data --script window-script.txt",
                                    folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("> crystal.add 5"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("Unknown debug command"), std::string::npos) << run.errors;
}

}  // namespace
