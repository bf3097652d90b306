#include "engine/render/TextWidthCache.h"

#include <string>

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(TextWidthCache, FindsWhatWasStoredAndNothingElse) {
    TextWidthCache cache(8, 64);
    EXPECT_FALSE(cache.Find("60b12.5").has_value());
    cache.Insert("60b12.5", 101.0f);
    cache.Insert("60r12.5", 99.0f);
    ASSERT_TRUE(cache.Find("60b12.5").has_value());
    EXPECT_EQ(*cache.Find("60b12.5"), 101.0f);
    EXPECT_EQ(*cache.Find("60r12.5"), 99.0f);
    EXPECT_FALSE(cache.Find("60b12.").has_value());
    EXPECT_FALSE(cache.Find("").has_value());
    // A key stored again takes the new width and no more room.
    cache.Insert("60b12.5", 102.0f);
    EXPECT_EQ(*cache.Find("60b12.5"), 102.0f);
    EXPECT_EQ(cache.Size(), 2u);
}

// Past the number of widths or the room of the keys, everything is
// forgotten and the new key kept; a key longer than all the room is not kept.
struct FullCase {
    const char* what;
    std::size_t capacity;
    std::size_t keyBytes;
    int inserted;
    std::size_t sizeAfter;
};

class TextWidthCacheFull : public ::testing::TestWithParam<FullCase> {};

std::string KeyOf(int i) {
    std::string key = std::to_string(1000 + i);
    key.push_back('k');
    return key;
}

TEST_P(TextWidthCacheFull, StartsOverWhenFull) {
    const FullCase& c = GetParam();
    TextWidthCache cache(c.capacity, c.keyBytes);
    for (int i = 0; i < c.inserted; ++i) cache.Insert(KeyOf(i), static_cast<float>(i));
    EXPECT_EQ(cache.Size(), c.sizeAfter) << c.what;
    const std::string last = KeyOf(c.inserted - 1);
    ASSERT_TRUE(cache.Find(last).has_value()) << c.what;
    EXPECT_EQ(*cache.Find(last), static_cast<float>(c.inserted - 1)) << c.what;
    cache.Insert(std::string(c.keyBytes + 1, 'x'), 1.0f);
    EXPECT_FALSE(cache.Find(std::string(c.keyBytes + 1, 'x')).has_value()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Limits, TextWidthCacheFull,
                         ::testing::Values(FullCase{"within both", 10, 100, 10, 10},
                                           FullCase{"past the widths", 4, 100, 6, 2},
                                           FullCase{"past the keys' room", 100, 25, 6, 1}));

}  // namespace
}  // namespace engine::render
