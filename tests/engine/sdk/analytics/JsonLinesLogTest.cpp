#include "engine/io/Files.h"
#include "engine/sdk/JsonLinesLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace engine;

// A kill while a record was written leaves its line cut off: the next run's
// first record drops the torn tail and starts a line of its own, so every
// line reads as one record.
TEST(JsonLinesLog, ARecordCutOffByAKillIsDroppedBeforeTheNextIsAppended) {
    struct Case {
        const char* name;
        std::string before;
        std::string kept;
    };
    const std::string whole = "{\"event\":\"a\"}\n";
    const std::string longLine = "{\"event\":\"" + std::string(9000, 'x') + "\"}\n";
    const Case cases[] = {
        {"whole lines", whole + whole, whole + whole},
        {"a torn last line", whole + "{\"event\":\"b", whole},
        {"a torn line longer than a block", whole + longLine.substr(0, 8500), whole},
        {"a long whole line", longLine, longLine},
        {"only a torn line", "{\"ev", ""},
        {"an empty file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        io::testing::TempFolder folder("poppet-json-lines");
        const std::filesystem::path path = folder / "events.json";
        std::ofstream(path, std::ios::binary) << c.before;
        {
            sdk::JsonLinesLog log("events.json", path);
            log.Append(json::Json{{"event", "c"}});
        }
        EXPECT_EQ(io::ReadAllText(path).value_or(""), c.kept + "{\"event\":\"c\"}\n");
    }
}

}  // namespace
