/*
 * Checks the readers that turn the text of a table cell into typed values. Each reader is wrapped
 * in a function that writes its result back as text, so a single table of cases can cover all
 * formats, with an empty expectation for cells that must be refused. The number readers depend on
 * a culture shared by the whole parser, so tests that rely on one set it through a guard that puts
 * the old one back. Separate tests cover large numbers, a culture with a decimal comma, and
 * parameter lists.
 */
#include "data/tables/core/TableParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/enums/EBoosterType.h"
#include "engine/text/Culture.h"

namespace game {
namespace {

// Reads with the given culture for the length of a test.
class TableCultureGuard {
public:
    // The old culture is saved in the initializer list, before the body replaces it; the other way
    // round, the guard would restore the new one.
    explicit TableCultureGuard(const engine::text::Culture& culture) : saved_(TableParser::Culture()) {
        TableParser::SetCulture(culture);
    }
    // Runs however the test ends, including an early return from a failed ASSERT, so the culture
    // does not leak into later tests.
    ~TableCultureGuard() { TableParser::SetCulture(saved_); }

private:
    engine::text::Culture saved_;
};

// A cell reader turned into text, so that one table can hold every format.
using Reader = std::function<std::string(std::string_view)>;

// Fifteen significant digits hide binary rounding noise and drop trailing zeros, so 1000.5 gives
// "1000.5" and -2500 has no decimal point.
std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}
// Shows coefficient and magnitude separately, so a result that has the right value but is not
// normalized still fails its case.
std::string Large(const engine::LargeNumber& n) {
    return "(" + Number(n.Coefficient()) + ", " + std::to_string(n.Magnitude()) + ")";
}
// The brackets make spaces and empty parts visible: "a / b //c" read as a plain list becomes "[a
// ][ b ][][c]".
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += "[" + part + "]";
    return joined;
}

const Reader kWhole = [](std::string_view t) { return std::to_string(TableParser::ParseWhole(t)); };
const Reader kLong = [](std::string_view t) { return std::to_string(TableParser::ParseLongWhole(t)); };
const Reader kReal = [](std::string_view t) { return Number(TableParser::ParseReal(t)); };
const Reader kPercent = [](std::string_view t) { return Number(TableParser::ParsePercent(t)); };
const Reader kFlag = [](std::string_view t) { return std::string(TableParser::ParseFlag(t) ? "true" : "false"); };
const Reader kPlainList = [](std::string_view t) { return Join(TableParser::ParsePlainList(t)); };
// Unlike the plain list, this reader trims the parts and drops empty ones, so the same cell gives
// "[a][b][c]".
const Reader kTrimmedList = [](std::string_view t) { return Join(TableParser::ParseStringList(t, '/')); };
const Reader kRange = [](std::string_view t) {
    const FloatRange r = TableParser::ParseRange(t);
    return Number(r.min) + ".." + Number(r.max);
};
const Reader kWholeRange = [](std::string_view t) {
    const IntRange r = TableParser::ParseIntRange(t);
    return std::to_string(r.min) + ".." + std::to_string(r.max);
};
const Reader kPosition = [](std::string_view t) {
    const Vector2Int p = TableParser::ParsePosition(t);
    return std::to_string(p.x) + "," + std::to_string(p.y);
};
const Reader kExponent = [](std::string_view t) { return Large(TableParser::ExponentialParseToLargeNumber(t)); };
const Reader kMagnitude = [](std::string_view t) { return Large(TableParser::ParseLargeNumber(t)); };
// The result goes back through its name, so a cell holding the member's number, such as "17", also
// shows as "AutoMerge".
const Reader kMemberExact = [](std::string_view t) {
    return std::string(EnumUtils<EBoosterType>::NameOf(TableParser::RequireMemberExact<EBoosterType>(t)));
};
// The extra argument refuses numbers, so "17" fails here although the reader above accepts it.
const Reader kMemberNameOnly = [](std::string_view t) {
    return std::string(EnumUtils<EBoosterType>::NameOf(TableParser::RequireMemberExact<EBoosterType>(t, true)));
};
const Reader kMemberAnyCase = [](std::string_view t) {
    const auto value = TableParser::ParseMemberAnyCase<EBoosterType>(t);
    // This reader reports a miss with an empty optional. Turning it into the exception the others
    // throw lets the test loop treat every refusal alike.
    if (!value) throw CellFormatError("no member");
    return std::string(EnumUtils<EBoosterType>::NameOf(*value));
};

// The reader is held by pointer, so a case does not copy the function; the readers are constants
// that outlive the table.
struct FormatCase {
    const char* format;
    const Reader* reader;
    std::string text;
    std::optional<std::string> expected;  // empty: the reader refuses the cell
};

// Large numbers are normalized in steps of a thousand. "1.5E+4" is 15 times 1000, so (15, 1), and
// "2500/1" moves up one step to (2.5, 2), while "0.005/1" moves down to (5, 0). A range takes the
// first two parts and ignores a third, but one part alone is refused.
TEST(CellFormats, EveryFormatReadsItsExamplesAndRefusesMalformedCells) {
    // The cases need a decimal point and a grouping comma: "1,000.5" reads as 1000.5, though whole
    // numbers refuse the comma.
    TableCultureGuard culture(engine::text::Culture::EnUs());
    const FormatCase cases[] = {
        {"whole", &kWhole, "12", "12"},
        {"whole", &kWhole, " -3 ", "-3"},
        {"whole", &kWhole, "1,000", std::nullopt},
        {"whole", &kWhole, "1.5", std::nullopt},
        {"whole", &kWhole, "12a", std::nullopt},
        {"long whole", &kLong, "86400", "86400"},
        {"long whole", &kLong, "9000000000", "9000000000"},
        {"real", &kReal, "0.5", "0.5"},
        {"real", &kReal, "1,000.5", "1000.5"},
        {"real", &kReal, " -2.5e3 ", "-2500"},
        {"real", &kReal, "abc", std::nullopt},
        {"percent", &kPercent, "25%", "25"},
        {"percent", &kPercent, "%25%", "25"},
        {"percent", &kPercent, "25 %", "25"},
        {"percent", &kPercent, "25% ", std::nullopt},
        {"flag", &kFlag, "TRUE", "true"},
        {"flag", &kFlag, " false ", "false"},
        {"flag", &kFlag, "yes", std::nullopt},
        {"member", &kMemberExact, "AutoMerge", "AutoMerge"},
        {"member", &kMemberExact, "17", "AutoMerge"},
        {"member", &kMemberExact, "automerge", std::nullopt},
        {"member", &kMemberExact, "99", std::nullopt},
        {"member, names only", &kMemberNameOnly, "17", std::nullopt},
        {"member, any case", &kMemberAnyCase, "automerge", "AutoMerge"},
        {"plain list", &kPlainList, "a / b //c", "[a ][ b ][][c]"},
        {"plain list", &kPlainList, "A/B//C", "[A][B][][C]"},
        {"trimmed list", &kTrimmedList, "a / b //c", "[a][b][c]"},
        {"range", &kRange, "0.5/2", "0.5..2"},
        {"range", &kRange, "1/2/3", "1..2"},
        {"range", &kRange, "0.5", std::nullopt},
        {"whole range", &kWholeRange, "1/3", "1..3"},
        {"whole range", &kWholeRange, "1/x", std::nullopt},
        {"position", &kPosition, "2/3", "2,3"},
        {"position", &kPosition, "2", std::nullopt},
        {"exponent form", &kExponent, "1.5E+4", "(15, 1)"},
        {"exponent form", &kExponent, "1.5e+4", "(15, 1)"},
        {"exponent form", &kExponent, "5E+0", "(5, 0)"},
        {"exponent form", &kExponent, "2.5E+9", "(2.5, 3)"},
        {"exponent form", &kExponent, "1234", "(1.234, 1)"},
        {"exponent form", &kExponent, "0", "(0, 0)"},
        {"exponent form", &kExponent, "-2E+3", "(-2, 1)"},
        {"exponent form", &kExponent, "1E-3", "(1, -1)"},
        {"exponent form", &kExponent, "1.5E+4.5", std::nullopt},
        {"exponent form", &kExponent, "", std::nullopt},
        {"magnitude form", &kMagnitude, "15/1", "(15, 1)"},
        {"magnitude form", &kMagnitude, "1.5/2", "(1.5, 2)"},
        {"magnitude form", &kMagnitude, "2500/1", "(2.5, 2)"},
        {"magnitude form", &kMagnitude, "0.001/0", "(1, -1)"},
        {"magnitude form", &kMagnitude, "999.9/0", "(999.9, 0)"},
        {"magnitude form", &kMagnitude, "1000/0", "(1, 1)"},
        {"magnitude form", &kMagnitude, "0.005/1", "(5, 0)"},
        {"magnitude form", &kMagnitude, "15", std::nullopt},
        {"magnitude form", &kMagnitude, "15/x", std::nullopt},
    };
    for (const FormatCase& c : cases) {
        // Adds the format and the cell to any failure message, since all cases share the same
        // check.
        SCOPED_TRACE(std::string(c.format) + ": \"" + c.text + "\"");
        std::optional<std::string> read;
        // Only CellFormatError counts as a refusal; any other exception escapes and fails the
        // test.
        try {
            read = (*c.reader)(c.text);
        } catch (const CellFormatError&) {
            read.reset();
        }
        // An empty optional equals only another empty one, so a refused cell cannot pass for one
        // that was read as empty text.
        EXPECT_EQ(read, c.expected);
    }
}

// Both spellings have to end in the same normalized pair: 1.5E+4 and 15/1 are each 15 times 1000,
// which is 15000.
TEST(CellFormats, ExponentAndMagnitudeFormsGiveTheSameLargeNumber) {
    const engine::LargeNumber exponent = TableParser::ExponentialParseToLargeNumber("1.5E+4");
    EXPECT_EQ(exponent, TableParser::ParseLargeNumber("15/1"));
    EXPECT_EQ(exponent, engine::LargeNumber(15.0, 1));
    EXPECT_EQ(exponent.ToDouble(), 15000.0);
}

// With a decimal comma in force, "0.5" is refused rather than read as some other number. The slash
// still separates coefficient and magnitude.
TEST(CellFormats, NumbersFollowTheTableCulture) {
    TableCultureGuard culture(engine::text::Culture::RuRu());
    EXPECT_EQ(TableParser::ParseReal("0,5"), 0.5);
    EXPECT_THROW(TableParser::ParseReal("0.5"), CellFormatError);
    EXPECT_EQ(TableParser::ParseLargeNumber("1,5/2"), engine::LargeNumber(1.5, 2));
}

TEST(CellFormats, ParametersKeepNamesUntrimmedAndDropEntriesWithoutBraces) {
    const auto parameters = TableParser::ParseParameters("LevelOfUnit{12}; ForPeriodOfTime{4};TargetCount 5");
    // The text splits at semicolons into three entries, and "TargetCount 5" is dropped for lack of
    // braces. The test has to stop on a wrong count, because the next lines index the list.
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0], (std::pair<std::string, std::string>{"LevelOfUnit", "12"}));
    // The space after the semicolon stays in the name, so code that looks up parameters by name
    // has to allow for it.
    EXPECT_EQ(parameters[1].first, " ForPeriodOfTime");
    EXPECT_EQ(TableParser::RemoveWhitespaces(" a \t b\n c "), "abc");
}

}  // namespace
}  // namespace game
