#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include "engine/log/Log.h"
#include "loot/strip/UpgradeTable.h"
#include "tutorial/guide/GuidePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The artifact strip's "?" button, tapped where it stands, opens the
// artifacts' three pages; they fade in one after another, a tap on the
// button during the fade does nothing, and once they are in it closes the
// guide and tells its listener once.
TEST(GuidePopupInGameTest, TheStripsGuideButtonShowsTheArtifactPagesFadingIn) {
    engine::io::testing::TempFolder folder("poppet-guide");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.Console().Execute("unit.spawn 1 5");
    game.Frames(5);
    game.CloseWindows(10);
    ASSERT_TRUE(game.Find<UpgradeTable>()->IsShown());
    auto* guide = game.Find<GuidePopup>();
    int completed = 0;
    engine::Connection done = guide->OnComplete.Subscribe([&] { ++completed; });

    ASSERT_TRUE(game.TapControl("Column/Guide"));
    game.Frames(2);
    ASSERT_TRUE(guide->ActiveInHierarchy());
    EXPECT_EQ(guide->Pages(), (std::vector<std::string>{"Artifact0", "Artifact1", "Artifact2"}));
    EXPECT_EQ(guide->TitleKey(), "ArtifactGuideTitle");
    EXPECT_GT(guide->PageAlpha(0), 0.0f);
    EXPECT_EQ(guide->PageAlpha(2), 0.0f) << "the last page comes last";
    ASSERT_TRUE(game.TapControl("GuidePopup/Next"));
    game.Frames(2);
    EXPECT_TRUE(guide->ActiveInHierarchy()) << "a tap during the fade does nothing";
    EXPECT_EQ(completed, 0);

    game.Frames(100);
    EXPECT_FALSE(guide->IsAnimation());
    EXPECT_EQ(guide->PageAlpha(2), 1.0f);
    ASSERT_TRUE(game.TapControl("GuidePopup/Next"));
    game.Frames(40);
    EXPECT_FALSE(guide->ActiveInHierarchy());
    EXPECT_EQ(completed, 1);
}

// Pages the registry does not hold are left out (logged); more pages than
// the guide has places are refused whole and the guide stays as it was; a
// guide with no page left still completes when dismissed.
TEST(GuidePopupInGameTest, UnknownPagesAreLeftOutAndTooManyAreRefused) {
    engine::io::testing::TempFolder folder("poppet-guide-pages");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* guide = game.Find<GuidePopup>();
    int completed = 0;
    engine::Connection done = guide->OnComplete.Subscribe([&] { ++completed; });
    engine::log::Capture log;
    struct Case {
        std::vector<std::string> asked;
        std::vector<std::string> shown;
        const char* logged;
    };
    const Case cases[] = {
        {{"Altar0", "NoSuchPage", "Altar2"}, {"Altar0", "Altar2"}, "\"NoSuchPage\""},
        {{"Altar0", "Altar1", "Altar2", "Artifact0"}, {"Altar0", "Altar2"}, "groups.Count != groupsData.Count"},
        {{"NoSuchPage"}, {}, "\"NoSuchPage\""},
    };
    guide->Show();
    for (const Case& c : cases) {
        guide->UpdateView(c.asked);
        EXPECT_EQ(guide->Pages(), c.shown);
        EXPECT_TRUE(log.Contains(engine::log::Level::Error, c.logged)) << c.logged;
    }
    game.Frames(60);
    ASSERT_TRUE(game.TapControl("GuidePopup/Next"));
    game.Frames(40);
    EXPECT_FALSE(guide->ActiveInHierarchy());
    EXPECT_EQ(completed, 1) << "a tutorial waiting on an empty guide goes on";
}

}  // namespace
}  // namespace game::testing
