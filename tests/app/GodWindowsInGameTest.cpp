/*
 * Walks one played game from the bottom bar to a bought skill and back, checking after each click
 * which window is open. Clicks go through the controls' own handlers, and two frames run before a
 * result is read. The services and windows belong to the first game's scene, so only the folder,
 * the clock and the god's id reach the second game, which looks for the purchase again.
 */
#include "field/hud/BottomBarController.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The shipped game through app/'s wiring: the bottom bar's book button
// opens the card book with every god, the first god's card opens her
// window with her skills, a skill is bought with her points, and the
// window's back button returns to the book; the purchase is kept after a restart.
TEST(GodWindowsInGameTest, TheBookLeadsToAGodsWindowWhereASkillIsBought) {
    engine::io::testing::TempFolder folder("poppet-god-windows-in-game");
    auto clock = ShippedGameClock();
    std::string god;
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        auto* gods = scene.FindObjectOfType<MetaGameService>();
        auto* windows = scene.FindObjectOfType<WindowManager>();
        auto* bar = scene.FindObjectOfType<BottomBarController>();
        auto* book = scene.FindObjectOfType<CharacterCardsWindow>();
        auto* window = scene.FindObjectOfType<MetaGameWindow>();
        ASSERT_NE(gods, nullptr);
        ASSERT_NE(windows, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(book, nullptr);
        ASSERT_NE(window, nullptr);
        gods->OpenCharacter(0);
        // Five points make the later check exact: the first Influence level costs one, so the
        // altar must show 4.
        gods->SetSkillPointForCharacter(0, 5);
        god = gods->CurrentCharacterId();

        const std::optional<BottomBarButton> bookButton = bar->GetButton(EDownBarButtonType::Book);
        ASSERT_TRUE(bookButton.has_value());
        ASSERT_NE(bookButton->button.Get(), nullptr);
        bookButton->button.Get()->Click();
        game.Frames(2);
        ASSERT_TRUE(windows->WindowIsOpen("CharacterCardsWindow"));
        ASSERT_EQ(book->Tab().Cards().size(), static_cast<std::size_t>(gods->CharacterCount()));
        // Only god 0 was opened above, so her card is free and the next one is still blocked.
        EXPECT_FALSE(book->Tab().Cards()[0].card.CardIsBlocked());
        EXPECT_TRUE(book->Tab().Cards()[1].card.CardIsBlocked());

        book->Tab().Cards()[0].card.OnButtonClicked();
        game.Frames(2);
        ASSERT_TRUE(windows->WindowIsOpen("MetaGameWindow"));
        EXPECT_FALSE(windows->WindowIsOpen("CharacterCardsWindow"));
        EXPECT_FALSE(window->NameText().empty());
        ConnectionContentController& list = window->GetConnectionContentController();
        ASSERT_FALSE(list.GetSkillList().empty());
        SkillController* influence = list.RowOf(EMetaSkillType::Influence);
        ASSERT_NE(influence, nullptr);
        EXPECT_TRUE(influence->UpgradeButtonShown());
        influence->UpgradeButtonClicked();
        game.Frames(2);
        EXPECT_EQ(gods->GetCharacterSkillLevel(god, EMetaSkillType::Influence, false), 1);
        // The row is looked up again, so the check does not depend on the pointer taken before the
        // purchase.
        EXPECT_EQ(list.RowOf(EMetaSkillType::Influence)->View().Level, 1);
        // Only the last character is compared, so any text before the number is free to change: 5
        // - 1 leaves '4'.
        EXPECT_EQ(window->AltarHub().SkillPointsText().back(), '4');

        window->OnHubCloseButton();
        game.Frames(2);
        EXPECT_TRUE(windows->WindowIsOpen("CharacterCardsWindow"));
        EXPECT_FALSE(windows->WindowIsOpen("MetaGameWindow"));
        game.Quit();
    }
    // The first game is quit and destroyed by now. The new one shares only the folder and the
    // clock with it, so the skill level must come from the saved files.
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    auto* gods = game.Find<MetaGameService>();
    ASSERT_NE(gods, nullptr);
    EXPECT_EQ(gods->GetCharacterSkillLevel(god, EMetaSkillType::Influence, false), 1);
}

}  // namespace
}  // namespace game::testing
