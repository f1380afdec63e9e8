/*
 * Runs the CSV parser over fixture and generated files and compares the calls it makes on a
 * builder. The first row supplies the titles; each later cell arrives as a title and value pair,
 * and a row end follows the cells. A recording builder flattens these calls into strings, so one
 * list comparison checks content, order and row breaks together. Faulty input is checked twice,
 * through the recorded calls and through the captured reports.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "framework/csvparser.h"
#include "support/fifo_child.h"
#include "support/report_capture.h"

namespace {

// Records every call as "title=value" or "|" for a row end.
class cRecordingBuilder : public cCSVBuilder {
public:
    void OnRowEnd() override { mCalls.push_back("|"); }
    void OnField(const char* title, const char* value) override
    {
        // Both texts are copied during the call, so the record stays valid after the parser is
        // freed.
        mCalls.push_back(std::string(title) + "=" + value);
    }
    std::vector<std::string> mCalls;
};

using tCalls = std::vector<std::string>;

std::string fixture(const std::string& name)
{
    return std::string(QUARTER_FIXTURES_DIR) + "/csv/" + name;
}

// Uses a new parser and builder per file, so nothing carries over between calls. A file that
// cannot be read gives an empty list.
tCalls parse(const std::string& file)
{
    cRecordingBuilder builder;
    cCSVParser parser;
    parser.Parse(file.c_str(), &builder);
    parser.Free();
    return builder.mCalls;
}

// ASSERT_EQ needs a void function, and on failure it returns only from here: the calling test goes
// on.
void writeFile(const std::string& path, const std::string& data)
{
    ASSERT_EQ(fileSave(path.c_str(), data.data(), int(data.size())), int(data.size()));
}

struct sCsvCase {
    const char* mFile;
    tCalls mExpected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of sCsvCase. Failures
// then show the file name instead of raw bytes.
void PrintTo(const sCsvCase& c, std::ostream* os)
{
    *os << c.mFile;
}

// GoogleTest allows only letters, digits and underscores in these names, and they must be unique.
// "crlf.csv" becomes "crlf", so two fixtures differing only in extension would clash.
std::string caseName(const ::testing::TestParamInfo<sCsvCase>& info)
{
    std::string name = info.param.mFile;
    name = name.substr(0, name.find('.'));
    // The cast matters because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

class CsvFixtureTest : public ::testing::TestWithParam<sCsvCase> {};

TEST_P(CsvFixtureTest, GivesTheRecordedSequence)
{
    EXPECT_EQ(parse(fixture(GetParam().mFile)), GetParam().mExpected);
}

// A cell that is present but empty is delivered as "C=", as after a trailing semicolon, while
// cells missing from a short row are not delivered at all.
INSTANTIATE_TEST_SUITE_P(Csv, CsvFixtureTest, ::testing::Values(
    sCsvCase{"crlf.csv", {"A=1", "B=2", "|", "A=3", "B=4", "|"}},
    // Empty lines and lines of blanks deliver nothing.
    sCsvCase{"blank_lines.csv", {"A=1", "B=2", "|", "A=3", "B=4", "|"}},
    sCsvCase{"quoted.csv", {"A=x;y", "B=say \"hi\"", "|", "A= a ; b ", "B=two\nlines", "|"}},
    sCsvCase{"blanks.csv", {"A=x", "B=q r", "C=", "|", "A=y", "B=z", "C=", "|"}},
    sCsvCase{"trailing_semicolon.csv", {"A=1", "B=2", "C=", "|"}},
    sCsvCase{"short_row.csv", {"A=1", "|", "A=2", "B=3", "|", "A=4", "B=5", "C=6", "|"}},
    // The last row is delivered even without a final line break.
    sCsvCase{"no_final_break.csv", {"A=1", "B=2", "|", "A=3", "B=4", "|"}},
    sCsvCase{"bom.csv", {"A=1", "B=2", "|"}},
    sCsvCase{"titles_only.csv", {}},
    sCsvCase{"empty.csv", {}}), caseName);

TEST(Csv, OneHundredTwentiethFieldIsStoredAndReported)
{
    cReportCapture rc;
    tCalls calls = parse(fixture("field120.csv"));
    // Reported once for the titles row and once for the full data row.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"mFieldNum < TITLES_MAX", "mFieldNum < TITLES_MAX"}));
    // 120 fields and a row end, then two fields and a row end: 124 calls.
    ASSERT_EQ(calls.size(), 120u + 1 + 2 + 1);
    EXPECT_EQ(calls[0], "T1=v1");
    EXPECT_EQ(calls[119], "T120=v120");
    EXPECT_EQ(calls[120], "|");
    // The next row starts again at field 0.
    EXPECT_EQ(calls[121], "T1=w1");
    EXPECT_EQ(calls[122], "T2=w2");
}

TEST(Csv, FieldsBeyondTheSlotsAreReportedAndDropped)
{
    cReportCapture rc;
    tCalls calls = parse(fixture("field121.csv"));
    EXPECT_EQ(rc.Count("mFieldNum < TITLES_MAX"), 4u);
    // The total equals the count above, so no other kind of report was made.
    EXPECT_EQ(rc.Reports().size(), 4u);
    ASSERT_EQ(calls.size(), 121u);
    EXPECT_EQ(calls[119], "T120=v120");
    EXPECT_EQ(calls[120], "|");
}

TEST(Csv, CellsBeyondTheTitlesRowAreReportedAndDropped)
{
    cReportCapture rc;
    EXPECT_EQ(parse(fixture("extra_cells.csv")), (tCalls{"A=1", "B=2", "|", "A=5", "B=6", "|"}));
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"mFieldNum < mTitlesAmount", "mFieldNum < mTitlesAmount"}));
}

TEST(Csv, LongTitlesAndCellsAreCutAndReported)
{
    {
        cReportCapture rc;
        tCalls calls = parse(fixture("long_title.csv"));
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"size < TITLE_SIZE"}));
        // The title is cut to 99 characters but keeps its column, so the value 2 still arrives
        // under it.
        EXPECT_EQ(calls, (tCalls{"A=1", std::string(99, 'L') + "=2", "|"}));
    }
    {
        cReportCapture rc;
        tCalls calls = parse(fixture("long_cell.csv"));
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"size < VALUE_SIZE"}));
        EXPECT_EQ(calls, (tCalls{"A=" + std::string(255, 'c'), "B=2", "|"}));
    }
}

TEST(Csv, EmptyTitleIsReportedAndItsColumnStillDelivered)
{
    cReportCapture rc;
    EXPECT_EQ(parse(fixture("empty_title.csv")), (tCalls{"A=1", "=2", "C=3", "|"}));
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"size != 0"}));
}

TEST(Csv, BadNamesAndMissingFilesDeliverNothing)
{
    cReportCapture rc;
    cRecordingBuilder builder;
    cCSVParser parser;
    // A null and an empty name fail the same check before any opening; the missing file gets as
    // far as the open and reports there.
    parser.Parse(nullptr, &builder);
    parser.Parse("", &builder);
    parser.Parse(fixture("no_such_file.csv").c_str(), &builder);
    parser.Free();
    EXPECT_TRUE(builder.mCalls.empty());
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"file != 0 && file[ 0 ] != 0",
                                                    "file != 0 && file[ 0 ] != 0", "fileHandle"}));
}

// A FIFO without a writer: opened the blocking way it would wait for ever.
TEST(Csv, FifoIsRefusedAtOnceAsAFileThatCannotBeOpened)
{
    const std::string fifo = makeFifo("table.csv");
    ASSERT_FALSE(fifo.empty());
    EXPECT_TRUE(trueInChild(makeTempDir("csvfifo"), [&] {
        cReportCapture rc;
        return parse(fifo).empty() && rc.Exprs() == std::vector<std::string>{"fileHandle"};
    }));
}

TEST(Csv, FileOverTheOldLimitIsReadWhole)
{
    std::string path = makeTempDir("csv_large") + "/large.csv";
    std::string data = "NAME;VALUE\n";
    int rows = 0;
    // Stops at the first size of 60000 or more. The row added after the loop has no line break, so
    // losing the tail of the file would show.
    while (data.size() < 60000) {
        data += "row" + std::to_string(rows) + ";" + std::string(40, 'v') + "\n";
        ++rows;
    }
    data += "last;end";
    ++rows;
    writeFile(path, data);
    tCalls calls = parse(path);
    // Each data row gives three calls, two fields and a row end, and the titles row gives none.
    ASSERT_EQ(calls.size(), size_t(rows) * 3);
    EXPECT_EQ(calls[calls.size() - 3], "NAME=last");
    EXPECT_EQ(calls[calls.size() - 2], "VALUE=end");
}

TEST(Csv, PackedFileIsUnpacked)
{
    const std::string text = "A;B\n1;2\n";
    // compressBound gives the worst-case size for the buffer; compress then overwrites packedSize
    // with the length really used, and only that many bytes go into the image.
    uLongf packedSize = compressBound(uLong(text.size()));
    std::vector<Bytef> packed(packedSize);
    ASSERT_EQ(compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
                       uLong(text.size())), Z_OK);
    // The extra byte is for the terminator snprintf writes, which is left out of the image. The
    // number is the unpacked size: 8 bytes of text give "PACKED__00000008".
    char header[FILE_PACK_HEADER + 1];
    snprintf(header, sizeof header, "PACKED__%08d", int(text.size()));
    std::string image(header, FILE_PACK_HEADER);
    image.append(reinterpret_cast<const char*>(packed.data()), packedSize);
    std::string path = makeTempDir("csv_packed") + "/table.csvz";
    writeFile(path, image);
    EXPECT_EQ(parse(path), (tCalls{"A=1", "B=2", "|"}));
}

TEST(Csv, ParserIsReusableAndFreeIsIdempotent)
{
    cRecordingBuilder builder;
    cCSVParser parser;
    parser.Parse(fixture("crlf.csv").c_str(), &builder);
    // Parsing again without Free in between must start with the new file's titles; the builder
    // simply keeps collecting.
    parser.Parse(fixture("bom.csv").c_str(), &builder);
    parser.Free();
    parser.Free();
    EXPECT_EQ(builder.mCalls, (tCalls{"A=1", "B=2", "|", "A=3", "B=4", "|", "A=1", "B=2", "|"}));
}

} // namespace
