/*
 * Follows CSV text on its way into a table: ParseCsv splits it into rows of cells, Worksheet
 * addresses the cells by row key and column name, and MergeNodeDatabase turns the rows into nodes.
 * UpdateDatabase takes a finished worksheet and passes over columns it does not know.
 * ImportWorksheetText starts from raw text and is stricter: it refuses unknown columns, reports
 * each problem with its position and leaves the table unchanged on failure.
 */
#include "data/tables/core/Worksheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/core/Csv.h"
#include "data/tables/core/TableImport.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// On text that does not parse, the expectation fails and an empty worksheet is returned, so the
// calling test goes on without reading an empty optional.
Worksheet Sheet(std::string_view csv, std::string_view key = "Id") {
    auto sheet = Worksheet::FromCsv(csv, "test.csv", key);
    EXPECT_TRUE(sheet.has_value());
    return sheet ? *sheet : Worksheet("test.csv", {}, key);
}

std::vector<std::string> Ids(const MergeNodeDatabase& table) {
    std::vector<std::string> ids;
    for (const MergeNodeVo& node : table.GetData()) ids.push_back(node.id);
    return ids;
}

TEST(Csv, QuotedCellsKeepCommasQuotesAndLineBreaks) {
    // The byte order mark and the blank line must vanish, the line break inside quotes must stay,
    // a doubled quote becomes one, and the trailing comma yields an empty last cell.
    const auto rows = ParseCsv(
        "\xEF\xBB\xBF"
        "Id,Boosters\r\n\"a,b\",\"Income{1/2};\r\nSpawn{3}\"\r\n\r\n\"say \"\"hi\"\"\",\n");
    ASSERT_TRUE(rows.has_value());
    const std::vector<std::vector<std::string>> expected = {
        {"Id", "Boosters"}, {"a,b", "Income{1/2};\r\nSpawn{3}"}, {"say \"hi\"", ""}};
    EXPECT_EQ(*rows, expected);
}

TEST(Csv, MalformedTextIsRefusedWithItsLine) {
    for (const char* text : {"Id\n\"open", "Id\n\"a\"b,c"}) {
        std::string error;
        EXPECT_FALSE(ParseCsv(text, &error).has_value()) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(Worksheet, CellsKnowTheirColumnRowKeyAndPosition) {
    std::string header = "Id";
    // Adds 27 columns to Id, so that the last index, 27, lies past Z: 0 to 25 are A to Z, 26 is AA
    // and 27 is AB.
    for (int c = 1; c < 28; ++c) header += ",C" + std::to_string(c);
    const Worksheet sheet = Sheet(header + "\nk1,x\nk2\n");
    const auto row = sheet.Row("k2");
    // The row "k2" has a single cell in the text but is filled up with empty cells to the header's
    // width.
    ASSERT_EQ(row.size(), 28u);
    EXPECT_EQ(row[1].text, "");
    EXPECT_EQ(row[1].column, "C1");
    EXPECT_EQ(row[1].rowKey, "k2");
    EXPECT_EQ(row[1].Position(), "B3");
    EXPECT_EQ(row[27].Position(), "AB3");
    EXPECT_EQ(sheet.Cell("k1", "C1")->text, "x");
    // Column names and row keys are matched with their case; a miss gives null here and an empty
    // row for "K1" below.
    EXPECT_EQ(sheet.Cell("k1", "c1"), nullptr);
    const auto column = sheet.Column("C1");
    // The header cell counts as part of the column: one header and two rows make three.
    ASSERT_EQ(column.size(), 3u);
    EXPECT_EQ(column[0]->text, "C1");
    EXPECT_TRUE(sheet.Row("K1").empty());
}

TEST(TableWalk, FollowsTheKeyColumnToTheEndMarker) {
    // A "--" in the key column ends the table, and a repeated header row is skipped. An end marker
    // in the first row still counts as a successful update, with no nodes.
    const struct {
        const char* name;
        const char* csv;
        std::vector<std::string> ids;
    } cases[] = {
        {"end marker first", "Id,Type\n--,1\nDoll-01,1\n", {}},
        {"rows below the end marker", "Id,Type\nDoll-01,1\n--\nDoll-02,2\n", {"Doll-01"}},
        {"header repeated mid-table", "Id,Type\nDoll-01,1\nId,Type\nDoll-02,2\n", {"Doll-01", "Doll-02"}},
        {"key column not first", "Type,Id\n1,Doll-01\n2,Doll-02\n", {"Doll-01", "Doll-02"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeNodeDatabase table;
        ASSERT_TRUE(table.UpdateDatabase(Sheet(c.csv)));
        EXPECT_EQ(Ids(table), c.ids);
    }
}

TEST(TableWalk, BlankCellsAndUnknownColumnsLeaveDefaults) {
    MergeNodeDatabase table;
    // The lower-case "type" column holds 9 and must not be taken for "Type". A cell with only
    // spaces counts as blank, so Doll-01 keeps the default 0 while Doll-02 gets 4.
    ASSERT_TRUE(table.UpdateDatabase(Sheet("Id,Category,type,Type\nDoll-01,,9,  \nDoll-02,Doll,9,4\n")));
    ASSERT_EQ(table.GetData().size(), 2u);
    EXPECT_EQ(table.GetData()[0].category, EMergeCategory::Ghost);
    EXPECT_EQ(table.GetData()[0].type, 0);
    EXPECT_EQ(table.GetData()[1].category, EMergeCategory::Doll);
    EXPECT_EQ(table.GetData()[1].type, 4);
}

TEST(TableImport, AFailedImportNamesTheCellAndKeepsThePreviousContent) {
    MergeNodeDatabase table;
    // Gives the table the content that each failing import below has to leave alone.
    ASSERT_TRUE(ImportWorksheetText(table, "Id,Category,Type\nDoll-01,Doll,1\n", "MergeNodes.csv"));
    const struct {
        const char* csv;
        const char* message;
    } failures[] = {
        {"Id,Type\nDoll-02,x\n", "MergeNodes.csv: B2 (Type): \"x\" is not a whole number"},
        {"Id,type\nDoll-02,1\n", "MergeNodes.csv: B1 (type): unknown column \"type\""},
        {"Id,Type,Type\nDoll-02,1,1\n", "MergeNodes.csv: C1 (Type): the column \"Type\" appears twice"},
        {"Id,Type\nDoll-02,1\n ,2\n", "MergeNodes.csv: A3 (Id): the key is empty"},
        {"Id,Type\nDoll-02,1\nDoll-02,2\n", "MergeNodes.csv: A3 (Id): the key \"Doll-02\" repeats the key of row 2"},
        {"Id,Type\nDoll-02,1,5\n", "MergeNodes.csv: C2: the cell \"5\" has no column name"},
        {"Name,Type\nDoll-02,1\n", "MergeNodes.csv: the key column \"Id\" is missing"},
        {"Id,Type\n\"Doll-02,1\n", "MergeNodes.csv: line 2: a quoted cell is not closed"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.csv);
        engine::log::Capture capture;
        std::vector<std::string> problems;
        EXPECT_FALSE(ImportWorksheetText(table, f.csv, "MergeNodes.csv", &problems));
        ASSERT_FALSE(problems.empty());
        // Rows are counted with the header as row 1, so a bad key in the second data row is
        // reported at A3.
        EXPECT_EQ(problems.front(), f.message);
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, f.message));
        // The table is shared by the cases, so one that altered it would make the later ones fail
        // as well.
        EXPECT_EQ(Ids(table), std::vector<std::string>{"Doll-01"});
    }
}

TEST(TableImport, RowsBelowTheEndMarkerAreNotChecked) {
    MergeNodeDatabase table;
    // Above the marker, the repeated key, the non-numeric type and the empty key would each be
    // refused.
    EXPECT_TRUE(ImportWorksheetText(table, "Id,Type\nDoll-01,1\n--\nDoll-01,junk\n,\n", "MergeNodes.csv"));
    EXPECT_EQ(Ids(table), std::vector<std::string>{"Doll-01"});
}

}  // namespace
}  // namespace game
