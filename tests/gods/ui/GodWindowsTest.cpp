/*
 * Runs the whole game to its field and plays the gods' windows there by their button handlers.
 * SetUp finds each window and service in the active scene and keeps plain pointers to them; a test
 * then sets points and crystals, taps, lets frames pass, and reads which windows are open and what
 * the services hold. The pointers belong to the game and are good only until TearDown destroys it.
 */
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "field/hud/BottomBarController.h"
#include "gods/MetaGameService.h"
#include "gods/ui/BuyMetaSkillPopup.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/InfluenceLostPopup.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/NewGodnessPopup.h"
#include "gods/ui/YouWillLoseSomeOfYourDollsMessagePopup.h"
#include "economy/wallet/WalletService.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The shipped game through app/'s wiring, on its field, with the gods'
// windows at hand.
class GodWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<ShippedGame>(folder.Path(), clock);
        // The field has to be reached before the lookups, since Find searches the active scene.
        ASSERT_TRUE(game->ReachField());
        gods = Find<MetaGameService>();
        window = Find<MetaGameWindow>();
        book = Find<CharacterCardsWindow>();
        buy = Find<BuyMetaSkillPopup>();
        windows = Find<WindowManager>();
        wallet = Find<WalletService>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers unchecked.
        ASSERT_NE(gods, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(book, nullptr);
        ASSERT_NE(buy, nullptr);
        ASSERT_NE(windows, nullptr);
        ASSERT_NE(wallet, nullptr);
        // Several tests use index 1 as the god that is still locked.
        ASSERT_GE(gods->CharacterCount(), 2);
        gods->OpenCharacter(0);
    }
    // Ends the game while its folder still exists; the raw pointers dangle from here on.
    void TearDown() override { game.reset(); }
    template <class T>
    T* Find() const {
        return game->engine.Scenes().ActiveScene()->FindObjectOfType<T>();
    }
    bool IsOpen(std::string_view id) const { return windows->WindowIsOpen(id); }
    // Called after a tap and before the checks, so the game has had two frames to open or close
    // windows.
    void Frame() { game->Frames(2); }
    void SetCrystals(int crystals) {
        // Emptying the wallet first makes the result exact whatever the starting balance. For zero
        // it doesn't matter whether adding nothing is accepted.
        wallet->TrySubtractCrystal(wallet->Crystal());
        wallet->TryAddCrystal(crystals);
    }
    int Level(EMetaSkillType type) const { return gods->GetCurrentSkillLevel(type, false); }
    // Looks the row up on each call, because a purchase rebuilds the list and a kept pointer could
    // show the wrong row.
    SkillController* Row(EMetaSkillType type) { return window->GetConnectionContentController().RowOf(type); }

    engine::io::testing::TempFolder folder{"poppet-god-windows"};
    std::shared_ptr<engine::ManualClock> clock = ShippedGameClock();
    std::unique_ptr<ShippedGame> game;
    MetaGameService* gods = nullptr;
    MetaGameWindow* window = nullptr;
    CharacterCardsWindow* book = nullptr;
    BuyMetaSkillPopup* buy = nullptr;
    WindowManager* windows = nullptr;
    WalletService* wallet = nullptr;
};

TEST_F(GodWindowsTest, ShortPointsOfferTheLevelForCrystalsWhichCancelAndConfirmAnswer) {
    // Without points the upgrade tap can't pay in points and leads to the crystal offer.
    gods->SetSkillPointForCharacter(0, 0);
    SetCrystals(500);
    window->ShowWindow();
    Frame();
    ASSERT_TRUE(IsOpen("MetaGameWindow"));
    ASSERT_NE(Row(EMetaSkillType::Influence), nullptr);
    // Taken before the purchase, since afterwards the row describes the skill at level 1.
    const int price = Row(EMetaSkillType::Influence)->View().CrytalPrice;
    ASSERT_GT(price, 0);

    Row(EMetaSkillType::Influence)->UpgradeButtonClicked();
    Frame();
    ASSERT_TRUE(IsOpen("BuyMetaSkillPopup"));
    EXPECT_NE(buy->HeaderText().find('1'), std::string::npos) << buy->HeaderText() << ": the level to be bought";
    EXPECT_NE(buy->PriceText().find(std::to_string(price)), std::string::npos);
    buy->CloseButtonTapped();
    Frame();
    EXPECT_FALSE(IsOpen("BuyMetaSkillPopup"));
    EXPECT_EQ(Level(EMetaSkillType::Influence), 0);
    EXPECT_EQ(wallet->Crystal(), 500);

    // Cancelling must leave the offer open to a second try at the same price.
    Row(EMetaSkillType::Influence)->UpgradeButtonClicked();
    Frame();
    ASSERT_TRUE(IsOpen("BuyMetaSkillPopup"));
    buy->BuyButtonTapped();
    Frame();
    EXPECT_FALSE(IsOpen("BuyMetaSkillPopup"));
    EXPECT_EQ(Level(EMetaSkillType::Influence), 1);
    EXPECT_EQ(wallet->Crystal(), 500 - price);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 0) << "no points were taken";
    EXPECT_EQ(Row(EMetaSkillType::Influence)->View().Level, 1) << "the list was rebuilt";
    EXPECT_TRUE(IsOpen("MetaGameWindow"));
}

TEST_F(GodWindowsTest, APurchaseTheWalletRefusesLeavesEverythingAndThePopupOpen) {
    gods->SetSkillPointForCharacter(0, 0);
    // With no crystals any price above zero is refused.
    SetCrystals(0);
    window->ShowWindow();
    Frame();
    Row(EMetaSkillType::Influence)->UpgradeButtonClicked();
    Frame();
    ASSERT_TRUE(IsOpen("BuyMetaSkillPopup"));
    buy->BuyButtonTapped();
    Frame();
    // The refusal adds a window and closes none: the offer stays open with the notice about
    // missing resources.
    EXPECT_TRUE(IsOpen("BuyMetaSkillPopup"));
    EXPECT_TRUE(IsOpen("NotEnoughResourcesPopup"));
    EXPECT_EQ(Level(EMetaSkillType::Influence), 0);
    EXPECT_EQ(wallet->Crystal(), 0);
}

TEST_F(GodWindowsTest, TheBottomBarsBookButtonOpensTheBookAndACardItsGodsWindow) {
    BottomBarController* bar = Find<BottomBarController>();
    ASSERT_NE(bar, nullptr);
    const std::optional<BottomBarButton> button = bar->GetButton(EDownBarButtonType::Book);
    ASSERT_TRUE(button.has_value());
    // The entry can exist while its button reference is empty, so both are checked before the
    // click.
    ASSERT_NE(button->button.Get(), nullptr);
    button->button.Get()->Click();
    Frame();
    ASSERT_TRUE(IsOpen("CharacterCardsWindow"));
    EXPECT_EQ(book->Tab().Cards().size(), static_cast<std::size_t>(gods->CharacterCount()));
    // at() throws if the cursor's god has no scroll marker, so a bad index fails the test.
    EXPECT_EQ(book->Tab().ScrollOffset(), book->Tab().ScrollMarkers().at(static_cast<std::size_t>(book->Tab().CursorGod())))
        << "the book scrolls to the current goddess";
    // A locked god's card shows her lock, leaving the current god as she is.
    book->Tab().Cards()[1].card.OnButtonClicked();
    Frame();
    EXPECT_FALSE(IsOpen("CharacterCardsWindow"));
    ASSERT_TRUE(IsOpen("MetaGameWindow"));
    EXPECT_TRUE(window->LockOfAltarShown());
    EXPECT_EQ(window->Data().characterData.id, gods->GetCharacterByIndex(1)->id);
    // The preview fills the window with the second god's data while the service keeps the first as
    // current.
    EXPECT_EQ(gods->CurrentIndex(), 0);
    window->OnHubCloseButton();
    Frame();
    ASSERT_TRUE(IsOpen("CharacterCardsWindow"));
    // An open god's card opens her window.
    book->Tab().Cards()[0].card.OnButtonClicked();
    Frame();
    EXPECT_FALSE(IsOpen("CharacterCardsWindow"));
    ASSERT_TRUE(IsOpen("MetaGameWindow"));
    EXPECT_FALSE(window->LockOfAltarShown());
    EXPECT_FALSE(window->GetConnectionContentController().GetSkillList().empty());
    // The hub's close button goes back to the book.
    window->OnHubCloseButton();
    Frame();
    EXPECT_FALSE(IsOpen("MetaGameWindow"));
    EXPECT_TRUE(IsOpen("CharacterCardsWindow"));
}

TEST_F(GodWindowsTest, AGodNotOpenedShowsHerLockAndPrice) {
    book->Show(0);
    Frame();
    book->OpenGod(1);
    Frame();
    ASSERT_TRUE(IsOpen("MetaGameWindow"));
    EXPECT_TRUE(window->LockOfAltarShown());
    EXPECT_TRUE(window->Character().ShadowShown());
    EXPECT_TRUE(window->Lock().BackgroundShadowShown());
    // The price is looked for inside the text, so the markup around the icon and the number is not
    // fixed here.
    EXPECT_NE(window->Lock().PriceButtonText().find("status_icon_gold"), std::string::npos);
    EXPECT_NE(window->Lock().PriceButtonText().find(window->Data().characterModel.price.ToNaturalString()),
              std::string::npos);
}

TEST_F(GodWindowsTest, TheInfluenceLostPopupGoesOnlyToAGodItKnows) {
    auto* popup = Find<InfluenceLostPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init(InfluenceLostPopupData{"NoSuchGod"});
    popup->Show();
    Frame();
    ASSERT_TRUE(IsOpen("InfluenceLostPopup"));
    popup->OnRestoreButton();
    Frame();
    EXPECT_TRUE(IsOpen("InfluenceLostPopup")) << "an unknown god leaves it open";
    // The popup is still open here and takes new data; the restore tap then follows Show with no
    // frame between them.
    popup->Init(InfluenceLostPopupData{gods->GetCharacterByIndex(0)->id});
    popup->Show();
    popup->OnRestoreButton();
    Frame();
    EXPECT_FALSE(IsOpen("InfluenceLostPopup"));
    EXPECT_TRUE(IsOpen("MetaGameWindow"));
}

TEST_F(GodWindowsTest, ANewGoddessIsPresentedWithHerName) {
    auto* popup = Find<NewGodnessPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Show(*gods->GetCharacterByIndex(1));
    Frame();
    EXPECT_TRUE(IsOpen("NewGodnessPopup"));
    EXPECT_EQ(popup->SpawnedGodness(), gods->GetCharacterByIndex(1)->id);
    EXPECT_FALSE(popup->GodnessName().empty());
    popup->OnCloseButton();
    Frame();
    EXPECT_FALSE(IsOpen("NewGodnessPopup"));
}

}  // namespace
}  // namespace game::testing
