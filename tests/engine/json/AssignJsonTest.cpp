#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "engine/json/Text.h"
#include "tests/engine/json/GoldenRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::json::testing {
namespace {

struct Purse {
    engine::LargeNumber gold;
    std::int32_t crystal = 0;
};
POPPET_RECORD(Purse, gold, crystal)

struct NamedPurse : Purse {
    std::string owner;
};
POPPET_RECORD_DERIVED(NamedPurse, Purse, owner)

// A value written again and again over the same JSON takes, every time,
// exactly the form and the text a fresh one would: fields in their order,
// lists grown and shrunk, optionals set and cleared, numbers never taken
// for a type they convert to.
TEST(AssignJson, WritingOverAnEarlierFormGivesTheFreshForm) {
    std::vector<GoldenRecord> records;
    records.push_back(GoldenRecord{});
    records.push_back(FilledGoldenRecord());
    GoldenRecord grown = FilledGoldenRecord();
    grown.dolls.push_back({"doll_3", 30, {4, 4}});
    grown.pending = Cell{7, 8};
    grown.chosen.reset();
    grown.note = std::string(200, 'n');
    records.push_back(grown);
    GoldenRecord shrunk = grown;
    shrunk.dolls.resize(1);
    shrunk.pending.reset();
    shrunk.note.clear();
    records.push_back(shrunk);
    records.push_back(FilledGoldenRecord());

    Json kept;
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        AssignJson(kept, records[i]);
        EXPECT_EQ(kept, ToJson(records[i]));
        ToFileText(kept, text);
        EXPECT_EQ(text, ToFileText(ToJson(records[i])));
    }

    const NamedPurse purses[] = {{{engine::LargeNumber(1.5, 2), 20}, "a"},
                                 {{engine::LargeNumber(0.0), 0}, ""},
                                 {{engine::LargeNumber(999.25, 40), -3}, std::string(40, 'o')}};
    Json purse = Json::array();  // a value of another kind first
    for (const NamedPurse& value : purses) {
        AssignJson(purse, value);
        EXPECT_EQ(ToText(purse), ToText(ToJson(value)));
    }
}

}  // namespace
}  // namespace engine::json::testing
