/*
 * Runs ReplaceAll over a table of texts and prints the row's name when a result differs.
 */
#include "foundation/text/TextReplace.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(TextReplaceTest, ReplacesEveryPlaceholderOnce) {
    struct Case {
        const char* name;
        const char* text;
        const char* placeholder;
        const char* value;
        const char* expected;
    };
    // In the third row the value {x}{x} contains its own placeholder. The search has to go on
    // behind the inserted text, since starting over at it would never come to an end.
    const std::vector<Case> cases = {
        {"every occurrence", "{level} of {level}", "{level}", "7", "7 of 7"},
        {"none present", "no placeholder", "{level}", "7", "no placeholder"},
        {"a value holding the placeholder is not replaced again", "a{x}b", "{x}", "{x}{x}", "a{x}{x}b"},
        {"an empty value removes it", "a{x}b{x}", "{x}", "", "ab"},
        {"an empty placeholder changes nothing", "abc", "", "zz", "abc"},
        {"an empty text", "", "{x}", "1", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceAll(c.text, c.placeholder, c.value), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace game
