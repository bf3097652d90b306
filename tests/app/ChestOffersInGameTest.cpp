#include "economy/energy/PlayerEnergy.h"
#include "economy/wallet/WalletService.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "monetization/chests/EnergyChestOffer.h"
#include "monetization/chests/LootChestOffer.h"
#include "monetization/chests/LootChestRewardPopup.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/InAppService.h"
#include "shell/windows/WindowManager.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "field/signals/UnitSignals.h"
#include "engine/ui/Text.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The offer chests as a player meets them: called onto the field through
// the console, tapped at their place on the screen, bought through their
// popups' buttons, the loot revealed and collected, the cell given back.
namespace game::testing {
namespace {

// Adds to the shipped game what the chest tests share: calling an offer, finding its chests, and
// reading loot and offer records. Reach has to succeed before the other helpers are used, since
// they work on the current room and on objects of the loaded scene.
class ChestGame : public ShippedGame {
public:
    using ShippedGame::ShippedGame;

    bool Reach() {
        // Stops here when the field never came, so windows are closed only in a game that is up;
        // left open, they could take the taps meant for the field.
        if (!ReachField()) return false;
        CloseWindows();
        return true;
    }

    // The scheduler's show of the offer, as the console calls it; the chest
    // lands on the field within the second.
    void CallChest(const std::string& offer) {
        Command("offer.call " + offer);
        Frames(60);
    }

    // The boxed chests of a kind in the current room.
    std::vector<UnitController*> Chests(EBoxType kind) {
        // The list is a snapshot of raw pointers. A test that lets the chest expire or be bought
        // takes a handle from the pointer first and asks that handle afterwards. Chests that are
        // no longer in their box are left out, so an empty list means no unopened chest of the
        // kind.
        std::vector<UnitController*> chests;
        for (UnitController* unit : CurrentRoom().UnitsOnFiled()) {
            if (unit->GetBoxType() == kind && unit->IsState(ECharacterState::InBox)) chests.push_back(unit);
        }
        return chests;
    }

    // A doll of the room other than the chests (one is spawned when there is none).
    UnitController* OrdinaryDoll() {
        // The first pass looks at the dolls already there and spawns one only when it finds none;
        // the second pass looks again after a second of frames. Null means that the second pass
        // found none either, and the caller has to check for it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (UnitController* unit : CurrentRoom().UnitsOnFiled()) {
                if (!unit->IsOfferBox()) return unit;
            }
            Command("unit.spawn 1 0");
            Frames(60);
        }
        return nullptr;
    }

    // Turns the object's world position into the screen point that Tap expects. It is worked out
    // at the call, so it should be used at once, before the object or camera can move.
    engine::Vec2 ScreenOf(const engine::Object& object) const {
        return camera->WorldToScreenPoint(object.Position()).XY();
    }

    // Sums the held number of every item in the loot list, so a purchase can be checked by its
    // total whichever items were drawn. Ten rewards raise the sum by ten even when some of them
    // are the same item.
    long long LootHeld() {
        const auto* list = Scene().Container().TryResolve<LootList>();
        const auto* inventory = Scene().Container().TryResolve<LootInventory>();
        long long held = 0;
        for (const LootItem& item : list->Items()) held += inventory->GetLootNum(item);
        return held;
    }

    // An offer with no record yet reads as a default entry instead of failing. The result is a
    // copy, so it does not follow later changes; call again after each step that may count a use
    // or a skip.
    InstanceOfferData Entry(const std::string& offer) {
        const InstanceOfferData* entry = Find<OfferManager>()->GetData().Find(offer);
        return entry != nullptr ? *entry : InstanceOfferData{};
    }
};

// Follows one loot chest through its whole life. The order matters: the loot is granted at the
// purchase, the reveal only shows it, and the chest and its extra cell go at the collect.
TEST(ChestOffersInGameTest, TheLootChestIsTappedBoughtRevealedAndCollectedAndItsCellGivenBack) {
    engine::io::testing::TempFolder folder("poppet-loot-chest");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.Command("crystal.add 500");
    // Read before the chest is called, so the same two numbers serve for the added cell now and
    // for the restored field at the end.
    const int cells = game.CurrentRoom().CellsCount();
    const int dolls = game.DollCount();

    game.CallChest("LootChestOffer");
    ASSERT_EQ(game.Chests(EBoxType::LOOT_CHEST_OFFER).size(), 1u) << "the offer put its chest on the field";
    EXPECT_EQ(game.CurrentRoom().CellsCount(), cells + 1) << "in a cell of its own";
    UnitController& chest = *game.Chests(EBoxType::LOOT_CHEST_OFFER).front();
    // The reference is of no use once the chest is removed; the handle can still be asked whether
    // it is alive.
    const engine::Handle<UnitController> handle = chest.GetHandle<UnitController>();

    game.Tap(game.ScreenOf(chest));
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen("LootChestOfferPopup")) << "a tap on the chest opens its popup";
    EXPECT_TRUE(handle->IsState(ECharacterState::InBox)) << "a tap does not open an offer chest";
    EXPECT_FALSE(handle->IsTimerPaused()) << "the loot chest's life runs on under its popup";

    // Both are read with the popup already open, so the differences below come from the purchase
    // alone: 100 crystals less and kNumberOfReward items more.
    const int crystals = game.wallet->Crystal();
    const long long loot = game.LootHeld();
    ASSERT_TRUE(game.TapControl("LootChestOfferPopupView/Buy"));
    game.Frames(10);
    EXPECT_EQ(game.wallet->Crystal(), crystals - 100);
    EXPECT_EQ(game.LootHeld(), loot + LootChestOffer::kNumberOfReward) << "granted before the reveal";
    EXPECT_TRUE(game.Find<IAPOfferService>()->IsOfferPurchased("LootChest"));
    EXPECT_EQ(game.Entry(LootChestOffer::NAME).totalUseQuantity, 1u);
    EXPECT_FALSE(game.Windows().WindowIsOpen("LootChestOfferPopup"));
    ASSERT_TRUE(game.Windows().WindowIsOpen("LootChestRewardPopup"));
    EXPECT_TRUE(handle.Alive()) << "the chest stays until the reveal is collected";

    auto* reveal = game.Find<LootChestRewardPopup>();
    EXPECT_EQ(reveal->CounterText(), "10/10");
    EXPECT_FALSE(game.FindControl("LootChestRewardPopupView/Collect")) << "collect comes after the last item";
    // The counter tells how many items are left: after the first press it reads "9/10", after the
    // tenth "0/10". The texts spell out ten while the loop runs to kNumberOfReward, so a change of
    // that constant needs both texts changed too.
    for (int item = 1; item <= LootChestOffer::kNumberOfReward; ++item) {
        ASSERT_TRUE(game.TapControl("LootChestRewardPopupView/Next")) << "item " << item;
        game.Frames(2);
        EXPECT_EQ(reveal->CounterText(), std::to_string(10 - item) + "/10");
    }
    EXPECT_FALSE(game.FindControl("LootChestRewardPopupView/Next")) << "the next button went with its part";
    ASSERT_TRUE(game.TapControl("LootChestRewardPopupView/Collect"));
    game.Frames(10);
    EXPECT_FALSE(game.Windows().WindowIsOpen("LootChestRewardPopup"));
    EXPECT_FALSE(handle.Alive()) << "collecting took the chest off the field";
    EXPECT_EQ(game.CurrentRoom().CellsCount(), cells) << "and gave its cell back";
    EXPECT_EQ(game.DollCount(), dolls);
    EXPECT_EQ(game.LootHeld(), loot + LootChestOffer::kNumberOfReward) << "collecting grants nothing more";
    EXPECT_FALSE(game.Find<LootChestOffer>()->IsReady()) << "a bought loot chest is not offered again";
}

// The field taps an offer box at the press: its release is no second tap,
// which would queue the chest's popup again once it was closed.
TEST(ChestOffersInGameTest, OnePressOnAChestReachesItAsOneTap) {
    engine::io::testing::TempFolder folder("poppet-chest-one-tap");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.CallChest("EnergyChestOffer");
    ASSERT_EQ(game.Chests(EBoxType::ENERGY_CHEST).size(), 1u);
    int taps = 0;
    const engine::Connection tapped = game.Scene().Container().Resolve<engine::SignalBus>().Subscribe<UnitTappedSignal>(
        [&taps](const UnitTappedSignal& signal) {
            // Automatic taps are left out, so the count holds just the press made by the test.
            if (!signal.Value().isAuto) ++taps;
        });

    game.Tap(game.ScreenOf(*game.Chests(EBoxType::ENERGY_CHEST).front()));
    game.Frames(10);
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(game.TapControl("EnergyChestOfferPopupView/Close"));
    // Half a second is left for a wrongly queued popup to come up again before the check.
    game.Frames(30);
    EXPECT_FALSE(game.Windows().WindowIsOpen("EnergyChestOfferPopup")) << "closed, the popup stays closed";
}

// The popup outlives its chest here. The purchase must still grant the loot, and the collect must
// find its own chest gone instead of taking another of the same kind.
TEST(ChestOffersInGameTest, ALootChestThatRunsOutUnderItsPopupCountsASkipAndItsPurchaseRemovesNoOtherDoll) {
    engine::io::testing::TempFolder folder("poppet-loot-chest-expired");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.Command("crystal.add 500");
    game.CallChest("LootChestOffer");
    ASSERT_EQ(game.Chests(EBoxType::LOOT_CHEST_OFFER).size(), 1u);
    UnitController& chest = *game.Chests(EBoxType::LOOT_CHEST_OFFER).front();
    const engine::Handle<UnitController> handle = chest.GetHandle<UnitController>();
    game.Tap(game.ScreenOf(chest));
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen("LootChestOfferPopup"));

    // The chest's life runs out while the player looks at the popup.
    handle->AdvanceCountdown(LootChestOffer::BOX_TIMER_SECONDS + 1.0);
    game.Frames(10);
    ASSERT_FALSE(handle.Alive());
    EXPECT_EQ(game.Entry(LootChestOffer::NAME).skipsQuantity, 1u) << "the chest that ran out counts a skip";
    // A second chest of the kind comes meanwhile; it is not the one bought.
    game.CallChest("LootChestOffer");
    // The first chest is already gone, so a single chest in the list has to be the new one.
    ASSERT_EQ(game.Chests(EBoxType::LOOT_CHEST_OFFER).size(), 1u);
    const engine::Handle<UnitController> second =
        game.Chests(EBoxType::LOOT_CHEST_OFFER).front()->GetHandle<UnitController>();
    // Counted with the second chest on the field, so an equal number after the collect means that
    // nothing was removed.
    const int dolls = game.DollCount();

    const long long loot = game.LootHeld();
    ASSERT_TRUE(game.TapControl("LootChestOfferPopupView/Buy"));
    game.Frames(10);
    EXPECT_EQ(game.LootHeld(), loot + LootChestOffer::kNumberOfReward) << "the popup stays usable for a purchase";
    for (int item = 0; item < LootChestOffer::kNumberOfReward; ++item) {
        ASSERT_TRUE(game.TapControl("LootChestRewardPopupView/Next"));
        game.Frames(1);
    }
    // Opened just before the collect, so the warning looked for below belongs to that step and not
    // to the earlier expiry.
    engine::log::Capture capture;
    ASSERT_TRUE(game.TapControl("LootChestRewardPopupView/Collect"));
    game.Frames(10);
    EXPECT_TRUE(second.Alive()) << "the chest bought was the one that ran out; the other stays";
    EXPECT_EQ(game.DollCount(), dolls);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "is no longer on the field"));
}

// The 500 crystals added would cover the price of 100 twice, so a single charge shows that the
// second press was ignored and not that the wallet ran short.
TEST(ChestOffersInGameTest, ABuyPressedTwiceBeforeTheLootChestPopupClosesPaysOnce) {
    engine::io::testing::TempFolder folder("poppet-loot-chest-twice");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.Command("crystal.add 500");
    game.CallChest("LootChestOffer");
    game.Tap(game.ScreenOf(*game.Chests(EBoxType::LOOT_CHEST_OFFER).front()));
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen("LootChestOfferPopup"));
    const int crystals = game.wallet->Crystal();
    const long long loot = game.LootHeld();
    // The button is looked up once and both presses go to the same point, since a second lookup
    // could depend on the popup still being there.
    engine::ui::RectTransform* buy = game.FindControl("LootChestOfferPopupView/Buy");
    ASSERT_NE(buy, nullptr);
    // Two presses in one frame, before the popup closes.
    const engine::render::RectF rect = buy->Rect();
    const engine::Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    game.Tap(centre);
    game.Tap(centre);
    game.Frames(10);
    EXPECT_EQ(game.wallet->Crystal(), crystals - 100);
    EXPECT_EQ(game.LootHeld(), loot + LootChestOffer::kNumberOfReward);
}

// Here the popup is opened from the shop with no tap on the field's chest, so the purchase must
// not be tied to that chest even though it is of the same kind.
TEST(ChestOffersInGameTest, TheLootChestBoughtInTheShopLeavesTheFieldsChestWhereItIs) {
    engine::io::testing::TempFolder folder("poppet-loot-chest-shop");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.Command("crystal.add 500");
    game.CallChest("LootChestOffer");
    ASSERT_EQ(game.Chests(EBoxType::LOOT_CHEST_OFFER).size(), 1u);
    const engine::Handle<UnitController> chest =
        game.Chests(EBoxType::LOOT_CHEST_OFFER).front()->GetHandle<UnitController>();

    // The shop, its tab and the offer's button are tapped in turn, with frames between them so
    // that the next control is shown when it is looked for.
    ASSERT_TRUE(game.TapControl("Shop"));
    game.Frames(20);
    ASSERT_TRUE(game.TapControl("Tab1"));
    game.Frames(5);
    ASSERT_TRUE(game.TapControl("InApp/LootChest"));
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen("LootChestOfferPopup")) << "the shop's button opens the chest's popup";
    const long long loot = game.LootHeld();
    ASSERT_TRUE(game.TapControl("LootChestOfferPopupView/Buy"));
    game.Frames(10);
    EXPECT_EQ(game.LootHeld(), loot + LootChestOffer::kNumberOfReward);
    for (int item = 0; item < LootChestOffer::kNumberOfReward; ++item) {
        ASSERT_TRUE(game.TapControl("LootChestRewardPopupView/Next"));
        game.Frames(1);
    }
    ASSERT_TRUE(game.TapControl("LootChestRewardPopupView/Collect"));
    game.Frames(10);
    EXPECT_TRUE(chest.Alive()) << "the field's chest stays until its life runs out";
}

// The energy chest is paid in two steps, the popup's buy and then the store's pay, and the field
// stays live in between. The chest to remove must be the one whose popup was opened, not the doll
// tapped last.
TEST(ChestOffersInGameTest, TheEnergyChestBoughtThroughTheStoreRemovesItsOwnChestAndNeverADollTappedMeanwhile) {
    engine::io::testing::TempFolder folder("poppet-energy-chest");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    const int cells = game.CurrentRoom().CellsCount();
    game.CallChest("EnergyChestOffer");
    ASSERT_EQ(game.Chests(EBoxType::ENERGY_CHEST).size(), 1u);
    UnitController& chest = *game.Chests(EBoxType::ENERGY_CHEST).front();
    const engine::Handle<UnitController> handle = chest.GetHandle<UnitController>();
    // Looked for after the chest is up; the helper skips offer boxes, so this doll cannot be the
    // chest itself.
    UnitController* doll = game.OrdinaryDoll();
    ASSERT_NE(doll, nullptr);
    const engine::Handle<UnitController> dollHandle = doll->GetHandle<UnitController>();

    game.Tap(game.ScreenOf(chest));
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen("EnergyChestOfferPopup"));
    EXPECT_TRUE(handle->IsTimerPaused()) << "the energy chest's life stands still under its popup";
    auto* text = game.Shown<engine::ui::Text>("Amount", game.FindControl("EnergyChestOfferPopupView/Energy"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "x300");

    const int crystals = game.wallet->Crystal();
    const int energy = game.Find<PlayerEnergy>()->Energy();
    ASSERT_TRUE(game.TapControl("EnergyChestOfferPopupView/Buy"));
    game.Frames(3);
    // While the store asks, the player's finger taps another doll.
    dollHandle->Tap();
    // The tap gets its frames before the payment, so a removal that went by the latest tapped doll
    // would take this one and fail the test.
    game.Frames(2);
    ASSERT_TRUE(game.TapControl("StandInStore/Pay"));
    game.Frames(10);
    EXPECT_EQ(game.wallet->Crystal(), crystals + 50);
    EXPECT_GT(game.Find<PlayerEnergy>()->Energy(), energy);
    EXPECT_FALSE(handle.Alive()) << "the chest bought left the field";
    EXPECT_TRUE(dollHandle.Alive()) << "the doll tapped meanwhile is never removed";
    EXPECT_EQ(game.CurrentRoom().CellsCount(), cells) << "the chest's cell is given back";
    EXPECT_FALSE(game.Windows().WindowIsOpen("EnergyChestOfferPopup"));
    EXPECT_EQ(game.Entry(EnergyChestOffer::NAME).totalUseQuantity, 0u) << "the energy chest records no use";

    // Bought again: the whole pack again.
    game.CallChest("EnergyChestOffer");
    game.Tap(game.ScreenOf(*game.Chests(EBoxType::ENERGY_CHEST).front()));
    game.Frames(10);
    ASSERT_TRUE(game.TapControl("EnergyChestOfferPopupView/Buy"));
    game.Frames(3);
    ASSERT_TRUE(game.TapControl("StandInStore/Pay"));
    game.Frames(10);
    // The crystals were read before the first purchase, so two packs of 50 make 100.
    EXPECT_EQ(game.wallet->Crystal(), crystals + 100);
    EXPECT_TRUE(game.Chests(EBoxType::ENERGY_CHEST).empty());
    EXPECT_EQ(game.Find<InAppService>()->InAppBoughtCount(), 2);
}

// The purchase is begun in one game and paid in the next, where no tap has told the offer which
// chest is meant; it then has to find a chest of its kind on the field.
TEST(ChestOffersInGameTest, AnEnergyChestPaidAfterARestartLeavesTheFieldThoughNoChestWasTapped) {
    engine::io::testing::TempFolder folder("poppet-energy-chest-restart");
    const auto clock = ShippedGameClock();
    int crystals = 0;
    {
        ChestGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        game.CallChest("EnergyChestOffer");
        game.Tap(game.ScreenOf(*game.Chests(EBoxType::ENERGY_CHEST).front()));
        game.Frames(10);
        ASSERT_TRUE(game.TapControl("EnergyChestOfferPopupView/Buy"));
        game.Frames(3);
        // Read after the buy but before any payment, so the 50 crystals expected in the second
        // game can come only from paying there.
        crystals = game.wallet->Crystal();
        game.Quit();
    }
    ChestGame again(folder.Path(), clock);
    ASSERT_TRUE(again.Reach());
    ASSERT_EQ(again.Chests(EBoxType::ENERGY_CHEST).size(), 1u) << "the chest is a saved doll of its room";
    // The store asks again about the purchase left open.
    for (int frame = 0; frame < 120 && !again.FindControl("StandInStore/Pay"); ++frame) again.Frame();
    // The wait above ends as soon as the pay button is shown, or after 120 frames; if the store
    // never asked, this tap fails the test instead of leaving it waiting.
    ASSERT_TRUE(again.TapControl("StandInStore/Pay"));
    again.Frames(10);
    EXPECT_EQ(again.wallet->Crystal(), crystals + 50);
    EXPECT_TRUE(again.Chests(EBoxType::ENERGY_CHEST).empty()) << "the chest of the kind left the field";
}

}  // namespace
}  // namespace game::testing
