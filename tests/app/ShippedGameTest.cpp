// The game as it ships: started through app's own wiring with the shipped
// assets and settings (no tables or settings of a test's own), headless, and
// the real binary started from outside the repository.
#include "app/BuildVersion.h"
#include "app/RequiredBindings.h"
#include "app/StartupWiring.h"
#include "data/remote/RemoteRead.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteConfigService.h"
#include "data/remote/RemoteConfigValues.h"
#include "engine/di/Container.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "shell/startup/ApplicationVersion.h"
#include "field/income/IncomeController.h"
#include "economy/offline/OfflineIncome.h"
#include "shell/windows/WindowManager.h"
#include "field/units/UnitController.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

// Plays the shipped game in two ways: in this process through ShippedGame, with a clock the tests
// move by hand, and as a child process through RunBinary, which hands back the exit code and both
// output streams. The fixture gives a test one data folder and one clock, so a later run in the
// same test loads what an earlier run saved there before it quit. Expected amounts are read from
// the shipped settings and the built-in remote values instead of being written into the tests. The
// asset search is also tried without a game, on made-up folder layouts and on this process's own
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;
using Key = game::RemoteConfigConst::Key;

constexpr double kDay = 24.0 * 3600.0;

fs::path SourceAssets() { return fs::path(POPPET_SOURCE_DIR) / "assets"; }

// The shipped settings file as plain JSON, read apart from the game's loader.
engine::json::Json ShippedSettings(const char* file) {
    // A text that does not parse becomes a null value here, so a caller has to check what it reads
    // from it, as the offline income test does with its cap.
    return engine::json::Parse(FileContent(SourceAssets() / "config" / file)).value_or(engine::json::Json());
}

// A part the duration leaves out counts as 0: two hours and thirty minutes give 7200 + 1800 = 9000
// seconds.
double Seconds(const engine::json::Json& duration) {
    return duration.value("days", 0) * kDay + duration.value("hours", 0) * 3600.0 +
           duration.value("minutes", 0) * 60.0 + duration.value("seconds", 0);
}

// The function returns void because ASSERT needs that. A failed ASSERT leaves only this helper:
// the failure is recorded and the calling test goes on with its next line.
void Execute(game::testing::ShippedGame& game, const std::string& line) {
    ASSERT_EQ(game.Console().Execute(line), game::DebugCommandOutcome::Ran) << line;
}

// Spawns dolls in the current room and opens them, so that they earn.
void AddEarningDolls(game::testing::ShippedGame& game, int count, int level) {
    Execute(game, "unit.spawn " + std::to_string(count) + " " + std::to_string(level));
    // Opens every unit in the room, also those that stood there before the command, and does so
    // before the frames below.
    for (game::UnitController* unit : game.CurrentRoom().UnitsOnFiled()) unit->Unbox();
    game.Frames(30);
}

// GoogleTest builds a new fixture object for each test, so tests share neither saves nor time.
// Within one test, all runs get this same folder and clock, which is how an absence between two
// runs is played.
class ShippedGameTest : public testing::Test {
protected:
    TempFolder data{"poppet_shipped_game"};
    std::shared_ptr<engine::ManualClock> clock = game::testing::ShippedGameClock();
};

TEST_F(ShippedGameTest, TheShippedAssetsLoadWithEverySettingsFileAndNoProblem) {
    // Made before the game so that log lines written during its construction are captured too.
    engine::log::Capture capture;
    game::testing::ShippedGame run(data.Path(), clock);
    const app::AssetsLoadReport& report = app::WireStartup(run.engine, run.options).AssetsReport();
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
    EXPECT_TRUE(report.absentSettings.empty());
    ASSERT_TRUE(run.ReachField());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list, here or in the next line.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    EXPECT_TRUE(capture.Warnings().empty()) << capture.Warnings().front();
}

// One first run earns and quits; then three absences are played in turn, each loading the save the
// run before it left. They cover both sides of the serving interval and the far side of the cap.
TEST_F(ShippedGameTest, AnAbsenceAboveTheThresholdOffersTheOfflineIncomeOfTheShippedCap) {
    const double cap = Seconds(ShippedSettings("merge_settings.json")["offlineTimeIncome"]["max"]);
    ASSERT_GT(cap, 0.0) << "the shipped settings pay offline income";
    double threshold = 0.0;
    double incomePerSecond = 0.0;
    {
        // The block ends this run before the loop opens the same data folder again; only the two
        // numbers read here are carried over.
        game::testing::ShippedGame run(data.Path(), clock);
        ASSERT_TRUE(run.ReachField());
        // The interval the game was served, as a player's game gets it.
        threshold = static_cast<double>(
            run.engine.ProjectContainer().Resolve<game::RemoteConfigValues>().GetLongValue(Key::OfflineIncomeMinInterval));
        // Keeps the shortest absence, the interval less 60 seconds, above zero.
        ASSERT_GT(threshold, 60.0);
        // Keeps the middle absence below the cap, so that it is expected to be paid in full and
        // only the last one is cut.
        ASSERT_LT(threshold + 60.0, cap) << "a player meets the interval long before the cap";
        AddEarningDolls(run, 4, 3);
        incomePerSecond = run.Find<game::IncomeController>()->IncomePerSecond().ToDouble();
        // With no income every expected reward would be 0, and the amounts compared below would
        // prove nothing.
        ASSERT_GT(incomePerSecond, 0.0);
        run.Quit();
    }
    struct Absence {
        double seconds;
        // The part of the absence that earns gold. Once the interval is passed, the whole absence
        // counts and not just the time beyond it. With an interval of 600 and a cap of 7200
        // seconds, absences of 540, 660 and 93600 seconds pay for 0, 660 and 7200.
        double paidSeconds;
    };
    for (const Absence absence :
         {Absence{threshold - 60.0, 0.0}, Absence{threshold + 60.0, threshold + 60.0}, Absence{cap + kDay, cap}}) {
        SCOPED_TRACE(absence.seconds);
        // Time moves while no game is running, so the next start sees it as absence.
        clock->Advance(absence.seconds);
        game::testing::ShippedGame run(data.Path(), clock);
        ASSERT_TRUE(run.ReachField());
        run.Frames(12);
        auto* window = run.Find<game::OfflineIncome>();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->IsOpen(), absence.paidSeconds > 0.0);
        // The absence counts up to the load, a few seconds into the start.
        const double slack = incomePerSecond * 5.0;
        if (window->IsOpen()) {
            // The tolerance is five seconds of income: at 2 gold a second, 660 paid seconds should
            // give 1320 gold, within 10.
            EXPECT_NEAR(window->Reward().ToDouble(), incomePerSecond * absence.paidSeconds, slack);
            // Read before the reward is taken, since the wallet is checked by its growth and
            // already holds gold from earlier runs.
            const double gold = run.wallet->Gold().ToDouble();
            Execute(run, "offline.take");
            run.Frames(12);
            EXPECT_FALSE(window->IsOpen());
            EXPECT_NEAR(run.wallet->Gold().ToDouble() - gold, incomePerSecond * absence.paidSeconds, slack);
        }
        // The third run expects 1 again although the second also took a reward, so the count has
        // to start anew with each run.
        EXPECT_EQ(window->RewardsTaken(), absence.paidSeconds > 0.0 ? 1 : 0);
        run.Quit();
    }
}

TEST_F(ShippedGameTest, LevelUpsGrantTheShippedGoldCrystalsEnergyAndGridGrowth) {
    const std::int64_t crystals = game::BuiltInRemoteValues().GetLongValue(Key::LvlRewardFreeCrystalsAmount);
    const std::int64_t energy = game::BuiltInRemoteValues().GetLongValue(Key::LVL_REWARD_FREE_ENERGY);
    const double coinSeconds = game::BuiltInRemoteValues().GetDoubleValue(Key::LvlRewardFreeCoinsIncTime);
    // A reward of zero would let the checks below pass without anything being granted.
    ASSERT_GT(crystals, 0);
    ASSERT_GT(energy, 0);
    ASSERT_GT(coinSeconds, 0.0);

    game::testing::ShippedGame run(data.Path(), clock);
    ASSERT_TRUE(run.ReachField());
    AddEarningDolls(run, 3, 2);
    // Energy is topped up to its maximum at most, so it is emptied first; otherwise part of the
    // grant could be cut off and the exact difference below would not hold.
    Execute(run, "energy.spendAll");
    // The new doll's popup is taken away, as the player would.
    run.Find<game::WindowManager>()->CloseAll();
    // These pointers belong to the run and are usable only while it lives.
    game::WalletService* wallet = run.wallet;
    game::PlayerEnergy* playerEnergy = run.energy;
    game::PlayerLevelService* level = run.level;
    // Read once and used for both levels, so the income has to stay the same through the
    // level-ups.
    const double income = run.Find<game::IncomeController>()->IncomePerSecond().ToDouble();
    ASSERT_GT(income, 0.0);
    // The steps below expect levels 1 and 2, which holds only when the player starts from 0.
    ASSERT_EQ(level->PlayerLevel(), 0);

    // Level 1 gives crystals; level 2, one of the cell levels, a grid cell instead.
    struct Step {
        int level;
        std::int64_t crystals;
        int cells;
    };
    // The order matters: each pass raises the level by one and the next continues in the same
    // game.
    for (const Step step : {Step{1, crystals, 0}, Step{2, 0, 1}}) {
        SCOPED_TRACE(step.level);
        // All balances are taken before the level-up command, so the differences below cover both
        // the level-up and the accepting of its window.
        const double gold = wallet->Gold().ToDouble();
        const std::int32_t crystal = wallet->Crystal();
        const std::int32_t power = playerEnergy->Energy();
        const int cells = run.CurrentRoom().CellsCount();
        Execute(run, "level.up");
        run.Frames(12);
        // The rewards come when the player accepts the level-up window.
        Execute(run, "levelUp.accept");
        run.Frames(12);
        ASSERT_EQ(level->PlayerLevel(), step.level);
        // The tolerance is relative: 2 gold a second for 60 seconds gives 120, within 0.00012.
        // Gold from another source during these frames would therefore fail the check.
        EXPECT_NEAR(wallet->Gold().ToDouble() - gold, income * coinSeconds, 1e-6 * income * coinSeconds);
        EXPECT_EQ(wallet->Crystal() - crystal, step.crystals);
        EXPECT_EQ(playerEnergy->Energy() - power, energy);
        EXPECT_EQ(run.CurrentRoom().CellsCount() - cells, step.cells);
    }
}

TEST_F(ShippedGameTest, AMissingBindingIsNamedBeforeTheGameSceneStarts) {
    engine::di::Container empty;
    // Only std::logic_error is caught; an exception of another kind leaves the test body and
    // GoogleTest reports it as a failure.
    try {
        app::RequireGameBindings(empty);
        ADD_FAILURE() << "an empty container passed";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        // One message has to name all of these bindings at once, so the check may not stop at the
        // first one missing.
        for (const char* name : {"game::IPlayerLevelBonusDatabase", "game::MergeSettings", "game::EnergyServiceSettings",
                                 "game::IRemoteValues", "game::SaveDataService"}) {
            // The quotes are part of the search, so a name that merely occurs inside a longer one
            // does not count.
            EXPECT_NE(message.find(std::string("\"") + name + "\""), std::string::npos) << name << " in " << message;
        }
    }
}

// An installed game reads "<prefix>/share/poppet" and nothing of a clone,
// even installed inside one; the source tree is read only from the build tree.
TEST(AssetsLocation, AnInstalledGameReadsItsInstalledAssetsAndTheSourceTreeOnlyFromTheBuildTree) {
    TempFolder root{"poppet_assets_layouts"};
    const fs::path clone = root / "clone";
    const fs::path sourceAssets = clone / "assets";
    const fs::path buildTree = clone / "build" / "release";
    const fs::path prefix = clone / "installed";
    const fs::path emptyPrefix = root / "opt";
    // The second prefix gets a bin folder but no share/poppet, which makes it an installation
    // without assets. The "bare" and "other" folders of the cases below are never created.
    for (const fs::path& folder : {sourceAssets / "worksheets", buildTree, prefix / "share" / "poppet" / "worksheets",
                                   prefix / "bin", emptyPrefix / "bin"}) {
        fs::create_directories(folder);
    }
    struct Case {
        fs::path executable;
        fs::path folder;
        std::string origin;
    };
    // The first case is installed inside the clone and must still prefer its own assets. An
    // executable deeper in the build tree, such as tests/test_app, counts as part of it, while the
    // sibling build/other does not. An empty executable path falls back to the working folder.
    const Case cases[] = {
        {prefix / "bin" / "poppet", prefix / "share" / "poppet", "the installed game"},
        {emptyPrefix / "bin" / "poppet", "assets", "the working folder"},
        {clone / "bare" / "bin" / "poppet", "assets", "the working folder"},
        {buildTree / "poppet", sourceAssets, "the source tree"},
        {buildTree / "tests" / "test_app", sourceAssets, "the source tree"},
        {clone / "build" / "other" / "poppet", "assets", "the working folder"},
        {"", "assets", "the working folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        const game::AssetsLocation found = game::FindAssetsOf(c.executable, buildTree, sourceAssets);
        EXPECT_EQ(found.folder, c.folder);
        EXPECT_EQ(found.origin, c.origin);
    }
}

TEST(AssetsLocation, TheOptionComesFirstThenTheEnvironmentThenTheExecutablesFolder) {
    const char* saved = std::getenv(game::kAssetsEnvironmentVariable);
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv and
    // unsetenv calls below.
    const std::optional<std::string> before = saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
    TempFolder named{"poppet_assets_named"};

    ::unsetenv(game::kAssetsEnvironmentVariable);
    game::SetAssetsPath({});
    const game::AssetsLocation found = game::FindAssets();
    std::error_code error;
    // Asks whether both paths lead to the same folder, however they are spelled. With the error
    // argument a missing folder gives false instead of an exception.
    EXPECT_TRUE(fs::equivalent(found.folder, SourceAssets(), error)) << found.folder << " from " << found.origin;

    ::setenv(game::kAssetsEnvironmentVariable, named.Path().c_str(), 1);
    EXPECT_EQ(game::FindAssets().folder, named.Path());
    EXPECT_EQ(game::FindAssets().origin, game::kAssetsEnvironmentVariable);

    // The environment variable is still set at this point, which is what shows that the option
    // wins over it.
    game::SetAssetsPath(SourceAssets());
    EXPECT_EQ(game::FindAssets().folder, SourceAssets());
    EXPECT_EQ(game::FindAssets().origin, "--assets");

    // The option and the variable belong to the whole process, so both are put back for the tests
    // that follow. The checks above are all EXPECT, so a failed one does not skip this.
    game::SetAssetsPath({});
    if (before) {
        ::setenv(game::kAssetsEnvironmentVariable, before->c_str(), 1);
    } else {
        ::unsetenv(game::kAssetsEnvironmentVariable);
    }
}

// --- The real binary ----------------------------------------------------------

struct Outcome {
    // Stays -1 when the process could not be started or waited for, a value no finished process
    // gives.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game's binary in a working folder, with the environment of this
// test less POPPET_ASSETS, plus the given variables.
Outcome RunBinary(const std::vector<std::string>& args, const fs::path& workingFolder,
                  const std::map<std::string, std::string>& variables = {}) {
#ifndef POPPET_BINARY
    ADD_FAILURE() << "the test is built without the path of the poppet binary";
    return {};
#else
    const std::string binary = POPPET_BINARY;
    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // A variable the caller sets is left out here and added below, so its name does not appear
        // twice in the child's environment.
        if (name != game::kAssetsEnvironmentVariable && !variables.contains(name)) env.push_back(text);
    }
    for (const auto& [name, value] : variables) env.push_back(name + "=" + value);
    // The pointers refer into the strings of argv and env, so they are collected only after both
    // vectors are complete; a later push_back could move the strings.
    std::vector<char*> argvPointers;
    for (std::string& arg : argv) argvPointers.push_back(arg.data());
    // execve finds the end of the arguments, and of the environment below, by a null pointer.
    argvPointers.push_back(nullptr);
    std::vector<char*> envPointers;
    for (std::string& entry : env) envPointers.push_back(entry.data());
    envPointers.push_back(nullptr);

    TempFolder outputs{"poppet_binary_output"};
    // The path strings are built before the fork, leaving the child nothing but system calls on
    // ready data. Files are used rather than pipes, so a child that prints a lot cannot block on a
    // full pipe while the parent waits.
    const std::string outFile = (outputs / "out.txt").string();
    const std::string errFile = (outputs / "err.txt").string();
    const std::string folder = workingFolder.string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child leaves through _exit, which skips the exit handlers and stream buffers copied
        // from the test process. Code 126 means its files or folder could not be set up, 127 that
        // the binary could not be executed.
        if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execve(binary.c_str(), argvPointers.data(), envPointers.data());
        ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "the binary could not be run";
        return outcome;
    }
    // An end by signal is reported as 128 plus its number, so signal 9 gives 137 and cannot pass
    // for exit code 0.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Read after waitpid, when the child has finished writing, and before the temporary folder
    // goes away with this function.
    outcome.out = FileContent(outFile);
    outcome.err = FileContent(errFile);
    return outcome;
#endif
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are listed too, with empty content, so a newly made folder changes the snapshot.
        // Relative names in a sorted map make two snapshots comparable whatever order the file
        // system lists them in.
        files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? FileContent(entry.path()) : "";
    }
    return files;
}

std::size_t DollsIn(const engine::json::Json& save) {
    std::size_t count = 0;
    // Adds up the units of all rooms of the current world: rooms with 2 and 1 units give 3.
    for (const auto& room : save["rootData"]["currentWorld"]["rooms"]) count += room["units"].size();
    return count;
}

TEST(ShippedBinaryTest, StartedFromAnotherFolderItFindsItsAssetsAndPlaysTheRealWorld) {
    TempFolder work{"poppet_binary_work"};
    // The loading screen takes about 60 frames; the rest are the game scene's.
    const Outcome outcome =
        RunBinary({"--headless", "--frames", "150", "--data-dir", (work / "data").string()}, work.Path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err.find("[error]"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("[warning]"), std::string::npos) << outcome.err;

    const std::optional<engine::json::Json> save = engine::json::Parse(FileContent(work / "data" / "saves.json"));
    ASSERT_TRUE(save.has_value()) << outcome.err;
    const engine::json::Json& world = (*save)["rootData"]["currentWorld"];
    EXPECT_FALSE(world["node"]["id"].get<std::string>().empty());
    // Without a room the loop below would check nothing and still pass.
    ASSERT_FALSE(world["rooms"].empty());
    for (const auto& room : world["rooms"]) {
        EXPECT_GT(room["levelRange"]["max"].get<int>(), room["levelRange"]["min"].get<int>())
            << "the room knows its chain: " << room["chainId"];
    }
}

TEST(ShippedBinaryTest, VersionPrintsTheVersionAndTheCommitAndStartsNothing) {
    TempFolder work{"poppet_binary_version"};
    // The data home points into the watched folder, so a data folder made there would show up in
    // the check of its names at the end.
    const Outcome outcome = RunBinary({"--version"}, work.Path(), {{"XDG_DATA_HOME", (work / "xdg").string()}});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, app::VersionText() + "\n");
    // The commit as git describes it, or "unknown" outside a checkout.
    const std::regex line("poppet " + std::regex_replace(std::string(game::kApplicationVersion), std::regex(R"(\.)"), R"(\.)") +
                          R"( \(commit (unknown|[0-9A-Za-z._\-]*[0-9a-f]{7,}(-dirty)?)\)\n)");
    // The whole output has to match, with the dots of the version escaped to stand for themselves.
    // A commit ending in seven or more hexadecimal digits is accepted, with or without "-dirty".
    EXPECT_TRUE(std::regex_match(outcome.out, line)) << outcome.out;
    EXPECT_TRUE(work.Names().empty()) << "no data folder is made";
}

TEST_F(ShippedGameTest, ABrokenWorksheetCellStopsTheBinaryWithOneLineAndTouchesNoSaveFile) {
    // A player's save with dolls.
    {
        game::testing::ShippedGame run(data.Path(), clock);
        ASSERT_TRUE(run.ReachField());
        Execute(run, "unit.spawn 3 1");
        run.Frames(10);
        run.Quit();
    }
    const std::optional<engine::json::Json> saved = engine::json::Parse(FileContent(data / "saves.json"));
    ASSERT_TRUE(saved.has_value());
    // Makes sure the save really holds dolls before its bytes are used as the reference.
    ASSERT_EQ(DollsIn(*saved), 3u);
    // Taken after the run has quit, so its own last writes are part of the reference.
    const std::map<std::string, std::string> before = Snapshot(data.Path());

    // The shipped assets with "abc" in a number column of the first level row.
    TempFolder broken{"poppet_broken_assets"};
    fs::copy(SourceAssets(), broken.Path(), fs::copy_options::recursive);
    const fs::path levels = broken / "worksheets" / "Levels.csv";
    std::string text = FileContent(levels);
    // The first line holds the column names, so the row starts right after the first line break.
    const std::size_t row = text.find('\n') + 1;
    const std::size_t column = text.find(',', text.find(',', row) + 1) + 1;  // the third cell, StartPrice
    // Replaces the cell up to its next comma: in a row beginning "1,0,50,7" the column starts at
    // the 5 and the row becomes "1,0,abc,7". The number of columns stays the same, so only the
    // value is wrong.
    text.replace(column, text.find(',', column) - column, "abc");
    WriteFile(levels, text);

    struct Case {
        const char* how;
        std::vector<std::string> args;
        std::map<std::string, std::string> variables;
    };
    // Both cases run on the player's own save folder, so a write by the binary would show in the
    // snapshot.
    const std::vector<std::string> common{"--headless", "--frames", "150", "--data-dir", data.Path().string()};
    std::vector<std::string> withOption = common;
    withOption.insert(withOption.end(), {"--assets", broken.Path().string()});
    TempFolder work{"poppet_binary_work"};
    for (const Case& c : {Case{"--assets", withOption, {}},
                          Case{"POPPET_ASSETS", common, {{game::kAssetsEnvironmentVariable, broken.Path().string()}}}}) {
        SCOPED_TRACE(c.how);
        const Outcome outcome = RunBinary(c.args, work.Path(), c.variables);
        EXPECT_NE(outcome.exitCode, 0);
        // One line break in all, and that one at the end by the next check, means exactly one
        // line.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_TRUE(outcome.err.ends_with("\n")) << outcome.err;
        EXPECT_NE(outcome.err.find(levels.string()), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("\"abc\""), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
        // Both cases compare with the same snapshot, so a file that was changed, added or removed
        // by either run fails here.
        EXPECT_EQ(Snapshot(data.Path()), before) << "the save folder is as it was";
    }
}

}  // namespace
