/*
 * Checks the prices shown on a pack card and the service that decides which packs are on offer.
 * The prices are a plain calculation, tested from a table. The service reads its pack texts from a
 * map that stands for the remote configuration, and the fixture loads it with no save. Tests then
 * change texts, purchases or the save and ask again what is offered, while a bus listener notes
 * the analytics events.
 */
#include "data/remote/IRemoteValues.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/packs/PackCardPrices.h"
#include "monetization/packs/PackKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace game {
namespace {

// An empty money means that the store has given no price; both money texts are then expected to be
// empty, while the crystal prices are still worked out.
struct PriceCase {
    int crystalPrice;
    int discount;
    std::optional<float> money;
    int crystalBefore;
    const char* moneyPrice;
    const char* moneyBefore;
};

// The price before the discount is price * 100 / (100 - discount): 1000 at 80% gives 1000 * 100 /
// 20 = 5000, and 4.99 gives 24.95. For 999 at 33% the result is 1491.04, cut to 1491. At 100% the
// divisor would be zero, so the expected earlier price is 0 in crystals and empty in money.
const PriceCase kPriceCases[] = {
    {1000, 80, 4.99f, 5000, "4.99 USD", "24.95 USD"},
    {60, 80, std::nullopt, 300, "", ""},           // no store price yet: nothing made up
    {0, 50, 2.99f, 0, "2.99 USD", "5.98 USD"},     // the no-ads popup
    {1000, 100, 4.99f, 0, "4.99 USD", ""},         // no division by nothing
    {1000, -20, 1.0f, 1000, "1 USD", "1 USD"},     // a negative discount counts as none
    {999, 33, std::nullopt, 1491, "", ""},         // truncated toward zero
};

TEST(PackCardPricesTest, TheCrossedOutPricesFollowTheDiscount) {
    for (const PriceCase& c : kPriceCases) {
        SCOPED_TRACE(std::to_string(c.crystalPrice) + " at " + std::to_string(c.discount) + "%");
        const PackCardPrices prices = WorkOutPackCardPrices(c.crystalPrice, c.discount, c.money, "USD");
        EXPECT_EQ(prices.crystalPrice, c.crystalPrice);
        EXPECT_EQ(prices.crystalBeforePrice, c.crystalBefore);
        EXPECT_EQ(prices.moneyPrice, c.moneyPrice);
        EXPECT_EQ(prices.moneyBeforePrice, c.moneyBefore);
    }
}

// The pack texts the remote configuration holds, by key.
class PackTexts final : public IRemoteValues {
public:
    std::int64_t GetLongValue(std::string_view) const override { return 0; }
    double GetDoubleValue(std::string_view) const override { return 0; }
    // A key that is not in the map gives an empty text, not an error.
    std::string GetStringValue(std::string_view key) const override {
        const auto found = texts.find(std::string(key));
        return found != texts.end() ? found->second : std::string();
    }
    std::map<std::string, std::string> texts;
};

// The name goes into the good, not into the map key: "GoldAlmanac" is stored under "gold_almanac".
// The flag is spelled out because JSON needs the words true and false.
std::string Permanent(const std::string& name, bool enabled = true) {
    return R"({"isEnabled": )" + std::string(enabled ? "true" : "false") +
           R"(, "nameLocalizationId": "N", "descriptionLocalizationId": "D", "good": {"name": ")" + name +
           R"(", "receiveCrystalsAmount": 150}})";
}

class PackServiceFixture : public ::testing::Test {
public:
    PackServiceFixture() {
        texts.texts = {
            {"gold_and_unit_pack", R"({"isEnabled": false, "number": 1, "crystalPrice": 60, "goods": []})"},
            {"gods_max_pack", R"({"isEnabled": true, "number": 2, "crystalPrice": 1000,
                                  "goods": [{"name": "OpenTheGoddess"}]})"},
            {"gold_almanac", Permanent("GoldAlmanac")},
            {"magic_sword", Permanent("MagicSword")},
            {"charging_station", Permanent("ChargingStation")},
            {"full_additional_pack", Permanent("FullAdditionalPack")},
            {"disable_ads_pack", Permanent("DisableAdsPack")},
        };
        bus.Declare<AnalyticsSignal>();
        // The listener reads "ID" from every signal, so a signal fired in this fixture has to
        // carry that parameter.
        events = bus.Subscribe<AnalyticsSignal>(std::function<void(const AnalyticsSignal&)>(
            [this](const AnalyticsSignal& s) { sent.push_back(s.eventName() + " " + s.parameters().at("ID")); }));
        // Three collaborators are null, so these tests cover the service's own records and
        // announcements, not what a grant does in the rest of the game.
        service.Construct(nullptr, texts, nullptr, nullptr, &bus);
        service.Load(std::nullopt);
    }
    engine::SignalBus bus;
    // Holds the subscription for the life of the fixture. It is declared after the bus and so is
    // released before it.
    engine::Connection events;
    std::vector<std::string> sent;
    PackTexts texts;
    IAPOfferService service;
};

// The disabled gold_and_unit_pack is left out. The no-ads pack is enabled but missing from the
// permanent list, because it is asked about separately.
TEST_F(PackServiceFixture, TheShopOffersTheEnabledPacksNotBought) {
    EXPECT_EQ(service.OfferedPacks(), (std::vector<std::string>{"gods_max_pack"}));
    EXPECT_EQ(service.OfferedPermanentPacks(),
              (std::vector<std::string>{"gold_almanac", "magic_sword", "charging_station", "full_additional_pack"}));
    EXPECT_TRUE(service.IsNoAdsOffered());

    // The three single packs bought one by one: the full pack is no longer offered.
    for (const char* key : {"gold_almanac", "magic_sword", "charging_station"}) {
        service.AddsAcquiredOffer(key, EBuyingType::Money, 0);
    }
    EXPECT_TRUE(service.OfferedPermanentPacks().empty());
    service.AddsAcquiredOffer("disable_ads_pack", EBuyingType::Money, 0);
    EXPECT_FALSE(service.IsNoAdsOffered());
}

TEST_F(PackServiceFixture, TheNoAdsButtonHidesWhileItsPackIsSwitchedOffButAPaidPurchaseIsRecorded) {
    // The text changes after the service has loaded, and the answer has to follow it without
    // another load.
    texts.texts["disable_ads_pack"] = Permanent("DisableAdsPack", false);
    EXPECT_FALSE(service.IsNoAdsOffered());
    engine::log::Capture capture;
    service.ReceiveOfferResource("disable_ads_pack", EBuyingType::Money);
    EXPECT_TRUE(service.IsOfferPurchased("disable_ads_pack"));
}

// Two equal purchases leave one key but raise the signal twice and send two events each, which
// makes the four lines expected below.
TEST_F(PackServiceFixture, AKeyIsRecordedOnceAndAnnouncedEachTime) {
    int accepted = 0;
    auto c = service.OfferAccepted.Subscribe([&](const std::string&, EBuyingType) { ++accepted; });
    service.AddsAcquiredOffer("LootChest", EBuyingType::Crystal, 100);
    service.AddsAcquiredOffer("LootChest", EBuyingType::Crystal, 100);
    EXPECT_EQ(service.GetSectionData().purchasedOffers, (std::vector<std::string>{"LootChest"}));
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(sent, (std::vector<std::string>{"Buy_Pack LootChest", "Hard_Currency_Update LootChest",
                                              "Buy_Pack LootChest", "Hard_Currency_Update LootChest"}));
}

TEST_F(PackServiceFixture, AOnceOnlyPackIsNotGrantedTwice) {
    engine::log::Capture capture;
    int received = 0;
    auto c = service.GoodsOfOfferReceived.Subscribe([&](const std::string&) { ++received; });
    // Both calls come before anything is shown, so the second is refused on the record made by the
    // first. The first ShowMoneyGrants then announces the single grant, and the second finds
    // nothing left.
    service.ReceiveGoodsOfOffer("gods_max_pack", EBuyingType::Money, 0);
    service.ReceiveGoodsOfOffer("gods_max_pack", EBuyingType::Money, 0);
    EXPECT_EQ(received, 0) << "a pack paid with money is shown once its purchase is committed";
    service.ShowMoneyGrants();
    service.ShowMoneyGrants();
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(service.IsOfferPurchased("gods_max_pack"));
    EXPECT_TRUE(service.OfferedPacks().empty());
    EXPECT_FALSE(capture.Errors().empty());
}

TEST_F(PackServiceFixture, BadPackTextsAreLoggedAndLeftOut) {
    // Three kinds of bad text: valid JSON with no goods, text that is not JSON, and JSON that
    // breaks off. The other packs have to stay on offer, including the full pack, although one of
    // its single packs is unreadable.
    texts.texts["gods_max_pack"] = R"({"isEnabled": true, "number": 3, "goods": []})";
    texts.texts["gold_and_unit_pack"] = "not json";
    texts.texts["magic_sword"] = "{";
    engine::log::Capture capture;
    IAPOfferService fresh;
    // This service gets no bus either, so loading and listing have to work without one.
    fresh.Construct(nullptr, texts, nullptr, nullptr, nullptr);
    fresh.Load(std::nullopt);
    EXPECT_TRUE(fresh.OfferedPacks().empty());
    EXPECT_EQ(fresh.OfferedPermanentPacks(),
              (std::vector<std::string>{"gold_almanac", "charging_station", "full_additional_pack"}));
    EXPECT_FALSE(capture.Errors().empty());
}

TEST_F(PackServiceFixture, ASavedSectionKeepsEachKeyOnce) {
    IAPOfferSaveData saved;
    saved.purchasedOffers = {"magic_sword", "magic_sword", "gods_max_pack"};
    saved.cancelledOffers = {"full_additional_pack"};
    // Loading again replaces the empty section from the fixture. The three saved keys shrink to
    // two in their first order, and the cancelled full pack leaves the offer just as the bought
    // sword does.
    service.Load(saved);
    EXPECT_EQ(service.GetSectionData().purchasedOffers, (std::vector<std::string>{"magic_sword", "gods_max_pack"}));
    EXPECT_TRUE(service.IsOfferCancelled("full_additional_pack"));
    EXPECT_EQ(service.OfferedPermanentPacks(), (std::vector<std::string>{"gold_almanac", "charging_station"}));
}

TEST(PackKeysTest, EachPackHasItsProduct) {
    EXPECT_EQ(packs::ProductIdForPaidOffer(EGoodName::GoldAlmanac), "permanent_bonus_xp");
    EXPECT_EQ(packs::ProductIdForPaidOffer(EGoodName::DisableAdsPack), "no_ads");
    // The capture starts just before the kind that has no product, so the count of one belongs to
    // that lookup alone.
    engine::log::Capture capture;
    EXPECT_EQ(packs::ProductIdForPaidOffer(EGoodName::Skulls), "");
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(packs::ProductIdForPackKey("gold_and_unit_pack"), "iap_offer_first_2");
    EXPECT_EQ(packs::ProductIdForPackKey("gods_max_pack"), "iap_offer_second_2");
}

}  // namespace
}  // namespace game
