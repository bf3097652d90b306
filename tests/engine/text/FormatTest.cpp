/*
 * Tests Format, which fills numbered items such as "{0,6:F1}" from its arguments, using an
 * explicit culture or else the current one. Each item carries an argument index, an optional width
 * and an optional format, and the argument's type decides which formats are allowed. Most of the
 * cases sit in one table for doubles, since rounding, digit placeholders and separators meet
 * there. The remaining tests cover floats, integers, text, the choice of culture and malformed
 * input, which throws std::invalid_argument.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/text/Culture.h"
#include "tests/engine/text/CultureGuard.h"

namespace engine::text {
namespace {

// The separator is one character but two bytes in UTF-8. It is kept as a string so that expected
// texts can be joined with plus.
const std::string kNbsp = "\u00A0";

struct RealCase {
    const char* format;
    double value;
    // Points at a culture owned elsewhere, which must outlive the table.
    const Culture* culture;
    std::string expected;
};

TEST(Format, RealsFollowStandardAndCustomFormats) {
    const Culture* inv = &Culture::Invariant();
    const Culture* en = &Culture::EnUs();
    const Culture* ru = &Culture::RuRu();
    // Rounding looks at the exact binary value: 0.125 is a true tie and goes up to 0.13, but the
    // double nearest 1.005 lies just below it and gives 1.00. A result that rounds to zero loses
    // its minus sign and, with three sections, uses the third, so -0.2 gives "zero". A comma after
    // the last integer digit divides by a thousand: 1234567 under "0,.0" becomes 1234.567 and
    // prints 1234.6.
    const RealCase cases[] = {
        // The loading bar's percentage: no digit for zero, rounded to whole.
        {"{0:####}%", 0.0, inv, "%"},
        {"{0:####}%", 50.0, inv, "50%"},
        {"{0:####}%", 0.333 * 100, inv, "33%"},
        {"{0:####}%", 99.5, inv, "100%"},
        {"{0:####}", -0.3, inv, ""},
        // Half away from zero on the exact value.
        {"{0:0}", 2.5, inv, "3"},
        {"{0:0}", -2.5, inv, "-3"},
        {"{0:0}", -0.4, inv, "0"},
        {"{0:0.00}", 0.125, inv, "0.13"},
        {"{0:0.00}", 1.005, inv, "1.00"},
        {"{0:0.00}", -0.001, inv, "0.00"},
        {"{0:F2}", 1.005, inv, "1.00"},
        {"{0:F1}", 0.25, inv, "0.3"},
        {"{0:F0}", -0.4, inv, "0"},
        {"{0:F3}", 0.001, inv, "0.001"},
        {"{0:F}", 2.0, inv, "2.00"},
        // Optional digits, grouping, scaling, percent and per mille.
        {"{0:0.##}", 1.5, inv, "1.5"},
        {"{0:0.##}", 2.0, inv, "2"},
        {"{0:0.##}", 1.999, inv, "2"},
        {"{0:0.##}", 0.0, inv, "0"},
        {"{0:#,0}", 1234567.0, inv, "1,234,567"},
        {"{0:#,0}", 1234567.0, ru, "1" + kNbsp + "234" + kNbsp + "567"},
        {"{0:#,##0.00}", 1234.5, en, "1,234.50"},
        {"{0:0,}", 12345.0, inv, "12"},
        {"{0:0,.0}", 1234567.0, inv, "1234.6"},
        {"{0:0.0%}", 0.256, inv, "25.6%"},
        {"{0:0\u2030}", 0.0125, inv, "13\u2030"},
        {"{0:0.0}", 1.25, ru, "1,3"},
        // Literals, escapes, sections and exponents.
        {"{0:0' pts'}", 7.0, inv, "7 pts"},
        {"{0:\\#0}", 7.0, inv, "#7"},
        {"{0:x#0}", -7.0, inv, "-x7"},
        {"{0:0;(0);zero}", -5.0, inv, "(5)"},
        {"{0:0;(0);zero}", 0.0, inv, "zero"},
        {"{0:0;(0);zero}", -0.2, inv, "zero"},
        {"{0:0;(0)}", 5.0, inv, "5"},
        {"{0:0.00E+00}", 12345.0, inv, "1.23E+04"},
        {"{0:0.0e0}", 0.00012, inv, "1.2e-4"},
        // Standard numeric formats.
        {"{0:N2}", 1234.567, en, "1,234.57"},
        {"{0:N2}", 1234.567, ru, "1" + kNbsp + "234,57"},
        {"{0:N0}", -1234.5, inv, "-1,235"},
        {"{0:N1}", 1234567.89, inv, "1,234,567.9"},
        {"{0:P0}", 0.5, inv, "50 %"},
        {"{0:P0}", 0.5, en, "50%"},
        {"{0:P}", 0.12345, en, "12.35%"},
        {"{0:P1}", -0.5, en, "-50.0%"},
        {"{0:E}", 1234.5678, inv, "1.234568E+003"},
        {"{0:e2}", 0.000123, inv, "1.23e-004"},
        {"{0:E0}", 0.0, inv, "0E+000"},
        {"{0}", 0.1 + 0.2, inv, "0.30000000000000004"},
        {"{0}", 1.5, ru, "1,5"},
        {"{0:G}", 1e15, inv, "1E+15"},
        {"{0:G}", 1e14, inv, "100000000000000"},
        {"{0}", 0.0001, inv, "0.0001"},
        {"{0}", 0.00001, inv, "1E-05"},
        {"{0}", -0.0, inv, "0"},
        {"{0:G3}", 1234.5, inv, "1.23E+03"},
        {"{0:G3}", 0.5, inv, "0.5"},
        {"{0:R}", 2.0 / 3.0, inv, "0.6666666666666666"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), inv, "NaN"},
        {"{0:0.00}", -std::numeric_limits<double>::infinity(), inv, "-Infinity"},
        // Alignment.
        {"[{0,6:F1}]", 3.14159, inv, "[   3.1]"},
        {"[{0,-6:F1}]", 3.14159, inv, "[3.1   ]"},
        {"[{0,6:N0}]", 12345.0, ru, "[12" + kNbsp + "345]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(*c.culture, c.format, c.value), c.expected) << c.format << " with " << c.value;
    }
}

// A float must not be widened to double before its shortest digits are found, or 1.1f would print
// as 1.100000023841858.
TEST(Format, FloatsUseTheirOwnShortestForm) {
    EXPECT_EQ(Format(Culture::Invariant(), "{0}", 1.1f), "1.1");
    EXPECT_EQ(Format(Culture::Invariant(), "{0}", 0.1f), "0.1");
    // Floats switch to the exponent form at 1E+07, while a double such as 1e14 is still written
    // out in full. The next line, with seven digits, stays below that limit.
    EXPECT_EQ(Format(Culture::Invariant(), "{0}", 1e7f), "1E+07");
    EXPECT_EQ(Format(Culture::Invariant(), "{0}", 1234567.0f), "1234567");
    EXPECT_EQ(Format(Culture::Invariant(), "{0:F10}", 0.1f), "0.1000000015");  // the float's exact value
}

TEST(Format, IntegersOfEveryWidth) {
    const auto& inv = Culture::Invariant();
    EXPECT_EQ(Format(inv, "Doll-{0:00}", 7), "Doll-07");
    // The zeros set a minimum number of digits, so a longer number is not cut.
    EXPECT_EQ(Format(inv, "{0:00}", 123), "123");
    EXPECT_EQ(Format(inv, "{0:D2}:{1:D2}", 1, 5), "01:05");
    // The precision counts digits only, so the minus sign comes on top of the three.
    EXPECT_EQ(Format(inv, "{0:D3}", -5), "-005");
    EXPECT_EQ(Format(inv, "{0:X}", 255), "FF");
    EXPECT_EQ(Format(inv, "{0:x4}", 255u), "00ff");
    // Hexadecimal shows the two's complement bits at the argument's own width: eight digits for an
    // int and, in the next line, two for an int8_t.
    EXPECT_EQ(Format(inv, "{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(Format(inv, "{0:X}", std::int8_t{-1}), "FF");
    // The magnitude of this value does not fit in int64_t, so the sign can't be removed by plain
    // negation.
    EXPECT_EQ(Format(inv, "{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format(inv, "{0}|{1}|{2}|{3}", 40, 100, 0, -1000000), "40|100|0|-1000000");
    EXPECT_EQ(Format(inv, "{0:G}", 1000u), "1000");
    // Integers must keep their digits exactly. Passing through a double would round this value up
    // to one ending in 616.
    EXPECT_EQ(Format(inv, "{0:#,0}", std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615");
    EXPECT_EQ(Format(inv, "{0:N0}", std::int16_t{-1234}), "-1,234");
    EXPECT_EQ(Format(inv, "{0:F2}", 5L), "5.00");
    EXPECT_EQ(Format(inv, "{0:P0}", 1), "100 %");
    // G with a precision below the number of digits falls back to the exponent form, even for an
    // integer.
    EXPECT_EQ(Format(inv, "{0:G2}", 12345), "1.2E+04");
    // An optional digit prints nothing for zero, so the whole result is empty.
    EXPECT_EQ(Format(inv, "{0:####}", 0), "");
    EXPECT_EQ(Format(inv, "{0:0.0}", std::uint8_t{200}), "200.0");
}

TEST(Format, TextsFlagsBracesAndArgumentOrder) {
    const auto& inv = Culture::Invariant();
    const std::string owned = "b";
    const std::string_view view = "c";
    EXPECT_EQ(Format(inv, "{0}-{1}-{2}-{3}", "a", owned, view, 'd'), "a-b-c-d");
    EXPECT_EQ(Format(inv, "{0} {1}", true, false), "True False");
    EXPECT_EQ(Format(inv, "{1}{0}{1}", 1, 2), "212");
    // Read from the left: a doubled brace is a literal one, then comes the item {0}, then another
    // doubled brace.
    EXPECT_EQ(Format(inv, "{{{0}}}", 7), "{7}");
    // The first closing brace ends the item and the two after it make one literal brace, so the
    // format is just "0".
    EXPECT_EQ(Format(inv, "{0:0}}}", 7), "7}");
    EXPECT_EQ(Format(inv, "no items"), "no items");
    // Width counts characters, not bytes: the accented letter takes two bytes but still gets two
    // spaces to fill three places.
    EXPECT_EQ(Format(inv, "[{0,4}|{1,-3}]", "ab", "\u00E9"), "[  ab|\u00E9  ]");
    EXPECT_EQ(Format(inv, "{0 }", 1), "1");
}

TEST(Format, WithoutCultureUsesTheCurrentOne) {
    // Restores the culture at the end of the test. The first expectation also relies on no earlier
    // test having left a comma-decimal culture behind.
    CultureGuard guard;
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1,234.5");
    Culture::SetCurrent(Culture::RuRu());
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1" + kNbsp + "234,5");
    // An explicit culture wins even while ru-RU is current.
    EXPECT_EQ(Format(Culture::EnUs(), "{0:N1}", 1234.5), "1,234.5");
}

TEST(Format, MalformedFormatsThrow) {
    const auto& inv = Culture::Invariant();
    // One argument is passed, so "{1}" fails for its index, while the others fail for their
    // syntax.
    for (const char* format : {"{0", "{0:00", "{1}", "}", "a } b", "{a}", "{}", "{0,}", "{0,x}", "{0:{}"}) {
        EXPECT_THROW(Format(inv, format, 1), std::invalid_argument) << format;
    }
    // D takes integers only, so the same format that works for 5 is refused for 1.5.
    EXPECT_THROW(Format(inv, "{0:D2}", 1.5), std::invalid_argument);
    EXPECT_THROW(Format(inv, "{0:Q}", 1.5), std::invalid_argument);
    EXPECT_THROW(Format(inv, "{0:Y2}", 1), std::invalid_argument);
    try {
        Format(inv, "Level {2}", 1);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        // The message has to quote the format, which lets a failure be traced to the text that
        // caused it.
        EXPECT_NE(std::string(e.what()).find("Level {2}"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine::text
