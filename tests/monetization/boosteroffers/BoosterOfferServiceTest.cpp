/*
 * Tests the life of a booster offer: created from a table row, waiting with a countdown, accepted
 * into a running booster, and removed when either ends. The fixture joins BoosterOfferService to a
 * real BoosterService, with clock, random draws and remote values set by the test. Offers can be
 * created after OnLoadComplete, which SetUp calls for the main service. Tests that need another
 * service build it with Make or by hand, and the restart test passes saved data through a real
 * file.
 */
#include "monetization/boosteroffers/BoosterOfferService.h"

#include "data/tables/core/TableImport.h"
#include "engine/json/Values.h"
#include "data/tables/shop/BoosterOffersDatabase.h"
#include "economy/boosters/BoosterService.h"
#include "shell/settings/MergeSettings.h"
#include "tests/economy/EconomyTestSupport.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The service over a booster service and the shipped rows of the booster
// offers table, offers allowed (as after loading); 2 minutes to accept.
class BoosterOfferFixture : public EconomyTest {
protected:
    void SetUp() override {
        // Runs first, because the lines below use the bus, clock, random and remote values that
        // the base fixture provides.
        EconomyTest::SetUp();
        std::vector<std::string> problems;
        ASSERT_TRUE(ImportWorksheetText(table,
                                        "Id,Type,Value,Time,SpriteName,CrystalPrice\n"
                                        "1,ClickBooster,2,90,BoosterClick,10\n"
                                        "3,GoldBooster,2,60,BoosterGold,15\n"
                                        "6,Income,2,120,BoosterIncome,25\n",
                                        "BoosterOffers.csv", &problems));
        // Income gets no remote value, so it is the kind whose time to accept falls back to the
        // settings.
        remote.longs["click_boost_time"] = 90;
        remote.longs["gold_boost_time"] = 60;
        settings.boosterOfferSettings = BoosterOfferSettings{TimeData(0, 0, 15, 0), TimeData(0, 0, 2, 0)};
        boosters.Construct(bus, nullptr, clock, random);
        // Made and released in two steps, so that a test can call Make alone and get a service
        // that is still loading.
        offers = Make();
        offers->OnLoadComplete();
    }
    std::unique_ptr<BoosterOfferService> Make() {
        auto service = std::make_unique<BoosterOfferService>();
        service->Construct(bus, boosters, table, clock, random, &settings, &remote, nullptr);
        // Each service made here adds to the same counter, so tests compare saves with an earlier
        // value and not with a fixed number.
        connections += service->OnSaveData.Subscribe([this](ISavedData<BoosterOfferSavedData>&) { ++saves; });
        return service;
    }
    const BoosterOffer& Offer(const std::optional<std::string>& id) {
        // These checks do not stop the test, so the function must still return something when they
        // fail. The fallback offer is static so that the reference outlives the call.
        EXPECT_TRUE(id.has_value());
        const BoosterOffer* offer = id ? offers->TryGetOfferById(*id) : nullptr;
        EXPECT_NE(offer, nullptr);
        static BoosterOffer none(clock);
        return offer != nullptr ? *offer : none;
    }

    BoosterOffersDatabase table;
    MergeSettings settings;
    BoosterService boosters;
    std::unique_ptr<BoosterOfferService> offers;
    int saves = 0;
};

TEST_F(BoosterOfferFixture, NoOfferBeforeLoadingCompletes) {
    // Made without OnLoadComplete, unlike the service in offers, so it refuses both named and
    // random offers.
    auto early = Make();
    EXPECT_FALSE(early->CanSpawnOffers());
    EXPECT_FALSE(early->CreateOffer(EBoosterType::GoldBooster));
    EXPECT_FALSE(early->CreateRandomOffer());
}

TEST_F(BoosterOfferFixture, TheTimeToAcceptComesFromTheKindsRemoteKeyElseFromTheSettings) {
    // Set after SetUp had stored 90 and the service was built, so the 120 below shows that the
    // value is read when the offer is created.
    remote.longs["click_boost_time"] = 120;
    EXPECT_FLOAT_EQ(Offer(offers->CreateOffer(EBoosterType::ClickBooster)).OfferTime(), 120.0f);
    // 120 s is the settings' two minutes, as Income has no remote value. Gold's 60 differs from
    // that, so it shows that the remote key comes first.
    EXPECT_FLOAT_EQ(Offer(offers->CreateOffer(EBoosterType::Income)).OfferTime(), 120.0f);
    EXPECT_FLOAT_EQ(Offer(offers->CreateOffer(EBoosterType::GoldBooster)).OfferTime(), 60.0f);
    EXPECT_FALSE(offers->CreateOffer(EBoosterType::AutoMerge)) << "no row of the kind";
}

TEST_F(BoosterOfferFixture, ASingleKindIsOfferedOnceWhileItsOfferOrBoosterLives) {
    const auto id = offers->CreateOffer(EBoosterType::GoldBooster);
    ASSERT_TRUE(id);
    // Refused while the first offer waits; the same call after accepting is refused because the
    // booster runs.
    EXPECT_FALSE(offers->CreateOffer(EBoosterType::GoldBooster));
    ASSERT_TRUE(offers->AcceptOffer(*id));
    EXPECT_FALSE(offers->CreateOffer(EBoosterType::GoldBooster));
    const Booster* booster = boosters.GetBoosterBy(EBoosterType::GoldBooster, false);
    ASSERT_NE(booster, nullptr);
    // Time and value match the GoldBooster row of the table, 60 and 2.
    EXPECT_FLOAT_EQ(booster->TargetTime(), 60.0f);
    EXPECT_FLOAT_EQ(booster->Value(), 2.0f);
    // The booster ends: its offer goes at the next step, and the kind is free again.
    boosters.UpdateBoosters(61);
    offers->UpdateTimers(0.1);
    EXPECT_EQ(offers->TryGetOfferById(*id), nullptr);
    EXPECT_TRUE(offers->CreateOffer(EBoosterType::GoldBooster));
}

TEST_F(BoosterOfferFixture, AWaitingOfferEndsWithItsCountdownButNotWhileThePopupIsOpen) {
    const auto id = offers->CreateOffer(EBoosterType::GoldBooster);
    offers->SetTimersStopped(true);
    // Ten times the 60 s countdown, yet the offer stays, because stopped timers take nothing off
    // it.
    offers->UpdateTimers(600);
    EXPECT_NE(offers->TryGetOfferById(*id), nullptr);
    offers->SetTimersStopped(false);
    // Subscribed after the offer was created, so the list records just the change made by its
    // removal.
    std::vector<std::size_t> queues;
    connections += offers->QueueChanged.Subscribe(
        [&](const std::vector<BoosterOfferData>& records) { queues.push_back(records.size()); });
    const int before = saves;
    // 59 s leave one second of the 60; the 1.5 s below use it up.
    offers->UpdateTimers(59);
    EXPECT_NE(offers->TryGetOfferById(*id), nullptr);
    offers->UpdateTimers(1.5);
    EXPECT_EQ(offers->TryGetOfferById(*id), nullptr);
    EXPECT_EQ(queues, std::vector<std::size_t>{0});
    // At least one more save is required; the test leaves open whether the removal causes more
    // than one.
    EXPECT_GE(saves, before + 1);
    EXPECT_TRUE(offers->GetData().boosterOfferDataset.empty());
}

TEST_F(BoosterOfferFixture, AnOfferWhoseBoosterGotBusyMeanwhileIsRefusedAndRemoved) {
    const auto id = offers->CreateOffer(EBoosterType::GoldBooster);
    // Added directly to the booster service, past the offer, so the offer becomes unacceptable
    // while it still waits.
    boosters.AddBooster(BoosterInitParams(EBoosterType::GoldBooster, 30, 3));
    EXPECT_FALSE(offers->CanAcceptOffer(*id));
    EXPECT_FALSE(offers->AcceptOffer(*id));
    EXPECT_EQ(offers->TryGetOfferById(*id), nullptr);
    // The one booster is the one added above: refusing the offer started no second.
    EXPECT_EQ(boosters.GetBoostersBy(EBoosterType::GoldBooster, false).size(), 1u);
}

TEST_F(BoosterOfferFixture, ARandomOfferTakesAnAvailableRowOrNone) {
    // These two kinds are single, so a running booster takes their rows out of the draw.
    boosters.AddBooster(BoosterInitParams(EBoosterType::ClickBooster, 30, 2));
    boosters.AddBooster(BoosterInitParams(EBoosterType::GoldBooster, 30, 2));
    // Income is not single: always available, however many run; the only row left.
    random.PushInts({0, 0});
    EXPECT_EQ(Offer(offers->CreateRandomOffer()).Type(), EBoosterType::Income);
    EXPECT_EQ(Offer(offers->CreateRandomOffer()).Type(), EBoosterType::Income);
    // A table with Gold alone, whose booster already runs, leaves nothing to draw from. The new
    // service shares the same boosters and therefore sees that.
    BoosterOffersDatabase singles;
    std::vector<std::string> problems;
    ASSERT_TRUE(ImportWorksheetText(singles, "Id,Type,Value,Time,SpriteName,CrystalPrice\n3,GoldBooster,2,60,G,15\n",
                                    "BoosterOffers.csv", &problems));
    BoosterOfferService busy;
    busy.Construct(bus, boosters, singles, clock, random, &settings, &remote, nullptr);
    busy.OnLoadComplete();
    EXPECT_FALSE(busy.CreateRandomOffer());
}

TEST_F(BoosterOfferFixture, ARandomOfferDrawsAmongTheAvailableRowsInTableOrder) {
    boosters.AddBooster(BoosterInitParams(EBoosterType::ClickBooster, 30, 2));
    // The number drawn is an index into the available rows, not into the table: with Click busy, 1
    // means Income, although it is the third row.
    random.PushInt(1);  // of Gold and Income, the second
    EXPECT_EQ(Offer(offers->CreateRandomOffer()).Type(), EBoosterType::Income);
    // Gold is still first in the list, as the waiting Income offer does not remove its own kind.
    random.PushInt(0);
    EXPECT_EQ(Offer(offers->CreateRandomOffer()).Type(), EBoosterType::GoldBooster);
}

TEST_F(BoosterOfferFixture, TheQueueListsTheOffersEarliestFirst) {
    const auto gold = offers->CreateOffer(EBoosterType::GoldBooster);
    clock.Advance(30);
    const auto click = offers->CreateOffer(EBoosterType::ClickBooster);
    // Accepted in the reverse order of creation, so the order of acceptance cannot explain why
    // gold comes first.
    ASSERT_TRUE(offers->AcceptOffer(*click));
    ASSERT_TRUE(offers->AcceptOffer(*gold));
    const std::vector<BoosterOfferData> queue = offers->QueueRecords();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].id, *gold);
    EXPECT_EQ(queue[1].id, *click);
}

TEST_F(BoosterOfferFixture, ARestartKeepsOnlyAcceptedOffersWhoseBoosterRuns) {
    // One offer for each fate: never accepted, accepted with its booster running, and accepted
    // with its booster gone.
    const auto waiting = offers->CreateOffer(EBoosterType::Income);
    const auto running = offers->CreateOffer(EBoosterType::GoldBooster);
    const auto ended = offers->CreateOffer(EBoosterType::ClickBooster);
    ASSERT_TRUE(offers->AcceptOffer(*running));
    ASSERT_TRUE(offers->AcceptOffer(*ended));
    // A copy, so it keeps all three offers whatever the service does after the booster is removed.
    const BoosterOfferSavedData file = offers->GetData();
    ASSERT_EQ(file.boosterOfferDataset.size(), 3u);
    // Both ids are read before the removal, while the two offers can still be looked up.
    const std::string endedBooster = offers->TryGetOfferById(*ended)->BoosterId();
    const std::string runningBooster = offers->TryGetOfferById(*running)->BoosterId();
    boosters.RemoveBooster(endedBooster, false);

    // The file as the game wrote it, read by a new service.
    const fs::path path = SaveDataService::GetLocalPath(BoosterOfferService::SAVE_FILE_NAME);
    {
        // The inner block closes the stream, so the whole text is on disk before Load reads it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << engine::json::ToJson(file).dump(2);
    }
    // Load alone is called, without OnLoadComplete, so the sorting out of old offers happens while
    // loading.
    auto restarted = Make();
    restarted->Load();
    EXPECT_EQ(restarted->TryGetOfferById(*waiting), nullptr);
    EXPECT_EQ(restarted->TryGetOfferById(*ended), nullptr);
    const BoosterOffer* restored = restarted->TryGetOfferById(*running);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->IsAccepted());
    // The restored offer points to the same booster as before, so it is joined to the running one
    // and not to a new one.
    EXPECT_EQ(restored->BoosterId(), runningBooster);
    EXPECT_EQ(restarted->QueueRecords().size(), 1u);
}

TEST_F(BoosterOfferFixture, TheRecordKeepsItsFieldsInOrder) {
    const auto id = offers->CreateOffer(EBoosterType::GoldBooster);
    // Checked on the JSON text form and not on the struct, because a saved file depends on the key
    // names and values.
    const Json json = engine::json::ToJson(offers->GetData());
    const Json& record = json.at("boosterOfferDataset").at(0);
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"id", "offerId", "boosterId", "isAccepted", "type",
                                                      "offerTimerData", "offerTime", "isRemoved"}));
    // The kind is saved as its number and not as its name, so renumbering the enum would change
    // what older saves mean.
    EXPECT_EQ(record.at("type"), 15);
    EXPECT_EQ(record.at("id").get<std::string>().size(), 32u);
    EXPECT_EQ(record.at("id"), *id);
}

}  // namespace
}  // namespace game::testing
