#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "engine/json/Text.h"
#include "engine/json/TextWriter.h"
#include "engine/json/ValueText.h"
#include "tests/engine/json/GoldenRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine::json::testing {
namespace {

struct Purse {
    engine::LargeNumber gold;
    std::int32_t crystal = 0;
};
POPPET_RECORD(Purse, gold, crystal)

struct Ledger : Purse {
    std::vector<Purse> history;
    std::optional<engine::LargeNumber> debt;
    Json extra;
    std::vector<bool> flags;
    std::uint64_t ticks = 0;
};
POPPET_RECORD_DERIVED(Ledger, Purse, history, debt, extra, flags, ticks)

struct Nothing {};
POPPET_RECORD(Nothing)

template <class T>
std::string Straight(const T& value, bool pretty) {
    TextWriter writer(pretty);
    WriteText(writer, value);
    return writer.Take();
}

// A value written straight as text gives the very bytes of its JSON form
// written out, pretty or on one line: every kind of field, nested and empty
// lists and records, optionals, numbers at their edges, and JSON held as it is.
TEST(WriteText, GivesTheBytesOfTheJsonForm) {
    GoldenRecord grown = FilledGoldenRecord();
    grown.pending = Cell{7, 8};
    grown.tapPower = std::numeric_limits<float>::infinity();  // written as null

    Ledger ledger;
    ledger.gold = engine::LargeNumber(152.75, 3);
    ledger.crystal = -40;
    ledger.history = {{engine::LargeNumber(1.5, 2), 20}, {engine::LargeNumber(0.0), 0}};
    ledger.debt = engine::LargeNumber(999.25, 40);
    ledger.extra = Json{{"a", Json::array()}, {"b", Json::object()}, {"c", {1, 2.5, "x", nullptr}}};
    ledger.flags = {true, false};
    ledger.ticks = std::numeric_limits<std::uint64_t>::max();

    for (const bool pretty : {true, false}) {
        SCOPED_TRACE(pretty);
        EXPECT_EQ(Straight(GoldenRecord{}, pretty), ToText(ToJson(GoldenRecord{}), pretty));
        EXPECT_EQ(Straight(FilledGoldenRecord(), pretty), ToText(ToJson(FilledGoldenRecord()), pretty));
        EXPECT_EQ(Straight(grown, pretty), ToText(ToJson(grown), pretty));
        EXPECT_EQ(Straight(ledger, pretty), ToText(ToJson(ledger), pretty));
        EXPECT_EQ(Straight(Ledger{}, pretty), ToText(ToJson(Ledger{}), pretty));
        EXPECT_EQ(Straight(Nothing{}, pretty), ToText(ToJson(Nothing{}), pretty));
        EXPECT_EQ(Straight(std::vector<Nothing>{{}, {}}, pretty), ToText(ToJson(std::vector<Nothing>{{}, {}}), pretty));
    }
}

// A file of fields written apart, some straight from records, is the text of
// the gathered object.
TEST(WriteText, FieldsOfAFileWrittenApartMakeTheGatheredText) {
    const GoldenRecord record = FilledGoldenRecord();
    ObjectFileText text;
    text.Field("first", Json(1));
    WriteText(text.FieldWriter("record"), record);
    text.Field("empty", Json::object());
    const Json gathered = {{"first", 1}, {"record", ToJson(record)}, {"empty", Json::object()}};
    EXPECT_EQ(text.Finish(), ToFileText(gathered));
}

}  // namespace
}  // namespace engine::json::testing
