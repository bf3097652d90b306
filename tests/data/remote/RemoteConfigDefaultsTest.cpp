/*
 * Checks the remote config values built into the game, from the list pushed to the platform down
 * to the fields of single documents. One test compares the pushed keys and texts with a golden
 * file, so a changed default shows up as a difference there. Others read the JSON texts back into
 * offer records or walk through them, to prove that the readers can use what was authored. The
 * rest cover replaced documents, repeated keys and how a Good finds its kind from its name.
 */
#include "data/remote/RemoteRead.h"
#include "data/remote/RemoteValueErrors.h"
#include "data/remote/RemoteConfigDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteConfigService.h"
#include "data/remote/packs/OfferRemoteData.h"
#include "data/remote/packs/PaidOfferRemoteData.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/json/Values.h"
#include "engine/log/Log.h"
#include "engine/sdk/remoteconfig/LocalRemoteConfig.h"

namespace game {
namespace {

using engine::json::Json;
using Key = RemoteConfigConst::Key;

// The path is joined by literal concatenation, so the macro has to expand to a string literal.
const char* const kGoldenFile = POPPET_TEST_DATA_DIR "/remote_defaults.golden.json";

// On failure it reports the parser's reason with the text and returns an empty Json, so the caller
// still gets a value.
Json ParseOrFail(std::string_view text) {
    std::string reason;
    auto parsed = engine::json::Parse(text, &reason);
    EXPECT_TRUE(parsed.has_value()) << reason << "\n" << text;
    return parsed.value_or(Json());
}

template <class T>
T ReadRecord(std::string_view key) {
    // Records are stored as JSON text, so reading takes two steps: parse the text, then fill a
    // default-constructed T from it.
    T record;
    engine::json::FromJson(ParseOrFail(BuiltInRemoteValues().GetStringValue(key)), record);
    return record;
}

class RemoteConfigDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetRemoteValueErrors(); }
    void TearDown() override { ForgetRemoteValueErrors(); }
};

// Every key with the text the platform holds after the push, in push order,
// against the golden file (rewritten when POPPET_UPDATE_GOLDEN is set).
TEST_F(RemoteConfigDefaultsTest, PushedKeysAndTextsMatchTheGoldenFile) {
    const RemoteConfigModel model = RemoteConfigDefaults::CreateDefaultData();
    ASSERT_EQ(model.longValueModels.size(), 68u);
    ASSERT_EQ(model.stringValueModels.size(), 22u);
    EXPECT_FALSE(model.useIt);

    engine::sdk::LocalRemoteConfig platform;
    platform.SetDefaults(model.CreateDictionary(), {});
    // A Json object holds one entry for a key, so 68 + 22 = 90 entries prove that no key occurs
    // twice across the two lists.
    Json actual = Json::object();
    for (const auto& [key, text] : platform.Defaults()) actual[key] = text;
    ASSERT_EQ(actual.size(), 90u) << "every key once";

    // The rewritten file is read back and compared below, so an updating run checks the new file
    // against the values it was just made from. The changes have to be judged from the file's
    // difference.
    if (std::getenv("POPPET_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(engine::io::AtomicWrite(kGoldenFile, engine::json::ToText(actual) + "\n"));
    }
    const auto goldenText = engine::io::ReadAllText(kGoldenFile);
    ASSERT_TRUE(goldenText.has_value()) << kGoldenFile;
    const Json golden = ParseOrFail(*goldenText);
    ASSERT_EQ(golden.size(), actual.size());
    // Both objects are walked in step, so order counts as well as content. The size check above
    // keeps this iterator from running past the end.
    auto expected = golden.items().begin();
    for (const auto& [key, text] : actual.items()) {
        // Stops at the first key that differs, because after one shift all later pairs would be
        // reported too; a differing text lets the walk go on.
        ASSERT_EQ(key, expected.key());
        EXPECT_EQ(text, expected.value()) << key;
        ++expected;
    }
}

TEST_F(RemoteConfigDefaultsTest, CrystalPacksCarryTheirFieldsAndGoods) {
    const auto first = ReadRecord<OfferRemoteData>(Key::GoldAndUnitPackOffer);
    EXPECT_FALSE(first.isEnabled);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.crystalPrice, 60);
    EXPECT_EQ(first.descriptionLocalizationId, "InAppShop_First_IAPOffer_Description");
    ASSERT_EQ(first.goods.size(), 2u);
    EXPECT_EQ(first.goods[0].name, "ReceiveGoldByTime");
    // 720 minutes is 12 hours of gold.
    EXPECT_EQ(first.goods[0].receiveGoldByTimeSpanInMinutes, 720);
    EXPECT_EQ(first.goods[1].name, "IncreaseMinUnitLevel");

    const auto gods = ReadRecord<OfferRemoteData>(Key::GodsMaxPackOffer);
    EXPECT_TRUE(gods.isEnabled);
    EXPECT_EQ(gods.number, 2);
    EXPECT_EQ(gods.crystalPrice, 1000);
    ASSERT_EQ(gods.goods.size(), 3u);
    // Goddesses are numbered from 1 while the goods are indexed from 0, so goods[0] opens goddess
    // 1 and goods[2] goddess 3.
    for (int god = 0; god < 3; ++god) {
        EXPECT_EQ(gods.goods[god].name, "OpenTheGoddess");
        EXPECT_EQ(gods.goods[god].openTheGoddessNumberOfGod, god + 1);
        EXPECT_EQ(gods.goods[god].openTheGoddessLevel, 100);
    }

    const auto energy = ReadRecord<OfferRemoteData>(Key::ENERGY_CHEST_OFFER_PACK);
    EXPECT_TRUE(energy.isEnabled);
    // This pack is enabled although its number and price are both zero, so neither zero may be
    // read as "switched off".
    EXPECT_EQ(energy.number, 0);
    EXPECT_EQ(energy.crystalPrice, 0);
    EXPECT_EQ(energy.descriptionLocalizationId, "");
    ASSERT_EQ(energy.goods.size(), 3u);
    EXPECT_EQ(energy.goods[0].receiveEnergyAmount, 300);
    EXPECT_EQ(energy.goods[1].receiveCrystalsAmount, 50);
}

TEST_F(RemoteConfigDefaultsTest, MoneyPacksGrantCrystalsAndTheirPercentage) {
    // The three percentages are checked for all packs, so a bonus that slips into the wrong field
    // fails as well. The last two packs grant crystals and no percentage.
    const struct {
        std::string_view key;
        EGoodName kind;
        int crystals;
        int levels, damage, energy;
    } cases[] = {
        {Key::GoldAlmanac, EGoodName::GoldAlmanac, 150, 50, 0, 0},
        {Key::MagicSword, EGoodName::MagicSword, 150, 0, 50, 0},
        {Key::ChargingStation, EGoodName::ChargingStation, 150, 0, 0, 100},
        {Key::FullAdditionalPack, EGoodName::FullAdditionalPack, 500, 0, 0, 0},
        {Key::DisableAdsPack, EGoodName::DisableAdsPack, 150, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto pack = ReadRecord<PaidOfferRemoteData>(c.key);
        EXPECT_TRUE(pack.isEnabled) << c.key;
        EXPECT_EQ(pack.good.goodName, c.kind) << c.key;
        // The name must spell the kind exactly, because the kind is worked out from the name when
        // a good is normalized.
        EXPECT_EQ(pack.good.name, EnumUtils<EGoodName>::NameOf(c.kind)) << c.key;
        EXPECT_EQ(pack.good.receiveCrystalsAmount, c.crystals) << c.key;
        EXPECT_EQ(pack.good.additionalCharacterLevelsPercents, c.levels) << c.key;
        EXPECT_EQ(pack.good.additionalDamageToSpiritPercent, c.damage) << c.key;
        EXPECT_EQ(pack.good.additionalMaxPlayerEnergyPercents, c.energy) << c.key;
    }

    engine::log::Capture capture;
    // The two lookups answer an id they don't serve differently: this one gives no value and logs
    // at Info level, the one by number gives an empty list.
    EXPECT_FALSE(RemoteConfigDefaults::GoodsListById("gold_and_unit_pack").has_value());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info, "Incorrect offerKeyId: \"gold_and_unit_pack\""));
    EXPECT_TRUE(RemoteConfigDefaults::GoodsListByNumber("magic_sword").empty());
}

// The authored documents hold the shapes their readers parse.
TEST_F(RemoteConfigDefaultsTest, AuthoredDocumentsHoldTheShapesTheirReadersParse) {
    const Json offers = ParseOrFail(BuiltInRemoteValues().GetStringValue(Key::OfferDataset));
    EXPECT_TRUE(offers["global_offer_min_interval"].is_number_integer());
    EXPECT_TRUE(offers["offers_inactivity_interval"].is_number());
    // These sets are closed: a screen or type name added to the document fails here until it is
    // added to them.
    const std::set<std::string> screenNames = {"None", "Main", "GodsScreen", "MapScreen"};
    const std::set<std::string> typeNames = {"InApp", "Ads", "InAppStarterChest", "Offers", "Energy"};
    std::set<std::string> types;
    std::set<std::string> offerNames;
    for (const Json& screen : offers.at("screens")) {
        EXPECT_TRUE(screenNames.contains(screen.at("name").get<std::string>()));
        for (const Json& type : screen.at("types")) {
            const std::string name = type.at("name").get<std::string>();
            EXPECT_TRUE(typeNames.contains(name)) << name;
            // The set lives outside the screen loop, so a type may be listed once in the whole
            // document, not once per screen.
            EXPECT_TRUE(types.insert(name).second) << name << " is listed twice";
            EXPECT_TRUE(type.at("type_priority").is_number_integer());
            EXPECT_TRUE(type.at("type_min_interval").is_number_integer());
            for (const Json& offer : type.at("offers")) {
                // Offer names are just collected, so the same offer may appear under several
                // types.
                offerNames.insert(offer.at("name").get<std::string>());
                for (const char* field : {"offer_priority", "use_min_interval", "show_min_interval",
                                          "offer_24h_capping", "offer_skip_counter", "offer_skip_timer"}) {
                    // Stricter than the integer checks above: a negative or fractional number
                    // fails here.
                    EXPECT_TRUE(offer.at(field).is_number_unsigned()) << field;
                }
                EXPECT_TRUE(offer.at("status").is_boolean());
            }
        }
    }
    // These three offers have to be in the document; other offers may come and go without touching
    // the test.
    for (const char* named : {"PuppetBox", "MaxGodsIAP", "MaxGodsCrystal"}) {
        EXPECT_TRUE(offerNames.contains(named)) << named;
    }

    const Json polaroid = ParseOrFail(BuiltInRemoteValues().GetStringValue(Key::PolaroidOpenGodsLevel));
    const Json& levels = polaroid.at("polaroid_open_gods_level");
    ASSERT_EQ(levels.size(), 5u);
    // Ascending order is required, though equal neighbours would pass.
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), [](const Json& v) { return v.is_number_integer(); }));

    for (std::string_view key : {Key::REGULAR_ORDER_UNIT_LEVEL_OFFSET, Key::SPECIAL_ORDER_UNIT_LEVEL_OFFSET}) {
        const Json pairs = ParseOrFail(BuiltInRemoteValues().GetStringValue(key)).at("levels");
        // front() on an empty list is not allowed, so the test stops here first.
        ASSERT_FALSE(pairs.empty()) << key;
        EXPECT_EQ(pairs.front().at("goddessLevel"), 0) << key << ": the first pair applies from the start";
        for (const Json& pair : pairs) {
            EXPECT_TRUE(pair.at("goddessLevel").is_number_integer()) << key;
            EXPECT_TRUE(pair.at("offset").is_number_integer()) << key;
        }
    }
}

TEST_F(RemoteConfigDefaultsTest, EmptyDocumentArgumentsTakeTheBuiltInDocuments) {
    // Arguments that carry text are taken as they are, without a look at their shape: "[1]" is no
    // valid offset document and still arrives unchanged.
    const RemoteConfigModel model = RemoteConfigDefaults::CreateDefaultData("{}", "", "[1]", "");
    EXPECT_EQ(model.FindString(Key::OfferDataset)->value, "{}");
    EXPECT_EQ(model.FindString(Key::REGULAR_ORDER_UNIT_LEVEL_OFFSET)->value, "[1]");
    EXPECT_EQ(model.FindString(Key::PolaroidOpenGodsLevel)->value,
              RemoteConfigDefaults::CreateDefaultData().FindString(Key::PolaroidOpenGodsLevel)->value);
}

TEST_F(RemoteConfigDefaultsTest, RepeatedKeyFailsThePush) {
    RemoteConfigModel model = RemoteConfigDefaults::CreateDefaultData();
    // ExpBase is already among the defaults. Adding it again goes through; the repeat is found
    // when the dictionary is made, and throws there instead of letting one value silently win.
    model.stringValueModels.emplace_back(std::string(Key::ExpBase), "13");
    EXPECT_THROW(model.CreateDictionary(), std::logic_error);
}

TEST(GoodTest, NormalizingReadsTheKindByExactNameWithoutUnderscores) {
    Good good;
    // Starts from another kind, so that a kind read from the name can be told from one left
    // untouched.
    good.goodName = EGoodName::Skulls;
    good.name = "Receive_Crystals";
    EXPECT_TRUE(good.TryNormalizeData());
    EXPECT_EQ(good.goodName, EGoodName::ReceiveCrystals);

    good.goodName = EGoodName::Skulls;
    // The small first letter is enough to miss the match; the call returns false and must leave
    // the kind alone.
    good.name = "receiveCrystals";
    EXPECT_FALSE(good.TryNormalizeData());
    EXPECT_EQ(good.goodName, EGoodName::Skulls);

    // This constructor makes a loot good: kind and name are both set to Loot, and the id passed in
    // doesn't become the name.
    const Good loot("loot_ring", 3);
    EXPECT_EQ(loot.goodName, EGoodName::Loot);
    EXPECT_EQ(loot.name, "Loot");
    EXPECT_EQ(loot.lootQuantity, 3u);
}

}  // namespace
}  // namespace game
