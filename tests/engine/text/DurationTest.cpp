/*
 * Fixes the text that FormatDuration gives for a signed 64-bit count of ticks. With no format, or
 * "c", it uses the constant form, while other strings are read as the short forms "g" and "G" or
 * as custom patterns. Malformed patterns throw std::invalid_argument.
 */
#include "engine/text/Duration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine::text {
namespace {

// Truncates towards zero. Seconds(1.5) is 15,000,000 ticks, as one tick is the seventh decimal of
// a second.
constexpr std::int64_t Seconds(double s) { return static_cast<std::int64_t>(s * kTicksPerSecond); }

TEST(Duration, ConstantFormShowsDaysAndFractionOnlyWhenPresent) {
    const struct {
        std::int64_t ticks;
        std::string expected;
    } cases[] = {
        {0, "00:00:00"},
        {Seconds(3725), "01:02:05"},
        {Seconds(90000), "1.01:00:00"},
        {-Seconds(61), "-00:01:01"},
        {Seconds(1.5), "00:00:01.5000000"},
        {1, "00:00:00.0000001"},
        {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
        {std::numeric_limits<std::int64_t>::max(), "10675199.02:48:05.4775807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDuration(c.ticks), c.expected) << c.ticks;
        EXPECT_EQ(FormatDuration(c.ticks, "c"), c.expected) << c.ticks;
    }
}

TEST(Duration, CustomFormsPrintComponentsOfTheAbsoluteValue) {
    const auto& inv = Culture::Invariant();
    const struct {
        std::int64_t ticks;
        const char* format;
        std::string expected;
    } cases[] = {
        {Seconds(3725), "hh\\:mm\\:ss", "01:02:05"},
        {Seconds(90000), "hh\\:mm\\:ss", "01:00:00"},
        {Seconds(5), "hh\\:mm\\:ss", "00:00:05"},
        {Seconds(3725), "mm\\:ss", "02:05"},
        {Seconds(59), "ss", "59"},
        {-Seconds(61), "ss", "01"},
        {-Seconds(3725), "hh\\:mm\\:ss", "01:02:05"},
        {Seconds(3725), "%h", "1"},
        {Seconds(65), "m\\:ss", "1:05"},
        {Seconds(90061), "dd\\.hh\\:mm\\:ss", "01.01:01:01"},
        {Seconds(90061), "d'd 'h'h'", "1d 1h"},
        {Seconds(1.25), "ss\\.fff", "01.250"},
        {Seconds(1.25), "ss\\.FFF", "01.25"},
        {Seconds(1), "ss\"s\"FF", "01s"},
        {Seconds(1.5), "g", "0:00:01.5"},
        {Seconds(1.5), "G", "0:00:00:01.5000000"},
        {Seconds(90000), "g", "1:1:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDuration(c.ticks, c.format, inv), c.expected) << c.format;
    }
    EXPECT_EQ(FormatDuration(Seconds(1.5), "g", Culture::RuRu()), "0:00:01,5");
}

TEST(Duration, MalformedCustomFormsThrow) {
    // Separators need a backslash or quotes, so "hh:mm" fails, and a lone "h" is no custom pattern
    // without the percent sign used in "%h".
    for (const char* format : {"hh:mm", "hhh", "h", "x", "'abc", "ss\\", "%", "%%", "fffffffff", "ddddddddd"}) {
        EXPECT_THROW(FormatDuration(0, format, Culture::Invariant()), std::invalid_argument) << format;
    }
}

}  // namespace
}  // namespace engine::text
