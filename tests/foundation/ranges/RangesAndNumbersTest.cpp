/*
 * Checks the small value helpers of the game: integer and float ranges, narrowing to int,
 * clamping, folds, minimum and maximum, and conditions on large numbers. Random picks are driven
 * by a scripted source, so each expected pick is known beforehand. Logged errors are read through
 * a capture object that has to exist before the call under test. Stored forms are compared as
 * exact JSON text, which pins field names and order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/json/Serialize.h"
#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/foundation/ranges/ComparableMathf.h"
#include "foundation/ranges/Conditions.h"
#include "foundation/ranges/FloatRange.h"
#include "foundation/ranges/IntRange.h"
#include "foundation/ranges/LongExtensions.h"
#include "tests/foundation/ranges/NumberExtension.h"
#include "foundation/ranges/SumFunctions.h"

namespace game {
namespace {

TEST(Ranges, ContainsIsHalfOpenAndTheRandomPickIncludesBothEnds) {
    const IntRange levels(2, 5);
    EXPECT_TRUE(levels.Contains(2));
    EXPECT_TRUE(levels.Contains(4));
    EXPECT_FALSE(levels.Contains(5));
    EXPECT_FALSE(levels.Contains(1));
    engine::ScriptedRandom random;
    random.PushInts({2, 3, 4, 5});  // the scripted source refuses draws outside the requested range
    std::set<int> picked;
    // The four draws reach both bounds, so the pick can return 5 although Contains(5) is false.
    for (int i = 0; i < 4; ++i) picked.insert(levels.GetRandom(random));
    EXPECT_EQ(picked, (std::set<int>{2, 3, 4, 5}));

    const FloatRange pitch(0.9f, 1.1f);
    EXPECT_TRUE(pitch.Contains(0.9f));
    EXPECT_FALSE(pitch.Contains(1.1f));
    random.PushFloats({0.9f, 1.1f});
    EXPECT_EQ(pitch.GetRandom(random), 0.9f);
    EXPECT_EQ(pitch.GetRandom(random), 1.1f);

    // An empty range contains nothing and picks its value.
    const IntRange single(3, 3);
    EXPECT_FALSE(single.Contains(3));
    random.PushInt(3);
    EXPECT_EQ(single.GetRandom(random), 3);
    const FloatRange point(2.0f, 2.0f);
    EXPECT_FALSE(point.Contains(2.0f));
    random.PushFloat(2.0f);
    EXPECT_EQ(point.GetRandom(random), 2.0f);

    // The largest int stays reachable.
    const IntRange top(2147483646, 2147483647);
    random.PushInt(2147483646);
    // The draw 2147483646 comes back as 2147483647, so here the pick is one above the draw. An
    // exclusive upper bound of max + 1 would not fit in an int.
    EXPECT_EQ(top.GetRandom(random), 2147483647);
}

TEST(Ranges, AreStoredAsMinAndMax) {
    EXPECT_EQ(engine::json::Serialize(IntRange(1, 4), false), R"({"min":1,"max":4})");
    // The float 0.9f has to be written as 0.9, not with the extra digits it gains when widened to
    // double.
    EXPECT_EQ(engine::json::Serialize(FloatRange(0.9f, 1.1f), false), R"({"min":0.9,"max":1.1})");
    // The maximum is written without a decimal point and must still be read as a float.
    const auto read = engine::json::Deserialize<FloatRange>(R"({"min":0.5,"max":2})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, FloatRange(0.5f, 2.0f));
}

TEST(Numbers, AsIntWrapsAndLogsOnlyAboveTheMaximum) {
    struct Case {
        std::int64_t value;
        int expected;
        bool logged;
    };
    // Wrapping is modulo 4294967296: 4294967297 leaves 1, 2147483648 becomes -2147483648, and
    // -2147483649 becomes 2147483647. That last one also changes its value but logs nothing, since
    // only the upper bound is reported.
    const std::vector<Case> cases = {
        {2147483647, 2147483647, false},
        {2147483648, -2147483648, true},
        {4294967297, 1, true},
        {-2147483649LL, 2147483647, false},
        {-5, -5, false},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an error logged by one value from counting for the
        // next.
        engine::log::Capture capture;
        EXPECT_EQ(LongExtensions::AsInt(c.value), c.expected) << c.value;
        EXPECT_EQ(capture.Contains(engine::log::Level::Error, "\"value\" is above then Int32.MaxValue!"), c.logged);
    }
    engine::log::Capture capture;
    // A caller's own text replaces the default message entirely.
    LongExtensions::AsInt(3000000000, "gold is too large");
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"gold is too large"});
}

TEST(Numbers, ZeroTestsClampsFoldsAndComparisons) {
    // The limit itself counts as zero on both sides, because the comparison is <= on the absolute
    // value.
    EXPECT_TRUE(NumberExtension::IsZero(0.001f));
    EXPECT_TRUE(NumberExtension::IsZero(-0.001f));
    EXPECT_FALSE(NumberExtension::IsZero(0.0011f));
    EXPECT_EQ(NumberExtension::PercentClamp(-0.5f), 0.0f);
    EXPECT_EQ(NumberExtension::PercentClamp(0.25f), 0.25f);
    EXPECT_EQ(NumberExtension::PercentClamp(1.5f), 1.0f);

    EXPECT_EQ(SumFunctions::Sum()(2.0f, 3.0f), 5.0f);
    EXPECT_EQ(SumFunctions::Multiply()(2.0f, 3.0f), 6.0f);
    // Equal addresses mean both calls return a reference to the same function object.
    EXPECT_EQ(&SumFunctions::Sum(), &SumFunctions::Sum());

    // Ties return the first argument: seen through a type whose order ignores a tag.
    struct Tagged {
        int value;
        char tag;
        bool operator<(const Tagged& o) const { return value < o.value; }
        bool operator<=(const Tagged& o) const { return value <= o.value; }
    };
    // Max tests 1 < 1, which is false, and keeps the first argument. Min needs <= for the same
    // result: with a plain < it would return 'b'.
    EXPECT_EQ(ComparableMathf::Max(Tagged{1, 'a'}, Tagged{1, 'b'}).tag, 'a');
    EXPECT_EQ(ComparableMathf::Min(Tagged{1, 'a'}, Tagged{1, 'b'}).tag, 'a');
    EXPECT_EQ(ComparableMathf::Max(engine::LargeNumber(5), engine::LargeNumber(2500)), engine::LargeNumber(2500));
    EXPECT_EQ(ComparableMathf::Min(engine::LargeNumber(5), engine::LargeNumber(2500)), engine::LargeNumber(5));
}

TEST(Conditions, CompareLargeNumbersByTypeAndNameTheirTexts) {
    struct Case {
        EConditionType type;
        const char* text;
        bool belowFits;
        bool equalFits;
        bool aboveFits;
    };
    const std::vector<Case> cases = {
        {EConditionType::Less, "<", true, false, false},
        {EConditionType::LessOrEquals, "<=", true, true, false},
        {EConditionType::Equals, "==", false, true, false},
        {EConditionType::MoreOrEquals, ">=", false, true, true},
        {EConditionType::More, ">", false, false, true},
    };
    const engine::LargeNumber origin(1500);
    for (const Case& c : cases) {
        const SerializableLargeNumberCondition condition(origin, c.type);
        // Fit is called through the interface, so the virtual override is what gets tested.
        const ICondition<engine::LargeNumber>& asCondition = condition;
        EXPECT_EQ(ConditionTypeToString(c.type), c.text);
        EXPECT_EQ(asCondition.Fit(engine::LargeNumber(1499)), c.belowFits) << c.text;
        EXPECT_EQ(asCondition.Fit(engine::LargeNumber(1500)), c.equalFits) << c.text;
        // The stored form below shows 1500 as coefficient 1.5 with magnitude 1, so a magnitude
        // step is a factor of 1000 and this value is 1000000. Its coefficient is the smaller one,
        // so comparing coefficients alone would give the wrong order.
        EXPECT_EQ(asCondition.Fit(engine::LargeNumber(1.0, 2)), c.aboveFits) << c.text;
    }
    // The value 9 matches none of the five types in the table, so both the text lookup and the
    // condition must throw rather than fall back to a default.
    const auto undefined = static_cast<EConditionType>(9);
    EXPECT_THROW(ConditionTypeToString(undefined), ArgumentOutOfRangeError);
    EXPECT_THROW((void)SerializableLargeNumberCondition(origin, undefined).Fit(origin), ArgumentOutOfRangeError);

    // The type is stored as its number, 4 for More, so reordering the enumerators would change the
    // meaning of saved data.
    EXPECT_EQ(engine::json::Serialize(SerializableLargeNumberCondition(origin, EConditionType::More), false),
              R"({"origin":{"coefficient":1.5,"magnitude":1},"type":4})");
}

}  // namespace
}  // namespace game
