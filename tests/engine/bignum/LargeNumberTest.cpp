/*
 * Checks the arithmetic of a number held as a coefficient times 1000 to the power of a magnitude.
 * ExpectForm looks at the stored pair, because operators must return results in normal form and
 * not just of the right value. The remaining tests cover order, conversion to plain types, JSON,
 * and the limits: NaN, infinity and division by zero are refused with a logged error, while
 * magnitudes out of range end at Max or at zero.
 */
#include "engine/bignum/LargeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The coefficient is compared to within a few units in the last place, as scaling by 1000 may
// round; the magnitude must match exactly.
void ExpectForm(const LargeNumber& n, double coefficient, int magnitude, const char* what) {
    EXPECT_DOUBLE_EQ(n.Coefficient(), coefficient) << what << ": " << n;
    EXPECT_EQ(n.Magnitude(), magnitude) << what << ": " << n;
}

TEST(LargeNumber, NormalForm) {
    // At magnitude 0 a coefficient may go down to 0.01, so 0.5 stays as it is, while 0.00999
    // becomes 9.99 at -1. At magnitude 1 the same 0.5 becomes 500 at 0. From 1000 up the magnitude
    // rises: 2500 is 2.5 at 1. Zero has magnitude 0 whatever was passed in.
    const struct {
        double coefficient;
        int magnitude;
        double expectedCoefficient;
        int expectedMagnitude;
    } cases[] = {
        {2500, 0, 2.5, 1},       {0.001, 0, 1, -1},        {0, 7, 0, 0},          {-0.0, 0, 0, 0},
        {999.9, 0, 999.9, 0},    {1000, 0, 1, 1},          {0.005, 1, 5, 0},      {2500, 1, 2.5, 2},
        {0.5, 0, 0.5, 0},        {0.5, 1, 500, 0},         {0.01, 0, 0.01, 0},    {0.00999, 0, 9.99, -1},
        {0.00001, 0, 0.01, -1},  {-2500, 0, -2.5, 1},      {12345678, 0, 12.345678, 2},
        {1e300, 0, 1, 100},      {1e-300, 0, 1, -100},     {1.5e-7, 2, 0.15, 0},  {999999.9, -2, 0.9999999, 0},
    };
    for (const auto& c : cases) {
        ExpectForm(LargeNumber(c.coefficient, c.magnitude), c.expectedCoefficient, c.expectedMagnitude, "normal form");
    }
    ExpectForm(LargeNumber(2500), 2.5, 1, "from an integer");
    // A million million is 1000 to the 4th, hence -1 at magnitude 4.
    ExpectForm(LargeNumber(std::int64_t{-1'000'000'000'000}), -1, 4, "from a 64-bit integer");
    ExpectForm(LargeNumber(0.001), 1, -1, "from a double");
    ExpectForm(LargeNumber(), 0, 0, "zero");
}

TEST(LargeNumber, Arithmetic) {
    using N = LargeNumber;
    // The operators run while this table is filled. A gap of 200 magnitudes is 600 decimal digits,
    // far beyond the roughly 16 a double holds, so the smaller addend leaves no trace. For a
    // carry, 500 * 4 = 2000 is stored as 2 at magnitude 1.
    const struct {
        N result;
        double coefficient;
        int magnitude;
        const char* what;
    } cases[] = {
        {N(1, 200) + N(1, 0), 1, 200, "a small addend vanishes"},
        {N(1, 0) + N(1, 200), 1, 200, "in either order"},
        {N(999, 0) + N(1, 0), 1, 1, "a carry raises the magnitude"},
        {N(1, 2) + N(1, 1), 1.001, 2, "mixed magnitudes"},
        {N(5, 1) - N(5, 1), 0, 0, "subtraction to zero"},
        {N(1, 1) - N(1, 0), 999, 0, "a borrow lowers the magnitude"},
        {N(1.5, 1) + N(-2, 1), -500, 0, "a sign change"},
        {N(-3, 2) - N(-3, 2), 0, 0, "negatives to zero"},
        {N() - N(2, 3), -2, 3, "from zero"},
        {N(2, 5) * N(3, 4), 6, 9, "product of large numbers"},
        {N(500, 0) * N(4, 0), 2, 1, "product carries"},
        {N(3, 2) * 2.5, 7.5, 2, "times a real"},
        {0.5 * N(3, 2), 1.5, 2, "a real times"},
        {N(3, 2) * 4, 12, 2, "times an integer"},
        {N(1, 1) * 0, 0, 0, "times zero"},
        {N(1, 1) / N(4, 0), 250, 0, "quotient"},
        {N(1, 0) / N(1, 1), 1, -1, "quotient below one"},
        {N(9, 3) / 3.0, 3, 3, "divided by a real"},
        {-N(1.5, 1), -1.5, 1, "negation"},
        {-N(), 0, 0, "negated zero"},
        {N(-4, 2).Abs(), 4, 2, "absolute value"},
    };
    for (const auto& c : cases) {
        ExpectForm(c.result, c.coefficient, c.magnitude, c.what);
    }
    LargeNumber gold(10);
    // The same object is on both sides, so the operator must cope with its operand changing. The
    // steps give 20, 15, 45 and 5.
    gold += gold;
    gold -= 5;
    gold *= 3;
    gold /= 9;
    ExpectForm(gold, 5, 0, "compound operators");
}

TEST(LargeNumber, ComparisonOrdersSignsMagnitudesAndCoefficients) {
    // Strictly increasing.
    const std::vector<LargeNumber> ordered = {
        -LargeNumber::Max(), LargeNumber(-1, 2), LargeNumber(-999, 1), LargeNumber(-1, 1), LargeNumber(-5, 0),
        LargeNumber(-3, 0),  LargeNumber(-1, -1), LargeNumber(),       LargeNumber(1, -2), LargeNumber(1, -1),
        LargeNumber(0.5, 0), LargeNumber(999, 0), LargeNumber(1, 1),   LargeNumber(1, 2),  LargeNumber::Max(),
    };
    // Compares each pair in both orders, so equality may hold on the diagonal only. Among
    // negatives the larger magnitude is the smaller number: -1 at 2 comes before -999 at 1.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            const auto& a = ordered[i];
            const auto& b = ordered[j];
            EXPECT_EQ(a < b, i < j) << a << " < " << b;
            EXPECT_EQ(a <= b, i <= j) << a << " <= " << b;
            EXPECT_EQ(a == b, i == j) << a << " == " << b;
        }
    }
    EXPECT_EQ(LargeNumber(0, 5), LargeNumber());
    // 5000 thousandths are 5: equal values compare equal however they were written, because both
    // are normalised first.
    EXPECT_EQ(LargeNumber(5000, -1), LargeNumber(5, 0));
    EXPECT_TRUE(LargeNumber(1, 1) > 999);
    EXPECT_TRUE(LargeNumber(1, 1) == 1000);
}

TEST(LargeNumber, ConversionsToPlainNumbers) {
    EXPECT_EQ(LargeNumber(1234).ToDouble(), 1234.0);
    EXPECT_EQ(LargeNumber(0.001).ToDouble(), 0.001);
    EXPECT_EQ(LargeNumber(1.5, 10).ToDouble(), 1.5e30);
    // 1000 to the 200th is 1e600, beyond the largest double of about 1.8e308, so the result is
    // infinity; the reciprocal case underflows to 0.
    EXPECT_EQ(LargeNumber(1, 200).ToDouble(), kInf);
    EXPECT_EQ(LargeNumber(-1, 200).ToDouble(), -kInf);
    EXPECT_EQ(LargeNumber(1, -200).ToDouble(), 0.0);
    EXPECT_EQ(LargeNumber(12345.9).ToInt64(), 12345);
    // The fraction is cut off toward zero, so this gives -12345 and not -12346.
    EXPECT_EQ(LargeNumber(-12345.9).ToInt64(), -12345);
    EXPECT_EQ(LargeNumber(1, 200).ToInt64(), std::numeric_limits<std::int64_t>::max());
    // -9.3e18 lies just below the smallest 64-bit integer, about -9.22e18, and is held at that
    // limit.
    EXPECT_EQ(LargeNumber(-9.3, 6).ToInt64(), std::numeric_limits<std::int64_t>::min());
}

TEST(LargeNumber, NonFiniteValuesAreRefusedWithAnError) {
    log::Capture capture;
    // A refused constructor argument leaves zero and logs one error.
    ExpectForm(LargeNumber(kNaN), 0, 0, "constructed from NaN");
    ExpectForm(LargeNumber(kInf, 3), 0, 0, "constructed from infinity");
    EXPECT_EQ(capture.Errors().size(), 2u);

    const LargeNumber start(1.5, 2);
    // In arithmetic a refused operand leaves the left side as it was, so a running total survives
    // a bad factor or divisor.
    const struct {
        LargeNumber result;
        const char* what;
    } cases[] = {
        {start * kNaN, "times NaN"},           {start * -kInf, "times infinity"}, {start / kNaN, "divided by NaN"},
        {start / kInf, "divided by infinity"}, {start + kNaN, "plus NaN"},        {start / 0.0, "divided by 0"},
        {start / LargeNumber(), "divided by a zero large number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, start) << c.what;
    }
    // Two errors come from the constructors and one from each row. Taking the size from the table
    // keeps the count right when rows are added.
    EXPECT_EQ(capture.Errors().size(), 2u + std::size(cases));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "by zero"));
}

TEST(LargeNumber, MagnitudeSaturatesInsteadOfWrapping) {
    const auto top = LargeNumber::kMaxMagnitude;
    EXPECT_EQ(LargeNumber::Max().Magnitude(), top);
    EXPECT_EQ(LargeNumber::Max() * 2, LargeNumber::Max());
    EXPECT_EQ(LargeNumber(1, top) * LargeNumber(1, top), LargeNumber::Max());
    EXPECT_EQ(LargeNumber(-1, top) * LargeNumber(1, 5), -LargeNumber::Max());
    // 1200 would need one magnitude more than the top, so the sum is held at Max.
    EXPECT_EQ(LargeNumber(600, top) + LargeNumber(600, top), LargeNumber::Max());
    EXPECT_EQ(LargeNumber(1, top) / LargeNumber(1, -top), LargeNumber::Max());
    // Below the lowest magnitude a value becomes zero; it neither wraps nor stays at a smallest
    // number.
    EXPECT_EQ(LargeNumber(1, -top) * LargeNumber(1, -5), LargeNumber());
    EXPECT_EQ(LargeNumber(1, 2'000'000'000), LargeNumber::Max());
    // The smallest int has no positive counterpart, so negating it would overflow; the result must
    // still be zero.
    EXPECT_EQ(LargeNumber(1, std::numeric_limits<int>::min()), LargeNumber());
}

TEST(LargeNumber, SavedAsCoefficientThenMagnitude) {
    // ordered_json keeps the order of insertion, so the dump shows the order in which the fields
    // are written.
    const nlohmann::ordered_json saved = LargeNumber(1.1, 2);
    EXPECT_EQ(saved.dump(), R"({"coefficient":1.1,"magnitude":2})");
    EXPECT_EQ(saved.get<LargeNumber>(), LargeNumber(1.1, 2));
    const nlohmann::json plain = LargeNumber(-2.5, 7);
    EXPECT_EQ(plain.get<LargeNumber>(), LargeNumber(-2.5, 7));

    // A saved value in another form is brought to normal form.
    EXPECT_EQ(nlohmann::ordered_json::parse(R"({"coefficient":2500,"magnitude":1})").get<LargeNumber>(),
              LargeNumber(2.5, 2));

    // The bad inputs are a string, a coefficient of the wrong type, a missing magnitude, a
    // fractional magnitude and null. Each yields zero and one error instead of an exception.
    log::Capture capture;
    for (const char* bad : {R"("12")", R"({"coefficient":"x","magnitude":1})", R"({"coefficient":1})",
                            R"({"coefficient":1,"magnitude":1.5})", "null"}) {
        EXPECT_EQ(nlohmann::ordered_json::parse(bad).get<LargeNumber>(), LargeNumber()) << bad;
    }
    EXPECT_EQ(capture.Errors().size(), 5u);
}

}  // namespace
}  // namespace engine
