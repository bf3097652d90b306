/*
 * Checks the helpers for lists, dictionaries, enums and fluent set-up, with attention to how each
 * one reports failure: by exception, by a fallback, by false with a reset output, or by an empty
 * result and a logged error. Random picks draw from a scripted source, so the expected item can be
 * worked out by hand. Several inputs hold duplicates or an unsorted order on purpose, to show
 * which match comes first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/foundation/collections/DelegateWrap.h"
#include "tests/foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/EnumUtils.h"
#include "tests/foundation/collections/Extensions.h"
#include "foundation/collections/HashMap.h"
#include "foundation/collections/ListExtensions.h"

namespace game {
namespace {

// The gaps at 1 and 3 let the tests tell a real membership check from a plain comparison with the
// lowest and highest values.
enum class EMaterial : int { Wood = 0, Stone = 2, Gold = 4 };
POPPET_ENUM(EMaterial, Wood, Stone, Gold)

struct Item {
    std::string name;
    float weight;
    bool operator==(const Item&) const = default;
};

TEST(TryWeightRandom, ForcedDrawsPickTheFirstItemWhoseRunningSumReachesTheDraw) {
    // The running sums are 1, 1 and 4. A draw of exactly 1 already stops at "a", so "zero" is
    // never reached, while 1.5 passes both and stops at "c".
    const std::vector<Item> items = {{"a", 1.0f}, {"zero", 0.0f}, {"c", 3.0f}};
    const std::vector<Item> allZero = {{"a", 0.0f}, {"b", 0.0f}};
    // A negative weight has to count as 0 here. Adding -5 as it stands would give sums of -5 and
    // -3, and the draws 0.5 and 2 would reach neither; with 0 the sums are 0 and 2, so both pick
    // "b".
    const std::vector<Item> withNegative = {{"a", -5.0f}, {"b", 2.0f}};
    struct Case {
        const std::vector<Item>* list;
        float draw;
        std::string picked;
    };
    const std::vector<Case> cases = {
        {&items, 0.0f, "a"}, {&items, 1.0f, "a"},  {&items, 1.5f, "c"}, {&items, 4.0f, "c"},
        {&allZero, 0.0f, "a"},  // total 0: the draw 0 is reached by the first running sum
        {&withNegative, 0.0f, "a"}, {&withNegative, 0.5f, "b"}, {&withNegative, 2.0f, "b"},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom random;
        random.PushFloat(c.draw);
        Item result{};
        EXPECT_TRUE(ListExtensions::TryWeightRandom(*c.list, [](const Item& i) { return i.weight; }, result, random));
        EXPECT_EQ(result.name, c.picked) << "draw " << c.draw;
        // The scripted draw must be used up even when all weights are zero, so the helper may not
        // skip the random source.
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST(TryWeightRandom, AnEmptyListIsAProgrammingError) {
    engine::ScriptedRandom random;
    Item result{};
    // The exception is caught by hand because its text is checked too, which EXPECT_THROW alone
    // cannot do.
    try {
        ListExtensions::TryWeightRandom(std::vector<Item>{}, [](const Item& i) { return i.weight; }, result, random);
        FAIL() << "an empty list must throw";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "The number of items in the list is zero");
    }
    EXPECT_THROW((void)ListExtensions::GetRandom(std::vector<int>{}, random), std::out_of_range);
}

TEST(ListExtensions, LookupsAndIntersections) {
    engine::ScriptedRandom random;
    // The scripted integer serves as the index: position 2 of the list holds 9.
    random.PushInt(2);
    const std::vector<int> numbers = {5, 8, 9, 12};
    EXPECT_EQ(ListExtensions::GetRandom(numbers, random), 9);
    EXPECT_EQ(ListExtensions::GetBy(numbers, [](int n) { return n > 6; }, -1), 8);
    EXPECT_EQ(ListExtensions::GetBy(numbers, [](int n) { return n > 60; }, -1), -1);
    EXPECT_EQ(ListExtensions::GetListBy(numbers, [](int n) { return n % 2 == 0; }), (std::vector<int>{8, 12}));

    const std::vector<std::string> first = {"x", "y"};
    // The repeated "x" shows that matches are not reduced to a set: the single "x" in the first
    // list pairs with both, so it appears twice in the result.
    const std::vector<std::string> second = {"x", "x"};
    const auto self = [](const std::string& s) { return s; };
    EXPECT_EQ(ListExtensions::IntersectBy(first, second, self, std::equal_to<>()),
              (std::vector<std::string>{"x", "x"}));

    // Both strings have length 1, so each matches the 1 and nothing matches the 2. The result
    // holds the strings of the first list, not the lengths.
    const std::vector<int> lengths = {1, 2};
    const auto intersected = ListExtensions::IntersectBy(
        first, lengths, [](const std::string& s) { return static_cast<int>(s.size()); }, [](int n) { return n; },
        std::equal_to<>());
    EXPECT_EQ(intersected, (std::vector<std::string>{"x", "y"}));

    engine::log::Capture capture;
    // A default-constructed std::function has no target. The helper must notice this before
    // calling it, and answer with no value and one logged error instead of an exception.
    const std::function<bool(const std::string&, const std::string&)> missing;
    EXPECT_FALSE(ListExtensions::IntersectBy(first, second, self, missing).has_value());
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"ArgumentNullException"});
}

TEST(DictionaryExtensions, SearchAndDescribeAnyDictionary) {
    // The keys go in unsorted, so the debug text shows that HashMap keeps insertion order where
    // std::map sorts. The value 2 is stored twice for the first-match checks below.
    HashMap<std::string, int> map;
    map.Add("b", 2);
    map.Add("a", 1);
    map.Add("c", 2);
    const std::map<std::string, int> plain = {{"a", 1}, {"b", 2}};

    EXPECT_EQ(DictionaryExtensions::ToDebugString(map), "{b=2,a=1,c=2}");
    EXPECT_EQ(DictionaryExtensions::ToDebugString(plain), "{a=1,b=2}");
    EXPECT_EQ(DictionaryExtensions::ToDebugString(std::map<int, int>{}), "{}");

    EXPECT_TRUE(DictionaryExtensions::Check(map, [](const std::string&, int v) { return v == 1; }));
    // The third argument selects the folding overload: 10 + 2 + 1 + 2 = 15.
    EXPECT_EQ(DictionaryExtensions::Check(map, [](int sum, const std::string&, int v) { return sum + v; }, 10), 15);
    EXPECT_EQ(DictionaryExtensions::Get(map, [](const std::string& k, int) { return k > "a"; }, -1), 2);

    // Starts with leftover contents, because a failed search must overwrite the output with an
    // empty pair and not leave the old one in place.
    std::pair<std::string, int> found{"stale", 9};
    EXPECT_FALSE(DictionaryExtensions::Get(plain, [](const std::string&, int v) { return v > 5; }, found));
    EXPECT_EQ(found, (std::pair<std::string, int>{}));

    std::string key;
    EXPECT_TRUE(DictionaryExtensions::TrySearchKeyByValue(map, 2, key));
    // Both "b" and "c" hold 2; "b" wins because it was added first.
    EXPECT_EQ(key, "b");
    EXPECT_EQ(DictionaryExtensions::SearchKeyByValue(map, 7), "");
}

TEST(EnumUtils, ExactNamesForTryParseAndAnyCaseForParse) {
    EXPECT_EQ(EnumUtils<EMaterial>::GetValues(), (std::vector<EMaterial>{EMaterial::Wood, EMaterial::Stone, EMaterial::Gold}));

    EMaterial parsed = EMaterial::Gold;
    EXPECT_TRUE(EnumUtils<EMaterial>::TryParseEnum("Stone", parsed));
    EXPECT_EQ(parsed, EMaterial::Stone);
    EXPECT_FALSE(EnumUtils<EMaterial>::TryParseEnum("stone", parsed));
    // The failed parse replaces the Stone left by the previous call with the zero value, so
    // callers cannot count on their old value surviving.
    EXPECT_EQ(parsed, EMaterial::Wood);
    EXPECT_EQ(EnumUtils<EMaterial>::ParseEnum("stone"), EMaterial::Stone);
    EXPECT_EQ(EnumUtils<EMaterial>::ParseEnum(" 4 "), EMaterial::Gold);
    // A comma-separated list combines its values, 2 | 4 = 6, even though no enumerator has the
    // value 6.
    EXPECT_EQ(EnumUtils<EMaterial>::ParseEnum("stone, gold"), static_cast<EMaterial>(6));
    EXPECT_THROW(EnumUtils<EMaterial>::ParseEnum("Iron"), ArgumentError);

    EXPECT_TRUE(EnumUtils<EMaterial>::IsValueInEnumRange(2));
    // 1 lies between Wood and Stone but names no enumerator, so it is rejected.
    EXPECT_FALSE(EnumUtils<EMaterial>::IsValueInEnumRange(1));
    // The second argument is returned only for a number without an enumerator: 99 gives Stone,
    // while 4 gives Gold.
    EXPECT_EQ(EnumUtils<EMaterial>::ConvertToEnum(99, EMaterial::Stone), EMaterial::Stone);
    EXPECT_EQ(EnumUtils<EMaterial>::ConvertToEnum(4, EMaterial::Stone), EMaterial::Gold);
    EXPECT_FALSE(EnumUtils<EMaterial>::IsValidEnumValue(static_cast<EMaterial>(3)));
    EXPECT_EQ(ToIntArray(std::vector<EMaterial>{EMaterial::Gold, EMaterial::Wood}), (std::vector<int>{4, 0}));
}

TEST(FluentHelpers, WithAndSharedDelegateHolder) {
    std::vector<int> list;
    // With returns a reference to the same list, so the chained push_back reaches it; with a
    // returned copy the 2 would be lost.
    Extensions::With(list, [](std::vector<int>& l) { l.push_back(1); })
        .push_back(2);
    Extensions::With(list, [](std::vector<int>& l) { l.push_back(3); }, false);
    // A callable condition selects a different overload from the bool flag above. The flag was
    // false, so 3 is absent from the result.
    Extensions::With(list, [](std::vector<int>& l) { l.push_back(4); }, [] { return true; });
    EXPECT_EQ(list, (std::vector<int>{1, 2, 4}));

    // A subscriber handed the holder early still hears the callback raised later.
    auto closed = std::make_shared<DelegateWrap<void(int)>>();
    const std::shared_ptr<DelegateWrap<void(int)>> handedOut = closed;
    int heard = 0;
    engine::Connection connection = handedOut->Delegate.Subscribe([&](int n) { heard += n; });
    closed->Delegate.Invoke(5);
    // After the disconnect the second Invoke must not reach the lambda: heard stays at 5 and does
    // not become 10.
    connection.Disconnect();
    closed->Delegate.Invoke(5);
    EXPECT_EQ(heard, 5);
}

}  // namespace
}  // namespace game
