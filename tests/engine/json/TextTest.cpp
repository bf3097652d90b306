/*
 * Checks the lower layer that turns JSON values into text and parses text back. The number tests
 * write a value, read it again and compare bits or exact integers, so any rounding on the way
 * shows. The text tests fix the layout, the escapes, the handling of invalid UTF-8 and the byte
 * order mark, and compare the parser's tree with the one the JSON library builds itself. The last
 * tests cover refusals: malformed text and text beyond the limits give no value but a reason.
 */
#include "engine/json/Serialize.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::json {
namespace {

struct Numbers {
    float single = 0;
    double real = 0;
    std::int64_t tick = 0;
    std::uint64_t count = 0;
};
// single has to stay first: WrittenFloat cuts its text out from between the first colon and the
// first comma.
POPPET_RECORD(Numbers, single, real, tick, count)

std::string ShortestText(float value) {
    char text[32];
    // Without a format or precision, to_chars gives the shortest text that reads back as the same
    // float. It writes no terminator, so the returned end pointer sets the length.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The float as written inside a record, e.g. "0.1" for 0.1f.
std::string WrittenFloat(float value) {
    const std::string text = Serialize(Numbers{value}, false);
    // For 0.1f the text starts {"single":0.1, with the colon at index 9 and the comma at 13, so 3
    // characters from index 10 are taken.
    const auto from = text.find(':') + 1;
    return text.substr(from, text.find(',') - from);
}

TEST(JsonNumbers, FloatsAreWrittenShortAndReadBackExactly) {
    const float cases[] = {0.1f,
                           2.5f,
                           -0.0f,
                           1.0f,
                           16777216.0f,
                           3.14159274f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           // Narrowing this one's double straight to a float gives the neighbouring float.
                           7.038531e-26f};
    for (const float value : cases) {
        SCOPED_TRACE(ShortestText(value));
        const std::string written = WrittenFloat(value);
        const std::string shortest = ShortestText(value);
        // to_chars writes 1.0f as "1", while the JSON text may add ".0" to mark it as a real
        // number.
        EXPECT_TRUE(written == shortest || written == shortest + ".0") << written;
        const auto read = Deserialize<Numbers>(Serialize(Numbers{value}));
        ASSERT_TRUE(read.has_value());
        // Compares bits because -0.0f == 0.0f holds, so a lost sign would go unseen.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read->single), std::bit_cast<std::uint32_t>(value));
    }
}

TEST(JsonNumbers, SampledFloatsOfEveryMagnitudeRoundTripBitForBit) {
    int checked = 0;
    // 65537 is 2^16 + 1, so sample k has k in both its upper and its lower 16 bits, which varies
    // sign, exponent and mantissa together. The counter needs 64 bits: the last sample is
    // 0xFFFFFFFF, and a 32-bit counter would wrap round and never end the loop.
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 65537) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        const std::optional<Json> parsed = Parse(ToText(ToJson(value)));
        ASSERT_TRUE(parsed.has_value());
        float read = 0;
        ASSERT_TRUE(FromJson(*parsed, read));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read), static_cast<std::uint32_t>(bits)) << ShortestText(value);
        ++checked;
    }
    // Of 65,536 samples, 256 are infinite or NaN and are skipped, which leaves 65,280. The bound
    // catches a loop that skips far more than that.
    EXPECT_GT(checked, 60000);
}

TEST(JsonNumbers, DoublesAreWrittenInTheirShortestExactForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1.0, "1.0"},
        {-0.0, "-0.0"},
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {123456789012.5, "123456789012.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToText(ToJson(c.value)), c.text);
        double read = 0;
        // Reads the expected text, not the text just written, so reading is checked on its own.
        ASSERT_TRUE(FromJson(*Parse(c.text), read));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(c.value));
    }
}

TEST(JsonNumbers, SixtyFourBitIntegersNeverPassThroughADouble) {
    // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold; passed
    // through one it would come back as 9007199254740992.
    const Numbers extremes[] = {
        {0, 0, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()},
        {0, 0, std::numeric_limits<std::int64_t>::max(), 0},
        {0, 0, 638000000000000001, 9007199254740993},
    };
    for (const Numbers& numbers : extremes) {
        const std::string text = Serialize(numbers, false);
        // The closing comma makes the whole number match, not just the first digits of a longer
        // one.
        EXPECT_NE(text.find("\"tick\":" + std::to_string(numbers.tick) + ","), std::string::npos) << text;
        const auto read = Deserialize<Numbers>(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->tick, numbers.tick);
        EXPECT_EQ(read->count, numbers.count);
    }
}

TEST(JsonNumbers, NumbersJsonCannotHoldAreWrittenAsNullWithAWarning) {
    log::Capture capture;
    const std::string text = Serialize(Numbers{std::numeric_limits<float>::infinity(), std::nan("")}, false);
    EXPECT_EQ(text, R"({"single":null,"real":null,"tick":0,"count":0})");
    EXPECT_EQ(capture.Warnings().size(), 2u);
}

TEST(JsonText, PrettyAndCompactForms) {
    // "b" stands before "a" to show that keys keep their given order and are not sorted.
    const Json value = Json::parse(R"({"b": 1, "a": [1, {"c": true}], "e": [], "o": {}, "n": null})");
    EXPECT_EQ(ToText(value, false), R"({"b":1,"a":[1,{"c":true}],"e":[],"o":{},"n":null})");
    EXPECT_EQ(ToText(value),
              "{\n"
              "    \"b\": 1,\n"
              "    \"a\": [\n"
              "        1,\n"
              "        {\n"
              "            \"c\": true\n"
              "        }\n"
              "    ],\n"
              "    \"e\": [],\n"
              "    \"o\": {},\n"
              "    \"n\": null\n"
              "}");
    EXPECT_EQ(ToFileText(value, false), std::string(kByteOrderMark) + ToText(value, false));
}

TEST(JsonText, TextKeepsUtf8AndEscapesOnlyWhatJsonRequires) {
    const Json value = std::string("Кукла 人形 🎎 \"q\" \\ \x01\x1f\t\n/");
    const std::string text = ToText(value);
    EXPECT_EQ(text, "\"Кукла 人形 🎎 \\\"q\\\" \\\\ \\u0001\\u001f\\t\\n/\"");
    EXPECT_EQ(Parse(text), value);
}

TEST(JsonText, InvalidUtf8IsWrittenAsReplacementCharactersSoTheTextStillParses) {
    // In turn: a byte UTF-8 never uses, an overlong form, a surrogate, a code point above
    // U+10FFFF, and a sequence cut off before its last byte.
    const char* bad[] = {"a\xFFz", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "cut \xE2\x82"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        log::Capture capture;
        const std::string written = ToText(Json(std::string(text)));
        EXPECT_NE(written.find("\xEF\xBF\xBD"), std::string::npos);
        EXPECT_TRUE(Parse(written).has_value());
        // One warning for a text, even where several of its bytes are bad.
        EXPECT_EQ(capture.Warnings().size(), 1u);
    }
}

TEST(JsonText, ParseSkipsTheByteOrderMark) {
    const std::string withMark = std::string(kByteOrderMark) + R"({"a": 1})";
    const std::optional<Json> parsed = Parse(withMark);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["a"], 1);
    EXPECT_EQ(Parse(ToFileText(*parsed)), parsed);
}

TEST(JsonText, ParseGivesTheLibrarysTreeInItsOrderWithTheLastOfARepeatedKey) {
    // A large object, with a key given again, beside small ones.
    std::string wide = "{";
    // Keys run down from k39 to k0, so k7 first holds [32, {}]. The line after gives k7 and k39
    // again, one from the middle and one from the very start.
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(39 - i) + "\": [" + std::to_string(i) + ", {}],";
    wide += R"("k7": "again", "k39": null})";
    const std::string cases[] = {
        R"({"b": 1, "a": [true, false, null, -3, 18446744073709551615, 2.5e-3, "x\u00e9"], "c": {}})",
        R"({"a": 1, "b": {"z": [], "y": [[1], [2, [3]]]}, "a": 2})",
        R"([{"a": 1}, [], "", 0.0, {"k": {"k": {"k": "deep"}}}])",
        "7",
        wide,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::optional<Json> parsed = Parse(text);
        ASSERT_TRUE(parsed.has_value());
        const Json expected = Json::parse(text);
        EXPECT_EQ(*parsed, expected);
        // Equality treats 0 and 0.0 as the same number; the dumped text tells them apart.
        EXPECT_EQ(parsed->dump(), expected.dump());
    }
}

TEST(JsonText, MalformedTextGivesNothingWithTheReason) {
    // Column 7 in the fourth case is the closing brace, found where a value should begin.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "unexpected end of input"},
        {std::string(kByteOrderMark), "unexpected end of input"},
        {"{", "unexpected end of input"},
        {R"({"a": })", "line 1, column 7"},
        {"[1, 2", "unexpected end of input"},
        {"nul", "invalid literal"},
        {"{} {}", "expected end of input"},
        {"{\"a\": \"\xFF\"}", "invalid string"},
        {"{'a': 1}", "invalid literal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
        EXPECT_FALSE(Parse(c.text).has_value());
    }
}

TEST(JsonText, DeeplyNestedValuesAreWrittenWithoutRecursion) {
    constexpr int kDepth = 100000;
    const std::string text = std::string(kDepth, '[') + std::string(kDepth, ']');
    ParseLimits unlimited;
    // The default depth limit would refuse this text before the writer is ever reached.
    unlimited.maxDepth = kDepth;
    const std::optional<Json> parsed = Parse(text, nullptr, unlimited);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(ToText(*parsed, false), text);
    EXPECT_EQ(NestingDepth(*parsed), static_cast<std::size_t>(kDepth));
}

// What comes from outside is refused, with its reason, as soon as it goes
// beyond what a game file may be; up to the limits everything parses.
TEST(JsonText, TextBeyondTheLimitsIsRefusedWithItsReason) {
    // One object around depth - 1 arrays: nested(3) gives {"a":[[]]}. depth must be at least 1, as
    // 0 would wrap round to a huge count.
    const auto nested = [](std::size_t depth) {
        return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    const ParseLimits limits;
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // empty: parses
    };
    const Case cases[] = {
        {"as deep as allowed", nested(limits.maxDepth), ""},
        {"one level deeper", nested(limits.maxDepth + 1), "nests deeper than 64 levels"},
        {"depth ten thousand", nested(10000), "nests deeper than 64 levels"},
        {"brackets inside a text do not count", "[\"" + std::string(1000, '[') + "\"]", ""},
        {"an escaped quote keeps the text open", "[\"\\\"" + std::string(100, '{') + "\"]", ""},
        {"a text as long as allowed", "[\"" + std::string(limits.maxTextBytes, 'x') + "\"]", ""},
        {"a longer text", "[\"" + std::string(limits.maxTextBytes + 1, 'x') + "\"]", "holds a text of more than"},
        {"a larger document", std::string("[").append(limits.maxBytes, ' ').append("]"), "bytes long, more than the"},
    };
    for (const Case& c : cases) {
        std::string reason;
        const std::optional<Json> parsed = Parse(c.text, &reason);
        if (std::string_view(c.reason).empty()) {
            EXPECT_TRUE(parsed.has_value()) << c.name << ": " << reason;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.name;
            EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
            // The limit check alone also refuses these texts, so the refusal does not depend on
            // the parser behind it.
            EXPECT_EQ(CheckLimits(c.text).has_value(), true) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine::json
