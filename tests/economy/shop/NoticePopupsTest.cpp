/*
 * Checks the small notice windows around the shop: missing resources, no free cell, purchase
 * confirmation, ad loading, received doll and newly unlocked doll. Each test opens a fresh game,
 * shows a popup directly or through the window queue, presses its buttons and then looks at the
 * open windows, the texts and the signals raised. The unlock panels are also reached through the
 * room: spawning a doll of a new level queues one. Queued windows need frames to appear, while
 * those opened with Show are checked at once.
 */
#include "tests/economy/shop/ShopTestSupport.h"

namespace game::testing {
namespace {

using NoticePopupsTest = ShopTest;

// Title and message are localization keys, and they go unchecked for kinds that open no notice.
struct NoticeCase {
    EResourceType kind;
    bool opens;
    std::string title;
    std::string message;
    bool buyButton;
};

TEST_F(NoticePopupsTest, TheNotEnoughNoticeTitlesItsKindAndOffersTheShopForCrystalsOnly) {
    Open();
    const NoticeCase cases[] = {
        {EResourceType::Gold, true, "NotEnoughTitleGold", "NotEnoughTextGold", false},
        {EResourceType::Crystal, true, "NotEnoughTitleCrystal", "NotEnoughTextCrystal", true},
        {EResourceType::Unit, false, "", "", false},
        {EResourceType::None, false, "", "", false},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        NotEnough().Show(c.kind);
        EXPECT_EQ(IsOpen(NotEnoughResourcesPopup::ClassName), c.opens);
        // Unit and None open nothing, so there is no text or button to look at.
        if (!c.opens) continue;
        EXPECT_EQ(NotEnough().TitleKey(), c.title);
        EXPECT_EQ(NotEnough().TitleText(), Texts().GetTextInCurrentLocale(c.title));
        EXPECT_EQ(NotEnough().MessageText(), Texts().GetTextInCurrentLocale(c.message));
        EXPECT_EQ(NotEnough().BuyButtonShown(), c.buyButton);
        NotEnough().OnClose();
        EXPECT_FALSE(IsOpen(NotEnoughResourcesPopup::ClassName));
    }
}

TEST_F(NoticePopupsTest, TheCrystalNoticeSendsThePlayerToTheInAppTab) {
    Open();
    // This second window serves as a marker: the shop closes it on opening, so its state tells
    // whether the shop has opened yet.
    NoPlace().Show();
    NotEnough().Show(EResourceType::Crystal);
    std::vector<bool> shopOpenWhenHeard;
    auto connection = NotEnough().OpeningInAppShop.Subscribe([&](NotEnoughResourcesPopup&) {
        shopOpenWhenHeard.push_back(IsOpen(NoPlaceOnFieldPopup::ClassName));
    });
    NotEnough().OnOpenInApp();
    // The listener ran once and still found the other window open, so the signal comes before the
    // shop takes over the screen.
    EXPECT_EQ(shopOpenWhenHeard, std::vector<bool>{true});
    EXPECT_FALSE(IsOpen(NotEnoughResourcesPopup::ClassName));
    EXPECT_FALSE(IsOpen(NoPlaceOnFieldPopup::ClassName));
    EXPECT_TRUE(Shop().IsOpen());
    EXPECT_EQ(Shop().CurrentTab(), EShopTab::InAppShop);
}

// The popup only reports an answer; taking the crystals is left to the listener. With a balance of
// 10, a price of 10 is accepted and the balance stays 10, while 11 answers false and brings up the
// crystal notice.
TEST_F(NoticePopupsTest, TheConfirmPopupAnswersOnceAndNeverSpends) {
    Open();
    SetBalances(engine::LargeNumber(0), 10);
    std::vector<bool> answers;
    auto connection = Purchase().Closed.Subscribe([&answers](bool accepted) { answers.push_back(accepted); });

    Purchase().Show(10);
    EXPECT_EQ(Purchase().PriceInfo(), "<sprite name=status_icon_gem> 10");
    Purchase().OnAcceptButton();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Wallet().Crystal(), 10);
    EXPECT_FALSE(IsOpen(ResourcePurchasePopup::ClassName));

    Purchase().Show(11);
    Purchase().OnAcceptButton();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(IsOpen(NotEnoughResourcesPopup::ClassName));
    EXPECT_EQ(NotEnough().ResourceType(), EResourceType::Crystal);
    EXPECT_FALSE(IsOpen(ResourcePurchasePopup::ClassName));

    // The price of 1 could be paid, so this false comes from the close button alone.
    Purchase().Show(1);
    Purchase().CloseButton();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

// A repeated Show must not open a second copy, and a repeated OnClose must do no harm.
TEST_F(NoticePopupsTest, TheAdLoadingNoticeOpensOnceAndTheNoPlaceNoticeCloses) {
    Open();
    AdLoading().Show();
    AdLoading().Show();
    EXPECT_EQ(session->windows->OpenedWindows().size(), 1u);
    AdLoading().OnClose();
    AdLoading().OnClose();
    EXPECT_FALSE(session->windows->IsAnyWindowOpened());
    NoPlace().Show();
    EXPECT_TRUE(IsOpen(NoPlaceOnFieldPopup::ClassName));
    NoPlace().OnClose();
    EXPECT_FALSE(session->windows->IsAnyWindowOpened());
    auto& offer = *Find<OfferForSeeRewardAds>();
    offer.Show();
    EXPECT_TRUE(IsOpen(OfferForSeeRewardAds::ClassName));
    offer.OnClose();
    EXPECT_FALSE(session->windows->IsAnyWindowOpened());
}

TEST_F(NoticePopupsTest, TheReceivedDollPopupShowsTheLevelAsCountedByThePlayer) {
    Open();
    // Levels count from 0 in the code and from 1 on screen: 0 is shown as 1, and 4 as 5.
    ReceiveUnit().Init("Doll-01", 0);
    EXPECT_EQ(ReceiveUnit().LevelText(), "1");
    const std::string name = Texts().GetTextInCurrentLocale("Doll-01Name");
    EXPECT_EQ(ReceiveUnit().NameText(), name);
    // An empty id keeps the doll set before, so only the level changes.
    ReceiveUnit().Init("", 4);
    EXPECT_EQ(ReceiveUnit().NameText(), name);
    EXPECT_EQ(ReceiveUnit().LevelText(), "5");
    int closed = 0;
    auto connection = ReceiveUnit().Closed.Subscribe([&closed] { ++closed; });
    ReceiveUnit().Show();
    // Queueing a window that is already open adds no waiting entry; otherwise it would come back
    // after the close.
    ReceiveUnit().EnqueueShow();
    EXPECT_EQ(session->windows->PendingReleaseCount(ReceiveUnitPopup::ClassName), 0u);
    ReceiveUnit().CloseWindow();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(session->windows->IsAnyWindowOpened());
}

TEST_F(NoticePopupsTest, TheUnlockPanelIsQueuedOncePerNewLevelAndNeverAgainAfterARestart) {
    Open();
    // Above the start level, so the doll counts as newly reached in a fresh game.
    const int level = Room().StartLevel() + 3;
    Room().SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
    session->Frames(3);
    // After three frames the panel may still wait or may already be up. The sum is 1 in both
    // cases, and 2 would mean a double entry.
    EXPECT_EQ(session->windows->PendingReleaseCount(UnitUnlockPanel::ClassName) +
                  static_cast<std::size_t>(UnlockPanel().ShownCount()),
              1u);

    // The restart runs over the same folder, so the unlocked level has to come back from what was
    // saved. The same spawn must then queue nothing.
    session->Quit();
    Restart();
    Room().SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
    session->Frames(3);
    EXPECT_EQ(session->windows->PendingReleaseCount(UnitUnlockPanel::ClassName), 0u);
    EXPECT_EQ(UnlockPanel().ShownCount(), 0);
}

TEST_F(NoticePopupsTest, TwoNewLevelsInARowShowTwoPanelsOldestFirstEachAfterThePreviousClosed) {
    Open();
    // A queued window is up first; the panels wait for it.
    ReceiveUnit().Init("Doll-01", 0);
    ReceiveUnit().EnqueueShow();
    session->Frames(12);
    ASSERT_TRUE(IsOpen(ReceiveUnitPopup::ClassName));
    const int level = Room().StartLevel() + 3;
    Room().SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
    Room().SpawnUnit(SpawnUnitContext(level + 1, {}, EBoxType::None, false));
    session->Frames(12);
    EXPECT_EQ(UnlockPanel().ShownCount(), 0) << "another queued window is up";
    ReceiveUnit().CloseWindow();
    std::vector<std::string> shown;
    // Two panels are expected; the third round is there to catch one too many. Each click closes
    // the current panel, and the next frames let the queue open its successor.
    for (int i = 0; i < 3; ++i) {
        session->Frames(12);
        if (!IsOpen(UnitUnlockPanel::ClassName)) break;
        shown.push_back(UnlockPanel().LastUnlockedUnit()->id);
        UnlockPanel().OnClick();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{session->World().GetUnitIdByLevel(level),
                                               session->World().GetUnitIdByLevel(level + 1)}));
    EXPECT_FALSE(session->windows->IsAnyWindowOpened());
}

TEST_F(NoticePopupsTest, TheUnlockPanelShowsTheDollAndClosesOnItsButton) {
    Open();
    // The panel is filled by hand, without a spawn. The id alone is enough for the name, whose
    // text key is the id followed by Name.
    UnitVo doll;
    doll.id = "Doll-04";
    UnlockPanel().Init(doll, {});
    EXPECT_EQ(UnlockPanel().UnitName(), Texts().GetTextInCurrentLocale("Doll-04Name"));
    int closed = 0;
    auto connection = UnlockPanel().Closed.Subscribe([&closed] { ++closed; });
    UnlockPanel().Show();
    EXPECT_EQ(UnlockPanel().ShownCount(), 1);
    EXPECT_TRUE(IsOpen(UnitUnlockPanel::ClassName));
    UnlockPanel().OnClick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(session->windows->IsAnyWindowOpened());
}

}  // namespace
}  // namespace game::testing
