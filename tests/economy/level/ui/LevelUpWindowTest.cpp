/*
 * Drives the level-up window through a running game session and counts the accept signals it
 * sends. The main rule is that one showing gives exactly one accept, however the window is closed
 * and however often closing is repeated. Other tests cover the rewarded ad, repeated queueing, and
 * a real level change that takes effect only on accept. A test calls OpenGame first, because the
 * session and the signal counter are set up there.
 */
#include <functional>
#include <string>
#include <vector>

#include "economy/level/PlayerLevelService.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "engine/signal/SignalBus.h"
#include "foundation/signals/ProgressSignals.h"
#include "tests/support/EconomyWindowsSession.h"

namespace game::testing {
namespace {

class LevelUpWindowTest : public EconomyWindowsTest {
protected:
    void OpenGame() {
        Open();
        accepted = session->signals->Subscribe<LevelBonusAcceptedSignal>(
            std::function<void()>([this] { ++acceptedSignals; }));
    }
    // Fills and queues the window as the player level does at a level-up.
    void Show(const std::string& level, std::vector<LevelBonusDto> free = {LevelBonusDto{}},
              std::vector<LevelBonusDto> additional = {LevelBonusDto{}}) {
        LevelUp().Init({{"PlayerLevel", level}}, free, additional);
        LevelUp().EnqueueShow();
        // Queueing does not open the window at once; these frames let the queue bring it up.
        session->Frames(12);
        ASSERT_TRUE(LevelUp().IsOpen());
    }

    int acceptedSignals = 0;
    // Kept as a member so that the subscription handle outlives OpenGame.
    engine::Connection accepted;
};

TEST_F(LevelUpWindowTest, TheRewardsAreAcceptedOnceWhateverClosesTheWindow) {
    OpenGame();
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"accept button", [this] { LevelUp().CloseWindow(); }},
        {"back key", [this] { LevelUp().Close(true); }},
        {"close-all", [this] { session->windows->CloseAll(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Show("3");
        EXPECT_EQ(LevelUp().LevelText(), "3");
        // The counter runs on over the three ways, so each pass compares with its own starting
        // value.
        const int before = acceptedSignals;
        int closed = 0;
        auto connection = LevelUp().SubscribeClosed([&closed] { ++closed; });
        way.close();
        EXPECT_FALSE(LevelUp().IsOpen());
        EXPECT_EQ(acceptedSignals, before + 1);
        EXPECT_EQ(closed, 1);
        // The window is already closed here: closing it again by all three ways must send neither
        // a second accept nor a second closed event.
        LevelUp().CloseWindow();
        LevelUp().Close(true);
        session->windows->CloseAll();
        EXPECT_EQ(acceptedSignals, before + 1);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(LevelUpWindowTest, AWindowDestroyedWhileShownStillAcceptsOnce) {
    OpenGame();
    Show("2");
    LevelUp().Destroy();
    // One frame lets the destruction run its course before the count is read.
    session->Frames(1);
    EXPECT_EQ(acceptedSignals, 1);
}

TEST_F(LevelUpWindowTest, AWatchedAdLeavesOnlyTheSecondAcceptAndAddsTheAdditionalRewards) {
    OpenGame();
    Show("2");
    EXPECT_FALSE(LevelUp().AdReady());
    LoadAd();
    EXPECT_TRUE(LevelUp().AdReady());
    LevelUp().ShowRewardAds();
    EXPECT_TRUE(LevelUp().AdPending());
    WatchAd();
    EXPECT_TRUE(LevelUp().AdWatched());
    EXPECT_TRUE(LevelUp().IsOpen()) << "the player accepts after the ad";
    // Watching the ad alone accepts nothing; the signal waits for the close below.
    EXPECT_EQ(acceptedSignals, 0);
    LevelUp().CloseWindow();
    EXPECT_EQ(acceptedSignals, 1);
}

TEST_F(LevelUpWindowTest, ACancelledAdChangesNothingAndTheAdCanBeTriedAgain) {
    OpenGame();
    Show("2");
    LoadAd();
    LevelUp().ShowRewardAds();
    ASSERT_TRUE(ads.CloseAd());
    EXPECT_FALSE(LevelUp().AdPending());
    EXPECT_FALSE(LevelUp().AdWatched());
    EXPECT_TRUE(LevelUp().IsOpen());
    // The cancelled ad is used up, so a new one is loaded before the second try.
    LoadAd();
    LevelUp().ShowRewardAds();
    EXPECT_TRUE(LevelUp().AdPending());
    WatchAd();
    EXPECT_TRUE(LevelUp().AdWatched());
}

TEST_F(LevelUpWindowTest, ASecondLevelUpWhileOneIsOpenOrWaitingIsNotQueuedAgain) {
    OpenGame();
    LevelUp().Init({{"PlayerLevel", "2"}}, {}, {});
    LevelUp().EnqueueShow();
    LevelUp().EnqueueShow();
    EXPECT_LE(session->windows->PendingReleaseCount(LevelUpWindow::ClassName), 1u);
    session->Frames(12);
    ASSERT_TRUE(LevelUp().IsOpen());
    // This request comes while the window is open. Had it been queued, the window would show again
    // within the 12 frames after the close.
    LevelUp().EnqueueShow();
    LevelUp().CloseWindow();
    session->Frames(12);
    EXPECT_FALSE(LevelUp().IsOpen());
    EXPECT_EQ(acceptedSignals, 1);
}

TEST_F(LevelUpWindowTest, ALevelUpOfThePlayerOpensTheWindowAndTheRewardsComeOnAccept) {
    OpenGame();
    PlayerLevelService& level = *session->level;
    const std::int32_t crystals = Wallet().Crystal();
    const int target = level.PlayerLevel() + 1;
    level.SetLevel(target);
    session->Frames(12);
    ASSERT_TRUE(LevelUp().IsOpen());
    EXPECT_EQ(LevelUp().LevelText(), std::to_string(target));
    EXPECT_FALSE(LevelUp().FreeBonuses().empty());
    // SetLevel only opens the window at first: the player stays below the target until the accept,
    // and reaches it in the frames after the close.
    EXPECT_LT(level.PlayerLevel(), target) << "the level is taken when the player accepts";
    LevelUp().CloseWindow();
    session->Frames(12);
    EXPECT_EQ(acceptedSignals, 1);
    EXPECT_EQ(level.PlayerLevel(), target);
    // Not a strict comparison, so it also holds when the level's rewards contain no crystals.
    EXPECT_GE(Wallet().Crystal(), crystals);
}

}  // namespace
}  // namespace game::testing
