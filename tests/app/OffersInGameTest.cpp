/*
 * Runs the game headless against a short offer schedule and checks what the player gets from the
 * blue box dolls and the max gods packs. Each test writes its remote file into a temporary folder
 * before it builds a game on that folder, then reaches the field, sets up the progress an offer
 * needs and plays until it appears. From there it taps real controls or sends console commands,
 * steps frames so the game can react, and reads the windows, the wallet and the offer records. The
 * two purchase tests open a second game on the same folder and clock to see what survives a
 * restart.
 */
#include "economy/shop/ShopPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "field/input/MoveManager.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "gods/MetaGameService.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/doll/DollOfferPopup.h"
#include "monetization/offers/maxgods/MaxGodsOfferWindows.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// The remote file of a test: the offers come 5 s apart, the doll offer and
// the crystal max gods offer each once a minute.
void WriteShortOfferDocument(const fs::path& folder, int inactivitySeconds = 30) {
    // The tail both offers share. It starts with a comma because the name and priority are written
    // before it, and its last brace closes the offer object, so anything added to an offer must go
    // before it.
    const std::string offer = R"(, "use_min_interval": 60, "show_min_interval": 60, "offer_24h_capping": 10,
        "offer_skip_counter": 3, "offer_skip_timer": 600, "status": true})";
    const std::string document = R"({"global_offer_min_interval": 5, "offers_inactivity_interval": )" +
                                 std::to_string(inactivitySeconds) + R"(,
        "screens": [{"name": "Main", "types": [{"name": "Offers", "type_priority": 0, "type_min_interval": 0,
        "offers": [{"name": "PuppetBox", "offer_priority": 0)" + offer + R"(, {"name": "MaxGodsCrystal",
        "offer_priority": 1)" + offer + "]}]}]}";
    engine::json::Json remote = engine::json::Json::object();
    // The dataset goes in as a string, not as a nested object: dump() escapes it, and a reader has
    // to parse the value a second time.
    remote["offer_dataset"] = document;
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before any game is built on the folder.
    std::ofstream(folder / "remote_config.json") << remote.dump();
}

// Adds to the shipped game the steps these tests share: reaching a clear field, unlocking dolls,
// playing for a while and bringing up an offer. The helpers look objects up in the running scene
// at each call, so they need Reach() to have succeeded first.
class OffersGame : public ShippedGame {
public:
    using ShippedGame::ShippedGame;

    bool Reach() {
        if (!ReachField()) return false;
        // Play() does not touch the field while a window is open, so a window left from the start
        // would turn active play into idling.
        CloseWindows();
        return true;
    }

    // Unlocks the room's dolls up to the level as the player's merges would.
    void UnlockUpTo(int level) {
        auto* progress = Find<ProgressManager>();
        // The level is included: UnlockUpTo(4) opens five dolls, levels 0 to 4, with the ids of
        // the current room.
        for (int l = 0; l <= level; ++l) progress->OpenUnit(CurrentRoom().GetUnitIdByLevel(l));
    }

    std::vector<UnitController*> BlueBoxes() {
        std::vector<UnitController*> boxes;
        for (UnitController* unit : CurrentRoom().UnitsOnFiled()) {
            // Both conditions matter: a box that has been opened leaves the InBox state and drops
            // out of the list. The pointers are a snapshot, so a test that steps frames afterwards
            // keeps a handle instead.
            if (unit->GetBoxType() == EBoxType::BlueOffer && unit->IsState(ECharacterState::InBox)) {
                boxes.push_back(unit);
            }
        }
        return boxes;
    }

    engine::Vec2 ScreenOf(const engine::Object& object) const {
        return camera->WorldToScreenPoint(object.Position()).XY();
    }

    // Seconds of play in which the player touches the field every second
    // while no window is open (or not at all when idle).
    void Play(int seconds, bool active = true) {
        for (int s = 0; s < seconds; ++s) {
            // The check is repeated each turn because an offer window may open midway, and a
            // further tap would then land on that window rather than on the field.
            if (active && !Windows().IsAnyWindowOpened()) Tap(engine::Vec2{540.0f, 1500.0f});
            // At 60 frames a second, Play(8) steps 400 frames here, about 6.7 s, which already
            // exceeds the document's 5 s between offers before any frames a tap adds.
            Frames(50);
        }
    }

    // Waits (up to a minute) until the game's rewarded video is loaded.
    bool WaitForAd() {
        for (int frame = 0; frame < 3600; ++frame) {
            // Looked up again every frame, and a missing popup counts as not ready. The test comes
            // before the step, so an ad that is already loaded costs no frame.
            auto* popup = Find<DollOfferPopup>();
            if (popup != nullptr && popup->CanWatchAds()) return true;
            Frame();
        }
        return false;
    }

    OfferManager& Offers() { return *Find<OfferManager>(); }

    // The player looks into the shop's goods and closes it again.
    void LookIntoTheShop() {
        Find<ShopPopup>()->Show(EShopTab::GoodsShop);
        Frames(30);
        PressBack();
    }

    // A first goddess at level 3 (and `crystals` more), a look into the shop
    // and a little play: the max gods offer for crystals comes.
    void BringTheCrystalMaxGodsOffer(int crystals) {
        Command("character.open 0");
        Command("character.setLevel 0 3");
        // With 0 the balance stays as the save has it, which the test for a player short of
        // crystals relies on.
        if (crystals > 0) Command("crystal.add " + std::to_string(crystals));
        CloseWindows();
        LookIntoTheShop();
        Frames(30);
        Play(8);
        // A failed ASSERT in a helper returns from the helper alone, so callers wrap this call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(Windows().WindowIsOpen(MaxGodsCrystalOfferWindow::ClassName));
    }
};

TEST(OffersInGameTest, BlueBoxesComeWhileThePlayerIsActiveAndAnAdWatchedToTheEndOpensOne) {
    engine::io::testing::TempFolder folder("poppet-doll-offer");
    WriteShortOfferDocument(folder.Path());
    OffersGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.UnlockUpTo(4);
    // The baseline: boxes found after the play below must have come during it.
    ASSERT_TRUE(game.BlueBoxes().empty());

    game.Play(8);
    const std::vector<UnitController*> boxes = game.BlueBoxes();
    ASSERT_FALSE(boxes.empty()) << "the doll offer put its blue boxes on the field";
    UnitController& box = *boxes.front();
    // The handle can be asked whether the unit still exists after many frames, which the plain
    // reference cannot.
    const engine::Handle<UnitController> doll = box.GetHandle<UnitController>();
    const std::string dollId = box.GetUnitId();

    game.Tap(game.ScreenOf(box));
    game.Frames(10);
    auto* popup = game.Find<DollOfferPopup>();
    ASSERT_TRUE(game.Windows().WindowIsOpen(DollOfferPopup::ClassName)) << "a tap on a blue box opens the popup";
    EXPECT_TRUE(doll->IsTimerPaused()) << "the box waits while the popup is open";
    EXPECT_TRUE(doll->IsState(ECharacterState::InBox)) << "a touch does not open a blue box";
    ASSERT_TRUE(game.WaitForAd());
    ASSERT_TRUE(game.TapControl("DollOfferPopupView/Watch"));
    // 2400 frames, 40 s at 60 frames a second, for the video to run to its end and the box to
    // open.
    game.Frames(60 * 40);
    ASSERT_TRUE(doll.Alive());
    EXPECT_TRUE(doll->IsState(ECharacterState::Idle)) << "the ad watched to its end opened the box";
    EXPECT_FALSE(game.Windows().WindowIsOpen(DollOfferPopup::ClassName));
    EXPECT_FALSE(popup->IsBusy());
    // The window may have to wait its turn behind another one, so a queued row counts as well as
    // an open window.
    EXPECT_TRUE(game.Windows().WindowIsOpen("ReceiveUnitPopup") || game.Windows().HasQueueRow("ReceiveUnitPopup"))
        << "the received doll is shown";
}

TEST(OffersInGameTest, NoOfferComesWhileThePlayerIsIdle) {
    engine::io::testing::TempFolder folder("poppet-doll-offer-idle");
    WriteShortOfferDocument(folder.Path(), 3);
    OffersGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.UnlockUpTo(4);
    // Thirty turns of 50 frames are 1500 frames, about 25 s without input, far beyond the 3 s
    // limit written above.
    game.Play(30, false);
    // Rules out the other explanation for an empty list: the room could take a blue box, so it is
    // the idleness that held the offer back.
    ASSERT_TRUE(game.CurrentRoom().CanAddOfferBox(EBoxType::BlueOffer));
    EXPECT_TRUE(game.BlueBoxes().empty()) << "idle for longer than the document's 3 s";
    game.Play(3);
    EXPECT_FALSE(game.BlueBoxes().empty()) << "the next input brings the offer";
}

TEST(OffersInGameTest, ADollThatLeavesTheFieldWhileItsPopupIsOpenClosesItWithNothingGiven) {
    engine::io::testing::TempFolder folder("poppet-doll-offer-gone");
    WriteShortOfferDocument(folder.Path());
    OffersGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.UnlockUpTo(4);
    game.Play(8);
    ASSERT_FALSE(game.BlueBoxes().empty());
    game.Tap(game.ScreenOf(*game.BlueBoxes().front()));
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen(DollOfferPopup::ClassName));
    const engine::Handle<UnitController> doll = game.BlueBoxes().front()->GetHandle<UnitController>();
    // Counted before the doll is removed and compared afterwards, so rows already pending for
    // other reasons do not disturb the check.
    const std::size_t receivedRows = game.Windows().PendingReleaseCount("ReceiveUnitPopup");
    game.Command("unit.delete.all");
    game.Frames(30);
    // Confirms that the command really removed the doll, otherwise the closed popup below would
    // prove nothing about this case.
    ASSERT_FALSE(doll.Alive());
    EXPECT_FALSE(game.Windows().WindowIsOpen(DollOfferPopup::ClassName));
    EXPECT_FALSE(game.Find<DollOfferPopup>()->IsBusy());
    EXPECT_EQ(game.Windows().PendingReleaseCount("ReceiveUnitPopup"), receivedRows) << "no doll is given";
}

// The max gods pack opens the first three goddesses at the top level.
void ExpectThePackGranted(ShippedGame& game) {
    const auto* gods = game.Find<MetaGameService>();
    for (int index = 0; index < 3; ++index) {
        // The result is dereferenced without a check, so the game must have at least three
        // characters. The checks are EXPECTs, so one locked goddess does not hide the state of the
        // others.
        const MetaCharacterData& god = *gods->GetCharacterByIndex(index);
        EXPECT_TRUE(god.isOpened) << god.id;
        EXPECT_TRUE(gods->IsMaxCharacterLevel(god.level)) << god.id << " at " << god.level;
    }
}

TEST(OffersInGameTest, TheCrystalMaxGodsOfferBoughtOpensTheGodsAndNeverComesAgain) {
    engine::io::testing::TempFolder folder("poppet-max-gods");
    WriteShortOfferDocument(folder.Path());
    // One clock serves both games, so time carries on over the restart instead of jumping back to
    // the start.
    const auto clock = ShippedGameClock();
    {
        OffersGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        ASSERT_NO_FATAL_FAILURE(game.BringTheCrystalMaxGodsOffer(5000));
        // Read after the setup has added its crystals, so the difference below is the price of
        // 1000 alone.
        const int crystals = game.wallet->Crystal();
        ASSERT_TRUE(game.TapControl("MaxGodsOfferView/Buy"));
        game.Frames(30);
        EXPECT_EQ(game.wallet->Crystal(), crystals - 1000);
        EXPECT_FALSE(game.Windows().WindowIsOpen(MaxGodsCrystalOfferWindow::ClassName));
        ExpectThePackGranted(game);
        // The first game quits and is destroyed at the end of this block before the second one
        // opens the same folder.
        game.Quit();
    }
    OffersGame game(folder.Path(), clock);
    ASSERT_TRUE(game.Reach());
    EXPECT_FALSE(game.Offers().IsRegistered("MaxGodsCrystal")) << "bought: never scheduled again";
    EXPECT_TRUE(game.Offers().IsOfferEnabledAndShowed("MaxGodsCrystal"));
    // Repeats what brought the offer the first time, a look into the shop and some play, and for
    // longer: 20 turns against 8.
    game.LookIntoTheShop();
    game.Play(20);
    EXPECT_FALSE(game.Windows().WindowIsOpen(MaxGodsCrystalOfferWindow::ClassName));
}

// The pack for money: its button asks the store, the store's dialog is paid,
// and the purchase service grants the pack once; the gods open at the top
// level and the offer is gone after a restart.
TEST(OffersInGameTest, TheMaxGodsOfferBoughtForMoneyOpensTheGodsOnceAndNeverComesAgain) {
    engine::io::testing::TempFolder folder("poppet-max-gods-money");
    WriteShortOfferDocument(folder.Path());
    const auto clock = ShippedGameClock();
    {
        OffersGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        game.Command("character.open 0");
        game.Command("character.setLevel 0 20");
        game.CloseWindows();
        // The remote document lists no MaxGodsIAP offer, so the console calls it up directly
        // instead of waiting for the schedule.
        game.Command("offer.call MaxGodsIAP");
        game.Frames(30);
        ASSERT_TRUE(game.Windows().WindowIsOpen(MaxGodsIAPOfferOfferWindow::ClassName));
        const int crystals = game.wallet->Crystal();
        ASSERT_TRUE(game.TapControl("MaxGodsOfferView/Buy"));
        game.Frames(10);
        // The answer has to come after the Buy tap and a few frames, once the store's dialog is
        // there to be paid.
        game.Command("store.answer pay");
        game.Frames(30);
        EXPECT_EQ(game.wallet->Crystal(), crystals) << "paid with money, not crystals";
        EXPECT_FALSE(game.Windows().WindowIsOpen(MaxGodsIAPOfferOfferWindow::ClassName));
        ExpectThePackGranted(game);
        game.Quit();
    }
    OffersGame game(folder.Path(), clock);
    ASSERT_TRUE(game.Reach());
    EXPECT_FALSE(game.Offers().IsRegistered("MaxGodsIAP")) << "bought: never scheduled again";
    // This offer is in the remote document, so its absence here comes from the purchase of the
    // other one.
    EXPECT_FALSE(game.Offers().IsRegistered("MaxGodsCrystal")) << "the same pack";
}

TEST(OffersInGameTest, ShortOfCrystalsTheMaxGodsOfferGoesThroughTheNoticeToTheShopAndBack) {
    engine::io::testing::TempFolder folder("poppet-max-gods-short");
    WriteShortOfferDocument(folder.Path());
    OffersGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    ASSERT_NO_FATAL_FAILURE(game.BringTheCrystalMaxGodsOffer(0));
    const int crystals = game.wallet->Crystal();
    // A precondition: with 1000 crystals or more the tap would buy the pack and the notice would
    // not come.
    ASSERT_LT(crystals, 1000);
    ASSERT_TRUE(game.TapControl("MaxGodsOfferView/Buy"));
    game.Frames(30);
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "nothing is spent";
    ASSERT_TRUE(game.Windows().WindowIsOpen("NotEnoughResourcesPopup"));
    ASSERT_TRUE(game.TapControl("NoticePopupView/Main"));
    game.Frames(30);
    ASSERT_TRUE(game.Windows().WindowIsOpen("ShopPopup")) << "the notice leads to the shop";
    game.PressBack();
    game.Frames(60);
    EXPECT_TRUE(game.Windows().WindowIsOpen(MaxGodsCrystalOfferWindow::ClassName)) << "and back to the offer";
}

TEST(OffersInGameTest, BlueBoxesLeftAloneVanishAndCountSkips) {
    engine::io::testing::TempFolder folder("poppet-doll-offer-skips");
    WriteShortOfferDocument(folder.Path());
    OffersGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.UnlockUpTo(4);
    game.Play(8);
    const std::size_t boxes = game.BlueBoxes().size();
    // Without a box the comparison at the end would hold as 0 equals 0 and show nothing.
    ASSERT_GT(boxes, 0u);
    game.Play(17);
    EXPECT_TRUE(game.BlueBoxes().empty()) << "a blue box lives 15 s";
    const InstanceOfferData* entry = game.Offers().GetData().Find("PuppetBox");
    ASSERT_NE(entry, nullptr);
    // The third skip moves the entry to the Skip state and the count starts over, so that state
    // stands for three. Two boxes read as 2 + 0, three as 0 + 3.
    EXPECT_EQ(entry->skipsQuantity + (entry->lastOfferState == EOfferWas::Skip ? 3u : 0u), boxes)
        << "one skip for every box, the third starting the skip cooldown";
}

TEST(OffersInGameTest, WithAdsSwitchedOffTheButtonOpensTheBoxAtOnce) {
    engine::io::testing::TempFolder folder("poppet-doll-offer-no-ads");
    WriteShortOfferDocument(folder.Path());
    OffersGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.UnlockUpTo(4);
    // Sent before any box appears, so the popup opens with ads already off.
    game.Command("ads.disable");
    game.Play(8);
    ASSERT_FALSE(game.BlueBoxes().empty());
    const engine::Handle<UnitController> doll = game.BlueBoxes().front()->GetHandle<UnitController>();
    game.Tap(game.ScreenOf(*doll));
    game.Frames(10);
    ASSERT_NE(game.FindControl("Watch/OpenCaption"), nullptr) << "\"open for free\"";
    ASSERT_TRUE(game.TapControl("DollOfferPopupView/Watch"));
    // Ten frames are enough here because no video has to load or play; the test with an ad steps
    // 2400.
    game.Frames(10);
    ASSERT_TRUE(doll.Alive());
    EXPECT_TRUE(doll->IsState(ECharacterState::Idle));
}

}  // namespace
}  // namespace game::testing
