#include "economy/gameevents/GameEventService.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "field/spawning/SpawnService.h"
#include "monetization/ads/RewardedAdsService.h"
#include "tests/economy/shop/ShopTestSupport.h"

namespace game::testing {
namespace {

// The doll shop with its ad row switched on, over the local ad mediation:
// a video is loaded two seconds after the start of its unit and pays after
// five seconds on screen.
class UnitShopAdRowTest : public ShopTest {
protected:
    void OpenShop(bool adRowOn = true) {
        remote.longs["buy_puppet_rv"] = adRowOn ? 1 : 0;
        // Each game gets a mediation of its own, with nothing loaded or on screen.
        session.reset();
        mediation = std::make_unique<engine::sdk::LocalAdMediation>();
        FreshStart([this](engine::Scene& scene) {
            scene.Container().BindInstance<engine::sdk::IAdMediation>(*mediation);
        });
        Shop().Show();
        ASSERT_TRUE(Units().CurrentShopParams().has_value());
    }
    // Runs the mediation and the ad service's realtime for some seconds.
    void Ads(double seconds) {
        engine::FrameTime time;
        time.deltaTime = time.unscaledDeltaTime = seconds;
        mediation->Tick(time);
        Find<RewardedAdsService>()->AdvanceRealtime(seconds);
    }
    int AdRow() const {
        const auto& items = Units().Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].Params().isAd) return static_cast<int>(i);
        }
        return -1;
    }
    std::string Text(const char* key) const { return Texts().GetTextInCurrentLocale(key); }

    void TearDown() override {
        ShopTest::TearDown();
        mediation.reset();
    }

    std::unique_ptr<engine::sdk::LocalAdMediation> mediation;
};

// Where the row stands and how it looks: one row, before the hidden ones,
// a doll one level below the spawn level's.
TEST_F(UnitShopAdRowTest, TheRowStandsBeforeTheHiddenRowsOnlyWhileItsSwitchIsOn) {
    OpenShop(false);
    EXPECT_EQ(AdRow(), -1) << "the shipped switch keeps the row off";
    const std::size_t rows = Units().Items().size();

    OpenShop(true);
    ASSERT_EQ(Units().Items().size(), rows + 1);
    const int row = AdRow();
    ASSERT_GE(row, 1);
    const auto& items = Units().Items();
    EXPECT_EQ(items[static_cast<std::size_t>(row)].State(), UnitShopItemState::BuyForAd);
    EXPECT_NE(items[static_cast<std::size_t>(row) - 1].State(), UnitShopItemState::Unknown);
    EXPECT_EQ(items[static_cast<std::size_t>(row) + 1].State(), UnitShopItemState::Unknown);
    const UnitShopParams& params = *Units().CurrentShopParams();
    EXPECT_EQ(items[static_cast<std::size_t>(row)].Params().level,
              std::max(params.startLevel, params.spawnLevel - 2));
    EXPECT_TRUE(items[static_cast<std::size_t>(row)].ShowsInfo());
    EXPECT_TRUE(items[static_cast<std::size_t>(row)].PriceText().empty());
}

// The row's faces and what a tap on each does.
TEST_F(UnitShopAdRowTest, EachFaceOfTheRowAnswersItsTap) {
    struct Case {
        const char* name;
        // Brings the row to its face.
        std::function<void()> prepare;
        UnitShopAdRow::Face face;
        const char* textKey;
        // What the tap gives: a doll, a video on screen, the loading notice.
        int dolls;
        bool videoShown;
        bool loadingNotice;
        // The row waits out its interval after the tap.
        bool waitsAfter;
    };
    const Case cases[] = {
        {"ready", [this] { Ads(3.0); }, UnitShopAdRow::Face::Ready, "UnitShopAdWatch", 0, true,
         false, false},
        {"loading", [] {}, UnitShopAdRow::Face::Loading, "UnitShopAdLoading", 0, false, true, false},
        {"interval",
         [this] {
             Ads(3.0);
             Find<GameEventService>()->CreateGameEvent(300, true, UnitShopAdRow::kTimerEventId);
         },
         UnitShopAdRow::Face::Waiting, nullptr, 0, false, false, true},
        {"no ads",
         [this] {
             Find<RewardedAdsService>()->DisableAds();
             Ads(3.0);
         },
         UnitShopAdRow::Face::Ready,
         "UnitShopAdFree", 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenShop();
        c.prepare();
        const int row = AdRow();
        ASSERT_GE(row, 0);
        EXPECT_EQ(Units().AdFace(), c.face);
        if (c.textKey != nullptr) {
            EXPECT_EQ(Units().AdButtonText(), Text(c.textKey));
        } else {
            EXPECT_EQ(Units().AdButtonText(), "05:00");
        }
        const int dolls = DollCount();
        Units().OnBuyClick(row);
        EXPECT_EQ(DollCount(), dolls + c.dolls);
        EXPECT_EQ(mediation->CurrentAd().has_value(), c.videoShown);
        EXPECT_EQ(IsOpen(MessageAboutTheLoadOfAdsPopup::ClassName), c.loadingNotice);
        EXPECT_EQ(Units().AdFace() == UnitShopAdRow::Face::Waiting, c.waitsAfter);
        EXPECT_FALSE(session->spawn->IsAdTimerStopped() && !c.videoShown);
    }
}

// A video watched to its end gives the doll once, shows it, stops the
// spawn countdowns while it plays and starts the row's wait; a video closed
// early gives nothing and lets the countdowns run again.
TEST_F(UnitShopAdRowTest, AVideoWatchedGivesTheDollOnceAndOneClosedEarlyGivesNothing) {
    OpenShop();
    Ads(3.0);
    const int row = AdRow();
    ASSERT_GE(row, 0);
    const UnitShopItemParams params = Units().Items()[static_cast<std::size_t>(row)].Params();
    int dolls = DollCount();

    Units().OnBuyClick(row);
    ASSERT_TRUE(mediation->CurrentAd().has_value());
    EXPECT_TRUE(session->spawn->IsAdTimerStopped());
    EXPECT_EQ(Units().AdFace(), UnitShopAdRow::Face::Playing);
    Units().OnBuyClick(row);
    ASSERT_TRUE(mediation->CloseAd());
    EXPECT_EQ(DollCount(), dolls) << "closed early: no doll";
    EXPECT_FALSE(session->spawn->IsAdTimerStopped());
    EXPECT_EQ(Units().AdFace(), UnitShopAdRow::Face::Loading) << "the row waits for the next video, not for its own";

    Ads(3.0);
    Units().OnBuyClick(row);
    ASSERT_TRUE(mediation->CurrentAd().has_value());
    Ads(6.0);
    EXPECT_FALSE(mediation->CurrentAd().has_value());
    EXPECT_EQ(DollCount(), dolls + 1);
    EXPECT_FALSE(session->spawn->IsAdTimerStopped());
    EXPECT_EQ(ReceiveUnit().LevelText(), std::to_string(params.level + 1));
    EXPECT_EQ(Units().AdFace(), UnitShopAdRow::Face::Waiting);
    dolls = DollCount();
    Ads(3.0);
    Units().OnBuyClick(AdRow());
    EXPECT_EQ(DollCount(), dolls) << "the wait holds";
    EXPECT_FALSE(mediation->CurrentAd().has_value());

    // The wait is over after its 300 seconds.
    Find<GameEventService>()->UpdateTimers(301.0);
    Find<GameEventService>()->UpdateTimers(0.0);
    EXPECT_EQ(Units().AdFace(), UnitShopAdRow::Face::Ready);
}

// A room without a free cell is told so before any video plays.
TEST_F(UnitShopAdRowTest, AFullRoomIsToldSoBeforeAnyVideo) {
    OpenShop();
    Ads(3.0);
    FillRoom(0);
    Units().OnBuyClick(AdRow());
    EXPECT_TRUE(IsOpen(NoPlaceOnFieldPopup::ClassName));
    EXPECT_FALSE(mediation->CurrentAd().has_value());
    EXPECT_FALSE(session->spawn->IsAdTimerStopped());
}

// The card's level from the highest doll level on the field and a roll.
TEST(UnitAdItemTest, TheCardsLevelLiesUpToFourBelowTheHighestDoll) {
    struct Case {
        int highest;
        float roll;
        int level;
    };
    const Case cases[] = {
        {0, 0.9f, 0}, {3, 0.0f, 3},   {4, 0.0f, 1},    {10, 0.0f, 7},
        {10, 0.3f, 8}, {10, 0.8f, 9}, {10, 0.97f, 10}, {10, 1.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.highest) + " " + std::to_string(c.roll));
        EXPECT_EQ(UnitAdItem::DrawLevel(c.highest, c.roll), c.level);
    }
    UnitAdItem card;
    card.Initialize(std::nullopt, 0);
    EXPECT_FALSE(card.Level().has_value()) << "an empty room shows no card";
    card.Initialize(5, 15);
    EXPECT_EQ(card.Level(), 15) << "never below the room's first level";
}

// The card gives its doll for a video watched to its end, then hides until
// the shop opens again, and its doll starts the wait the ad row shares.
TEST_F(UnitShopAdRowTest, TheCardGivesADollNearTheBestOneAndSharesTheRowsWait) {
    OpenShop(false);
    EXPECT_FALSE(Units().AdCardLevel().has_value()) << "the shipped switch keeps the card off";
    OpenShop();
    Shop().CloseClick();
    const int highest = Room().StartLevel() + 8;
    Room().SpawnUnit(SpawnUnitContext(highest, {}, EBoxType::None, false));
    Shop().Show();
    const std::optional<int> level = Units().AdCardLevel();
    ASSERT_TRUE(level.has_value());
    EXPECT_GE(*level, highest - 3);
    EXPECT_LE(*level, highest);
    EXPECT_EQ(Units().AdCardUnitId(), session->World().GetUnitIdByLevel(*level));

    Ads(3.0);
    const int dolls = DollCount();
    Units().OnAdCardClick();
    ASSERT_TRUE(mediation->CurrentAd().has_value());
    Ads(6.0);
    EXPECT_EQ(DollCount(), dolls + 1);
    int ofLevel = 0;
    for (const UnitController* unit : Room().UnitsOnFiled()) ofLevel += unit->GetLevel() == *level;
    EXPECT_GE(ofLevel, 1);
    EXPECT_FALSE(Units().AdCardLevel().has_value()) << "the card is used up until the shop opens again";
    EXPECT_EQ(Units().AdFace(), UnitShopAdRow::Face::Waiting);
    Ads(3.0);
    Units().OnBuyClick(AdRow());
    EXPECT_EQ(DollCount(), dolls + 1) << "the row waits too";
}

}  // namespace
}  // namespace game::testing
