#include "app/Application.h"
#include "tests/support/PoppetRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// The data folder taken away while the game runs, as a full or failing
// disk would: the final save fails, and the player is told so in one line
// and by the exit code, not by silence.
namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;

using game::testing::PoppetBinary;

// Changing a folder's mode stops no write of a root user, so the folder is
// moved away and a plain file takes its name: every write into it fails,
// whoever runs the test.
TEST(FinalSaveFailureTest, AFinalSaveThatFailsIsReportedInOneLineAndByTheExitCode) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    TempFolder folder("poppet-final-save");
    const std::string script =
        "cd '" + folder.Path().string() + "' && ( ASAN_OPTIONS=detect_leaks=0 '" + PoppetBinary().string() +
        "' --headless --data-dir data < /dev/null > /dev/null 2> stderr.txt & pid=$!; "
        "for i in $(seq 1 1000); do [ -f data/saves.json ] && break; sleep 0.01; done; "
        "mv data data.moved && echo 'no folder' > data; kill -TERM $pid; wait $pid; echo $? > code.txt )";
    ASSERT_EQ(std::system(script.c_str()), 0);
    ASSERT_TRUE(fs::exists(folder / "data.moved" / "saves.json")) << "the game never wrote its main save";
    EXPECT_EQ(std::stoi(FileContent(folder / "code.txt")), app::kUnsavedExitCode);
    std::vector<std::string> told;
    std::istringstream lines(FileContent(folder / "stderr.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("poppet:")) told.push_back(line);
    }
    ASSERT_EQ(told.size(), 1u) << FileContent(folder / "stderr.txt");
    EXPECT_NE(told[0].find("could not be saved"), std::string::npos) << told[0];
}

}  // namespace
