#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "field/grid/GridController.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// The shipped game on the field of a fresh save, with the altar window open
// on the regular order, which lacks what a new player has not got yet.
class AltarMissingGoodsInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(game.frontEnd, nullptr) << "the headless front end opens";
        ASSERT_TRUE(game.ReachField());
        altar = game.Find<RitualAltarPopup>();
        ASSERT_NE(altar, nullptr);
    }
    void Command(const std::string& line) {
        ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran) << line;
        game.Frames(6);
    }
    // Opens the altar and leaves the player the offer's price and `spare` crystals more.
    void OpenAltar(int spare) {
        altar->Show();
        game.Frames(10);
        ASSERT_TRUE(game.Windows().WindowIsOpen("RitualAltarPopup"));
        offer = altar->MissingGoods(false);
        ASSERT_FALSE(offer.Empty()) << "a new player lacks part of the order";
        game.wallet->TrySubtractCrystal(game.wallet->Crystal());
        game.wallet->TryAddCrystal(offer.crystals + spare);
    }
    // The regular card's button that offers what is missing.
    void TapBuyMissing() {
        const auto* card = game.Shown<engine::Object>("RegularCard", altar);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(game.TapShown("BuyMissing", card));
        game.Frames(5);
    }
    const engine::Object* Popup() { return game.Shown<engine::Object>("AdditionalPurchaseResourcesPopup"); }

    engine::io::testing::TempFolder folder{"poppet-altar-missing"};
    ShippedGame game{folder.Path(),
                     std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0)};
    RitualAltarPopup* altar = nullptr;
    MissingGoodsOffer offer;
};

// The card's button opens the missing-goods popup, which lists each good
// with its name and the price on its Buy button, and takes nothing until
// Buy is tapped; Buy takes the price once and grants everything missing.
TEST_F(AltarMissingGoodsInGameTest, TheCardOffersTheMissingGoodsInAPopupThatSellsThemOnBuy) {
    ASSERT_NO_FATAL_FAILURE(OpenAltar(5));
    const int crystals = game.wallet->Crystal();
    ASSERT_NO_FATAL_FAILURE(TapBuyMissing());
    ASSERT_TRUE(game.Windows().WindowIsOpen("AdditionalPurchaseResourcesPopup")) << "the card's button opens the popup";
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "nothing is taken before Buy";
    EXPECT_FALSE(altar->HasEverything(false));

    const engine::Object* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto* purchase = game.Find<AdditionalPurchaseResourcesPopup>();
    const std::vector<std::string> names = purchase->ItemNames();
    const std::size_t listed = offer.goods.size() + (offer.gold > engine::LargeNumber(0) ? 1 : 0);
    ASSERT_EQ(names.size(), listed);
    for (std::size_t i = 0; i < listed; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(game.Shown<engine::Object>("Item" + std::to_string(i), popup), nullptr) << "a tile per good";
        const auto* name = game.Shown<engine::ui::Text>("ItemName" + std::to_string(i), popup);
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->GetText().empty()) << "each good is named";
    }
    EXPECT_EQ(game.Shown<engine::Object>("Item" + std::to_string(listed), popup), nullptr);
    const auto* price = game.Shown<engine::ui::Text>("Price", game.Shown<engine::Object>("Buy", popup));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetText(), std::to_string(offer.crystals));

    ASSERT_TRUE(game.TapShown("Buy", popup));
    game.Frames(30);
    EXPECT_EQ(game.wallet->Crystal(), crystals - offer.crystals) << "the price is taken once";
    EXPECT_TRUE(altar->HasEverything(false)) << "everything missing was granted";
    EXPECT_FALSE(game.Windows().WindowIsOpen("AdditionalPurchaseResourcesPopup"));
    EXPECT_TRUE(game.Windows().WindowIsOpen("RitualAltarPopup"));
}

// A room with no place for the asked doll (every cell taken by a higher
// doll, none to replace) is told so before a crystal is taken, and the
// goods are not granted.
TEST_F(AltarMissingGoodsInGameTest, ARoomWithNoPlaceForTheDollIsToldSoAndNotCharged) {
    const int asked = game.Find<RitualAltarService>()->RegularOrder()->AskedUnitLevel();
    ASSERT_GE(asked, 1);
    Command("unit.delete.all");
    Command("unit.spawnBox 200 None " + std::to_string(asked + 1));
    game.Frames(120);
    ASSERT_FALSE(game.CurrentRoom().CanAddUnit()) << "the room is full";
    ASSERT_NO_FATAL_FAILURE(OpenAltar(5));
    const int crystals = game.wallet->Crystal();
    const int dolls = static_cast<int>(game.CurrentRoom().UnitsOnFiled().size());

    engine::log::Capture capture;
    ASSERT_NO_FATAL_FAILURE(TapBuyMissing());
    if (const engine::Object* popup = Popup()) {
        ASSERT_TRUE(game.TapShown("Buy", popup));
        game.Frames(10);
    }
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "nothing is taken for a doll that has no place";
    EXPECT_TRUE(game.Windows().WindowIsOpen("NoPlaceOnFieldPopup")) << "the player is told why";
    EXPECT_FALSE(capture.Contains(engine::log::Level::Warning, "not placed"));
    EXPECT_EQ(static_cast<int>(game.CurrentRoom().UnitsOnFiled().size()), dolls);
    EXPECT_FALSE(altar->HasEverything(false));
}

}  // namespace
}  // namespace game::testing
