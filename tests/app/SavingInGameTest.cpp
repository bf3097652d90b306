#include "economy/wallet/WalletData.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/json/Values.h"
#include "shell/save/SaveFiles.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace game::testing {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;

// Counts the flushes to disk, by the name of the file or folder flushed.
class DiskFlushes {
public:
    DiskFlushes() {
        engine::io::SetDiskFlushHook([this](const std::filesystem::path& path) { ++counts_[path.filename().string()]; });
    }
    ~DiskFlushes() { engine::io::SetDiskFlushHook({}); }
    int Of(const std::string& name) const {
        const auto found = counts_.find(name);
        return found == counts_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, int> counts_;
};

// What a game killed right now would leave: its files as they are on disk.
std::optional<engine::json::Json> OnDisk(std::string_view baseName) {
    const std::optional<std::string> text = engine::io::ReadAllText(SaveFilePath(baseName));
    if (!text) return std::nullopt;
    return engine::json::Parse(*text);
}

// The dolls the world on disk holds, over all rooms.
int SavedDolls(const engine::json::Json& main) {
    int dolls = 0;
    for (const engine::json::Json& room : main["rootData"]["currentWorld"]["rooms"]) {
        dolls += static_cast<int>(room["units"].size());
    }
    return dolls;
}

// A player taps for gold, merges and spawns in the shipped game for two
// minutes. Whenever the game could be killed, its files hold the wallet to
// the last gain and the field as it stood within the last second; yet the
// files reach the disk only at the save service's steady pace, not at every
// gold gain.
TEST(SavingInGameTest, AKilledGameLosesNoGoldAndAtMostASecondWhileFlushesKeepASteadyPace) {
    engine::io::testing::TempFolder folder("poppet-saving-play");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    // A field well under way: a dozen open dolls to tap and to earn.
    game.Console().Execute("unit.spawn 12 3");
    game.Frames(kFramesPerSecond);
    // The new dolls' panel is closed, as the player would.
    game.CloseWindows();

    int goldGains = 0;
    int payments = 0;
    engine::LargeNumber gold = game.wallet->Gold();
    std::int32_t crystals = game.wallet->Crystal();
    engine::Connection updated = game.wallet->OnUpdated.Subscribe([&](const WalletData& data) {
        if (data.gold > gold) ++goldGains;
        if (data.gold < gold || data.crystal != crystals) ++payments;
        gold = data.gold;
        crystals = data.crystal;
    });

    DiskFlushes flushes;
    ScriptedPlayer player(20261227u, kStep);
    const int seconds = 120;
    int kills = 0;
    for (int second = 0; second < seconds; second += 4) {
        // Three seconds of play, a move every half second.
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
            game.Frame(kStep);
            if (frame % (kFramesPerSecond / 2) == 0) player.Act(game);
        }
        // A second without moves; the game may be killed at its end.
        std::deque<int> lastSecond;
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            game.Frame(kStep);
            lastSecond.push_back(game.DollCount());
        }
        const std::optional<engine::json::Json> wallet = OnDisk("Wallet data");
        const std::optional<engine::json::Json> main = OnDisk("saves");
        ASSERT_TRUE(main) << "at second " << second << ": no main save in " << SaveFilePath("saves");
        // A wallet that never changed has no file yet.
        ASSERT_TRUE(wallet || goldGains + payments == 0) << "at second " << second << ": no wallet file";
        if (wallet) {
            WalletData saved;
            ASSERT_TRUE(engine::json::FromJson(*wallet, saved));
            EXPECT_EQ(saved.gold, game.wallet->Gold()) << "at second " << second;
            EXPECT_EQ(saved.crystal, game.wallet->Crystal()) << "at second " << second;
        }
        EXPECT_NE(std::find(lastSecond.begin(), lastSecond.end(), SavedDolls(*main)), lastSecond.end())
            << SavedDolls(*main) << " dolls on disk at second " << second << ", " << game.DollCount() << " in play";
        ++kills;
    }

    const int walletFlushes = flushes.Of("Wallet data.json");
    std::cout << "[saving] " << goldGains << " gold gains, " << payments << " payments, " << walletFlushes
              << " flushes of the wallet, " << flushes.Of("saves.json") << " of the main save in " << seconds
              << " s\n";
    EXPECT_EQ(kills, seconds / 4);
    EXPECT_GT(goldGains, seconds / 2) << "the player taps and the dolls earn";
    const int paced = static_cast<int>(seconds / SaveDataService::kDiskFlushSeconds) + 1;
    EXPECT_LE(walletFlushes, paced + payments);
    EXPECT_LE(flushes.Of("saves.json"), paced + payments);
    EXPECT_LT(walletFlushes, goldGains) << "a flush does not follow every gain";

    const int before = flushes.Of("Wallet data.json");
    game.wallet->TryAddGold(engine::LargeNumber(1.0));
    game.Quit();
    EXPECT_EQ(flushes.Of("Wallet data.json"), before + 1) << "quitting flushes what was written since";
}

}  // namespace
}  // namespace game::testing
