/*
 * Plays whole games over temporary folders to check the gods' levels, skills, blessed cells, shop
 * prices and rewarded ads. Each test reaches the field, takes its services from the active scene
 * or its container, changes a god through MetaGameService and reads the effect there and in the
 * other services. A god is opened before she is levelled, and levelled before a skill is bought,
 * because levels bring the points that skills cost. Two tests start a second game with the same
 * folder and clock; they carry over plain values, since pointers into the first scene end with it.
 */
#include "data/remote/RemoteConfigService.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "economy/boosters/Booster.h"
#include "economy/shop/IUnitSaleSkill.h"
#include "gods/GridCellService.h"
#include "gods/MetaGameService.h"
#include "gods/SkillBoosters.h"
#include "gods/ui/MetaAltarSkillPointsByRewardAds.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/ResetTheProgressOfGod.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The permanent one-level doll boosters that the god milestones granted.
int MilestoneBoosters(const BoosterService& boosters) {
    int count = 0;
    for (const Booster* booster : boosters.GetBoostersBy(EBoosterType::Box, false)) {
        // rfind from position 0 is a prefix test: an id that starts with "MetaSkill" gives 0 and
        // adds nothing, while any other id adds one. Boosters held for other reasons count too, so
        // callers compare two counts instead of trusting one.
        count += booster->Id().rfind("MetaSkill", 0) != 0;
    }
    return count;
}

// The shipped gods through app/'s wiring: a god opened, levelled past a
// milestone and given Influence and Perfection keeps all of it, blessed
// cells included, when the game is started again; the milestone pays once.
TEST(GodsInGameTest, AGodsLevelsSkillsAndBlessedCellsSurviveARestart) {
    engine::io::testing::TempFolder folder("poppet-gods-in-game");
    auto clock = ShippedGameClock();
    std::string god;
    // These outlive the first game, so the second can be compared with what the first really held.
    int points = 0;
    int milestones = 0;
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        auto* gods = scene.FindObjectOfType<MetaGameService>();
        auto* cells = scene.FindObjectOfType<GridCellService>();
        ASSERT_NE(gods, nullptr);
        ASSERT_NE(cells, nullptr);
        ASSERT_GT(gods->CharacterCount(), 0);
        // Taken before the level is raised, so that the difference is what the milestone alone
        // granted.
        const int before = MilestoneBoosters(*game.boosters);
        gods->OpenCharacter(0);
        // Level 6 lies just past the milestone at 5, so exactly one booster is due, and the levels
        // gained leave points for both skills below.
        gods->SetLevelForCharacter(0, 6);
        god = gods->CurrentCharacterId();
        EXPECT_EQ(gods->GetCharacterLevel(god), 6);
        milestones = MilestoneBoosters(*game.boosters);
        EXPECT_EQ(milestones, before + 1) << "level 5 is a milestone";
        for (EMetaSkillType type : {EMetaSkillType::Influence, EMetaSkillType::Perfection}) {
            const std::optional<SkillViewData> view = gods->GetSkillViewData(type, god);
            ASSERT_TRUE(view.has_value()) << static_cast<int>(type);
            // The price comes from the view read just before, so a change of the shipped costs
            // does not break the test as long as the points suffice.
            ASSERT_TRUE(gods->TryUpgradeSkill(type, view->UpgradeCost)) << static_cast<int>(type);
        }
        // The single cell comes with the first Influence level; Perfection adds none.
        EXPECT_EQ(cells->CellCount(god), 1);
        // Read after both purchases, so it is the unspent rest that must come back after the
        // restart.
        points = gods->GetCharacterByIndex(0)->skillPoints;
        game.Frames(5);
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto* gods = scene.FindObjectOfType<MetaGameService>();
    auto* cells = scene.FindObjectOfType<GridCellService>();
    ASSERT_NE(gods, nullptr);
    EXPECT_TRUE(gods->CharacterIsOpened(0));
    EXPECT_EQ(gods->GetCharacterLevel(god), 6);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, points);
    EXPECT_EQ(gods->GetCharacterSkillLevel(god, EMetaSkillType::Influence, false), 1);
    EXPECT_EQ(gods->GetCharacterSkillLevel(god, EMetaSkillType::Perfection, false), 1);
    ASSERT_EQ(cells->CellCount(god), 1);
    // Which cell was blessed is not fixed by the test, so it is read from the saved data. The
    // assertion above ensures there is a first key to take.
    const Int2 blessed = cells->Data().Find(god)->Keys().front();
    EXPECT_EQ(cells->GetCellOwner(blessed), god);
    EXPECT_EQ(cells->GetCellSkillLevel(blessed, EMetaSkillType::Perfection), 1);
    // Loading a god at level 6 must not count as passing level 5 again; a second grant would make
    // this one more than before the restart.
    EXPECT_EQ(MilestoneBoosters(*game.boosters), milestones) << "a milestone pays once";
}

// The shipped god and skill tables through the shipped game: every god can
// be opened and raised to the top, earning a point per level; every level of
// every skill changes its bonus, in whole steps where the field rounds the
// boosters' sum; and each god can afford the first level of every skill it
// may have.
TEST(GodsInGameTest, TheShippedGodsAndSkillsGiveAProgression) {
    engine::io::testing::TempFolder folder("poppet-gods-progression");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto* gods = scene.FindObjectOfType<MetaGameService>();
    const auto* skills = scene.Container().TryResolve<MetaSkillDatabase>();
    const auto* levels = scene.Container().TryResolve<MetaCharacterLevelDatabase>();
    ASSERT_NE(gods, nullptr);
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(gods->CharacterCount(), 5);
    const int top = gods->MaxCharacterLevel();
    ASSERT_EQ(top, 100);

    for (int index = 0; index < gods->CharacterCount(); ++index) {
        const std::string id = gods->GetCharacterByIndex(index)->id;
        SCOPED_TRACE(id);
        // A value at every level, rising with the level.
        for (int level = 1; level <= top; ++level) {
            const MetaCharacterLevelVo* row = levels->GetByLevel(level);
            ASSERT_NE(row, nullptr) << level;
            ASSERT_NE(row->characters.Find(id), nullptr) << "level " << level;
            if (level > 1) {
                // Level 1 has no row below it. For the others, the lower row and its entry for
                // this god were asserted in the previous round.
                EXPECT_GT(*row->characters.Find(id), *levels->GetByLevel(level - 1)->characters.Find(id));
            }
        }
        gods->OpenCharacter(index);
        gods->SetLevelForCharacter(index, top);
        EXPECT_TRUE(gods->CharacterIsOpened(index));
        EXPECT_EQ(gods->GetCharacterLevel(id), top);
        const int points = gods->GetCharacterByIndex(index)->skillPoints;
        // Level 1 brings no point, so level 100 gives 99.
        EXPECT_EQ(points, top - 1);
        int admitted = 0;
        for (const MetaSkillVo& row : skills->GetData()) {
            // A row whose filter leaves this god out is not hers to buy, so its price does not
            // matter here.
            if (!row.IsCharacterIdInFilter(id)) continue;
            ++admitted;
            // Each first level is held against the full 99 points by itself; the test does not ask
            // that all of them can be bought together.
            EXPECT_LE(row.levelCosts.front(), points) << row.id;
        }
        EXPECT_GE(admitted, 10);
    }
    for (const MetaSkillVo& row : skills->GetData()) {
        SCOPED_TRACE(row.id);
        // There is one cost per level, so the number of costs is also the highest level.
        const int topEffective = static_cast<int>(row.levelCosts.size());
        for (int level = 1; level <= topEffective; ++level) {
            // Level 0 is the bonus before any purchase, so the first round checks that the first
            // level already changes something.
            EXPECT_NE(row.GetBonusValue(level), row.GetBonusValue(level - 1)) << "level " << level << " does nothing";
        }
        // Doll levels and spawn points are whole: the field rounds the sum of
        // these boosters, so a fraction would do nothing on its own.
        const std::optional<EBoosterType> booster = SkillBoosters::BoosterTypeOf(row.type);
        // An empty optional equals neither type, so skills without a booster skip the check.
        if (booster == EBoosterType::Box || booster == EBoosterType::SpawnTimer) {
            for (int level = 0; level <= topEffective; ++level) {
                // The comparison is exact: 2.0 equals its rounded value, but 2.5 rounds to 3.0 and
                // fails.
                EXPECT_EQ(row.GetBonusValue(level), std::round(row.GetBonusValue(level))) << "level " << level;
            }
        }
    }
}

// The doll shop's prices follow the gods' UnitSale skill through app/'s binding.
TEST(GodsInGameTest, TheDollShopPricesFollowTheUnitSaleSkill) {
    engine::io::testing::TempFolder folder("poppet-gods-unit-sale");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto* gods = scene.FindObjectOfType<MetaGameService>();
    const auto* sale = scene.Container().TryResolve<IUnitSaleSkill>();
    ASSERT_NE(sale, nullptr);
    // With no skill bought the multiplier must leave prices exactly as they are.
    EXPECT_DOUBLE_EQ(sale->UnitPriceMultiplier(), 1.0);
    gods->OpenCharacter(0);
    gods->SetLevelForCharacter(0, 10);
    // The view is taken before the purchase, so its NextBonus is the value that the first level is
    // about to give.
    const std::optional<SkillViewData> view = gods->GetSkillViewData(EMetaSkillType::UnitSale, gods->CurrentCharacterId());
    ASSERT_TRUE(view.has_value());
    ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::UnitSale, view->UpgradeCost));
    EXPECT_NEAR(sale->UnitPriceMultiplier(), *view->NextBonus, 1e-6);
    // Checked apart from NextBonus, since a table value of 1.0 would pass the line above without
    // lowering a price.
    EXPECT_LT(sale->UnitPriceMultiplier(), 1.0);
}

// Frames until the condition holds; false when it never came.
template <class Condition>
bool RunUntil(ShippedGame& game, Condition condition, int limit = 1200) {
    // The condition is tested before each frame, so one that already holds runs no frame. It is
    // tested once more after the loop, so the last frame counts too; it must therefore bear being
    // called repeatedly.
    for (int frame = 0; frame < limit && !condition(); ++frame) game.Frame();
    return condition();
}

// With both remote switches on, the shipped ads give the current god a skill
// point (then the button waits its interval, also across a restart) and reset
// its progress for another ad.
TEST(GodsInGameTest, ASkillPointAndAGodResetForRewardedAds) {
    engine::io::testing::TempFolder folder("poppet-gods-ads");
    auto clock = ShippedGameClock();
    // The switches as a tester sets them ("rc.ignore true", "rc.set"), kept
    // on through the start-up, which builds the remote model first.
    auto switchOn = [](ShippedGame& game) {
        auto& remote = game.engine.ProjectContainer().Resolve<RemoteConfigValues>();
        for (int frame = 0; frame < 600; ++frame) {
            // Only the first switch is probed, but both are written together, so a rebuilt model
            // that loses them gets both back on the next round.
            if (remote.GetLongValue("skill_points_rv") != 1) {
                remote.SetUseData(true);
                // std::any keeps the exact type it is given: a bare 1 would be stored as int and
                // could not be read back as a 64-bit integer.
                remote.SetDefaultIntValueBypass("skill_points_rv", std::any(std::int64_t{1}));
                remote.SetDefaultIntValueBypass("reset_god_skills", std::any(std::int64_t{1}));
            }
            // Tested after the values are written, so the game scene is never left to run a frame
            // here with the first switch off.
            if (game.engine.Scenes().ActiveSceneIndex() == app::kGameSceneIndex) return;
            game.Frame();
        }
    };
    std::string god;
    {
        ShippedGame game(folder.Path(), clock);
        switchOn(game);
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        auto* gods = scene.FindObjectOfType<MetaGameService>();
        auto* cells = scene.FindObjectOfType<GridCellService>();
        auto* pointAd = scene.FindObjectOfType<MetaAltarSkillPointsByRewardAds>();
        auto* resetAd = scene.FindObjectOfType<ResetTheProgressOfGod>();
        ASSERT_NE(pointAd, nullptr);
        ASSERT_NE(resetAd, nullptr);
        auto* window = scene.FindObjectOfType<MetaGameWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->AltarHub().SkillPointsByRewardAds(), pointAd) << "the hub shows the game's one button";
        EXPECT_EQ(window->GetConnectionContentController().ResetRow(), resetAd) << "the list shows the game's one row";
        gods->OpenCharacter(0);
        gods->SetLevelForCharacter(0, 10);
        god = gods->CurrentCharacterId();
        // A reference, not a copy, so the conditions and checks below see the points and viewed
        // ads as they change.
        const MetaCharacterData& data = *gods->GetCharacterByIndex(0);

        ASSERT_TRUE(RunUntil(game, [&] { return pointAd->State() == EButtonAdsState::CanShowAds; }))
            << static_cast<int>(pointAd->State()) << " switch "
            << game.engine.ProjectContainer().Resolve<RemoteConfigValues>().GetLongValue("skill_points_rv")
            << " shown " << pointAd->View().blockVisible;
        EXPECT_TRUE(pointAd->View().blockVisible);
        pointAd->OnAdsRewardButtonClick();
        ASSERT_TRUE(RunUntil(game, [&] { return data.quantityViewedAds == 1; }));
        // Level 10 brought 9 points and the ad adds one.
        EXPECT_EQ(data.skillPoints, 10);
        EXPECT_EQ(pointAd->State(), EButtonAdsState::DelayBeforeShowAds);
        EXPECT_TRUE(pointAd->View().timerVisible);

        const std::optional<SkillViewData> influence = gods->GetSkillViewData(EMetaSkillType::Influence, god);
        // This spends one of the 10 points and blesses a cell, giving the reset something to undo.
        ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::Influence, influence->UpgradeCost));
        EXPECT_EQ(cells->CellCount(god), 1);
        ASSERT_TRUE(RunUntil(game, [&] { return resetAd->State() == EButtonAdsState::CanShowAds; }));
        EXPECT_TRUE(resetAd->View().rowVisible);
        resetAd->OnButtonClick();
        // The reset comes some frames after the click, so the test waits for the skill level
        // itself to fall to 0.
        ASSERT_TRUE(RunUntil(game, [&] { return gods->GetCharacterSkillLevel(god, EMetaSkillType::Influence, false) == 0; }));
        // 10 - 1 left 9 after the purchase, and the refund makes it 10 again, so the point earned
        // from the ad is kept as well.
        EXPECT_EQ(data.skillPoints, 10) << "the Influence point is refunded";
        EXPECT_EQ(cells->CellCount(god), 0);
        EXPECT_EQ(resetAd->State(), EButtonAdsState::ButtonDisabled);
        game.Frames(5);
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    // The new game has its own remote values, so the switches are set again, before the field is
    // reached.
    switchOn(game);
    ASSERT_TRUE(game.ReachField());
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto* gods = scene.FindObjectOfType<MetaGameService>();
    auto* pointAd = scene.FindObjectOfType<MetaAltarSkillPointsByRewardAds>();
    EXPECT_EQ(gods->GetCharacterByIndex(0)->quantityViewedAds, 1);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 10);
    // Start-up may already have carried the clock past the saved moment, so the waiting state is
    // demanded only while that moment is still ahead.
    if (clock->UtcNowTicks() < gods->GetCharacterByIndex(0)->unlockRewardAdsMoment) {
        EXPECT_EQ(pointAd->State(), EButtonAdsState::DelayBeforeShowAds) << "the wait goes on after a restart";
    }
    // 60 * 150 allows 9000 frames instead of the usual 1200, because the rest of the interval has
    // to run out before the button offers an ad again.
    ASSERT_TRUE(RunUntil(game, [&] { return pointAd->State() == EButtonAdsState::CanShowAds; }, 60 * 150));
}

}  // namespace
}  // namespace game::testing
