/*
 * Drives the offline income window through a whole session: gold is offered, the window queue
 * opens the popup, a wheel spin or an ad may raise the reward, and closing pays it into the
 * wallet. Tests call Open first and then Offer, which sets the amount, queues the window and runs
 * frames until it is up. Chance, remote values, ads and crystals are set by the test, so each
 * outcome can be worked out from the level table. Payment is measured as the difference in wallet
 * gold around the close.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tables/shop/OfflinePopupLevelDatabase.h"
#include "economy/offline/OfflineIncome.h"
#include "engine/log/Log.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "engine/time/Ticks.h"
#include "tests/support/EconomyWindowsSession.h"

namespace game::testing {
namespace {

class OfflineIncomeTest : public EconomyWindowsTest {
protected:
    // Resolved from the scene's container at each call, so it needs an opened session with a
    // scene.
    const OfflinePopupLevelDatabase& Levels() const {
        return session->windows->GetScene()->Container().Resolve<OfflinePopupLevelDatabase>();
    }
    // Offers the gold as the callers do (row 1, then the queue) and lets the queue open the window.
    void Offer(double gold) {
        // The amount is set before the window is queued, so the showing already has its gold and
        // row when the queue gets to it.
        Offline().UpdateStatus(engine::LargeNumber(gold), 1);
        Offline().EnqueueShow();
        // The queue opens windows while frames run, not inside EnqueueShow, hence the wait before
        // the check. A failed ASSERT here leaves only this helper; the calling test goes on.
        session->Frames(12);
        ASSERT_TRUE(Offline().IsOpen());
    }
    double Gold() const { return Wallet().Gold().ToDouble(); }
    // Runs the frames of a whole spin and its count-up.
    void FinishSpin() { session->Run(7.0); }
};

// The absence is clamped between zero and the cap before it is multiplied by the income. Two hours
// are 7200 s, cut to 3600 s, so 10 per second gives 36000; 1800 s lies under the cap and gives
// 18000. A negative absence or a negative cap gives 0, not a negative reward.
TEST(OfflineReward, TheAbsenceIsCappedAndNeverNegative) {
    struct Case {
        double perSecond;
        double absenceSeconds;
        double maxSeconds;
        double reward;
    };
    for (const Case c : {Case{10, 2 * 3600, 3600, 36000}, Case{10, 1800, 3600, 18000}, Case{10, -600, 3600, 0},
                         Case{10, 7200, -5, 0}}) {
        SCOPED_TRACE(c.absenceSeconds);
        EXPECT_DOUBLE_EQ(OfflineIncome::OfflineReward(engine::LargeNumber(c.perSecond),
                                                      engine::SecondsToTicks(c.absenceSeconds),
                                                      engine::SecondsToTicks(c.maxSeconds))
                             .ToDouble(),
                         c.reward);
    }
}

TEST_F(OfflineIncomeTest, ACrystalSpinPicksThenChargesThenMultipliesAndMovesToTheNextRow) {
    Open();
    ASSERT_EQ(Offline().Mode(), EMode::First);
    const OfflinePopupLevelVo* first = Levels().GetLevel(1);
    const OfflinePopupLevelVo* second = Levels().GetLevel(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Offer(1000);
    EXPECT_EQ(Offline().Row().crystalPrice, first->crystalPrice);
    EXPECT_EQ(Offline().Spinner()->Items().size(), first->spinnerContent.size());
    // Three crystals above the price: a balance of exactly 3 after the spin proves that the price
    // was taken once.
    SetCrystals(first->crystalPrice + 3);

    random.Clear();
    // One queued number is enough for one pick, and none remaining shows that the spin really drew
    // it.
    random.PushFloat(0.0f);
    ASSERT_TRUE(Offline().RotateSpinnerByCrystal());
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(Wallet().Crystal(), 3);
    EXPECT_TRUE(Offline().IsSpinning());
    EXPECT_FALSE(Offline().CloseButtonInteractable());
    // The target is read while the wheel still turns and looked up in row 1, because the window
    // moves on to row 2 once the spin is finished.
    const std::size_t target = *Offline().Spinner()->Target();
    const float multiplier = first->spinnerContent[target].multiplier;
    FinishSpin();

    EXPECT_FALSE(Offline().IsSpinning());
    // The multiplier comes from the table, so the test holds for any sector: with a multiplier of
    // 2, for example, 1000 gold becomes 2000. The shown reward must have caught up with the real
    // one by the end of the count-up.
    EXPECT_DOUBLE_EQ(Offline().Reward().ToDouble(), 1000.0 * multiplier);
    EXPECT_DOUBLE_EQ(Offline().ShownReward().ToDouble(), 1000.0 * multiplier);
    EXPECT_FLOAT_EQ(Offline().MultiplierCoefficient(), multiplier);
    EXPECT_EQ(Offline().CurrentLevel(), 2);
    EXPECT_EQ(Offline().Row().crystalPrice, second->crystalPrice);
    EXPECT_EQ(Offline().BonusType(), EBonusType::Crystals);
    // Whether the 3 crystals left cover the second row depends on the table, so the expected state
    // is computed, not fixed.
    EXPECT_EQ(Offline().CrystalButtonInteractable(), Wallet().Crystal() >= second->crystalPrice);

    // Taken before the close, since closing is what pays. The raised reward is not in the wallet
    // until then.
    const double gold = Gold();
    Offline().OnCloseButton();
    EXPECT_FALSE(Offline().IsOpen());
    EXPECT_DOUBLE_EQ(Gold() - gold, 1000.0 * multiplier);
}

// The pick comes before the payment, so a refused spin still uses up a random number. Row, reward
// and bonus type must stay as they were offered.
TEST_F(OfflineIncomeTest, ASpinThatCannotBePaidPicksButChangesNothing) {
    Open();
    Offer(500);
    SetCrystals(0);
    random.Clear();
    random.PushFloat(0.5f);
    engine::log::Capture capture;
    EXPECT_FALSE(Offline().RotateSpinnerByCrystal());
    // The sector was drawn before the payment was tried.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_FALSE(Offline().IsSpinning());
    EXPECT_EQ(Wallet().Crystal(), 0);
    EXPECT_EQ(Offline().CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(Offline().Reward().ToDouble(), 500.0);
    EXPECT_EQ(Offline().BonusType(), EBonusType::Basic);
    // The shop's notice of missing crystals answers.
    EXPECT_TRUE(IsOpen("NotEnoughResourcesPopup"));
}

// Each way of closing gets its own offer of 250 in the same session, so one round also checks that
// the previous one left nothing behind to be paid.
TEST_F(OfflineIncomeTest, TheGoldIsPaidOnceWhateverClosesTheWindow) {
    Open();
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"close button", [this] { Offline().OnCloseButton(); }},
        {"back key", [this] { Offline().Close(true); }},
        {"close-all", [this] { session->windows->CloseAll(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Offer(250);
        const double gold = Gold();
        // The count of rewards runs on from round to round, so it is compared with its value
        // before this close.
        const int taken = Offline().RewardsTaken();
        int closed = 0;
        auto connection = Offline().Closed.Subscribe([&closed] { ++closed; });
        way.close();
        EXPECT_FALSE(Offline().IsOpen());
        EXPECT_DOUBLE_EQ(Gold() - gold, 250.0);
        EXPECT_EQ(Offline().RewardsTaken(), taken + 1);
        EXPECT_EQ(closed, 1);
        // Nothing more, however often it is asked.
        Offline().OnCloseButton();
        // The window is already closed here. These calls must neither pay the 250 again nor raise
        // Closed a second time.
        Offline().Close(true);
        session->windows->CloseAll();
        EXPECT_DOUBLE_EQ(Gold() - gold, 250.0);
        EXPECT_EQ(closed, 1);
    }
}

// The later offer replaces the amount of the waiting one: the wallet gains 180, neither 100 nor
// the sum of 280.
TEST_F(OfflineIncomeTest, ASecondOfferWhileOneWaitsIsOneShowingWithTheLatestGold) {
    Open();
    Offline().UpdateStatus(engine::LargeNumber(100.0), 1);
    Offline().EnqueueShow();
    Offline().UpdateStatus(engine::LargeNumber(180.0), 1);
    Offline().EnqueueShow();
    session->Frames(12);
    ASSERT_TRUE(Offline().IsOpen());
    const double gold = Gold();
    Offline().OnCloseButton();
    // Gives the queue the same number of frames that opened the first showing, so a second one
    // would have had time to appear.
    session->Frames(12);
    EXPECT_FALSE(Offline().IsOpen()) << "no second showing";
    EXPECT_DOUBLE_EQ(Gold() - gold, 180.0);
    EXPECT_EQ(Offline().RewardsTaken(), 1);
}

// The payment must not depend on how far the animation has come. The two times stop once during
// the spin and once during the count-up, both within the 7 seconds of a full run.
TEST_F(OfflineIncomeTest, ClosingDuringASpinOrItsCountUpPaysTheFullMultipliedGold) {
    Open();
    const OfflinePopupLevelVo* first = Levels().GetLevel(1);
    ASSERT_NE(first, nullptr);
    for (const double seconds : {1.0, 5.3}) {
        SCOPED_TRACE(seconds);
        Offer(100);
        SetCrystals(first->crystalPrice);
        random.Clear();
        random.PushFloat(0.99f);
        ASSERT_TRUE(Offline().RotateSpinnerByCrystal());
        // Read straight after the start: the result is settled by then, and the close below may
        // come before the wheel stops.
        const float multiplier = first->spinnerContent[*Offline().Spinner()->Target()].multiplier;
        session->Run(seconds);
        const double gold = Gold();
        session->windows->CloseAll();
        EXPECT_DOUBLE_EQ(Gold() - gold, 100.0 * multiplier);
    }
}

// The first showing ends on row 2 with a raised multiplier and the Crystals type. The next offer
// must carry none of that over.
TEST_F(OfflineIncomeTest, EveryShowingStartsAtMultiplierOneAndBasic) {
    Open();
    const OfflinePopupLevelVo* first = Levels().GetLevel(1);
    ASSERT_NE(first, nullptr);
    Offer(100);
    SetCrystals(first->crystalPrice);
    random.Clear();
    random.PushFloat(0.99f);
    ASSERT_TRUE(Offline().RotateSpinnerByCrystal());
    FinishSpin();
    Offline().OnCloseButton();

    Offer(100);
    EXPECT_FLOAT_EQ(Offline().MultiplierCoefficient(), 1.0f);
    EXPECT_EQ(Offline().BonusType(), EBonusType::Basic);
    EXPECT_EQ(Offline().CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(Offline().Reward().ToDouble(), 100.0);
}

TEST_F(OfflineIncomeTest, TheRewardReportSaysHowTheGoldWasRaised) {
    Open();
    std::vector<std::map<std::string, std::string>> reports;
    // Other analytics events pass through the same signal, so only the reward event is collected.
    auto connection = session->signals->Subscribe<AnalyticsSignal>([&reports](const AnalyticsSignal& signal) {
        if (signal.eventName() == "Offline_Reward") reports.push_back(signal.parameters());
    });
    Offer(100);
    Offline().OnCloseButton();
    ASSERT_EQ(reports.size(), 1u);
    // Closed without a spin, the report holds the starting values: multiplier 1, Basic, the 100
    // gold offered and no crystals spent. Parameters are strings, so they are compared as text.
    EXPECT_EQ(reports[0]["K"], "1");
    EXPECT_EQ(reports[0]["Type"], "Basic");
    EXPECT_EQ(reports[0]["Gold"], "100");
    EXPECT_EQ(reports[0]["Crystal"], "0");
}

TEST_F(OfflineIncomeTest, AFailedOrCancelledAdLetsTheAdButtonWorkAgainAndAWatchedAdSpins) {
    Open();
    const OfflinePopupLevelVo* first = Levels().GetLevel(1);
    ASSERT_NE(first, nullptr);
    // The row's data decides whether an ad is offered, so a table without one skips the test
    // instead of failing it.
    if (!first->canWatchAd) GTEST_SKIP() << "the first row offers no ad";
    Offer(100);
    EXPECT_FALSE(Offline().AdButtonInteractable()) << "no ad is loaded yet";
    LoadAd();
    ASSERT_TRUE(Offline().AdButtonInteractable());

    Offline().OnWatchAd();
    EXPECT_TRUE(Offline().AdsCalledUp());
    EXPECT_FALSE(Offline().AdButtonInteractable());
    // Closing the ad early frees the button's state but starts no spin. Another ad has to be
    // loaded before the button works again.
    ASSERT_TRUE(ads.CloseAd());
    EXPECT_FALSE(Offline().AdsCalledUp());
    EXPECT_FALSE(Offline().IsSpinning());
    LoadAd();
    EXPECT_TRUE(Offline().AdButtonInteractable());

    // The second ad is watched to its end: the wheel spins for it.
    Offline().OnWatchAd();
    // The number is queued after the tap but before the ad ends, because the spin and its draw
    // start when the ad has been watched.
    random.Clear();
    random.PushFloat(0.0f);
    WatchAd();
    EXPECT_FALSE(Offline().AdsCalledUp());
    EXPECT_TRUE(Offline().IsSpinning());
    FinishSpin();
    EXPECT_EQ(Offline().BonusType(), EBonusType::Rewarded);
    EXPECT_EQ(Offline().CurrentLevel(), 2);
}

TEST_F(OfflineIncomeTest, TheSecondFaceDoublesTheGoldOnceForAnAd) {
    // Set before Open, so that the window finds its mode when the game starts.
    remote.longs["return_mode"] = 1;
    Open();
    ASSERT_EQ(Offline().Mode(), EMode::Second);
    const OfflinePopupLevelVo* first = Levels().GetLevel(1);
    ASSERT_NE(first, nullptr);
    if (!first->canWatchAd) GTEST_SKIP() << "the first row offers no ad";
    Offer(300);
    EXPECT_FALSE(Offline().RotateSpinnerByCrystal()) << "the second face has no wheel";
    LoadAd();
    Offline().OnWatchAd();
    WatchAd();
    // The ad doubles the gold, 300 to 600, while the multiplier coefficient stays at 1: that value
    // belongs to the wheel.
    EXPECT_DOUBLE_EQ(Offline().Reward().ToDouble(), 600.0);
    EXPECT_FALSE(Offline().AdButtonShown());
    EXPECT_EQ(Offline().BonusType(), EBonusType::Rewarded);
    EXPECT_FLOAT_EQ(Offline().MultiplierCoefficient(), 1.0f);
    // With an ad loaded again, the refusal below can only come from the doubling already used, not
    // from a lack of ads.
    LoadAd();
    Offline().OnWatchAd();
    EXPECT_FALSE(Offline().AdsCalledUp()) << "one doubling per showing";
    const double gold = Gold();
    Offline().OnCloseButton();
    EXPECT_DOUBLE_EQ(Gold() - gold, 600.0);
}

// Only the value 1 selects the second face. Zero, a value just above, a negative and a large one
// all fall back to the wheel.
TEST_F(OfflineIncomeTest, AnyReturnModeButOneIsTheWheel) {
    for (const std::int64_t mode : {0, 2, -1, 99}) {
        SCOPED_TRACE(mode);
        remote.longs["return_mode"] = mode;
        Open();
        EXPECT_EQ(Offline().Mode(), EMode::First);
    }
}

}  // namespace
}  // namespace game::testing
