/*
 * Checks the seeded random source by drawing many values and testing the rules they must keep.
 * Integer ranges leave out their maximum, real ranges may reach both ends, and equal seeds repeat
 * the same sequence. Generated ids must have the version 4 form and not repeat.
 */
#include "engine/random/SystemRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SystemRandom, IntegerRangesNeverReachTheirMaximum) {
    SystemRandom random(12345);
    struct Bounds {
        int min;
        int max;
    };
    // -5..-4 has a single possible answer, and INT_MIN..INT_MAX is wider than an int can count.
    const Bounds ranges[] = {{0, 3}, {-5, -4}, {-2, 2}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    for (const Bounds& r : ranges) {
        SCOPED_TRACE(std::to_string(r.min) + ".." + std::to_string(r.max));
        std::set<int> seen;
        for (int i = 0; i < 20'000; ++i) {
            const int value = random.Range(r.min, r.max);
            ASSERT_GE(value, r.min);
            ASSERT_LT(value, r.max);
            seen.insert(value);
        }
        // Widened before subtracting, because INT_MAX - INT_MIN overflows an int. Only the narrow
        // ranges can be expected to show all their values: with at most four of them, 20,000 draws
        // practically cannot miss one.
        if (static_cast<long long>(r.max) - r.min <= 4) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.max - r.min)) << "every value should turn up";
        }
    }
}

TEST(SystemRandom, AnEmptyIntegerRangeAnswersItsMinimum) {
    SystemRandom random(1);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.Range(7, -3), 7);
}

TEST(SystemRandom, RealsStayWithinTheirEnds) {
    SystemRandom random(99);
    for (int i = 0; i < 20'000; ++i) {
        const float value = random.Range(1.25f, 1.5f);
        ASSERT_GE(value, 1.25f);
        ASSERT_LE(value, 1.5f);
        // Reversed real ends are accepted and span the same interval, whereas a reversed integer
        // range gives its minimum.
        const float reversed = random.Range(3.0f, -3.0f);
        ASSERT_GE(reversed, -3.0f);
        ASSERT_LE(reversed, 3.0f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(SystemRandom, TheSameSeedDrawsTheSameNumbers) {
    SystemRandom first(2024);
    SystemRandom second(2024);
    SystemRandom other(2025);
    std::vector<int> a;
    std::vector<int> b;
    std::vector<int> c;
    for (int i = 0; i < 32; ++i) {
        a.push_back(first.Range(0, 1000));
        b.push_back(second.Range(0, 1000));
        c.push_back(other.Range(0, 1000));
    }
    EXPECT_EQ(a, b);
    // Two seeds could agree on a single draw by chance, but hardly on 32 in a row out of 1000
    // values.
    EXPECT_NE(a, c);
    EXPECT_EQ(first.Seed(), 2024u);
}

TEST(SystemRandom, GuidsAreThirtyTwoLowerCaseHexDigitsOfVersionFour) {
    SystemRandom random(5);
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string guid = random.NewGuid();
        ASSERT_EQ(guid.size(), 32u) << guid;
        ASSERT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
        // Without dashes, digit 12 holds the version and digit 16 the variant, whose top two bits
        // are 1 and 0, leaving 8, 9, a or b.
        EXPECT_EQ(guid[12], '4') << guid;
        EXPECT_NE(std::string("89ab").find(guid[16]), std::string::npos) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace engine
