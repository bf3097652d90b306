/*
 * Pins down the exact JSON text that the list-backed collections write and what they hold once
 * read back. A shared helper turns a collection into text without spaces, which is compared with a
 * literal, so key names and item order both count. The reading tests go through Deserialize and
 * assert that a value came back before they look inside it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/Serialize.h"
#include "foundation/collections/ListDictionary.h"
#include "tests/foundation/collections/SerializableQueue.h"
#include "tests/foundation/collections/SerializableStack.h"

namespace game {
namespace {

std::string Text(const auto& value) { return engine::json::Serialize(value, false); }

TEST(ListDictionary, StoresCapitalisedItemsInTheDictionarysOrder) {
    HashMap<std::string, int> progress;
    // Added in reverse alphabetical order, so the expected text shows that the order of adding is
    // kept and not a sorted one.
    progress.Add("doll_b", 2);
    progress.Add("doll_a", 1);

    const ListDictionary<std::string, int> fromHashMap(progress);
    EXPECT_EQ(Text(fromHashMap), R"({"ListDictionaryUnits":[{"Key":"doll_b","Value":2},{"Key":"doll_a","Value":1}]})");

    // std::map sorts its keys, so this list written as b, a is stored as a, b.
    const std::map<std::string, std::string> meta = {{"b", "2"}, {"a", "1"}};
    EXPECT_EQ(Text(ListDictionary<std::string, std::string>(meta)),
              R"({"ListDictionaryUnits":[{"Key":"a","Value":"1"},{"Key":"b","Value":"2"}]})");

    EXPECT_EQ(Text(ListDictionary<std::string, int>()), R"({"ListDictionaryUnits":[]})");
    const std::map<std::string, int>* missing = nullptr;
    EXPECT_EQ(Text(ListDictionary<std::string, int>(missing)), R"({"ListDictionaryUnits":[]})");
}

TEST(ListDictionary, TurnsBackIntoADictionaryAndRefusesARepeatedKey) {
    const auto read = engine::json::Deserialize<ListDictionary<std::string, int>>(
        R"({"ListDictionaryUnits":[{"Key":"x","Value":5},{"Key":"y","Value":6}]})");
    ASSERT_TRUE(read.has_value());
    const HashMap<std::string, int> dictionary = read->ToDictionary();
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(dictionary.At("y"), 6);

    // A repeated key is accepted while reading, as the list can hold both entries; it is refused
    // only when the dictionary is built.
    const auto repeated = engine::json::Deserialize<ListDictionary<std::string, int>>(
        R"({"ListDictionaryUnits":[{"Key":"x","Value":5},{"Key":"x","Value":6}]})");
    ASSERT_TRUE(repeated.has_value());
    EXPECT_THROW((void)repeated->ToDictionary(), ArgumentError);
}

TEST(SerializableStack, IsStoredFromTheTopDownAndRestoredWithTheSameTop) {
    SerializableStack<int> stack;
    stack.Push(1);
    stack.Push(2);
    stack.Push(3);
    EXPECT_EQ(Text(stack), R"({"values":[3,2,1]})");

    // Reading [3,2,1] pushes 1, then 2, then 3, which puts 3 back on top.
    auto read = engine::json::Deserialize<SerializableStack<int>>(Text(stack));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Pop(), 3);
    EXPECT_EQ(read->Pop(), 2);
    EXPECT_EQ(read->Pop(), 1);
    EXPECT_FALSE(read->TryPop().has_value());
    EXPECT_THROW(read->Pop(), std::logic_error);
}

TEST(SerializableQueue, IsStoredFrontToBackAndRestoredInOrder) {
    SerializableQueue<std::string> queue;
    queue.Enqueue("a");
    queue.Enqueue("b");
    EXPECT_EQ(Text(queue), R"({"values":["a","b"]})");

    auto read = engine::json::Deserialize<SerializableQueue<std::string>>(R"({"values":["a","b","c"]})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Dequeue(), "a");
    // Peek leaves "b" in place, so after one Dequeue from three items two remain.
    EXPECT_EQ(read->Peek(), "b");
    EXPECT_EQ(read->Count(), 2);
}

}  // namespace
}  // namespace game
