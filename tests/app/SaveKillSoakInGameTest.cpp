#include "tests/app/SaveKillTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <sys/file.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>

// The shipped game over one data folder, killed with SIGKILL again and again
// at random moments of scripted play, and two copies started on one folder.
namespace game::testing {
namespace {

using namespace kill;
using engine::json::Json;

// The kills of the soak: POPPET_SAVE_KILLS when set (500 for a long run),
// else 100, which keeps the test program within a minute or two.
int SoakKills() {
    if (const char* value = std::getenv("POPPET_SAVE_KILLS")) {
        const int kills = std::atoi(value);
        if (kills > 0) return kills;
    }
    return 60;
}

// Each run buys energy once (each purchase of the day dearer than the one
// before) and plays on, taking gold, until it is killed or its frames are
// over; once the purchases reach those whose price the test has seen, the
// runs only take gold.
constexpr const char* kPlayBuying =
    "130 energy.spendAll\n131 energyStore.open\n200 energyStore.buy\n210 gold.add 50\n220 gold.add 70\n"
    "230 gold.add 90\n";
constexpr const char* kPlay = "130 energy.spendAll\n140 gold.add 50\n160 gold.add 70\n200 gold.add 90\n";
constexpr int kPlayFrames = 60000;
constexpr int kLearnedPurchases = 20;
constexpr int kKillsBetweenChecks = 5;
constexpr int kLongestKillDelayMs = 500;

int Number(const Json& json, const char* field) {
    return json.is_object() && json.contains(field) && json[field].is_number_integer() ? json[field].get<int>() : -1;
}

// The energy purchases of the day and the crystals the wallet holds.
struct Purchases {
    int bought = -1;
    int crystals = -1;
};

Purchases Read(const fs::path& folder) {
    const Json energy = ReadSave(folder / "Energy saved data.json");
    const Json store = energy.is_object() && energy.contains("PlayerEnergyStore") ? energy["PlayerEnergyStore"] : Json();
    return {Number(store, "PurchasesEnergyQuantity"), Number(ReadSave(folder / "Wallet data.json"), "crystal")};
}

// The crystals the wallet holds after each count of purchases, as a game
// that is never killed buys them one run after another.
std::map<int, int> CrystalsByPurchases(const fs::path& start, const fs::path& work, const fs::path& script) {
    CopyFolder(start, work);
    std::map<int, int> crystals;
    const Purchases first = Read(work);
    crystals[first.bought] = first.crystals;
    for (int run = 0; run < kLearnedPurchases; ++run) {
        EXPECT_EQ(RunGame(work, 200, script), 0);
        const Purchases now = Read(work);
        crystals[now.bought] = now.crystals;
    }
    return crystals;
}

// Each kill leaves the files of the end of one frame, so the wallet has paid
// for exactly the purchases the energy store counts, and the next start
// finds every file whole with nothing left over.
TEST(SaveKillSoakInGameTest, ManyKillsAtRandomMomentsLeaveEveryFileWholeAndNoFrameSplit) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    engine::io::testing::TempFolder root("poppet-save-soak");
    const fs::path start = root / "start";
    const fs::path folder = root / "game";
    const fs::path buying = root / "buying.txt";
    const fs::path playing = root / "play.txt";
    const fs::path log = root / "game.log";
    fs::create_directories(start);
    // A game past the tutorials: the first start ends them.
    WriteText(root / "setup.txt", "1 tutor.all.end\n100 crystal.add 1000\n");
    const auto setupStart = std::chrono::steady_clock::now();
    ASSERT_EQ(RunGame(start, 200, root / "setup.txt"), 0);
    // Kills fall anywhere up to one and a half times the length of a short run, so
    // that they also reach play on a slow (sanitizer) build.
    const int setupMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - setupStart).count());
    const int longestKillDelayMs = std::max(kLongestKillDelayMs, 3 * setupMs / 2);
    WriteText(buying, kPlayBuying);
    WriteText(playing, kPlay);
    const std::map<int, int> expected = CrystalsByPurchases(start, folder, buying);
    const int learned = expected.rbegin()->first;
    ASSERT_GE(learned, kLearnedPurchases / 2) << "the runs bought energy";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, longestKillDelayMs);
    CopyFolder(start, folder);
    const int kills = SoakKills();
    int killed = 0;
    int bought = 0;
    const auto check = [&](int after) {
        SCOPED_TRACE("after kill " + std::to_string(after));
        ASSERT_EQ(RunGame(folder, 20, std::nullopt, {}, log), 0) << ReadText(log);
        ExpectWholeFolder(folder);
        const Purchases now = Read(folder);
        const auto found = expected.find(now.bought);
        ASSERT_NE(found, expected.end()) << now.bought << " purchases";
        EXPECT_EQ(now.crystals, found->second) << "the crystals paid match the " << now.bought << " purchases";
        bought = now.bought;
    };
    for (int kill = 1; kill <= kills; ++kill) {
        const bool buy = bought + kKillsBetweenChecks <= learned;
        GameProcess game(folder, kPlayFrames, buy ? buying : playing, {}, "/dev/null");
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        if (game.Running()) {
            game.KillNow();
            ++killed;
        }
        game.Wait();
        if (kill % kKillsBetweenChecks == 0) check(kill);
        if (::testing::Test::HasFatalFailure()) return;
    }
    check(kills);
    EXPECT_GT(killed, kills / 2) << "most runs were killed before their end";
    EXPECT_GT(bought, 0) << "purchases were made between the kills";
}

// Whether the data folder's lock is held by another process.
bool LockHeld(const fs::path& folder) {
    const int fd = ::open((folder / "poppet.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!held) ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
}

// A second copy started on a folder in use stops at once with one line and
// a failure, and the first plays on to its end losing nothing.
TEST(SaveKillSoakInGameTest, ASecondCopyOnAFolderInUseIsRefusedAndTheFirstPlaysOn) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    engine::io::testing::TempFolder root("poppet-two-copies");
    const fs::path folder = root / "game";
    fs::create_directories(folder);
    WriteText(root / "first.txt", "100 crystal.add 321\n");
    WriteText(root / "second.txt", "100 crystal.add 5000\n");
    const fs::path firstLog = root / "first.log";
    const fs::path secondLog = root / "second.log";

    GameProcess first(folder, 400000, root / "first.txt", {}, firstLog);
    for (int wait = 0; wait < 500 && !LockHeld(folder); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(LockHeld(folder)) << "the first copy holds the folder";
    const auto started = std::chrono::steady_clock::now();
    const int code = RunGame(folder, 100, root / "second.txt", {}, secondLog);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(code, 1);
    const std::string said = ReadText(secondLog);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("is in use by another copy of the game"), std::string::npos) << said;
    EXPECT_LT(took, std::chrono::seconds(2)) << "refused at once";
    EXPECT_TRUE(first.Running()) << "the first copy plays on";

    // Once the first copy has taken its crystals, it is asked to quit.
    for (int wait = 0; wait < 600; ++wait) {
        const fs::path file = folder / "Wallet data.json";
        if (fs::exists(file) && ReadText(file).find("\"crystal\": 341") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    first.AskToQuit();
    EXPECT_EQ(first.Wait(), 0) << ReadText(firstLog);
    ExpectWholeFolder(folder);
    const Json wallet = ReadSave(folder / "Wallet data.json");
    EXPECT_EQ(Number(wallet, "crystal"), 20 + 321) << "the first copy's crystals, and none of the second's";
    EXPECT_FALSE(LockHeld(folder)) << "the lock went with the first copy";
}

}  // namespace
}  // namespace game::testing
