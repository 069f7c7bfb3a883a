/*
 * Checks the reading of tables from the raw text up to finished records. CCSVReader cuts a text
 * into rows and cells, answers lookups by row and column name and writes files; loadRecords and
 * loadTable open plain or enciphered tables on top of that, and the parse helpers cut up single
 * cells. A cell holding exactly "-1" stands for no value in text lookups.
 */
#include "data/TableFile.h"
#include "data/cipher/CHMXMLEncryptHelper.h"
#include "engine/Services.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <climits>

namespace lumidor {
namespace {

using Rows = std::vector<CCSVReader::Row>;
using testing::ElementsAre;
using namespace std::string_view_literals;

TEST(CsvReader, CutsLinesAndCells) {
    // An empty line between "\r\n" endings stays as an empty row, while a run of bare '\n' adds
    // none. "%n" becomes a line break, and an unclosed quote runs to the end of the text. The sv
    // suffix keeps the characters after the zero byte, which would otherwise be lost before the
    // reader sees them.
    const std::vector<std::pair<std::string_view, Rows>> cases{
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a\r\n\r\nb\n\n\nc", {{"a"}, {}, {"b"}, {"c"}}},
        {"\xEF\xBB\xBFx,y,", {{"x", "y", ""}}},
        {"x%ny,\"p%nq\"", {{"x\ny", "p\nq"}}},
        {R"("a,""b""","ab"cd,e"f,"open,end)", {{"a,\"b\"", "abcd", "e\"f", "open,end"}}},
        {"a,b\0\0c"sv, {{"a", "b"}}},
        {"\xEF\xBB\xBF", {}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) {
        CCSVReader reader;
        EXPECT_EQ(reader.CSVRead(text), !rows.empty()) << text;
        EXPECT_EQ(reader.rows(), rows) << text;
    }
}

TEST(CsvReader, LooksCellsUpAndReadsWhatIsMissingAsNothing) {
    CCSVReader reader;
    reader.CSVRead("n,t,t\r\n12abc,-1,second\r\n -2.5,, -1\r\n");
    // A second read appends: this line becomes row 3 below the first three.
    reader.CSVRead("-1\r\n");

    EXPECT_EQ(reader.getDataVal(1, "n"), 12);
    EXPECT_EQ(reader.getDataVal(2, "n"), -2.5);
    EXPECT_EQ(reader.getDataVal(1, "t"), -1);
    // Two columns are named t. The text lookup passes over the "-1" in the first and finds
    // "second", while the number lookup above takes that -1.
    EXPECT_STREQ(reader.getDataChar(1, "t"), "second");
    EXPECT_STREQ(reader.getDataChar(2, "t"), "");
    EXPECT_EQ(reader.getDataChar(3, "n"), nullptr);
    for (const auto& [row, column] : {std::pair{1, "N"}, {3, "t"}, {4, "n"}, {-1, "n"}}) {
        EXPECT_EQ(reader.getDataVal(row, column), 0);
        EXPECT_EQ(reader.getDataChar(row, column), nullptr);
    }
    EXPECT_EQ(reader.getData(2, 2), " -1");
    CCSVReader blankThenMinusOne;
    blankThenMinusOne.CSVRead("t\n -1\n");
    // With a blank in front the cell is no longer exactly "-1" and comes back as text.
    EXPECT_STREQ(blankThenMinusOne.getDataChar(1, "t"), " -1");
    EXPECT_EQ(reader.getData(UINT_MAX, 0), "");
    EXPECT_EQ(reader.findColsData(2, "second"), 1);
    // Row 3 has a single cell, so its column 2 reads as empty and matches.
    EXPECT_EQ(reader.findColsData(2, ""), 3);
    EXPECT_EQ(reader.findColsData(0, "none"), -1);
}

TEST(CsvReader, WritesAFileThatReadsBack) {
    const TempFolder folder;
    const Services services({.assetFolders = {folder.path()}});
    CCSVReader written;
    // Columns stand in the order of their first use, and row 0 is the first below the heading.
    // Cells that were not set are written as "-1".
    written.setAttribute(1, "count", 7);
    written.setAttribute(0, "text", ",say \"hi\"\nthere");
    written.setAttribute(1, "share", 0.5F);
    ASSERT_TRUE(written.SaveFile(folder.path() / "out.csv"));

    CCSVReader read;
    ASSERT_TRUE(read.openFile("out.csv"));
    EXPECT_EQ(read.rows(),
              (Rows{{"count", "text", "share"}, {"-1", ",say \"hi\"\nthere", "-1"}, {"7", "-1", "0.500000"}}));
}

TEST(TableFile, WalksPlainAndEncipheredTablesAlike) {
    const TempFolder folder;
    const Services services({.assetFolders = {folder.path()}});
    std::string text = "n,t\r\n3.9,one\r\n\r\n1e30,-1\r\nnan,\r\n";
    folder.write("plain.csv", text);
    // The text is changed in place, so plain.csv has to be written before this.
    CHMXMLEncryptHelper::_instance.encodeBuffer(text);
    folder.write("hidden.csv", text);

    const auto describe = [](const TableRow& row) {
        return std::pair(row.number("n"), std::string(row.optionalText("t").value_or("none")));
    };
    // Fractions are cut off, 1e30 stops at INT_MAX and nan gives 0. The blank line is still a
    // record, and an empty text differs from an absent one.
    const auto expected =
        ElementsAre(std::pair(3, "one"), std::pair(0, "none"), std::pair(INT_MAX, "none"), std::pair(0, ""));
    EXPECT_THAT(loadRecords("plain.csv", TableForm::Plain, describe), expected);
    EXPECT_THAT(loadRecords("hidden.csv", TableForm::Enciphered, describe), expected);
    EXPECT_TRUE(loadTable("missing.csv", TableForm::Enciphered).empty());
}

TEST(TextParse, ReadsAnyTextAsNumbersAndPieces) {
    // Empty pieces are skipped, but a piece without a leading number counts as 0.
    EXPECT_THAT(parseIntList("#12x## +3#-4#x#+-5#99999999999#-99999999999#", '#'),
                ElementsAre(12, 3, -4, 0, 0, INT_MAX, INT_MIN));
    // Each piece needs its closing separator, so the final "c" is lost.
    EXPECT_THAT(splitTerminated("a^^b^c", '^'), ElementsAre("a", "", "b"));

    const Parts parts("1$$3", '$');
    EXPECT_FALSE(parts.has(1));
    EXPECT_EQ(parts.number(2), 3);
    EXPECT_EQ(parts.number(3), 0);
}

} // namespace
} // namespace lumidor
