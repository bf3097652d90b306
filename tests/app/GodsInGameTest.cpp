#include "economy/boosters/Booster.h"
#include "gods/GridCellService.h"
#include "gods/MetaGameService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The permanent one-level doll boosters that the god milestones granted.
int MilestoneBoosters(const BoosterService& boosters) {
    int count = 0;
    for (const Booster* booster : boosters.GetBoostersBy(EBoosterType::Box, false)) {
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
        const int before = MilestoneBoosters(*game.boosters);
        gods->OpenCharacter(0);
        gods->SetLevelForCharacter(0, 6);
        god = gods->CurrentCharacterId();
        EXPECT_EQ(gods->GetCharacterLevel(god), 6);
        milestones = MilestoneBoosters(*game.boosters);
        EXPECT_EQ(milestones, before + 1) << "level 5 is a milestone";
        for (EMetaSkillType type : {EMetaSkillType::Influence, EMetaSkillType::Perfection}) {
            const std::optional<SkillViewData> view = gods->GetSkillViewData(type, god);
            ASSERT_TRUE(view.has_value()) << static_cast<int>(type);
            ASSERT_TRUE(gods->TryUpgradeSkill(type, view->UpgradeCost)) << static_cast<int>(type);
        }
        EXPECT_EQ(cells->CellCount(god), 1);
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
    const Int2 blessed = cells->Data().Find(god)->Keys().front();
    EXPECT_EQ(cells->GetCellOwner(blessed), god);
    EXPECT_EQ(cells->GetCellSkillLevel(blessed, EMetaSkillType::Perfection), 1);
    EXPECT_EQ(MilestoneBoosters(*game.boosters), milestones) << "a milestone pays once";
}

}  // namespace
}  // namespace game::testing
