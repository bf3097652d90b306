/*
 * Checks how registered records turn into JSON text and back. The filled record is compared with a
 * stored file in both directions, then a table of partial or wrong inputs shows that a bad field
 * costs one warning and keeps its default while the rest is still read. Later tests register their
 * own types: a derived record, a very wide one, and one whose field type brings its own conversion
 * functions. Where logging matters, a log capture is opened before the read, since the warnings
 * and errors are part of the expected result.
 */
#include "engine/json/Serialize.h"
#include "engine/log/Log.h"
#include "tests/engine/json/GoldenRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace engine::json::testing {
namespace {

// Binary mode keeps line ends and any byte order mark as stored, which a byte-for-byte comparison
// needs. A file that does not open is recorded as a failure and gives an empty string, so the
// caller still runs on.
std::string ReadDataFile(const char* name) {
    std::ifstream file(std::string(POPPET_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(JsonGolden, RecordWritesByteForByteAsTheGoldenFile) {
    const std::string golden = ReadDataFile("golden_record.json");
    EXPECT_EQ(ToFileText(ToJson(FilledGoldenRecord())), golden);
}

TEST(JsonGolden, GoldenFileReadsBackAsTheRecord) {
    log::Capture capture;
    const std::optional<GoldenRecord> read = Deserialize<GoldenRecord>(ReadDataFile("golden_record.json"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, FilledGoldenRecord());
    // Checks entries of every level, so even an informational message on a clean read fails the
    // test.
    EXPECT_TRUE(capture.Entries().empty());
}

struct ReadCase {
    const char* name;
    const char* text;
    // Some checks capture the defaults by reference, which a plain function pointer could not
    // hold.
    std::function<void(const GoldenRecord&)> check;
    // Text every warning must hold, or null when nothing may be logged.
    const char* warning;
};

TEST(JsonRecordRead, BadOrPartialFieldsKeepTheirDefaults) {
    const GoldenRecord defaults;
    // The numbers sit just outside what a type holds: 3000000000 is above the int maximum of
    // 2147483647, and 1e39 is above the largest float, about 3.4e38. At 638000000000000001 doubles
    // lie 128 apart, so a trip through one would give back 638000000000000000 and lose the final
    // 1.
    const ReadCase cases[] = {
        {"missing fields keep defaults", R"({"level": 3})",
         [&](const GoldenRecord& r) {
             EXPECT_EQ(r.level, 3);
             // Comparing the whole record, not just level, shows that no other field moved from
             // its default.
             GoldenRecord expected = defaults;
             expected.level = 3;
             EXPECT_EQ(r, expected);
         },
         nullptr},
        {"unknown fields are ignored", R"({"removedLongAgo": {"a": 1}, "level": 3, "extra": [1]})",
         [](const GoldenRecord& r) { EXPECT_EQ(r.level, 3); }, nullptr},
        {"fields in another order", R"({"chosen": 2, "level": 3, "isNewFormat": true})",
         [](const GoldenRecord& r) {
             EXPECT_EQ(r.chosen, 2);
             EXPECT_EQ(r.level, 3);
             EXPECT_TRUE(r.isNewFormat);
         },
         nullptr},
        {"wrong type keeps the default, the rest is read", R"({"level": "high", "tapPower": 0.5})",
         [&](const GoldenRecord& r) {
             EXPECT_EQ(r.level, defaults.level);
             EXPECT_EQ(r.tapPower, 0.5f);
         },
         R"("GoldenRecord.level" holds "high")"},
        {"wrong type inside a nested record", R"({"home": {"x": "left", "y": 9}})",
         [&](const GoldenRecord& r) { EXPECT_EQ(r.home, (Cell{defaults.home.x, 9})); }, "GoldenRecord.home.x"},
        {"bad element of a list keeps its place", R"({"dolls": [{"id": "a", "level": 4}, 5, {"id": "c"}]})",
         [](const GoldenRecord& r) {
             ASSERT_EQ(r.dolls.size(), 3u);
             EXPECT_EQ(r.dolls[0].level, 4);
             // The 5 at index 1 becomes a default Doll instead of being dropped; otherwise "c"
             // would slide from index 2 to 1.
             EXPECT_EQ(r.dolls[1], Doll{});
             EXPECT_EQ(r.dolls[2].id, "c");
         },
         "GoldenRecord.dolls[1]"},
        {"null for a record that is not optional", R"({"home": null})",
         [&](const GoldenRecord& r) { EXPECT_EQ(r.home, defaults.home); }, "GoldenRecord.home"},
        {"a list that is not an array", R"({"dolls": {"id": "a"}})",
         [](const GoldenRecord& r) { EXPECT_TRUE(r.dolls.empty()); }, "where an array belongs"},
        {"integer out of range", R"({"level": 3000000000})",
         [&](const GoldenRecord& r) { EXPECT_EQ(r.level, defaults.level); }, "out of range"},
        {"fraction for an integer", R"({"level": 2.5})",
         [&](const GoldenRecord& r) { EXPECT_EQ(r.level, defaults.level); }, "a whole number"},
        {"whole real for an integer", R"({"level": 3.0})", [](const GoldenRecord& r) { EXPECT_EQ(r.level, 3); },
         nullptr},
        {"integer for a float", R"({"tapPower": 2})", [](const GoldenRecord& r) { EXPECT_EQ(r.tapPower, 2.0f); },
         nullptr},
        {"real too large for a float", R"({"tapPower": 1e39})",
         [&](const GoldenRecord& r) { EXPECT_EQ(r.tapPower, defaults.tapPower); }, "out of range"},
        {"text for a bool", R"({"isNewFormat": "true"})", [](const GoldenRecord& r) { EXPECT_FALSE(r.isNewFormat); },
         "GoldenRecord.isNewFormat"},
        {"number for a text", R"({"name": 5})", [](const GoldenRecord& r) { EXPECT_EQ(r.name, "none"); },
         "GoldenRecord.name"},
        {"null optional is empty", R"({"chosen": null, "pending": null})",
         [](const GoldenRecord& r) {
             EXPECT_FALSE(r.chosen.has_value());
             EXPECT_FALSE(r.pending.has_value());
         },
         nullptr},
        {"optional record present", R"({"pending": {"x": 5}})",
         [](const GoldenRecord& r) { EXPECT_EQ(r.pending, (Cell{5, 1})); }, nullptr},
        {"optional of the wrong type", R"({"chosen": "seven"})",
         [](const GoldenRecord& r) { EXPECT_FALSE(r.chosen.has_value()); }, "GoldenRecord.chosen"},
        {"enum from its number", R"({"kind": 0})", [](const GoldenRecord& r) { EXPECT_EQ(r.kind, DollKind::Plain); },
         nullptr},
        {"enum from its name is refused", R"({"kind": "Golden"})",
         [](const GoldenRecord& r) { EXPECT_EQ(r.kind, DollKind::Boxed); }, "GoldenRecord.kind"},
        {"tick beyond a double's precision", R"({"saveTimestamp": 638000000000000001})",
         [](const GoldenRecord& r) { EXPECT_EQ(r.saveTimestamp, 638000000000000001); }, nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before its read, so the counts below hold nothing from an
        // earlier case.
        log::Capture capture;
        const std::optional<GoldenRecord> read = Deserialize<GoldenRecord>(c.text);
        ASSERT_TRUE(read.has_value());
        c.check(*read);
        EXPECT_TRUE(capture.Errors().empty());
        if (c.warning == nullptr) {
            // The streamed message is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(capture.Warnings().empty()) << capture.Warnings().front();
        } else {
            ASSERT_EQ(capture.Warnings().size(), 1u);
            EXPECT_NE(capture.Warnings().front().find(c.warning), std::string::npos) << capture.Warnings().front();
        }
    }
}

TEST(JsonRecordRead, TextThatHoldsNoRecordGivesNothingAndAnError) {
    // The first three are valid JSON but not objects, and the last two do not parse. In both
    // groups the read gives no record and one error, unlike a bad field inside an object, which
    // gives a record and a warning.
    const char* texts[] = {"[1, 2]", "\"record\"", "null", "{\"level\": 3", ""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        log::Capture capture;
        EXPECT_FALSE(Deserialize<GoldenRecord>(text).has_value());
        EXPECT_EQ(capture.Errors().size(), 1u);
    }
}

TEST(JsonRecordRead, ReadThroughTheLibrarysOwnConversionFollowsTheSameRules) {
    log::Capture capture;
    const Json stored = {{"x", "left"}, {"y", 9}};
    // The library makes the Cell itself and has no return value for a failed field, so x keeps its
    // default 1 and the problem shows only in the log. The path starts at Cell because no outer
    // record is being read.
    const Cell cell = stored.get<Cell>();
    EXPECT_EQ(cell, (Cell{1, 9}));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Cell.x"));
}

struct BoxedDoll : Doll {
    float boxTimer = 0;
    bool opened = false;
    // The defaulted comparison includes the Doll base, so a lost id or level makes two values
    // unequal.
    bool operator==(const BoxedDoll&) const = default;
};
POPPET_RECORD_DERIVED(BoxedDoll, Doll, boxTimer, opened)

TEST(JsonRecord, DerivedRecordWritesItsBaseFieldsFirst) {
    BoxedDoll doll;
    doll.id = "doll_3";
    doll.level = 2;
    doll.boxTimer = 1.5f;
    doll.opened = true;
    const std::string text = Serialize(doll, false);
    EXPECT_EQ(text, R"({"id":"doll_3","level":2,"cell":{"x":1,"y":1},"boxTimer":1.5,"opened":true})");
    EXPECT_EQ(Deserialize<BoxedDoll>(text), doll);

    log::Capture capture;
    const auto partial = Deserialize<BoxedDoll>(R"({"level": "x", "boxTimer": "y"})");
    ASSERT_TRUE(partial.has_value());
    // The path names the record being read, not the base: level is declared in Doll but reported
    // under BoxedDoll.
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "BoxedDoll.level"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "BoxedDoll.boxTimer"));
}

// Each default equals the number in the field's name, so a field that is swapped with another
// shows up as a wrong value.
struct WideRecord {
    int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
    int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20;
    int f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30;
    int f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40;
    bool operator==(const WideRecord&) const = default;
};
POPPET_RECORD(WideRecord, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18,
              f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39,
              f40)

TEST(JsonRecord, FortyFieldsAreWrittenInOrderAndReadBack) {
    WideRecord record;
    record.f40 = -40;
    const Json json = ToJson(record);
    ASSERT_EQ(json.size(), 40u);
    int expected = 1;
    for (auto it = json.begin(); it != json.end(); ++it, ++expected) {
        // Pads numbers below ten: 9 gives "f09" and 10 gives "f10".
        EXPECT_EQ(it.key(), (expected < 10 ? "f0" : "f") + std::to_string(expected));
    }
    EXPECT_EQ(json.back(), -40);
    WideRecord read;
    // With f01 at 0 here and f40 at -40 in the source, the final comparison passes only if the
    // first and last fields are really read; those between would match through their defaults
    // anyway.
    read.f01 = 0;
    ASSERT_TRUE(FromJson(json, read));
    EXPECT_EQ(read, record);
}

// A type with its own stored form: a colour written as "#rrggbb".
struct Tint {
    int rgb = 0;
    bool operator==(const Tint&) const = default;
};

void to_json(Json& json, const Tint& tint) {
    // Exactly "#", six hex digits and the terminator. rgb must stay within 0 to 0xffffff, because
    // snprintf cuts off what a longer number would add.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", tint.rgb);
    json = text;
}

void from_json(const Json& json, Tint& tint) {
    const std::string& text = json.get_ref<const std::string&>();  // throws for a non-text
    // "orange" has 6 characters and fails the length test. The record reader catches the
    // exception, and its message becomes part of the warning.
    if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("not a #rrggbb colour");
    // The field is assigned after the conversion has succeeded, so a throw leaves the earlier
    // colour in place.
    tint.rgb = std::stoi(text.substr(1), nullptr, 16);
}

struct Painted {
    // Differs from the 0 of a fresh Tint, so the test can tell a field that kept its record's
    // default from one that was reset.
    Tint tint{0x112233};
    std::vector<Tint> palette;
    bool operator==(const Painted&) const = default;
};
POPPET_RECORD(Painted, tint, palette)

TEST(JsonRecord, TypesWithTheirOwnFormAreWrittenAndReadThroughIt) {
    const Painted painted{{0xff8800}, {{0x000001}, {0xabcdef}}};
    const std::string text = Serialize(painted, false);
    EXPECT_EQ(text, R"({"tint":"#ff8800","palette":["#000001","#abcdef"]})");
    EXPECT_EQ(Deserialize<Painted>(text), painted);

    log::Capture capture;
    const auto bad = Deserialize<Painted>(R"({"tint": "orange", "palette": [7]})");
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->tint, Painted{}.tint);
    ASSERT_EQ(bad->palette.size(), 1u);
    // A list element has no default in the record to fall back on, so the bad 7 becomes a fresh
    // Tint with rgb 0.
    EXPECT_EQ(bad->palette[0], Tint{});
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Painted.tint"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "not a #rrggbb colour"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Painted.palette[0]"));
}

}  // namespace
}  // namespace engine::json::testing
