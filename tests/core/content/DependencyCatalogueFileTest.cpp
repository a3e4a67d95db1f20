/*
 * Tests reading and writing the dependency catalogue, a comma-separated text file of four-field
 * records in the 8-bit code page. ReadWholeCatalogue returns the records read before any failure,
 * plus a failure that names the line and the fault. DependencyCatalogueWriter collects records
 * through Add, which throws Failure for any value that could not read back, and WriteOut writes
 * the file, quoting each field. Round-trip tests tie the writer to the reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content/DependencyCatalogueWriter.h"
#include "core/platform/CodePage.h"
#include "core/platform/Failure.h"
#include "support/DependencyCatalogueReading.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

struct ReadCase {
    const char* name;
    std::string text;                       // the catalogue's bytes
    std::vector<DependencyRecord> records;  // read before any failure
    int failureLine;                        // 0 when the whole file reads
    const char* problem;                    // part of the failure's description
};

void PrintTo(const ReadCase& readCase, std::ostream* out) {
    *out << readCase.name;
}

const DependencyRecord kSound{"Sound Pack", "1.0", "Extra sounds", "sound.exe"};
const DependencyRecord kCharts{"Charts", "2", "x", "charts.exe"};

// Blanks and tabs outside quotes are trimmed while those inside are kept, LF and CRLF both end
// lines, blank lines are skipped, reading stops at the first bad line, and lines inside a quoted
// field still count.
const ReadCase kReadCases[] = {
    {"PlainFields", "Sound Pack,1.0,Extra sounds,sound.exe\r\n", {kSound}, 0, ""},
    {"QuotedFieldsHoldCommas",
     "\"Charts, graphs\",\"2\",\"bars, pies\",\"charts.exe\"\r\n",
     {{"Charts, graphs", "2", "bars, pies", "charts.exe"}},
     0,
     ""},
    {"BlanksAroundFields",
     "  \"Sound Pack\" , 1.0  ,\t Extra sounds\t,\" sound.exe \"  \r\n",
     {{"Sound Pack", "1.0", "Extra sounds", " sound.exe "}},
     0,
     ""},
    {"CrLfLfAndNoLastLineEnd",
     "Sound Pack,1.0,Extra sounds,sound.exe\nCharts,2,x,charts.exe\r\nSound Pack,1.0,Extra "
     "sounds,sound.exe",
     {kSound, kCharts, kSound},
     0,
     ""},
    {"BlankLinesPassedOver",
     "\r\n   \r\nSound Pack,1.0,Extra sounds,sound.exe\r\n\r\n\t\r\n",
     {kSound},
     0,
     ""},
    {"EmptyFile", "", {}, 0, ""},
    {"EmptyFields", "Charts,,\"\",charts.exe", {{"Charts", "", "", "charts.exe"}}, 0, ""},
    // Windows-1252 here, the machine's ANSI code page on Windows.
    {"CodePageText",
     "Caf\xE9,\x80 5,x,cafe.exe\r\n",
     {{FromCodePage("Caf\xE9"), FromCodePage("\x80 5"), "x", "cafe.exe"}},
     0,
     ""},
    {"RecordCutShortAtTheEnd",
     "Sound Pack,1.0,Extra sounds,sound.exe\r\nCharts,2",
     {kSound},
     2,
     "holds 2 fields, but a record needs four"},
    {"RecordCutShortInTheMiddle",
     "Charts,2\r\nSound Pack,1.0,Extra sounds,sound.exe\r\n",
     {},
     1,
     "holds 2 fields, but a record needs four"},
    {"UnquotedCommaMakesTooManyFields",
     "Charts, graphs,2,x,charts.exe\r\n",
     {},
     1,
     "holds 5 fields, but a record needs four: name, two further fields and file name. Put a value "
     "that holds a "
     "comma between double quotes."},
    {"QuoteNeverClosed",
     "Sound Pack,1.0,Extra sounds,sound.exe\r\n\"Charts,2,x,charts.exe\r\n",
     {kSound},
     2,
     "opens a double quote in field 1 that is never closed"},
    {"TextAfterClosingQuote",
     "Charts,\"2\"b,x,charts.exe\r\n",
     {},
     1,
     "has text after the closing double quote of field 2"},
    {"LinesCountedInsideQuotes",
     "\"Two\r\nlines\",1,x,two.exe\r\nCharts,2\r\n",
     {{"Two\r\nlines", "1", "x", "two.exe"}},
     3,
     "holds 2 fields"},
};

class CatalogueReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CatalogueReadTest, ReadsRecordsOrNamesTheLineAtFault) {
    const ReadCase& readCase = GetParam();
    TempFolder folder;
    const std::string sPath = folder / "dependencies.txt";
    WriteTextFile(sPath, readCase.text);

    const CatalogueContent outcome = ReadWholeCatalogue(sPath);

    EXPECT_EQ(outcome.records, readCase.records);
    if (readCase.failureLine == 0) {
        EXPECT_EQ(outcome.failure, "");
    } else {
        // Failures start with the line number and the quoted catalogue path.
        const std::string sStart = "Line " + std::to_string(readCase.failureLine) +
                                   " of the dependency catalogue \"" + sPath + "\" ";
        EXPECT_EQ(outcome.failure.rfind(sStart, 0), 0u) << outcome.failure;
        EXPECT_NE(outcome.failure.find(readCase.problem), std::string::npos) << outcome.failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CatalogueReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueReadTest, MissingCatalogueIsAFailureThatNamesIt) {
    TempFolder folder;
    const std::string sPath = folder / "dependencies.txt";
    const CatalogueContent outcome = ReadWholeCatalogue(sPath);
    EXPECT_TRUE(outcome.records.empty());
    EXPECT_EQ(outcome.failure.rfind("The dependency catalogue \"" + sPath + "\" was not found.", 0),
              0u)
        << outcome.failure;
}

// Every value the writer accepts reads back as it was written.
TEST(CatalogueWriteTest, WrittenRecordsReadBackUnchanged) {
    TempFolder folder;
    const std::string sPath = folder / "dependencies.txt";
    // Commas, empty and padded fields, non-ASCII text and an embedded CRLF must all survive a
    // write followed by a read.
    const std::vector<DependencyRecord> records = {
        kSound,
        {"Charts, graphs", "", "  padded\t", "charts.exe"},
        {"Caf\u00E9 \u20AC", "it's", "two\r\nlines", "cafe.exe"},
    };
    DependencyCatalogueWriter writer(sPath);
    for (const DependencyRecord& record : records) {
        writer.Add(record);
    }
    writer.WriteOut();

    EXPECT_EQ(ReadWholeCatalogue(sPath).records, records);
}

TEST(CatalogueWriteTest, RecordsReplaceAnOlderFileAndNoneLeaveIt) {
    TempFolder folder;
    const std::string sPath = folder / "dependencies.txt";
    WriteTextFile(sPath, "\"Old\",\"1\",\"x\",\"old.exe\"\r\n");
    // Writing out with no records leaves an older file as it was; with records, the file is
    // replaced, every field quoted.
    DependencyCatalogueWriter(sPath).WriteOut();
    EXPECT_EQ(ReadTextFile(sPath), "\"Old\",\"1\",\"x\",\"old.exe\"\r\n");
    DependencyCatalogueWriter writer(sPath);
    writer.Add(kCharts);
    writer.WriteOut();
    EXPECT_EQ(ReadTextFile(sPath), "\"Charts\",\"2\",\"x\",\"charts.exe\"\r\n");
}

// A value that could not read back is refused, and the records before it stay as written.
TEST(CatalogueWriteTest, RefusesValuesThatCannotReadBack) {
    const struct {
        DependencyRecord record;
        const char* problem;
    } refusals[] = {
        {{"Quoted", "say \"hi\"", "x", "q.exe"},
         "its field 2, \"say \"hi\"\", holds a double quote"},
        {{"Wide", "1", "x", "\u65E5\u672C.exe"},
         "its field 4, \"\u65E5\u672C.exe\", holds a character that the package's 8-bit code page "
         "cannot hold"},
    };
    for (const auto& refusal : refusals) {
        TempFolder folder;
        const std::string sPath = folder / "dependencies.txt";
        DependencyCatalogueWriter writer(sPath);
        writer.Add(kSound);
        // Add throws before the bad record is kept, so WriteOut still writes kSound alone.
        try {
            writer.Add(refusal.record);
            ADD_FAILURE() << refusal.record.name << " was written";
        } catch (const Failure& failure) {
            EXPECT_NE(failure.Description().find(refusal.problem), std::string::npos)
                << failure.Description();
        }
        writer.WriteOut();
        EXPECT_EQ(ReadWholeCatalogue(sPath).records, std::vector<DependencyRecord>{kSound});
    }
}

}  // namespace
}  // namespace glimforge::test
