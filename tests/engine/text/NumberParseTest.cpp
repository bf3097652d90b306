/*
 * Checks how text becomes numbers under a culture and a set of styles. ParseDouble, ParseInt64 and
 * ParseInt32 report rejected input as an empty optional, so bad text needs no exception handling.
 * The culture supplies the separators and the styles decide which parts, such as groups, exponents
 * or parentheses, may appear. ParseDoubleByCultureChain builds on this by trying the current
 * culture first and moving on only when it rejects the text.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tests/engine/text/CultureGuard.h"

namespace engine::text {
namespace {

// A decimal-comma culture that groups with '.'.
Culture DecimalCommaDotGroups() { return Culture{.name = "xx-DOT", .decimalSeparator = ",", .groupSeparator = "."}; }

struct RealCase {
    std::string text;
    const Culture* culture;
    NumberStyles styles;
    std::optional<double> expected;
};

TEST(NumberParse, RealsFollowTheCultureAndStyle) {
    // The table keeps a pointer to this culture, so it needs a named object rather than a
    // temporary.
    static const Culture dotGroups = DecimalCommaDotGroups();
    const Culture* inv = &Culture::Invariant();
    const Culture* en = &Culture::EnUs();
    const Culture* ru = &Culture::RuRu();
    const NumberStyles def = kFloatWithThousands;
    const NumberStyles any = NumberStyles::Any;
    const std::optional<double> none;
    // Group separators are dropped without checking their positions, so "1,,2" is 12 and "0,58"
    // under en-US is 58. They may not come first or follow the decimal separator. Where '.'
    // groups, "1.5" reads as 15. Overflow is rejected, as with 1e400, while 1e-400 is accepted as
    // zero.
    const RealCase cases[] = {
        {"1.5", inv, def, 1.5},
        {"1.5", en, def, 1.5},
        {"1.5", ru, def, none},
        {"1.5", &dotGroups, def, 15.0},
        {"0,58", ru, def, 0.58},
        {"0,58", en, def, 58.0},
        {" -1,234.5 ", en, def, -1234.5},
        {"1\u00A0234,5", ru, def, 1234.5},
        {"1 234,5", ru, def, 1234.5},
        {"1,,2", en, def, 12.0},
        {"5,", en, def, 5.0},
        {",5", en, def, none},
        {"1.2,3", en, def, none},
        {".5", inv, def, 0.5},
        {"5.", inv, def, 5.0},
        {"+7", inv, def, 7.0},
        {"1.5E+4", inv, def, 15000.0},
        {"2e-3", inv, def, 0.002},
        {"1e", inv, def, none},
        {"E5", inv, def, none},
        {"1e400", inv, def, none},
        {"1e-400", inv, def, 0.0},
        {"", inv, def, none},
        {"   ", inv, def, none},
        {".", inv, def, none},
        {"abc", inv, def, none},
        {"1.2.3", inv, def, none},
        {"--7", inv, def, none},
        {"- 7", inv, def, none},
        {"7 7", inv, def, none},
        {"NaN", inv, def, none},
        {"Infinity", inv, def, none},
        {"(5)", inv, def, none},
        {"5-", inv, def, none},
        {"(5)", inv, any, -5.0},
        {"(5", inv, any, none},
        {"5-", inv, any, -5.0},
        {"-5-", inv, any, none},
        {"$5", en, any, 5.0},
        {"- $5", en, any, none},
        {"1,000", en, NumberStyles::Float, none},
        {"1.5", inv, NumberStyles::Integer, none},
        {"12345678901234567890123", inv, def, 12345678901234567890123.0},
        {"0.1000000000000000055511151231257827", inv, def, 0.1},
    };
    for (const auto& c : cases) {
        const auto result = ParseDouble(c.text, *c.culture, c.styles);
        // Compares exactly, with no tolerance: each text must give the double nearest to it, and a
        // rejection must match an empty expectation.
        EXPECT_EQ(result, c.expected) << "\"" << c.text << "\" under \"" << c.culture->name << "\"";
    }
}

TEST(NumberParse, WholeNumbersMustBeWholeAndInRange) {
    const auto& inv = Culture::Invariant();
    const auto& en = Culture::EnUs();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(ParseInt64(" 123 ", inv), 123);
    EXPECT_EQ(ParseInt64("-0", inv), 0);
    // The value must be whole, not the spelling: "1.0" and "1E3" pass, and "1.5" is refused. The
    // Integer style is stricter and refuses the decimal point itself.
    EXPECT_EQ(ParseInt64("1.0", inv), 1);
    EXPECT_EQ(ParseInt64("1.5", inv), std::nullopt);
    EXPECT_EQ(ParseInt64("1E3", inv), 1000);
    EXPECT_EQ(ParseInt64("1,000", en), 1000);
    EXPECT_EQ(ParseInt64("9223372036854775807", inv), kMax);
    EXPECT_EQ(ParseInt64("9223372036854775808", inv), std::nullopt);
    // The negative range reaches one further than the positive one, so the limit depends on the
    // sign. A detour through double would fail here, as it can't tell the maximum from the value
    // one above it.
    EXPECT_EQ(ParseInt64("-9223372036854775808", inv), kMin);
    EXPECT_EQ(ParseInt64("-9223372036854775809", inv), std::nullopt);
    EXPECT_EQ(ParseInt64("1e30", inv), std::nullopt);
    EXPECT_EQ(ParseInt64("1,000", en, NumberStyles::Integer), std::nullopt);
    EXPECT_EQ(ParseInt64("1.0", inv, NumberStyles::Integer), std::nullopt);
    EXPECT_EQ(ParseInt64(" -3 ", inv, NumberStyles::Integer), -3);
    EXPECT_EQ(ParseInt32("2147483647", inv), 2147483647);
    // One above the 32-bit maximum is refused rather than wrapped to a negative number.
    EXPECT_EQ(ParseInt32("2147483648", inv), std::nullopt);
    EXPECT_EQ(ParseInt32("-2147483648", inv), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseInt32("x", inv), std::nullopt);
}

TEST(NumberParse, CultureChainTakesTheFirstCultureThatAccepts) {
    CultureGuard guard;
    Culture::SetCurrent(Culture::RuRu());
    EXPECT_EQ(ParseDoubleByCultureChain("1.5"), 1.5);    // ru-RU rejects, en-US reads
    EXPECT_EQ(ParseDoubleByCultureChain("0,58"), 0.58);  // ru-RU reads first
    EXPECT_EQ(ParseDoubleByCultureChain("abc"), std::nullopt);
    Culture::SetCurrent(DecimalCommaDotGroups());
    // The current culture accepts the text as 15, so the chain stops there and en-US, which would
    // read 1.5, is not asked.
    EXPECT_EQ(ParseDoubleByCultureChain("1.5"), 15.0);
    Culture::SetCurrent(Culture::EnUs());
    // The same text gave 0.58 under ru-RU above, so the result depends on which culture is
    // current.
    EXPECT_EQ(ParseDoubleByCultureChain("0,58"), 58.0);
}

}  // namespace
}  // namespace engine::text
