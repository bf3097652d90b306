#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built game headless over the folder with the script; its output.
std::string RunGame(const fs::path& folder, const std::string& script, int frames) {
    std::ofstream(folder / "script.txt") << script;
    const fs::path out = folder / "out.txt";
    const std::string command = std::string("LANG=en_US.UTF-8 \"") + POPPET_BINARY +
                                "\" --headless --step 1 --seed 6 --frames " + std::to_string(frames) +
                                " --data-dir \"" + (folder / "data").string() + "\" --script \"" +
                                (folder / "script.txt").string() + "\" > \"" + out.string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Crystals(const fs::path& folder) {
    std::ifstream in(folder / "data" / "Wallet data.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    const std::size_t at = json.find("\"crystal\":");
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + 10));
}

// The shipped game as a player starts it, driven by screen taps: the bottom
// bar's book, the first god's card, her window's daily-task button. Her
// "create five dolls of level 1" task finishes as boxes open; its Collect
// button pays its 4 crystals and the first milestone's 2; the slot then
// waits an hour, and the wait goes on after a restart.
TEST(DailyTasksInGameTest, AGodsTaskIsFinishedCollectedByTapAndItsSlotWaitsAcrossARestart) {
    engine::io::testing::TempFolder folder("poppet-daily-tasks-in-game");
    const std::string open = "1 character.open 0\n20 tap 112 1813\n30 tap 300 700\n40 tap 105 805\n";
    const std::string first = RunGame(folder.Path(),
                                  open + "339 dailyTasks.list\n340 tap 890 1502\n350 dailyTasks.list\n", 360);
    EXPECT_NE(first.find("dailyTaskNyxa1 task 7 5/5 finished"), std::string::npos) << first;
    EXPECT_NE(first.find("1 collected today; dailyTaskNyxa0 task 4 0/30; dailyTaskNyxa1 wait"), std::string::npos)
        << first;
    EXPECT_EQ(Crystals(folder.Path()), 20 + 4 + 2);

    const std::string second = RunGame(folder.Path(), "1 dailyTasks.list Nyxa\n", 30);
    EXPECT_NE(second.find("1 collected today; dailyTaskNyxa0 task 4 0/30; dailyTaskNyxa1 wait"), std::string::npos)
        << second;
    // A second collect of the slot, as a stale button or a script would, pays nothing.
    const std::string third = RunGame(folder.Path(), "1 dailyTasks.collect 1 Nyxa\n", 10);
    EXPECT_NE(third.find("is no finished task"), std::string::npos) << third;
    EXPECT_EQ(Crystals(folder.Path()), 26);
}

}  // namespace
