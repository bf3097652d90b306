/*
 * Tests how a JSON document of screens, offer types and offers is read into a list of offers and a
 * set of global and per-type values. A small helper builds documents around one offer, and a table
 * of cases pairs each document with the offers, the global interval and the error expected. Text
 * that is no JSON object is replaced by the built-in document, while a bad part inside a readable
 * one costs only that part. The remaining tests follow single fields, a repeated type and the
 * built-in document itself.
 */
#include "monetization/offers/OfferConfiguration.h"

#include "data/remote/RemoteRead.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::log::Level;

// A document of one screen and one type holding the offers given.
std::string Document(const std::string& screen, const std::string& type, const std::string& offers,
                     const std::string& globals = R"("global_offer_min_interval": 60, "offers_inactivity_interval": 12.5,)") {
    // The globals are pasted in directly before "screens", so a text that is not empty must end
    // with a comma. Names go in without escaping, so they must hold no quotes or backslashes.
    return "{" + globals + R"("screens": [{"name": ")" + screen + R"(", "types": [{"name": ")" + type +
           R"(", "type_priority": 2, "type_min_interval": 600, "offers": [)" + offers + "]}]}]}";
}

const std::string kPuppetBox = R"({"name": "PuppetBox", "offer_priority": 1, "use_min_interval": 300,
    "show_min_interval": 200, "offer_24h_capping": 10, "offer_skip_counter": 3, "offer_skip_timer": 3600,
    "status": true})";

struct DocumentCase {
    const char* what;
    // The whole document as the reader gets it, whether or not it is valid JSON.
    std::string text;
    // The configured offers, the global interval and the error logged (empty: none).
    std::vector<std::string> offers;
    long long globalInterval;
    // A part of the logged message is enough. It must not be null, as the test builds a
    // std::string from it.
    const char* error;
};

class OfferDocumentTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(OfferDocumentTest, ReadsWhatItCanAndLogsTheRest) {
    const DocumentCase& c = GetParam();
    engine::log::Capture capture;
    OfferConfiguration config;
    config.ReadDocument(c.text);
    std::vector<std::string> names;
    // Names are collected in the order of the database with repeats kept, so a lost, doubled or
    // reordered offer shows up.
    for (const OfferVo& vo : config.Database.GetData()) names.push_back(vo.name);
    EXPECT_EQ(names, c.offers) << c.what;
    EXPECT_EQ(config.Configuration.GlobalCooldown(), c.globalInterval) << c.what;
    // A case without an error demands that nothing at all is logged as one; otherwise it is enough
    // that the expected message is among those logged.
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(capture.Errors().empty()) << c.what;
    } else {
        EXPECT_TRUE(capture.Contains(Level::Error, c.error)) << c.what;
    }
}

// Read from the built-in document rather than written out, so the fallback cases follow a change
// to its offers. Their interval of 180 is written by hand and must be changed along with the
// document. This runs while the program's globals are set up, so the built-in values must be
// readable that early.
const std::vector<std::string> kBuiltInNames = [] {
    OfferConfiguration config;
    config.ReadDocument(BuiltInRemoteValues().GetStringValue("offer_dataset"));
    std::vector<std::string> names;
    for (const OfferVo& vo : config.Database.GetData()) names.push_back(vo.name);
    return names;
}();

// The two fallback cases take both the offers and the interval of 180 from the built-in document.
// An unknown screen or type loses its offers, but the global interval of 60 read from the same
// text stays. A negative count costs neither the offer nor its place in the list: -1 is logged and
// read as 0.
INSTANTIATE_TEST_SUITE_P(
    Documents, OfferDocumentTest,
    ::testing::Values(
        DocumentCase{"valid", Document("Main", "Offers", kPuppetBox), {"PuppetBox"}, 60, ""},
        DocumentCase{"names ignore case", Document("mAIN", "offers", kPuppetBox), {"PuppetBox"}, 60, ""},
        DocumentCase{"no global interval reads 0", Document("Main", "Offers", kPuppetBox, ""), {"PuppetBox"}, 0, ""},
        DocumentCase{"an empty screen list", R"({"global_offer_min_interval": 7, "screens": []})", {}, 7, ""},
        DocumentCase{"not JSON falls back to the built-in document", "{broken", kBuiltInNames, 180,
                     "\"{broken\" is not a JSON document"},
        DocumentCase{"a JSON array falls back too", "[1, 2]", kBuiltInNames, 180, "is not a JSON document"},
        DocumentCase{"an unknown screen is skipped", Document("Shop", "Offers", kPuppetBox), {}, 60,
                     "unknown screen \"Shop\""},
        DocumentCase{"a screen number is not a name", Document("1", "Offers", kPuppetBox), {}, 60,
                     "unknown screen \"1\""},
        DocumentCase{"an unknown type is skipped", Document("Main", "Chests", kPuppetBox), {}, 60,
                     "unknown offer type \"Chests\""},
        DocumentCase{"a negative count reads 0",
                     Document("Main", "Offers", R"({"name": "PuppetBox", "offer_24h_capping": -1, "status": true})"),
                     {"PuppetBox"}, 60, "the value -1 for \"offer_24h_capping\""},
        DocumentCase{"a repeated offer name keeps both, lookups take the first",
                     Document("Main", "Offers", kPuppetBox + "," + kPuppetBox), {"PuppetBox", "PuppetBox"}, 60, ""}));

TEST(OfferConfigurationTest, MapsEveryFieldOfAnOffer) {
    OfferConfiguration config;
    ASSERT_TRUE(config.ReadDocument(Document("Main", "Offers", kPuppetBox)));
    const OfferVo* vo = config.Database.GetByName("PuppetBox");
    // ASSERT stops the test here, since the lines below go through the pointer.
    ASSERT_NE(vo, nullptr);
    EXPECT_TRUE(vo->status);
    EXPECT_EQ(vo->screen, EScreen::Main);
    EXPECT_EQ(vo->type, EOfferType::Offers);
    EXPECT_EQ(vo->priority, 1);
    EXPECT_EQ(vo->useCooldown, 300);
    EXPECT_EQ(vo->showCooldown, 200);
    EXPECT_EQ(vo->offer24hCapping, 10u);
    EXPECT_EQ(vo->skipQuantity, 3u) << "from \"offer_skip_counter\"";
    EXPECT_EQ(vo->skipCooldown, 3600u) << "from \"offer_skip_timer\"";
    EXPECT_FLOAT_EQ(config.Configuration.OffersInactivityInterval(), 12.5f);
    const OfferTypeInfo* type = config.Configuration.FindType(EOfferType::Offers);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Priority(), 2);
    EXPECT_EQ(type->MinInterval(), 600);
    // 60 seconds at ten million ticks each.
    EXPECT_EQ(config.Configuration.GlobalCooldownAsTicks(), 600'000'000);
}

TEST(OfferConfigurationTest, ATypeNamedTwiceKeepsItsFirstRecordAndAllItsOffers) {
    // The same type stands under two screens with different values, so the results show which
    // record was kept.
    const std::string text = R"({"screens": [
        {"name": "Main", "types": [{"name": "Ads", "type_priority": 1, "type_min_interval": 5,
                                    "offers": [{"name": "A", "status": true}]}]},
        {"name": "GodsScreen", "types": [{"name": "Ads", "type_priority": 9, "type_min_interval": 50,
                                          "offers": [{"name": "B", "status": true}]}]}]})";
    engine::log::Capture capture;
    OfferConfiguration config;
    config.ReadDocument(text);
    EXPECT_TRUE(capture.Contains(Level::Error, "the offer type \"Ads\" again"));
    // Priority 1 comes from the first record; the 9 of the second is dropped.
    EXPECT_EQ(config.Configuration.FindType(EOfferType::Ads)->Priority(), 1);
    ASSERT_EQ(config.Database.GetData().size(), 2u);
    // B came with the dropped record but is still listed, under the screen it was named in and not
    // the first one.
    EXPECT_EQ(config.Database.GetByName("B")->screen, EScreen::GodsScreen);
}

TEST(OfferConfigurationTest, TheBuiltInDocumentNamesTheScheduledOffersWithCapsAndSkipCounts) {
    OfferConfiguration config;
    engine::log::Capture capture;
    ASSERT_TRUE(config.ReadDocument(BuiltInRemoteValues().GetStringValue("offer_dataset")));
    // The built-in document is also the fallback for unreadable text, so it must itself be read
    // without an error.
    EXPECT_TRUE(capture.Errors().empty());
    // These names are looked up exactly as written, so renaming one of these offers in the
    // document fails here.
    for (const char* name : {"PuppetBox", "MaxGodsIAP", "MaxGodsCrystal"}) {
        const OfferVo* vo = config.Database.GetByName(name);
        ASSERT_NE(vo, nullptr) << name;
        EXPECT_TRUE(vo->status) << name;
        EXPECT_GT(vo->offer24hCapping, 0u) << name << ": a cap of 0 blocks the offer after every show";
        EXPECT_GT(vo->skipQuantity, 0u) << name;
    }
}

}  // namespace
}  // namespace game
