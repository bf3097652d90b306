/*
 * Pins down HashMap's stored JSON form and its behaviour as a map that keeps keys in the order
 * they entered. Text writes a value and Read parses it back, so comparing texts checks keys,
 * values and order in one go. Bad input and failed calls must leave existing contents alone. The
 * last test runs a long random sequence against a plain vector to catch lookups and stored order
 * drifting apart.
 */
#include "foundation/collections/HashMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "engine/json/Serialize.h"
#include "engine/log/Log.h"
#include "foundation/geometry/Int2.h"

namespace game {
namespace {

// Enum keys are stored as their numbers, so changing a value here changes the expected texts: Luck
// is written as 2.
enum class ESkill : std::int32_t { Gold = 0, Speed = 1, Luck = 2 };

using IntMap = HashMap<int, int>;

std::string Text(const auto& value) { return engine::json::Serialize(value, false); }

// A failed read is recorded but does not stop the test, since a fatal assertion cannot be used in
// a function that returns a value. The caller then goes on with a default T.
template <class T>
T Read(const std::string& text) {
    std::optional<T> read = engine::json::Deserialize<T>(text);
    EXPECT_TRUE(read.has_value()) << text;
    return read.value_or(T{});
}

// Puts a map beside an ordinary field, to show what an unreadable map does to the record around
// it.
struct Holder {
    std::string name;
    HashMap<std::string, int> counts;
};
POPPET_RECORD(Holder, name, counts)

TEST(HashMapStoredForm, MatchesTheSaveFilesForEveryKeyAndValueKind) {
    HashMap<ESkill, int> byEnum;
    // Luck goes in before Gold, so the expected text, 2 before 0, rules out sorting by key.
    byEnum.Add(ESkill::Luck, 5);
    byEnum.Add(ESkill::Gold, 1);

    HashMap<std::string, HashMap<Int2, HashMap<ESkill, int>>> blessed;
    blessed.Set("aphrodite", {});
    // At gives access to the stored map itself, so Set changes it in place. The empty map has to
    // be set first, because At throws for a missing key.
    blessed.At("aphrodite").Set(Int2(1, 2), HashMap<ESkill, int>{{ESkill::Speed, 3}});

    HashMap<std::string, engine::LargeNumber> levels;
    // 2500 is stored as coefficient 2.5 with magnitude 1, so one step of magnitude stands for a
    // factor of 1000.
    levels.Add("hera", engine::LargeNumber(2500));

    const std::vector<std::pair<std::string, std::string>> table = {
        {Text(byEnum), R"({"list":[{"key":2,"value":5},{"key":0,"value":1}]})"},
        {Text(blessed),
         R"({"list":[{"key":"aphrodite","value":{"list":[{"key":{"x":1,"y":2},"value":{"list":[{"key":1,"value":3}]}}]}}]})"},
        {Text(levels), R"({"list":[{"key":"hera","value":{"coefficient":2.5,"magnitude":1}}]})"},
        {Text(HashMap<int, int>{}), R"({"list":[]})"},
    };
    for (const auto& [written, expected] : table) {
        EXPECT_EQ(written, expected);
    }

    // Read back, the nested maps give the same text again.
    EXPECT_EQ(Text(Read<decltype(blessed)>(Text(blessed))), Text(blessed));
    // Equal text alone would not prove that lookups work after a read, so this follows the keys
    // through all three levels.
    EXPECT_EQ(Read<decltype(blessed)>(Text(blessed)).At("aphrodite").At(Int2(1, 2)).At(ESkill::Speed), 3);
}

TEST(HashMapStoredForm, SettingAndRemovingKeepTheStoredOrder) {
    IntMap map = Read<IntMap>(R"({"list":[{"key":1,"value":10},{"key":2,"value":20}]})");
    // Setting an existing key replaces its value where it stands; moving the pair to the back
    // would change the stored order.
    map.Set(1, 11);
    EXPECT_EQ(Text(map), R"({"list":[{"key":1,"value":11},{"key":2,"value":20}]})");

    map.Set(3, 30);
    // The pairs behind the removed one move up, key 3 from index 2 to index 1. A lookup that still
    // used the old index would make the next Set go wrong.
    EXPECT_TRUE(map.Remove(1));
    map.Set(3, 33);  // the third key now sits second
    EXPECT_EQ(Text(map), R"({"list":[{"key":2,"value":20},{"key":3,"value":33}]})");
    EXPECT_EQ(map.Keys(), (std::vector<int>{2, 3}));

    EXPECT_TRUE(map.Remove(3));  // the last pair: nothing to renumber
    map.Set(4, 40);
    EXPECT_EQ(map.At(4), 40);
    EXPECT_EQ(Text(map), R"({"list":[{"key":2,"value":20},{"key":4,"value":40}]})");

    map.Clear();
    EXPECT_EQ(Text(map), R"({"list":[]})");
}

TEST(HashMapStoredForm, ARepeatedOrMissingKeyFailsTheReadAndKeepsTheTarget) {
    struct Case {
        std::string stored;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"({"name":"n","counts":{"list":[{"key":"a","value":1},{"key":"b","value":2},{"key":"a","value":3}]}})",
         "Key collision: a"},
        {R"({"name":"n","counts":{"list":[{"key":"a","value":1},{"value":2}]}})", "Key collision: "},
        {R"({"name":"n","counts":{"list":[{"key":null,"value":2}]}})", "Key collision: "},
    };
    for (const Case& c : cases) {
        engine::log::Capture capture;
        Holder holder;
        // The pair put in beforehand shows that a rejected map leaves the field as it was, neither
        // emptied nor partly filled.
        holder.counts.Add("kept", 7);
        // The record as a whole still reads successfully: the bad map costs only its own field and
        // a warning, and name is filled in. Read on its own, the same kind of fault gives no value
        // and an error.
        ASSERT_TRUE(engine::json::FromJson(*engine::json::Parse(c.stored), holder)) << c.stored;
        EXPECT_EQ(holder.name, "n");
        EXPECT_EQ(Text(holder.counts), R"({"list":[{"key":"kept","value":7}]})") << c.stored;
        EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, c.message)) << c.stored;
    }

    // Read on its own, the map is refused with an error quoting the key.
    engine::log::Capture capture;
    const std::string repeated = R"({"list":[{"key":3,"value":0},{"key":7,"value":0},{"key":3,"value":0}]})";
    EXPECT_FALSE(engine::json::Deserialize<IntMap>(repeated).has_value());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Key collision: 3"));
    const IntMap fine = Read<IntMap>(R"({"list":[{"key":3,"value":0},{"key":7,"value":1}]})");
    EXPECT_EQ(fine.Count(), 2);
    EXPECT_EQ(fine.At(7), 1);
}

TEST(HashMapOperations, FailuresLeaveTheMapUnchanged) {
    IntMap map{{1, 10}, {2, 20}};
    EXPECT_THROW(map.Add(1, 99), ArgumentError);
    EXPECT_THROW((void)map.At(5), KeyNotFoundError);
    EXPECT_FALSE(map.Remove(5));
    // Removing by pair needs both parts to match: key 1 exists, but with the value 10, not 11.
    EXPECT_FALSE(map.Remove(IntMap::KeyValuePair(1, 11)));
    EXPECT_TRUE(map.Contains(IntMap::KeyValuePair(1, 10)));
    int value = -1;
    EXPECT_FALSE(map.TryGetValue(5, value));
    // A miss overwrites the output with the default value, so the -1 does not survive.
    EXPECT_EQ(value, 0);

    std::vector<IntMap::KeyValuePair> small(2);
    EXPECT_THROW(map.CopyTo(nullptr, 0), ArgumentError);
    EXPECT_THROW(map.CopyTo(&small, -1), ArgumentOutOfRangeError);
    // Two pairs do not fit from index 1 of a two-slot vector. The check must come before any
    // copying, which the untouched slot below confirms.
    EXPECT_THROW(map.CopyTo(&small, 1), ArgumentError);
    EXPECT_EQ(small[1], IntMap::KeyValuePair());
    map.CopyTo(&small, 0);
    EXPECT_EQ(small[1], IntMap::KeyValuePair(2, 20));

    // Compared before the successful removal that follows, so the text covers every refused call
    // above.
    EXPECT_EQ(Text(map), R"({"list":[{"key":1,"value":10},{"key":2,"value":20}]})");
    EXPECT_TRUE(map.Remove(IntMap::KeyValuePair(1, 10)));
    EXPECT_EQ(map.Count(), 1);
}

TEST(HashMapOperations, RandomSetsAndRemovesAgreeWithAPlainOrderedList) {
    // The fixed seed repeats the same sequence on each run with a given library, so a failure can
    // be reproduced.
    std::mt19937 generator(20240611u);
    // Only 25 keys over 4000 steps means that keys are often overwritten, removed and added again,
    // and a key that returns must go to the back.
    std::uniform_int_distribution<int> keyOf(0, 24);
    std::uniform_int_distribution<int> action(0, 3);
    IntMap map;
    std::vector<std::pair<int, int>> model;  // pairs in the order their keys entered

    for (int step = 0; step < 4000; ++step) {
        const int key = keyOf(generator);
        // Looked up before either container changes, so the same result predicts what Remove
        // returns and tells an overwrite from a new key.
        const auto found = std::find_if(model.begin(), model.end(), [key](const auto& p) { return p.first == key; });
        if (action(generator) == 0) {
            EXPECT_EQ(map.Remove(key), found != model.end());
            if (found != model.end()) model.erase(found);
        } else {
            map.Set(key, step);
            if (found != model.end()) {
                found->second = step;
            } else {
                model.emplace_back(key, step);
            }
        }
        // Stops at the first step where the sizes differ, instead of repeating the failure for the
        // rest of the run.
        ASSERT_EQ(map.Count(), static_cast<int>(model.size()));
        if (step % 97 == 0) {
            map = Read<IntMap>(Text(map));  // a save and load on the way changes nothing
        }
    }
    std::vector<std::pair<int, int>> visited;
    for (const IntMap::KeyValuePair& pair : map) visited.emplace_back(pair.key, pair.value);
    EXPECT_EQ(visited, model);
    // Iteration has shown the stored pairs and their order; this checks separately that each key
    // still leads to its own pair.
    for (const auto& [key, value] : model) {
        EXPECT_TRUE(map.ContainsKey(key));
        EXPECT_EQ(map.At(key), value);
    }
}

}  // namespace
}  // namespace game
