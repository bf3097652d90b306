/*
 * Checks how an object pool hands out, takes back and creates items, and which misuse it refuses.
 * Taking moves an item from the inactive to the active list and recycling moves it back, with the
 * item returned last being handed out first. A growing pool calls its creator when it runs empty,
 * while a fixed one returns nothing. The creators count or keep what they make, so the tests can
 * tell a reused item from a new one.
 */
#include "foundation/pool/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace game {
namespace {

class FloatingText : public engine::Object {};
using TextHandle = engine::Handle<FloatingText>;

// A pool of scene-object handles with a creator that counts what it made.
struct Made {
    std::vector<std::shared_ptr<FloatingText>> objects;
    TextHandle Make() {
        // The pool receives only handles, so the shared pointers kept here are what hold the
        // objects alive during the test.
        objects.push_back(std::make_shared<FloatingText>());
        return objects.back()->GetHandle<FloatingText>();
    }
};

TEST(Pool, GrowingPoolMakesOneItemPerTakeOnEmpty) {
    Made made;
    Pool<TextHandle> pool([&] { return made.Make(); }, 0, true);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_TRUE(pool.CanTake());

    const std::optional<TextHandle> taken = pool.Take();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(made.objects.size(), 1u);
    // Count covers only the items waiting in the pool, so it stays 0 while the new item is in use.
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.GetActive(), std::vector<TextHandle>{*taken});
}

TEST(Pool, FixedPoolHandsOutTheLastMadeFirstThenNothing) {
    Made made;
    Pool<TextHandle> pool([&] { return made.Make(); }, 2, false);
    // Both objects exist before the first Take because the constructor makes the initial items.
    const TextHandle firstMade = made.objects[0]->GetHandle<FloatingText>();
    const TextHandle secondMade = made.objects[1]->GetHandle<FloatingText>();

    EXPECT_EQ(pool.Take(), secondMade);
    EXPECT_EQ(pool.Take(), firstMade);
    EXPECT_FALSE(pool.Take().has_value());
    EXPECT_FALSE(pool.CanTake());
    EXPECT_EQ(made.objects.size(), 2u);
}

TEST(Pool, TheItemRecycledLastIsTakenNext) {
    int counter = 0;
    Pool<int> pool([&] { return ++counter; }, 0, true);
    const int a = *pool.Take();
    const int b = *pool.Take();
    pool.Recycle(a);
    // The items are 1 and 2; recycling 1 and taking again returns 1 instead of making a 3, and it
    // rejoins the active list at the end, after 2.
    EXPECT_EQ(pool.Take(), a);
    EXPECT_EQ(pool.GetActive(), (std::vector<int>{b, a}));

    // Changing a copy changes nothing in the pool.
    std::vector<int> copy = pool.GetActive();
    copy.clear();
    EXPECT_EQ(pool.GetActive().size(), 2u);
}

TEST(Pool, ProgrammingErrorsRaiseTheirMessagesAndChangeNothing) {
    int counter = 0;
    Pool<int> pool([&] { return ++counter; }, 1, false);
    const int item = *pool.Take();
    pool.Recycle(item);
    // The first value belongs to the pool but is already back in it, and 42 never did; both are
    // refused alike.
    for (int foreign : {item, 42}) {
        try {
            pool.Recycle(foreign);
            FAIL() << "recycling " << foreign << " must throw";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "An item was recycled even though it was not part of the pool");
        }
    }
    EXPECT_EQ(pool.GetInactive(), std::vector<int>{item});
    EXPECT_TRUE(pool.GetActive().empty());

    try {
        // Both arguments are wrong here, and the error names the creator, so that is checked
        // before the count.
        Pool<int>(nullptr, -1, true);
        FAIL() << "a missing creator must throw";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "pCreator");
    }
    int made = 0;
    try {
        Pool<int>([&] { return ++made; }, -1, true);
        FAIL() << "a negative count must throw";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "Initial count cannot be negative");
        EXPECT_EQ(error.ParamName(), "pInitialCount");
    }
    // The negative count is refused before the creator has run even once.
    EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace game
