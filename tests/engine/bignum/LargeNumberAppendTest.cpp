/*
 * Compares the text of LargeNumber with that of the general formatter over many thousands of
 * values, then checks fixed cases of carrying and appending. ShownValues feeds both sweeps: one
 * takes the values that stay at magnitude 0, the other puts those from 1 to below 999.99 at
 * magnitude 2, where a suffix is shown.
 */
#include "engine/bignum/LargeNumber.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// The shown numbers are rounded on the stack; the general number formatter
// with the custom formats "0.##" and "0" is the reference they must match,
// halves, near-halves, carries and both decimal marks included.
std::vector<double> ShownValues() {
    std::vector<double> values = {0.0,    -0.0,   0.3,     0.125,   0.005,   0.015,  1.005,  2.675,   0.994999,
                                   0.995,  9.995,  99.995,  999.99,  999.994, 0.5,    1.5,    2.5,     0.0049,
                                   0.001,  1e-6,   123.456, 100.0,   10.1,    0.07,   0.105,  999.985, 1e-5};
    // Sums such as 0.075 and 0.145 are halves at the second decimal, which binary mostly holds
    // slightly above or below, so they test which way rounding goes.
    for (int i = 0; i < 100000; i += 7) values.push_back(static_cast<double>(i) / 100.0 + 0.005);
    for (int i = 0; i < 100000; i += 13) values.push_back(static_cast<double>(i) / 1000.0);
    // The fixed seed repeats the same engine output on each run, so a failure can be reproduced.
    std::mt19937_64 draws(20261227);
    std::uniform_real_distribution<double> spread(0.0, 999.99);
    for (int i = 0; i < 20000; ++i) values.push_back(spread(draws));
    // The count is taken first because the loop grows the vector it reads; each value gets its
    // negative once.
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
    return values;
}

TEST(LargeNumberAppend, ShownNumbersMatchTheGeneralFormatter) {
    const std::vector<double> values = ShownValues();
    for (const text::Culture* culture : {&text::Culture::Invariant(), &text::Culture::RuRu()}) {
        for (const double v : values) {
            const LargeNumber number(v);
            // Small values leave magnitude 0 when normalised: 0.005 is held as 5 at magnitude -1.
            // The formatter is no reference for those.
            if (number.Magnitude() != 0) continue;
            const std::string general = text::FormatNumber(v, "0.##", *culture);
            const std::string natural = text::FormatNumber(v, "0", *culture);
            // A value that rounds up to 1000 moves to the next suffix instead.
            if (general.find("1000") == std::string::npos) {
                ASSERT_EQ(number.ToString(*culture), general) << v;
                // Without a suffix there is nothing to colour, so the text stays plain.
                ASSERT_EQ(number.ToString("yellow", *culture), general) << v;
            }
            if (natural.find("1000") == std::string::npos) {
                ASSERT_EQ(number.ToNaturalString(*culture), natural) << v;
            }
        }
    }
}

TEST(LargeNumberAppend, CoefficientsKeepTheirSuffixAndCarry) {
    const std::vector<double> values = ShownValues();
    for (const double v : values) {
        // Below 1 the coefficient would move to a lower magnitude, and from 999.995 up it would
        // round to 1000 and change the suffix.
        if (!(v >= 1.0 && v < 999.99)) continue;
        const LargeNumber number(v, 2);
        const std::string shown = text::FormatNumber(v, "0.##", text::Culture::Invariant());
        ASSERT_EQ(number.ToString(), shown + "M") << v;
        ASSERT_EQ(number.ToNaturalString("#FFD700"), shown + "<color=#FFD700>M</color>") << v;
    }
    // 999.996 rounds to 1000 at two decimals, so K carries to 1M, and the new suffix takes the
    // colour.
    EXPECT_EQ(LargeNumber(999.996, 1).ToString("yellow"), "1<color=yellow>M</color>");
    EXPECT_EQ(LargeNumber(-999.999, 0).ToNaturalString(), "-1K");
    EXPECT_EQ(LargeNumber(999.5, 0).ToNaturalString(), "1K");
    EXPECT_EQ(LargeNumber(999.4, 0).ToNaturalString(), "999");
}

TEST(LargeNumberAppend, AppendsToTheTextItIsGiven) {
    std::string text = "<b>";
    LargeNumber(1.5, 1).AppendString(text, "yellow");
    text += "</b>";
    EXPECT_EQ(text, "<b>1.5<color=yellow>K</color></b>");
    // The text so far is kept and only "0" is added, since the natural form rounds 0.3 to a whole
    // number.
    LargeNumber(0.3).AppendNaturalString(text);
    EXPECT_EQ(text, "<b>1.5<color=yellow>K</color></b>0");
    text.clear();
    LargeNumber(12.345, 3).AppendString(text, text::Culture::RuRu());
    EXPECT_EQ(text, "12,35B");
}

}  // namespace
}  // namespace engine
