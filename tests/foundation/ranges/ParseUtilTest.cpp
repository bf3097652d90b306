#include "foundation/ranges/ParseUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace game {
namespace {

using engine::text::Culture;

// Decimal comma with "." between groups.
Culture DecimalCommaDotGroups() {
    Culture culture = Culture::Invariant();
    culture.name = "de-DE";
    culture.decimalSeparator = ',';
    culture.groupSeparator = '.';
    return culture;
}

// Restores the culture tried first after each test.
class ParseUtilTest : public ::testing::Test {
protected:
    ~ParseUtilTest() override { ParseUtil::SetCurrentCulture(ParseUtil::DefaultCulture()); }
};

TEST_F(ParseUtilTest, TheFirstCultureThatAcceptsTheTextDecidesItsValue) {
    struct Case {
        Culture current;
        std::string text;
        double expected;
    };
    const std::vector<Case> cases = {
        // A culture with a decimal point reads the point itself.
        {Culture::EnUs(), "1.5", 1.5},
        {Culture::Invariant(), "1.5", 1.5},
        // A decimal-comma culture without "." groups refuses "1.5"; "en-US" reads it.
        {Culture::RuRu(), "1.5", 1.5},
        // With "." between groups the current culture accepts "1.5" as fifteen.
        {DecimalCommaDotGroups(), "1.5", 15.0},
        // A decimal comma reads "0,58" as a fraction; where "," separates groups it is 58.
        {Culture::RuRu(), "0,58", 0.58},
        {DecimalCommaDotGroups(), "0,58", 0.58},
        {Culture::EnUs(), "0,58", 58.0},
        {Culture::Invariant(), "0,58", 58.0},
        // Group separators anywhere in the whole part, signs, blanks, exponents, parentheses.
        {Culture::EnUs(), "1,2,3.5", 123.5},
        {Culture::RuRu(), " -2,5 ", -2.5},
        {Culture::RuRu(), "1.5E+3", 1500.0},
        {Culture::RuRu(), "(4)", -4.0},
        {Culture::RuRu(), "7-", -7.0},
    };
    for (const Case& c : cases) {
        ParseUtil::SetCurrentCulture(c.current);
        engine::log::Capture capture;
        EXPECT_DOUBLE_EQ(ParseUtil::Parse(c.text), c.expected) << '"' << c.text << "\" under \"" << c.current.name << '"';
        EXPECT_TRUE(capture.Errors().empty());
    }
}

TEST_F(ParseUtilTest, TheDefaultCultureReadsTheRemoteDefaultsOnAnyMachine) {
    EXPECT_EQ(ParseUtil::CurrentCulture().name, "ru-RU");
    EXPECT_DOUBLE_EQ(ParseUtil::Parse("0,58"), 0.58);
    EXPECT_DOUBLE_EQ(ParseUtil::Parse("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(ParseUtil::Parse("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(ParseUtil::Parse("1,000.5"), 1000.5);
    EXPECT_DOUBLE_EQ(ParseUtil::Parse("3"), 3.0);
}

TEST_F(ParseUtilTest, TextNoCultureAcceptsLogsAndReadsZero) {
    for (const std::string text : {"abc", "", "1..5", "NaN"}) {
        engine::log::Capture capture;
        EXPECT_EQ(ParseUtil::Parse(text), 0.0);
        EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Can not parse string value: \"" + text + "\" to double value!"});
        EXPECT_FALSE(ParseUtil::TryParse(text).has_value());
    }
}

}  // namespace
}  // namespace game
