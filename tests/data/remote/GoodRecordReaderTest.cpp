/*
 * Feeds JSON texts to GoodRecordReader and checks the goods and packs it reads, along with the
 * warnings it logs. Single goods go through Read(), which parses first; whole packs are handed
 * over as text, so there the reader also has to cope with text that is no JSON.
 */
#include "data/remote/packs/GoodRecordReader.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// A text that doesn't parse fails the test but still passes an empty object on, so value() is
// never taken from nothing.
Good Read(std::string_view text) {
    const std::optional<engine::json::Json> json = engine::json::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return GoodRecordReader::ReadGood(json.value_or(engine::json::Json::object()));
}

TEST(GoodRecordReaderTest, GoodsReadTheirKindFromTheirName) {
    struct Case {
        std::string text;
        EGoodName kind;
        bool warned;
    };
    // A name is matched after dropping underscores, with case respected. "skulls" matches nothing
    // and ends as ReceiveCrystals, "Gems" falls back to its number 13, and the unknown number 44
    // is kept as it is; all three warn.
    const std::vector<Case> cases = {
        {R"({"name": "Receive_Crystals", "receiveCrystalsAmount": 40})", EGoodName::ReceiveCrystals, false},
        {R"({"name": "Magic_Sword"})", EGoodName::MagicSword, false},
        {R"({"name": "SkillPoints", "goodName": 2})", EGoodName::SkillPoints, false},
        {R"({"goodName": 7})", EGoodName::Skulls, false},
        {R"({"name": "skulls"})", EGoodName::ReceiveCrystals, true},
        {R"({"name": "Gems", "goodName": 13})", EGoodName::ReceiveEnergyAmount, true},
        {R"({"goodName": 44})", static_cast<EGoodName>(44), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::log::Capture log;
        EXPECT_EQ(Read(c.text).goodName, c.kind);
        EXPECT_EQ(!log.Warnings().empty(), c.warned);
    }
}

TEST(GoodRecordReaderTest, BadFieldsKeepTheirDefaultsWithAWarning) {
    engine::log::Capture log;
    const Good good = Read(R"({"name": "Skulls", "skullsNumber": "many", "isSkullsOverLimit": 1, "extra": [1]})");
    EXPECT_EQ(good.goodName, EGoodName::Skulls);
    EXPECT_EQ(good.skullsNumber, 0);
    EXPECT_FALSE(good.isSkullsOverLimit);
    // One warning for the text in a number field and one for the 1 in a bool field; the unknown
    // "extra" adds none.
    EXPECT_EQ(log.Warnings().size(), 2u);

    const Good partial = Read(R"({"name": "ReceiveCrystals", "receiveCrystalsAmount": 5})");
    EXPECT_EQ(partial.receiveCrystalsAmount, 5);
    EXPECT_EQ(partial.lootQuantity, 0u);
    EXPECT_TRUE(partial.id.empty());
    EXPECT_FALSE(partial.isUnitUpgradeMode);
}

TEST(GoodRecordReaderTest, APackRecordThatIsNoObjectGivesNone) {
    // Not JSON, cut off, an array and a bare string all give no pack and at least one warning.
    for (std::string_view text : {"", "{", "[1, 2]", "\"magic_sword\""}) {
        SCOPED_TRACE(text);
        engine::log::Capture log;
        EXPECT_FALSE(GoodRecordReader::ReadPaidOffer(text).has_value());
        EXPECT_FALSE(log.Warnings().empty());
    }
    const std::optional<PaidOfferRemoteData> pack = GoodRecordReader::ReadPaidOffer(
        R"({"isEnabled": true, "good": {"name": "Gold_Almanac", "additionalCharacterLevelsPercents": 50}})");
    ASSERT_TRUE(pack.has_value());
    EXPECT_TRUE(pack->isEnabled);
    // The good inside a pack gets its kind from its name just as a single good does.
    EXPECT_EQ(pack->good.goodName, EGoodName::GoldAlmanac);
    EXPECT_EQ(pack->good.additionalCharacterLevelsPercents, 50);
}

}  // namespace
}  // namespace game
