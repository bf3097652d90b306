#include "economy/wallet/WalletData.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/json/Values.h"
#include "shell/save/SaveFiles.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace game::testing {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;

// The wallet as its file holds it.
std::optional<WalletData> WalletOnDisk() {
    const std::optional<std::string> text = engine::io::ReadAllText(SaveFilePath("Wallet data"));
    if (!text) return std::nullopt;
    const std::optional<engine::json::Json> json = engine::json::Parse(*text);
    WalletData saved;
    if (!json || !engine::json::FromJson(*json, saved)) return std::nullopt;
    return saved;
}

bool TempFileIn(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) return true;
    }
    return false;
}

// The shipped game writes its files from a background writer: a minute of
// taps, merges and spawns hands every gold gain to it, and whenever the
// files are looked at they hold the wallet to the last gain, with no
// temporary file left; the game started again has that wallet.
TEST(BackgroundSavingInGameTest, EveryGoldGainReachesTheWalletFileThroughTheBackgroundWriter) {
    engine::io::testing::TempFolder folder("poppet-background-saving");
    const auto clock = ShippedGameClock();
    engine::io::FileWriteQueue& queue = engine::io::FileWriteQueue::Shared();
    WalletData last;
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        EXPECT_TRUE(queue.Background()) << "the shipped game writes in the background";
        game.Console().Execute("unit.spawn 12 3");
        game.Frames(kFramesPerSecond);
        // The new dolls' panel is closed, as the player would.
        game.CloseWindows();

        int gains = 0;
        engine::Connection updated = game.wallet->OnUpdated.Subscribe([&gains](const WalletData&) { ++gains; });
        const std::uint64_t writtenBefore = queue.Finished();
        ScriptedPlayer player(20261227u, kStep);
        for (int second = 0; second < 60; ++second) {
            for (int frame = 0; frame < kFramesPerSecond; ++frame) {
                game.Frame(kStep);
                if (frame % (kFramesPerSecond / 2) == 0) player.Act(game);
            }
            if (second % 5 != 4) continue;
            const std::optional<WalletData> saved = WalletOnDisk();
            ASSERT_TRUE(saved) << "at second " << second;
            EXPECT_EQ(saved->gold, game.wallet->Gold()) << "at second " << second;
            EXPECT_EQ(saved->crystal, game.wallet->Crystal()) << "at second " << second;
            EXPECT_FALSE(TempFileIn(folder.Path())) << "at second " << second;
        }
        EXPECT_GT(gains, 30) << "the player taps and the dolls earn";
        EXPECT_GT(queue.Finished() - writtenBefore, 10u) << "the writes were made by the background writer";
        game.Quit();
        last = game.wallet->GetData();
    }
    EXPECT_FALSE(TempFileIn(folder.Path()));

    ShippedGame again(folder.Path(), clock);
    ASSERT_TRUE(again.ReachField());
    EXPECT_GE(again.wallet->Gold(), last.gold) << "the started game has the wallet it quit with (and maybe offline gold)";
    EXPECT_EQ(again.wallet->Crystal(), last.crystal);
}

}  // namespace
}  // namespace game::testing
