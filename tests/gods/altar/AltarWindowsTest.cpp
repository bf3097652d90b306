/*
 * Checks what the altar windows show and where their clicks lead. The table tests at the top feed
 * plain values to the text and button helpers, with no session behind them. The later tests run on
 * the shared fixture: those about windows find the popups in the active scene, click through their
 * methods and read back which window is open, while the pricing test calls the pricing function
 * directly. Purchases are followed through the session's signals, so that subscription has to
 * stand before the first click. Balances, open windows and running rituals carry over between
 * steps, so the order within a test matters.
 */
#include "gods/altar/AltarSkipButton.h"
#include "gods/altar/AltarTexts.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "tests/gods/altar/AltarTestSupport.h"
#include "tutorial/guide/GuidePopup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using AltarWindowsTest = AltarTest;

// 3725 s is 1 h, 2 min and 5 s, so the card reads 01:02:05 and the strip 02:05. Below an hour the
// card leaves out the hour field too, which is why 125 s gives the same text in both. At exactly
// 3600 s the strip reads 00:00, the same as for 0 s.
TEST(AltarTimerTextTest, CardsShowHoursAndTheStripDropsThem) {
    struct Case {
        int seconds;
        const char* card;
        const char* strip;
    };
    const Case cases[] = {{3725, "01:02:05", "02:05"}, {125, "02:05", "02:05"}, {0, "00:00", "00:00"},
                          {3600, "01:00:00", "00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCardTimer(c.seconds), c.card) << c.seconds;
        EXPECT_EQ(FormatStripTimer(c.seconds), c.strip) << c.seconds;
    }
}

// The ritual counter names the rituals needed and how many are done; with no
// count reward asked it says nothing.
TEST(AltarCounterTextTest, NamesTheRitualsNeededAndDone) {
    struct Case {
        int done;
        int needed;
        const char* text;
    };
    // The text is the number needed, three spaces, then done/needed: 2 of 5 gives "5   2/5". A
    // needed count of zero or below means no count reward, so the text is empty even with 3
    // rituals done.
    const Case cases[] = {{2, 5, "5   2/5"}, {0, 5, "5   0/5"}, {3, 0, ""}, {0, -1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(RitualCounterText(nullptr, c.done, c.needed), c.text) << c.done << "/" << c.needed;
    }
}

// The skip button: crystals only in crystal mode with the ad on; an ad skip
// can be taken when one is ready or the tutorial made it free; the label
// says the bonus is free once rewarded ads are bought off.
TEST(AltarSkipButtonTest, OffersCrystalsAnAdOrAFreeSkip) {
    constexpr auto kAd = EAltarRitualSkipMode::REWARDED_VIDEO;
    constexpr auto kCrystal = EAltarRitualSkipMode::CRYSTAL;
    struct Case {
        const char* name;
        EAltarRitualSkipMode mode;
        // These three flags are inputs to Make; the four fields after them are what the finished
        // button must hold.
        bool adInSkip;
        bool ready;
        bool adsEnabled;
        bool byCrystals;
        int crystals;
        bool canWatch;
        std::string_view label;
    };
    // When adInSkip is false the skip is free: canWatch is true although no ad is ready, and
    // crystal mode no longer asks for crystals. When it is true, crystal mode sets the price and
    // turns canWatch off even where an ad could play.
    const Case cases[] = {
        {"an ad, ready", kAd, true, true, true, false, 0, true, "RitualAltarButtonBonus"},
        {"an ad, still loading", kAd, true, false, true, false, 0, false, "RitualAltarButtonBonus"},
        {"an ad after the no-ads purchase", kAd, true, false, false, false, 0, false,
         "RitualAltarButtonBonusAdDisabled"},
        {"crystals", kCrystal, true, false, true, true, 12, false, "RitualAltarButtonBonus"},
        {"the tutorial's free skip", kAd, false, false, true, false, 0, true, "RitualAltarButtonBonus"},
        {"the free skip in crystal mode", kCrystal, false, false, true, false, 0, true, "RitualAltarButtonBonus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The price of 12 is passed in each case, so a crystals value of 0 shows that the button
        // drops the price when it doesn't charge crystals.
        const AltarSkipButton button = AltarSkipButton::Make(c.mode, 12, c.adInSkip, c.ready, c.adsEnabled);
        EXPECT_EQ(button.byCrystals, c.byCrystals);
        EXPECT_EQ(button.crystals, c.crystals);
        EXPECT_EQ(button.canWatch, c.canWatch);
        EXPECT_EQ(button.labelKey, c.label);
    }
}

// The tutorial's words for an order: the doll's level and the skulls asked,
// each with a tick or a cross; other goods leave an empty line.
TEST(AltarTutorialTextTest, TellsWhatTheOrderAsksAndWhatIsHeld) {
    Good doll(EGoodName::Unit);
    doll.unitLevel = 7;
    Good skulls(EGoodName::Skulls);
    skulls.skullsNumber = 30;
    Good gold(EGoodName::ReceiveCrystals);
    // The lookup returns templates whose {level} and {number} the tested function has to fill in.
    // Other keys come back as themselves, so an unexpected lookup would show up in the compared
    // text.
    const auto text = [](std::string_view key) {
        if (key == "RitualAltarTutorialUnitResource") return std::string("a doll of level {level}");
        if (key == "RitualAltarTutorialSkullsResource") return std::string("skulls: {number}");
        return std::string(key);
    };
    struct Case {
        const char* name;
        std::vector<Good> asked;
        std::vector<bool> has;
        const char* expected;
    };
    // Sprite 0 marks a held good and sprite 1 a missing one. Each asked good ends its line with a
    // newline, so gold leaves a bare "\n" while an empty order gives an empty string. A good
    // without a flag in the has list counts as missing instead of being read past the end.
    const Case cases[] = {
        {"a held doll and missing skulls", {doll, skulls}, {true, false},
         "<sprite index=0> a doll of level 7\n<sprite index=1> skulls: 30\n"},
        {"missing doll, held skulls", {doll, skulls}, {false, true},
         "<sprite index=1> a doll of level 7\n<sprite index=0> skulls: 30\n"},
        {"another good", {gold}, {true}, "\n"},
        {"fewer flags than goods", {skulls}, {}, "<sprite index=1> skulls: 30\n"},
        {"nothing asked", {}, {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialOrderText(c.asked, c.has, text), c.expected) << c.name;
    }
}

// The goddess's buttons leave the altar for her window; the info button
// opens the guide over the altar, and the tutorial can hold both back.
TEST_F(AltarWindowsTest, TheGoddessAndInfoButtonsLeadOn) {
    engine::Scene& scene = *session->engine.Scenes().ActiveScene();
    auto* popup = scene.FindObjectOfType<RitualAltarPopup>();
    auto* guide = scene.FindObjectOfType<GuidePopup>();
    auto* godWindow = scene.FindObjectOfType<MetaGameWindow>();
    auto* sceneAltar = scene.FindObjectOfType<RitualAltarService>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(godWindow, nullptr);

    popup->Show();
    // With the buttons held back both clicks must do nothing: the altar stays open and the guide
    // stays closed. They are enabled again below, so the same clicks can then be seen to work.
    popup->SetInteractableNonOrderButtons(false);
    popup->GodWindowClick();
    popup->InfoClick();
    EXPECT_TRUE(popup->ActiveSelf()) << "held back by the tutorial";
    EXPECT_FALSE(guide->ActiveSelf());
    popup->SetInteractableNonOrderButtons(true);

    popup->InfoClick();
    ASSERT_TRUE(guide->ActiveSelf());
    EXPECT_TRUE(popup->ActiveSelf());
    // The guide lies over the altar instead of replacing it, so closing it has to uncover a popup
    // that is still open.
    EXPECT_EQ(guide->Pages(), RitualAltarPopup::GuideGroups());
    guide->Close(true);
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_TRUE(popup->ActiveSelf());

    popup->GodWindowClick();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_TRUE(godWindow->ActiveSelf());
    // Her window must open on the goddess the altar currently serves, so the god service's index
    // is compared with the altar's.
    EXPECT_EQ(gods->CurrentIndex(), sceneAltar->IndexCurrentGodness());
}

// A guide group the registry does not hold is logged and left out; with
// none left the guide stays closed.
TEST_F(AltarWindowsTest, TheGuideLeavesOutUnknownGroups) {
    auto* guide = session->engine.Scenes().ActiveScene()->FindObjectOfType<GuidePopup>();
    ASSERT_NE(guide, nullptr);
    // The capture has to exist before ShowGuide runs, or the error about the unknown group would
    // be logged before anyone listens.
    engine::log::Capture log;
    guide->ShowGuide({"Altar0", "NoSuchGroup", "Altar2"});
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "\"NoSuchGroup\""));
    // The known groups keep the order in which they were asked for, with the unknown one cut from
    // between them.
    EXPECT_EQ(guide->Pages(), (std::vector<std::string>{"Altar0", "Altar2"}));
    guide->Close(true);
    EXPECT_FALSE(guide->ActiveSelf());
    guide->ShowGuide({"NoSuchGroup"});
    EXPECT_FALSE(guide->ActiveSelf());
}

// The missing goods and their crystals: skulls at 0.2 each, a doll by its
// distance above the spawner, gold at half a crystal per minute of income.
TEST_F(AltarWindowsTest, MissingGoodsArePricedByWhatTheyLack) {
    struct Case {
        const char* name;
        int askedSkulls;
        int heldSkulls;
        int dollLevel;
        int income;
        int cost;
        int crystals;
    };
    // Skulls: 30 asked less 20 held leaves 10, and 10 x 0.2 is 2 crystals. Gold: 600 at an income
    // of 1 per second is ten minutes, and 10 x 0.5 is 5. Ten seconds of gold would come to less
    // than a tenth of a crystal, yet costs 1. With no income there are no minutes to divide into,
    // and the expected price is 5.
    const Case cases[] = {
        {"10 skulls", 30, 20, 0, 1, 0, 2},
        {"a doll 5 above the spawner", 0, 0, 6, 1, 0, 15},
        {"a doll 7 above", 0, 0, 8, 1, 0, 60},
        {"a doll 3 above", 0, 0, 4, 1, 0, 5},
        {"ten minutes of gold", 0, 0, 0, 1, 600, 5},
        {"ten seconds of gold", 0, 0, 0, 1, 10, 1},
        {"gold without any income", 0, 0, 0, 0, 10, 5},
        {"nothing missing", 10, 10, 0, 1, 0, 0},
    };
    // Doll levels in the table count from one and the spawner's from zero: a doll of level 6 is
    // level 5 in the spawner's count, so it lies 5 above a spawner at 0.
    field.spawnLevel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Good> asked;
        // A doll level of 0 means that the order asks for no doll. The skulls good is added in
        // each case, even with 0 asked, so a zero amount must add nothing to the price.
        if (c.dollLevel > 0) {
            Good unit(EGoodName::Unit);
            unit.unitLevel = c.dollLevel;
            asked.push_back(unit);
        }
        Good skulls(EGoodName::Skulls);
        skulls.skullsNumber = c.askedSkulls;
        asked.push_back(skulls);
        RitualAltarOrder order(clock, c.cost, asked, {}, Good(), 300, 0, EAltarRitualSkipMode::REWARDED_VIDEO);
        // The session is shared by the cases, so skulls and gold left from the one before are
        // spent first. Gold stays at zero, which makes the whole cost of the order count as
        // missing.
        session->skulls->TrySpendSkulls(session->skulls->GetSkullsNumber());
        session->skulls->AddSkulls(c.heldSkulls, true);
        session->wallet->TrySubtractGold(session->wallet->Gold());
        field.income = c.income;
        const MissingGoodsOffer offer =
            PriceMissingGoods(order, *session->skulls, *session->wallet, *session->goods, field, 5, 15);
        EXPECT_EQ(offer.crystals, c.crystals);
        // An offer counts as empty exactly when it costs nothing, so a price of 0 with goods still
        // listed would fail here.
        EXPECT_EQ(offer.Empty(), c.crystals == 0);
    }
}

// The finish popup reveals one good per tap, then opens the god book.
TEST_F(AltarWindowsTest, TheFinishPopupRevealsOneGoodPerTap) {
    auto* finish = session->engine.Scenes().ActiveScene()->FindObjectOfType<RitualFinishPopup>();
    ASSERT_NE(finish, nullptr);
    Good loot("Common", 2);
    Good levels(EGoodName::AddLevelCurrentGodness);
    levels.addingLevelsNumber = 2;
    Good bonus("Common", 1);
    finish->Show({loot, levels, bonus}, std::nullopt);
    EXPECT_TRUE(finish->ActiveSelf());
    EXPECT_EQ(finish->Shown(), 0) << "the first good pops up at once";
    // The levels are known as soon as the popup opens, although the good that grants them is
    // second in line and not yet revealed.
    EXPECT_EQ(finish->ReceivedGoddessLevels(), 2);
    // No count reward was passed to Show, so the value seen here is the coming one that the popup
    // looked up itself.
    EXPECT_TRUE(finish->CountReward().has_value()) << "the next count reward is shown";
    finish->NextStage();
    finish->NextStage();
    EXPECT_EQ(finish->Shown(), 2);
    EXPECT_TRUE(finish->ActiveSelf());
    // Shown counts from zero: the first two taps move it from 0 to 2, the last of three goods. The
    // third tap finds nothing more to reveal and closes the popup.
    finish->NextStage();
    EXPECT_FALSE(finish->ActiveSelf());
}

// The almanac button leaves the altar for the god card book.
TEST_F(AltarWindowsTest, TheAlmanacButtonOpensTheGodBook) {
    engine::Scene& scene = *session->engine.Scenes().ActiveScene();
    auto* popup = scene.FindObjectOfType<RitualAltarPopup>();
    auto* book = scene.FindObjectOfType<CharacterCardsWindow>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(book, nullptr);
    popup->Show();
    // The altar has to be open first, or finding it closed after the click would prove nothing.
    ASSERT_TRUE(popup->ActiveSelf());
    popup->AlmanacClick();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_TRUE(book->ActiveSelf());
}

// While one order's ritual runs or waits, the other card hides.
TEST_F(AltarWindowsTest, OnlyOneRitualRunsAtATime) {
    engine::Scene& scene = *session->engine.Scenes().ActiveScene();
    auto* popup = scene.FindObjectOfType<RitualAltarPopup>();
    auto* sceneAltar = scene.FindObjectOfType<RitualAltarService>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(sceneAltar->IsLoaded());
    // The flag picks the card: false for the regular order, true for the special one. Before a
    // start both are shown.
    EXPECT_TRUE(popup->CardShown(false));
    EXPECT_TRUE(popup->CardShown(true));
    EXPECT_EQ(popup->CardView(false), RitualAltarPopup::EViewType::ORDER);
    const RitualAltarService::OrderPtr order = sceneAltar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(popup->StartClick(false));
    EXPECT_EQ(popup->CardView(false), RitualAltarPopup::EViewType::TIMER);
    EXPECT_FALSE(popup->CardShown(true));
    // The special order is paid for on purpose, so the refusal below can't come from missing
    // goods.
    Afford(*sceneAltar->SpecialOrder());
    EXPECT_FALSE(popup->StartClick(true)) << "a hidden card's order cannot start, even when paid for";
    EXPECT_FALSE(sceneAltar->SpecialOrder()->IsStarted());
}

// Crystal purchases at the altar are reported twice: the altar's own event
// with the crystals spent, and the crystal balance update after payment.
TEST_F(AltarWindowsTest, CrystalPurchasesAreReported) {
    // Value 1 selects skips by crystals. It is set before the restart, and the subscription below
    // comes after it because it hangs on the session in use from then on.
    remote.longs["altar_ritual_skip_mode"] = 1;
    Restart();
    struct Report {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    std::vector<Report> reports;
    auto connection = session->signals->Subscribe<AnalyticsSignal>([&reports](const AnalyticsSignal& signal) {
        // Searching backwards from position 0 matches only names that begin with "Altar_". Other
        // analytics events are ignored, so they can't upset the count of two.
        if (signal.eventName().rfind("Altar_", 0) == 0 || signal.eventName() == "Hard_Currency_Update") {
            reports.push_back({signal.eventName(), signal.parameters()});
        }
    });
    const auto expectPair = [&reports](const std::string& id, int price, int balance) {
        // A failed assertion here leaves only this lambda, not the whole test, and the reports
        // then stay uncleared for the checks that follow.
        ASSERT_EQ(reports.size(), 2u) << id;
        EXPECT_EQ(reports[0].name, id);
        EXPECT_EQ(reports[0].parameters["CrystalsSpend"], std::to_string(price));
        EXPECT_EQ(reports[1].name, "Hard_Currency_Update");
        EXPECT_EQ(reports[1].parameters["ID"], id);
        EXPECT_EQ(reports[1].parameters["Price"], std::to_string(price));
        EXPECT_EQ(reports[1].parameters["CrystalBalance"], std::to_string(balance));
        // Clearing after each pair lets the next refusal be checked with a plain empty().
        reports.clear();
    };

    // Skips by crystals in the scene's altar window; the balance reported is
    // the one held when the skip is asked for.
    engine::Scene& scene = *session->engine.Scenes().ActiveScene();
    auto* popup = scene.FindObjectOfType<RitualAltarPopup>();
    ASSERT_NE(popup, nullptr);
    RitualAltarService& sceneAltar = *scene.FindObjectOfType<RitualAltarService>();
    Afford(*sceneAltar.RegularOrder());
    ASSERT_TRUE(popup->StartClick(false));
    const int skipPrice = popup->SkipCrystals(false);
    ASSERT_GT(skipPrice, 0);
    // One crystal short must refuse without a report. The price was read after the start, since it
    // belongs to the running ritual.
    SetCrystals(skipPrice - 1);
    EXPECT_FALSE(popup->SkipClick(false));
    EXPECT_TRUE(reports.empty()) << "a refused skip is not reported";
    SetCrystals(skipPrice + 5);
    ASSERT_TRUE(popup->SkipClick(false));
    expectPair("Altar_Skip_Buy", skipPrice, skipPrice + 5);

    // What the special order lacks, bought at once.
    session->skulls->TrySpendSkulls(session->skulls->GetSkullsNumber());
    session->wallet->TrySubtractGold(session->wallet->Gold());
    // With skulls and gold emptied the special order lacks something, so its price is above zero.
    const int itemsPrice = popup->MissingGoods(true).crystals;
    ASSERT_GT(itemsPrice, 0);
    auto* missing = scene.FindObjectOfType<AdditionalPurchaseResourcesPopup>();
    ASSERT_NE(missing, nullptr);
    SetCrystals(itemsPrice - 1);
    // Opening the popup costs nothing and works one crystal short; the balance is checked when the
    // buy button is clicked. The refusal leaves the popup usable, as the second click on it goes
    // through.
    ASSERT_TRUE(popup->BuyMissingClick(true)) << "the popup opens with the missing goods";
    EXPECT_FALSE(missing->BuyButtonClick());
    EXPECT_TRUE(reports.empty()) << "a refused purchase is not reported";
    SetCrystals(itemsPrice + 7);
    ASSERT_TRUE(missing->BuyButtonClick());
    // Here the balance is the one after payment: price + 7 held, less the price, leaves 7. The
    // skip above reported price + 5, its balance before payment.
    expectPair("Altar_Items_Buy", itemsPrice, 7);

    // The premium altar.
    RitualAltarService& altar = NewAltar();
    const int premium = altar.GetPremiumAltarCostCrystals();
    SetCrystals(premium - 1);
    EXPECT_FALSE(altar.TryBuyPremium());
    EXPECT_TRUE(reports.empty()) << "a refused purchase is not reported";
    SetCrystals(premium + 3);
    ASSERT_TRUE(altar.TryBuyPremium());
    expectPair("Altar_Premium_Buy", premium, 3);
}

}  // namespace
}  // namespace game::testing
