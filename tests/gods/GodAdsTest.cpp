/*
 * Drives two rewarded-ad offers over the gods, one that gives a skill point and one that resets a
 * god, and checks their state, their view and what the god gains or keeps. A test sets the remote
 * values and the fake ads first, then loads a save through Start, taps a button and decides by
 * hand whether the ad is rewarded or fails. Waiting moves the shared manual clock, so delays are
 * tested without real time. Table-driven tests rebuild the gods before each case.
 */
#include "gods/ui/MetaAltarSkillPointsByRewardAds.h"
#include "gods/ui/ResetTheProgressOfGod.h"
#include "tests/gods/GodsTestSupport.h"

namespace game::testing {
namespace {

// One tick is 100 ns, so a wait of 30 seconds is 300'000'000 ticks.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

MetaCharacterData God(std::string id, int level, int points) {
    MetaCharacterData god;
    god.id = std::move(id);
    god.level = level;
    god.skillPoints = points;
    god.isOpened = true;
    return god;
}

// The gods of GodsTest with a skill table whose costs allow skill-point ads
// (its total cost is 363, so a god may watch 263), and both ad offers.
class GodAdsTest : public GodsTest {
public:
    void SetUp() override {
        // The base set-up comes first because it builds the tables with the standard rows, which
        // FillSkills then replaces.
        GodsTest::SetUp();
        remote.longs["skill_points_rv"] = 1;
        remote.longs["skill_rv_min_interval"] = 120;
        remote.longs["reset_god_skills"] = 1;
        // A fixed start makes the unlock moments derived from the clock the same in each run.
        clock.SetUtcNowTicks(638000000000000000);
        FillSkills();
    }

    // New gods over the larger skill table.
    void Rebuild() {
        // BuildGods refills the skill table with the standard rows, so the larger table has to be
        // filled again after it.
        BuildGods();
        FillSkills();
    }

    void FillSkills() {
        // The standard costs add up to 10 + 6 + 35 + 2 + 2 + 2 + 4 + 2 = 63, and the Occult row
        // adds 300 to reach 363.
        FillTable(skills, StandardSkillRows() + SkillRow(EMetaSkillType::Occult, "100/100/100", "0/0/0/0") + "\n");
    }

    // Both offers over the gods, then the gods loaded.
    void Start(MetaGameData saved) {
        // The offers are built before the gods are loaded, so they already exist when the load
        // completes. Remote values and ads.ready that a case depends on must be set before this
        // call.
        pointAd = std::make_shared<MetaAltarSkillPointsByRewardAds>();
        pointAd->Construct(*gods, clock, &ads, &remote, nullptr);
        resetAd = std::make_shared<ResetTheProgressOfGod>();
        resetAd->Construct(*gods, &ads, &remote, nullptr, nullptr, nullptr);
        LoadGods(std::move(saved));
    }

    // Frames of the given seconds: the clock and the countdown move together.
    void Wait(double seconds, double step = 0.5) {
        // The default step of 0.5 is exact in binary, so Wait(30) makes 60 frames and moves the
        // clock by exactly 30 seconds. A step such as 0.1 would gather rounding errors.
        for (double passed = 0; passed < seconds; passed += step) {
            clock.SetUtcNowTicks(clock.UtcNowTicks() + static_cast<std::int64_t>(step * kTicksPerSecond));
            engine::FrameTime time;
            time.deltaTime = step;
            pointAd->Update(time);
        }
    }

    FakeAds ads;
    std::shared_ptr<MetaAltarSkillPointsByRewardAds> pointAd;
    std::shared_ptr<ResetTheProgressOfGod> resetAd;
};

TEST_F(GodAdsTest, TheSkillPointButtonChoosesItsState) {
    struct Case {
        const char* name;
        std::int64_t switchValue;
        bool ready;
        int viewedAds;
        std::int64_t unlockInSeconds;
        EButtonAdsState state;
        bool blockVisible;
    };
    // The cases also fix which condition wins: with no ad viewed, a moment 30 seconds ahead is
    // ignored, and at 263 views the block hides although an ad is loaded. The switch counts as on
    // only at exactly 1.
    const std::vector<Case> cases = {
        {"the remote switch off hides the block", 0, true, 0, 0, EButtonAdsState::ButtonDisabled, false},
        {"a loaded ad can be shown", 1, true, 0, 0, EButtonAdsState::CanShowAds, true},
        {"an ad still loading shows the spinner", 1, false, 0, 0, EButtonAdsState::AdsLoadProcess, true},
        {"a watched ad waits for its moment", 1, true, 1, 30, EButtonAdsState::DelayBeforeShowAds, true},
        {"a god that never watched is never delayed", 1, true, 0, 30, EButtonAdsState::CanShowAds, true},
        {"the moment passed", 1, true, 4, -1, EButtonAdsState::CanShowAds, true},
        {"one ad below the bound", 1, true, 262, 0, EButtonAdsState::CanShowAds, true},
        {"the bound reached hides the block", 1, true, 263, 0, EButtonAdsState::ButtonDisabled, false},
        {"a switch of 2 is not on", 2, true, 0, 0, EButtonAdsState::ButtonDisabled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        remote.longs["skill_points_rv"] = c.switchValue;
        ads.ready = c.ready;
        MetaCharacterData god = God("Aurora", 3, 0);
        god.quantityViewedAds = c.viewedAds;
        // The moment is absolute: 30 becomes now plus 300'000'000 ticks and -1 lies one second in
        // the past. With 0 it equals the present, which no longer delays, as the case with 262
        // views shows.
        god.unlockRewardAdsMoment = clock.UtcNowTicks() + c.unlockInSeconds * kTicksPerSecond;
        Start(MetaGameData{0, {god}});
        EXPECT_EQ(pointAd->State(), c.state);
        EXPECT_EQ(pointAd->View().blockVisible, c.blockVisible);
        // Each of these three flags belongs to one state, so at most one of them is set, and a
        // disabled button sets none.
        EXPECT_EQ(pointAd->View().buttonInteractable, c.state == EButtonAdsState::CanShowAds);
        EXPECT_EQ(pointAd->View().spinnerVisible, c.state == EButtonAdsState::AdsLoadProcess);
        EXPECT_EQ(pointAd->View().timerVisible, c.state == EButtonAdsState::DelayBeforeShowAds);
    }
}

TEST_F(GodAdsTest, ASwitchOffAtStartKeepsTheBlockHiddenForTheRun) {
    remote.longs["skill_points_rv"] = 0;
    Start(MetaGameData{0, {God("Aurora", 3, 0)}});
    // The switch comes on only after the load. The UI update, the ad becoming ready and the tap
    // are three occasions on which the block could wrongly reappear.
    remote.longs["skill_points_rv"] = 1;
    pointAd->UpdateUI();
    ads.SetReady(true);
    pointAd->OnAdsRewardButtonClick();
    EXPECT_EQ(pointAd->State(), EButtonAdsState::ButtonDisabled);
    EXPECT_FALSE(pointAd->View().blockVisible);
    EXPECT_TRUE(ads.shown.empty());
}

TEST_F(GodAdsTest, AWatchedAdGivesAPointAndTheButtonWaitsItsIntervalAcrossARestart) {
    Start(MetaGameData{0, {God("Aurora", 3, 2)}});
    ASSERT_EQ(pointAd->State(), EButtonAdsState::CanShowAds);
    pointAd->OnAdsRewardButtonClick();
    ASSERT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(ads.shown[0].placement, "SkillPoints");
    EXPECT_FALSE(pointAd->View().buttonInteractable);
    // The spinner also covers the time between the tap and the outcome of the ad, which keeps a
    // second tap from starting another show.
    EXPECT_TRUE(pointAd->View().spinnerVisible);
    ads.Reward();
    const MetaCharacterData& god = *gods->GetCharacterByIndex(0);
    EXPECT_EQ(god.skillPoints, 3);
    EXPECT_EQ(god.quantityViewedAds, 1);
    // The 120 comes from the remote skill_rv_min_interval and is counted from the reward, hence
    // the timer text 02:00 below.
    EXPECT_EQ(god.unlockRewardAdsMoment, clock.UtcNowTicks() + 120 * kTicksPerSecond);
    EXPECT_EQ(pointAd->State(), EButtonAdsState::DelayBeforeShowAds);
    EXPECT_EQ(pointAd->View().timerText, "02:00");
    Wait(30);
    EXPECT_EQ(pointAd->View().timerText, "01:30");

    // A restart during the wait resumes what is left of it.
    const MetaGameData saved = SavedGods();
    // Rebuilding leaves the clock alone. Since the saved moment is absolute, 30 of the 120 seconds
    // remain spent and the new offer starts at 01:30.
    Rebuild();
    Start(saved);
    EXPECT_EQ(pointAd->State(), EButtonAdsState::DelayBeforeShowAds);
    EXPECT_EQ(pointAd->View().timerText, "01:30");
    // 30 + 90 seconds bring the clock exactly to the unlock moment, and reaching it is enough to
    // end the delay.
    Wait(90);
    EXPECT_EQ(pointAd->State(), EButtonAdsState::CanShowAds);
    EXPECT_FALSE(pointAd->View().timerVisible);
}

TEST_F(GodAdsTest, ATapWithoutALoadedAdOrAFailedAdGivesNothing) {
    ads.ready = false;
    Start(MetaGameData{0, {God("Aurora", 3, 2)}});
    int notices = 0;
    auto connection = pointAd->AdNotLoaded.Subscribe([&] { ++notices; });
    pointAd->OnAdsRewardButtonClick();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(ads.shown.empty());
    // SetReady also raises ReadyChanged, which assigning ads.ready does not. The state is expected
    // to follow without a frame update.
    ads.SetReady(true);
    EXPECT_EQ(pointAd->State(), EButtonAdsState::CanShowAds);
    pointAd->OnAdsRewardButtonClick();
    ads.Fail();
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 2);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->quantityViewedAds, 0);
    EXPECT_EQ(pointAd->State(), EButtonAdsState::CanShowAds);
    EXPECT_TRUE(pointAd->View().buttonInteractable) << "a failed ad leaves no spinner behind";
}

// The altar tutorial blocks the button: a tap then shows no ad and gives
// nothing, and once given back the button works as before.
TEST_F(GodAdsTest, ABlockedSkillPointButtonTakesNoTapUntilGivenBack) {
    Start(MetaGameData{0, {God("Aurora", 3, 2)}});
    ASSERT_EQ(pointAd->State(), EButtonAdsState::CanShowAds);
    pointAd->BlockButtonActions(true);
    EXPECT_TRUE(pointAd->ButtonActionsBlocked());
    pointAd->OnAdsRewardButtonClick();
    EXPECT_TRUE(ads.shown.empty());
    // The refused tap is not remembered: after unblocking, a new tap is needed, and exactly one ad
    // is shown.
    pointAd->BlockButtonActions(false);
    pointAd->OnAdsRewardButtonClick();
    ASSERT_EQ(ads.shown.size(), 1u);
    ads.Reward();
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 3);
}

TEST_F(GodAdsTest, TheGodResetRowChoosesItsState) {
    struct Case {
        const char* name;
        std::int64_t switchValue;
        bool ready;
        bool adsOn;
        int influenceLevel;
        EButtonAdsState state;
        bool rowVisible;
    };
    // Unlike the skill-point block, this row stays hidden while an ad loads. With ads disabled,
    // readiness no longer matters and the row shows without its ad icon.
    const std::vector<Case> cases = {
        {"the switch at its default hides the row", 0, true, true, 2, EButtonAdsState::ButtonDisabled, false},
        {"no points spent hides the row", 1, true, true, 0, EButtonAdsState::ButtonDisabled, false},
        {"points spent and an ad loaded", 1, true, true, 2, EButtonAdsState::CanShowAds, true},
        {"an ad still loading leaves the hidden row hidden", 1, false, true, 2, EButtonAdsState::AdsLoadProcess, false},
        {"after the no-ads purchase no ad needs to load", 1, false, false, 2, EButtonAdsState::CanShowAds, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        remote.longs["reset_god_skills"] = c.switchValue;
        ads.ready = c.ready;
        ads.enabled = c.adsOn;
        MetaCharacterData god = God("Aurora", 3, 0);
        // Influence costs 1 and then 2 points, so level 2 stands for 3 points spent and level 0
        // for none.
        god.skills = {{EMetaSkillType::Influence, c.influenceLevel, 0, false}};
        Start(MetaGameData{0, {god}});
        EXPECT_EQ(resetAd->State(), c.state);
        EXPECT_EQ(resetAd->View().rowVisible, c.rowVisible);
        EXPECT_EQ(resetAd->View().loadingRotatorVisible, c.state == EButtonAdsState::AdsLoadProcess);
        EXPECT_EQ(resetAd->View().adIconEnabled, c.adsOn);
        EXPECT_EQ(resetAd->Title(), "ResetTheGrowthOfGod_title") << "the key itself without texts";
    }
}

TEST_F(GodAdsTest, TheGodResetWarnsAGodThatWouldLoseGridLevels) {
    struct Case {
        const char* name;
        std::vector<MetaSkillData> skills;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"Favor at 0 goes straight to the ad",
         {{EMetaSkillType::Influence, 1, 0, false}, {EMetaSkillType::Favor, 0, 0, false}}, false},
        {"Favor above 0 is warned first",
         {{EMetaSkillType::Influence, 1, 0, false}, {EMetaSkillType::Favor, 1, 0, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // The fake ads outlive Rebuild, so shows from the previous case would spoil the counts
        // below.
        ads.shown.clear();
        MetaCharacterData god = God("Aurora", 3, 0);
        god.skills = c.skills;
        Start(MetaGameData{0, {god}});
        int warnings = 0;
        auto connection = resetAd->WarningRequested.Subscribe([&] { ++warnings; });
        resetAd->OnButtonClick();
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
        EXPECT_EQ(ads.shown.size(), c.warned ? 0u : 1u);
        if (c.warned) {
            resetAd->OnWarningClosed();
            // Continue counts only while a warning is open: here it follows a close, and further
            // down the second of two calls is ignored as well.
            resetAd->OnWarningContinue();
            EXPECT_TRUE(ads.shown.empty()) << "a closed warning leads to no ad";
            resetAd->OnButtonClick();
            resetAd->OnWarningContinue();
            resetAd->OnWarningContinue();
            EXPECT_EQ(ads.shown.size(), 1u) << "Continue leads to one ad";
        }
        ASSERT_FALSE(ads.shown.empty());
        EXPECT_EQ(ads.shown.back().placement, "ResetSkills");
    }
}

TEST_F(GodAdsTest, AWatchedResetAdResetsTheGodAndHidesTheRow) {
    MetaCharacterData god = God("Aurora", 8, 1);
    // Favor at 0 keeps the warning out of the way, so the taps below lead straight to the ad.
    god.skills = {{EMetaSkillType::Favor, 0, 0, false}, {EMetaSkillType::Destruction, 2, 0, false}};
    Start(MetaGameData{0, {god}});
    ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::Influence, 1));
    ASSERT_EQ(cells->CellCount("Aurora"), 1);
    ASSERT_EQ(resetAd->State(), EButtonAdsState::CanShowAds);
    int closed = 0;
    auto connection = resetAd->AdClosed.Subscribe([&] { ++closed; });
    resetAd->OnButtonClick();
    EXPECT_FALSE(resetAd->View().buttonInteractable);
    // The failure comes first to show that the button recovers and the same offer can be tapped
    // again.
    ads.Fail();
    EXPECT_EQ(Skill(0, EMetaSkillType::Destruction)->level, 2) << "a failed ad resets nothing";
    EXPECT_TRUE(resetAd->View().buttonInteractable);
    resetAd->OnButtonClick();
    ads.Reward();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Skill(0, EMetaSkillType::Destruction)->level, 0);
    EXPECT_EQ(Skill(0, EMetaSkillType::Influence)->level, 0);
    // The single point went into Influence, leaving 0. The reset returns that 1 plus 5 + 10 for
    // two Destruction levels, which makes 16.
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 16);
    EXPECT_EQ(cells->CellCount("Aurora"), 0);
    // With nothing spent any more, the row hides for the same reason as for a god that never
    // bought a skill.
    EXPECT_EQ(resetAd->State(), EButtonAdsState::ButtonDisabled);
    EXPECT_FALSE(resetAd->View().rowVisible);
}

}  // namespace
}  // namespace game::testing
