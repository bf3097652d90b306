/*
 * Checks how a LargeNumber is written as text and read back. Suffixes are mapped in both
 * directions, the general and natural forms are compared side by side, and Parse has to accept
 * what ToString produced, in either culture and with a coloured suffix. Parse also reads exponent
 * and slash notation, and answers nullopt for text it cannot read, which keeps a failure apart
 * from a real zero.
 */
#include "engine/bignum/LargeNumber.h"
#include "engine/bignum/LargeNumberSuffix.h"
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

TEST(LargeNumberText, SuffixesNameMagnitudesBothWays) {
    // Letters start at magnitude 5 and count like digits in base 26: aa is 5, az is 30, ba is 31.
    // The 26 * 26 = 676 pairs end at 680, so three letters begin at 681, and their 17576
    // combinations end at 18256.
    const struct {
        int magnitude;
        const char* suffix;
    } cases[] = {{0, ""},     {1, "K"},     {2, "M"},     {3, "B"},      {4, "T"},    {5, "aa"},
                 {6, "ab"},   {30, "az"},   {31, "ba"},   {680, "zz"},   {681, "aaa"}, {18256, "zzz"},
                 {18257, "aaaa"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MagnitudeSuffix(c.magnitude), c.suffix) << c.magnitude;
        EXPECT_EQ(MagnitudeOfSuffix(c.suffix), c.magnitude) << c.suffix;
    }
    // The range goes past 18257, so suffixes of one to four letters are covered. ASSERT stops at
    // the first mismatch instead of reporting thousands.
    for (int m = 0; m <= 20000; ++m) {
        ASSERT_EQ(MagnitudeOfSuffix(MagnitudeSuffix(m)), m);
    }
    EXPECT_EQ(MagnitudeOfSuffix(MagnitudeSuffix(LargeNumber::kMaxMagnitude)), LargeNumber::kMaxMagnitude);
    // Case matters in both kinds of suffix, and the nine-letter one is well formed but stands for
    // a magnitude too large for an int.
    for (const char* bad : {"k", "a", "Aa", "KK", "a1", "abcdefghi"}) {
        EXPECT_EQ(MagnitudeOfSuffix(bad), std::nullopt) << bad;
    }
}

TEST(LargeNumberText, GeneralAndNaturalForms) {
    // The forms differ only at magnitude 0, where the natural one rounds to a whole number: 12.5
    // gives 13, and 999.5 gives 1000, shown as 1K. A value that rounds to zero loses its minus
    // sign, so -0.2 is "0".
    const struct {
        LargeNumber value;
        const char* general;
        const char* natural;
    } cases[] = {
        {LargeNumber(), "0", "0"},
        {LargeNumber(999, 0), "999", "999"},
        {LargeNumber(999.999, 0), "1K", "1K"},
        {LargeNumber(999.5, 0), "999.5", "1K"},
        {LargeNumber(12.5, 0), "12.5", "13"},
        {LargeNumber(0.5, 0), "0.5", "1"},
        {LargeNumber(0.4, 0), "0.4", "0"},
        {LargeNumber(1, -1), "0", "0"},
        {LargeNumber(1.5, 1), "1.5K", "1.5K"},
        {LargeNumber(1.005, 1), "1K", "1K"},  // the coefficient is 1.00499999...
        {LargeNumber(12.345, 2), "12.35M", "12.35M"},
        {LargeNumber(999.996, 1), "1M", "1M"},
        {LargeNumber(1, 3), "1B", "1B"},
        {LargeNumber(2, 4), "2T", "2T"},
        {LargeNumber(3.1, 5), "3.1aa", "3.1aa"},
        {LargeNumber(1, 681), "1aaa", "1aaa"},
        {LargeNumber(-2.5, 1), "-2.5K", "-2.5K"},
        {LargeNumber(-999.7, 0), "-999.7", "-1K"},
        {LargeNumber(-0.2, 0), "-0.2", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.general) << c.value;
        EXPECT_EQ(c.value.ToNaturalString(), c.natural) << c.value;
    }
    EXPECT_EQ(LargeNumber(1.5, 1).ToNaturalString("#FFD700"), "1.5<color=#FFD700>K</color>");
    // Only the carry creates a suffix here: 999.7 rounds to 1000 and becomes 1K, and that K is
    // coloured. The general form keeps 999.7 and so has nothing to colour.
    EXPECT_EQ(LargeNumber(999.7, 0).ToNaturalString("#FFD700"), "1<color=#FFD700>K</color>");
    EXPECT_EQ(LargeNumber(999, 0).ToNaturalString("#FFD700"), "999");
    EXPECT_EQ(LargeNumber(0.3, 0).ToString("#FFD700"), "0.3") << "the general form keeps its decimals";
    EXPECT_EQ(LargeNumber(999.7, 0).ToString("#FFD700"), "999.7");
    EXPECT_EQ(LargeNumber(12.345, 2).ToString("#FFD700"), "12.35<color=#FFD700>M</color>");
    EXPECT_EQ(LargeNumber(1.5, 1).ToString(text::Culture::RuRu()), "1,5K");
    EXPECT_EQ(text::Format(text::Culture::Invariant(), "{0} gold", LargeNumber(1.5, 1)), "1.5K gold");
}

TEST(LargeNumberText, ParseReadsBackWhatToStringWrites) {
    // None of these has more than two decimals in its coefficient, so writing them loses nothing
    // and exact equality can be asked for.
    const LargeNumber values[] = {LargeNumber(),         LargeNumber(999, 0),   LargeNumber(0.5, 0),
                                  LargeNumber(1.5, 1),   LargeNumber(12.35, 2), LargeNumber(-2.5, 1),
                                  LargeNumber(7, 680),   LargeNumber(3, 681),   LargeNumber(1, LargeNumber::kMaxMagnitude)};
    for (const auto& value : values) {
        EXPECT_EQ(LargeNumber::Parse(value.ToString()), value) << value.ToString();
        // A value such as 0.5 is left out, because its natural form "1" has been rounded and
        // cannot be read back to the same number.
        if (value.ToNaturalString() == value.ToString()) {
            EXPECT_EQ(LargeNumber::Parse(value.ToNaturalString("#FFD700")), value) << value.ToNaturalString("#FFD700");
        }
        const auto& ru = text::Culture::RuRu();
        // The decimal comma is understood only if the reader gets the same culture as the writer.
        EXPECT_EQ(LargeNumber::Parse(value.ToString(ru), ru), value) << value.ToString(ru);
    }
}

TEST(LargeNumberText, WorksheetFormsGiveTheSameNumbers) {
    const auto& inv = text::Culture::Invariant();
    // Exponents count tens and the number after the slash counts thousands: 1.5E+4 is 15000, the
    // same as 15/1. 1E+3000 is far too large for a double, yet must arrive as 1 at magnitude 1000.
    // Coefficients outside the normal range are accepted and normalised, as in 2500/1.
    const struct {
        const char* text;
        LargeNumber expected;
    } cases[] = {
        {"1.5E+4", LargeNumber(15, 1)},   {"15/1", LargeNumber(15, 1)},      {"1.5e+4", LargeNumber(15, 1)},
        {"5E+0", LargeNumber(5, 0)},      {"2.5E+9", LargeNumber(2.5, 3)},   {"1234", LargeNumber(1.234, 1)},
        {"0", LargeNumber()},             {"-2E+3", LargeNumber(-2, 1)},     {"1E-3", LargeNumber(1, -1)},
        {"1E+3000", LargeNumber(1, 1000)}, {"1.5/2", LargeNumber(1.5, 2)},   {"2500/1", LargeNumber(2.5, 2)},
        {"0.001/0", LargeNumber(1, -1)},  {"999.9/0", LargeNumber(999.9, 0)}, {"1000/0", LargeNumber(1, 1)},
        {"0.005/1", LargeNumber(5, 0)},   {" 2 / 3 ", LargeNumber(2, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LargeNumber::Parse(c.text, inv), c.expected) << c.text;
    }
    EXPECT_EQ(LargeNumber::ParseExponentForm("1.5E+4", inv), LargeNumber(15, 1));
    EXPECT_EQ(LargeNumber::ParseMagnitudeForm("15/1", inv), LargeNumber(15, 1));
    EXPECT_EQ(LargeNumber::Parse("1,5E+4", text::Culture::RuRu()), LargeNumber(15, 1));
    EXPECT_EQ(LargeNumber::Parse("1,5/2", text::Culture::RuRu()), LargeNumber(1.5, 2));
}

TEST(LargeNumberText, UnreadableTextsGiveNothing) {
    // Includes near misses: a suffix without a number, an empty side of the slash, a fractional
    // magnitude, and an exponent together with a suffix.
    for (const char* bad : {"", "  ", "abc", "K", "1.5X", "1.5k", "1..5K", "1/2/3", "1/", "/2", "1/2.5", "1E+",
                            "E+4", "1.5E+4K", "nan", "<color=#FFD700>K</color>"}) {
        EXPECT_EQ(LargeNumber::Parse(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace engine
