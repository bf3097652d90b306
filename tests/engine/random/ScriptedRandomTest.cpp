/*
 * Checks a random source that answers from a script, so that tests can fix each outcome in
 * advance. Values are pushed first and then taken in order by Range, Value and Pick. A value of
 * the wrong kind or outside the asked range throws instead of being adjusted, and so does a draw
 * on an empty script unless a fallback source was given.
 */
#include "engine/random/ScriptedRandom.h"

#include "engine/random/SystemRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ScriptedRandom, AnswersTheEndsOfIntegerAndRealRanges) {
    ScriptedRandom random;
    // The integer maximum is excluded, so 9 is the highest answer for 3..10, while real ranges
    // include both ends.
    random.PushInts({3, 9}).PushFloats({2.5f, 7.5f, 0.0f, 1.0f});
    EXPECT_EQ(random.Range(3, 10), 3);
    EXPECT_EQ(random.Range(3, 10), 9);
    EXPECT_EQ(random.Range(2.5f, 7.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, 7.5f), 7.5f);
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_TRUE(random.Exhausted());
}

TEST(ScriptedRandom, RefusesScriptsThatDoNotFitTheDraw) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, which lets them convert to plain function
        // pointers.
        void (*script)(ScriptedRandom&);
        void (*draw)(ScriptedRandom&);
    };
    const Case cases[] = {
        {"integer at the excluded maximum", [](ScriptedRandom& r) { r.PushInt(10); },
         [](ScriptedRandom& r) { r.Range(3, 10); }},
        {"integer below the minimum", [](ScriptedRandom& r) { r.PushInt(2); },
         [](ScriptedRandom& r) { r.Range(3, 10); }},
        {"real above the maximum", [](ScriptedRandom& r) { r.PushFloat(7.6f); },
         [](ScriptedRandom& r) { r.Range(2.5f, 7.5f); }},
        {"real above one", [](ScriptedRandom& r) { r.PushFloat(1.01f); }, [](ScriptedRandom& r) { r.Value(); }},
        {"integer where a real is drawn", [](ScriptedRandom& r) { r.PushInt(1); },
         [](ScriptedRandom& r) { r.Value(); }},
        {"real where an integer is drawn", [](ScriptedRandom& r) { r.PushFloat(1.0f); },
         [](ScriptedRandom& r) { r.Range(0, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        c.script(random);
        EXPECT_THROW(c.draw(random), std::logic_error);
    }
}

TEST(ScriptedRandom, AnUnscriptedDrawThrowsUnlessThereIsAFallback) {
    ScriptedRandom random;
    try {
        random.Range(0, 3);
        FAIL() << "an unscripted draw was answered";
    } catch (const std::logic_error& error) {
        // A value that does not fit throws the same type, so the text is what tells an empty
        // script apart.
        EXPECT_STREQ(error.what(), "random script exhausted");
    }
    EXPECT_THROW(random.Range(0.0f, 1.0f), std::logic_error);

    ScriptedRandom withFallback(std::make_shared<SystemRandom>(7));
    withFallback.PushInt(2);
    // The script is used up before the fallback is asked, so the first answer is the pushed 2.
    EXPECT_EQ(withFallback.Range(0, 3), 2);
    for (int i = 0; i < 50; ++i) {
        const int value = withFallback.Range(0, 3);
        EXPECT_TRUE(value >= 0 && value < 3) << value;
        const float real = withFallback.Range(-1.0f, 1.0f);
        EXPECT_TRUE(real >= -1.0f && real <= 1.0f) << real;
    }
}

TEST(ScriptedRandom, AnEmptyIntegerRangeAnswersItsMinimumWithoutADraw) {
    ScriptedRandom random;
    random.PushInt(0);
    // No integer lies in 5..5 or 5..2, so the minimum is returned and the script is left alone.
    // Taking the pushed 0 would not fit the range.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Remaining(), 1u);
}

TEST(ScriptedRandom, PicksTheScriptedIndexAndRefusesEmptyLists) {
    const std::vector<std::string> items{"wood", "stone", "gold"};
    ScriptedRandom random;
    // Pick reads a scripted integer as an index into the list.
    random.PushInts({2, 0});
    EXPECT_EQ(random.Pick(items), "gold");
    EXPECT_EQ(random.Pick(items), "wood");
    // The script is empty by now as well, yet the empty list is what gets reported, with its own
    // exception type.
    EXPECT_THROW(random.Pick(std::vector<int>{}), std::out_of_range);
}

TEST(ScriptedRandom, CountsGuidsWithoutTouchingTheScript) {
    ScriptedRandom random;
    random.PushInt(1);
    // Ids come from a counter of their own, padded to 32 digits, so asking for one does not shift
    // the scripted draws.
    EXPECT_EQ(random.NewGuid(), "00000000000000000000000000000001");
    EXPECT_EQ(random.NewGuid(), "00000000000000000000000000000002");
    EXPECT_EQ(random.Remaining(), 1u);
}

}  // namespace
}  // namespace engine
