/*
 * Checks cIniCache by reading fixtures and small files made in a fresh folder, then writing
 * through the cache and comparing the bytes on disk with the expected text. Tables drive the read,
 * write, header and strange-line tests; the tests on slots, debug reloads and batches check when
 * memory and disk change. Each test builds its own cIniCache, so no loaded file carries over to
 * the next test. Where a call must be refused, a cReportCapture is created first and its recorded
 * expressions are compared afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/core/ini.h"
#include "support/file_text.h"
#include "support/report_capture.h"

namespace {

namespace fs = std::filesystem;

// TextTranslatesHashValues opens a fixture through this path after changing the working folder, so
// QUARTER_FIXTURES_DIR has to be absolute.
const std::string kFixtures = std::string(QUARTER_FIXTURES_DIR) + "/core/ini/";

// Runs the test from another folder, so relative names like data/translation.ini hit fixtures.
class cScopedCwd {
public:
    // mOld is filled before the body changes the folder; read any later, it would hold dir itself.
    // The working folder belongs to the whole process, not just to this test.
    explicit cScopedCwd(const std::string& dir) : mOld(fs::current_path()) { fs::current_path(dir); }
    ~cScopedCwd() { fs::current_path(mOld); }

private:
    fs::path mOld;
};

// One lookup, read both as text and as a number. A missing key and a value that does not start
// with a number both give 0, so mInt alone cannot tell them apart.
struct sReadCase {
    const char* mSection;
    const char* mKey;
    const char* mString;
    int mInt;
};

const sReadCase kReadCases[] = {
    {"main", "x", "5", 5},             // 'x = 5': blanks around '='
    {"MAIN", "X", "5", 5},             // section and key ignore case
    {"main", "empty", "", 0},          // 'x='
    {"main", "bare", "", 0},           // 'x' without '=' does not match
    {"main", "quoted", "Hello\"", 0},  // only the leading quote goes
    {"main", "dup", "first", 0},       // the first occurrence wins
    {"main", "key", "", 0},            // 'keyX=1' is not the key 'key'
    {"main", "indented", "7", 7},      // leading blanks of a line are skipped
    {"main", "num", "12abc", 12},      // decimal prefix
    {"main", "neg", "-3", -3},
    {"main", "pad", "spaced", 0},      // every '=' and blank after the key goes
    {"main", "only", "", 0},           // the search stops at the next header
    {"other", "dup", "other", 0},
    {"spaced", "v", "1", 1},           // a header preceded by blanks is found
    {"blank", "w", "", 0},             // '[ blank ]' is not the section blank
    {" blank ", "w", "2", 2},
    {"missing", "x", "", 0},
};

TEST(Ini, ReadTable)
{
    cIniCache ini;
    const std::string file = kFixtures + "read.ini";
    for (const sReadCase& c : kReadCases) {
        SCOPED_TRACE(std::string(c.mSection) + "/" + c.mKey);
        EXPECT_STREQ(ini.GetString(file.c_str(), c.mSection, c.mKey), c.mString);
        EXPECT_EQ(ini.GetInt(file.c_str(), c.mSection, c.mKey), c.mInt);
    }
    EXPECT_FLOAT_EQ(ini.GetFloat(file.c_str(), "main", "flt"), 2.5f);
    EXPECT_FLOAT_EQ(ini.GetFloat(file.c_str(), "main", "nothing"), 0.0f);
}

// GetString hands out four buffers in turn, so a returned text lasts for three more successful
// reads and is overwritten by the fourth. With first in buffer 0, the reads into results land in
// buffers 1, 2, 3 and then 0 again.
TEST(Ini, FifthResultReusesTheFirstBuffer)
{
    cIniCache ini;
    const std::string file = kFixtures + "read.ini";
    const char* first = ini.GetString(file.c_str(), "main", "x");
    const char* results[4];
    for (const char*& r : results)
        r = ini.GetString(file.c_str(), "other", "dup");
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(results[i], first);
    EXPECT_EQ(results[3], first);
    EXPECT_STREQ(first, "other");
    // Missing values are a constant, not a ring buffer.
    EXPECT_EQ(ini.GetString(file.c_str(), "main", "nope"), ini.GetString(file.c_str(), "x", "y"));
}

// Eleven files go through ten slots, so loading f10 drops f0, the oldest. Find only looks into the
// slots: it returns null for f0 although the file is still on disk.
TEST(Ini, CacheKeepsTenFilesAndFindsByNameIgnoringCase)
{
    const std::string dir = makeTempDir("ini-cache");
    cIniCache ini;
    for (int i = 0; i < 11; ++i) {
        const std::string name = dir + "/f" + std::to_string(i) + ".ini";
        writeAll(name, "[s]\r\nk=" + std::to_string(i) + "\r\n");
        EXPECT_EQ(ini.GetInt(name.c_str(), "s", "k"), i);
    }
    EXPECT_EQ(ini.Find((dir + "/f0.ini").c_str()), nullptr);
    ASSERT_NE(ini.Find((dir + "/F1.INI").c_str()), nullptr);
    EXPECT_EQ(ini.Find((dir + "/F10.INI").c_str()), &ini.Slots()[INI_SLOTS - 1]);
}

// A file that cannot be opened still takes a slot, as an empty text, and later reads answer from
// that slot even once the file exists. Debug mode loads the file again for a read, which makes k=1
// and then k=2 visible although both were written past the cache.
TEST(Ini, MissingFileStaysEmptyUnlessDebugReloads)
{
    const std::string dir = makeTempDir("ini-debug");
    const std::string name = dir + "/late.ini";
    cIniCache ini;
    EXPECT_STREQ(ini.GetString(name.c_str(), "s", "k"), "");
    writeAll(name, "[s]\r\nk=1\r\n");
    EXPECT_STREQ(ini.GetString(name.c_str(), "s", "k"), ""); // cached as empty
    ini.SetDebug(1);
    EXPECT_STREQ(ini.GetString(name.c_str(), "s", "k"), "1");
    writeAll(name, "[s]\r\nk=2\r\n");
    EXPECT_EQ(ini.GetInt(name.c_str(), "s", "k"), 2);
}

// GetWString takes no section and searches only the lines before the first header. That is why it
// does not find 'k', while GetString finds the same key under [sec].
TEST(Ini, WideFileReadsUnitsAndNeverMatchesItsFirstLine)
{
    cIniCache ini;
    const std::string file = kFixtures + "wide.ini";
    EXPECT_EQ(std::u16string(ini.GetWString(file.c_str(), "#FIRST")), u"");
    EXPECT_EQ(std::u16string(ini.GetWString(file.c_str(), "#MAP_LEVEL")), u"Level \u0141");
    EXPECT_EQ(std::u16string(ini.GetWString(file.c_str(), "#QUOTED")), u"Hi\"");
    EXPECT_EQ(std::u16string(ini.GetWString(file.c_str(), "k")), u""); // past the header
    EXPECT_EQ(std::u16string(ini.GetWString(file.c_str(), "")), u"");
    // 8-bit reads narrow each unit to its low byte.
    EXPECT_STREQ(ini.GetString(file.c_str(), "sec", "k"), "vA");
}

TEST(Ini, NarrowFileWidensBytes)
{
    cIniCache ini;
    const std::string file = kFixtures + "narrow_translation.ini";
    // The accented letter comes back as the single unit 0x00E9: each byte is widened by itself,
    // without decoding multi-byte characters.
    EXPECT_EQ(std::u16string(ini.GetWString(file.c_str(), "#CAFE")), u"caf\u00e9");
    EXPECT_EQ(std::u16string(ini.GetWString(file.c_str(), "#AFTER")), u"");
}

// GetText looks up '#' values in data/translation.ini, a name relative to the working folder, so
// the fixture is copied there before cScopedCwd enters the folder. Other values are only widened.
TEST(Ini, TextTranslatesHashValues)
{
    const std::string dir = makeTempDir("ini-translate");
    fs::create_directories(dir + "/data");
    fs::copy_file(kFixtures + "wide.ini", dir + "/data/translation.ini");
    cScopedCwd cwd(dir);
    cIniCache ini;
    const std::string file = kFixtures + "read.ini";
    EXPECT_EQ(std::u16string(ini.GetText(file.c_str(), "main", "caption")), u"Level \u0141");
    EXPECT_EQ(std::u16string(ini.GetText(file.c_str(), "main", "plain")), u"Start");
    EXPECT_EQ(std::u16string(ini.GetText(file.c_str(), "main", "gone")), u"");
    EXPECT_EQ(std::u16string(ini.GetText(file.c_str(), "main", "first")), u"");
    EXPECT_EQ(std::u16string(ini.GetText(file.c_str(), "main", "nothing")), u"");
}

// A ring buffer holds 2048 bytes: 2047 characters and a zero, or 1023 two-byte units and a
// two-byte zero, as (1023 + 1) * 2 = 2048.
TEST(Ini, LongValuesAreCutToTheRing)
{
    const std::string dir = makeTempDir("ini-long");
    const std::string name = dir + "/long.ini";
    writeAll(name, "[s]\r\nk=" + std::string(5000, 'a') + "\r\n#W=" + std::string(5000, 'b'));
    cIniCache ini;
    EXPECT_EQ(std::strlen(ini.GetString(name.c_str(), "s", "k")), 2047u);
    // The wide read needs a file of its own: in long.ini '#W' stands below [s], where GetWString
    // does not look.
    writeAll(dir + "/w.ini", "#W=" + std::string(5000, 'b'));
    EXPECT_EQ(std::u16string(ini.GetWString((dir + "/w.ini").c_str(), "#W")).size(), 1023u);
}

TEST(Ini, SectionsListAndTooSmallBuffer)
{
    cIniCache ini;
    const std::string file = kFixtures + "read.ini";
    char buf[64];
    ini.GetSections(file.c_str(), buf, sizeof buf);
    // Each name ends with a zero and one more zero closes the list. The literal's implicit
    // terminator is that closing zero, and sizeof includes it in the comparison.
    const char expected[] = "Main\0spaced\0 blank \0other\0";
    EXPECT_EQ(std::memcmp(buf, expected, sizeof expected), 0);

    cReportCapture rc;
    std::memset(buf, 'x', sizeof buf);
    // Main needs 0 + 4 + 2 = 6 bytes and leaves 5 used; spaced needs 5 + 6 + 2 = 13 and leaves 12
    // used; the next name would need 12 + 7 + 2 = 21 of 14. The 2 covers the name's zero and the
    // closing zero, so a cut list is still closed, here at index 12.
    ini.GetSections(file.c_str(), buf, 14); // " blank " does not fit after Main and spaced
    EXPECT_EQ(std::memcmp(buf, "Main\0spaced\0\0", 13), 0);
    // A single report shows that the listing stops at the first name that does not fit and does
    // not try 'other'.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"used + name.size() + 2 <= size"});
}

// A null mBefore means the file does not exist yet. mValue and mAfter are null together for the
// long value, whose texts the test builds itself.
struct sWriteCase {
    const char* mName;
    const char* mBefore;
    const char* mSection;
    const char* mKey;
    const char* mValue;
    const char* mAfter;
};

// A new key goes in after the line breaks and blanks that follow the header, so it takes over the
// indent of the old first key. Replacing a value removes the white space up to the next text and
// writes one line end instead, which is why an empty line vanishes.
const sWriteCase kWriteCases[] = {
    {"new key goes under its header", "[s]\r\nold=1\r\n", "s", "new", "2",
     "[s]\r\nnew=2\r\nold=1\r\n"},
    {"replaced value drops the empty line", "[s]\r\na=1\r\n\r\nb=2\r\n", "S", "a", "3",
     "[s]\r\na=3\r\nb=2\r\n"},
    {"new section at the end", "[s]\r\na=1\r\n", "t", "k", "v", "[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
    {"unfinished last line gets its line end", "[s]\r\na=1", "t", "k", "v",
     "[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
    {"missing file", nullptr, "s", "k", "v", "[s]\r\nk=v\r\n"},
    {"last value without line end", "[s]\r\na=1", "s", "a", "22", "[s]\r\na=22\r\n"},
    {"header without line end", "[s]", "s", "k", "v", "[s]\r\nk=v\r\n"},
    {"key of a later section stays there", "[s]\r\na=1\r\n[t]\r\nk=1\r\n", "s", "k", "2",
     "[s]\r\nk=2\r\na=1\r\n[t]\r\nk=1\r\n"},
    {"blank lines and indent before the first key", "[s]\r\n\r\n  a=1\r\n", "s", "k", "v",
     "[s]\r\n\r\n  k=v\r\na=1\r\n"},
    {"long value", "[s]\r\n", "s", "k", nullptr, nullptr},
};

TEST(Ini, WriteCases)
{
    const std::string dir = makeTempDir("ini-write");
    const std::string longValue(5000, 'z');
    int n = 0;
    for (const sWriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.mName);
        const std::string name = dir + "/w" + std::to_string(++n) + ".ini";
        if (c.mBefore)
            writeAll(name, c.mBefore);
        // A new cache for each case forces the write to start from the file on disk.
        cIniCache ini;
        const char* value = c.mValue ? c.mValue : longValue.c_str();
        ini.WriteString(name.c_str(), c.mSection, c.mKey, value);
        const std::string after = c.mAfter ? c.mAfter : "[s]\r\nk=" + longValue + "\r\n";
        EXPECT_EQ(readAll(name), after);
        // The text in memory must match the disk byte for byte, since later reads and writes work
        // on it.
        EXPECT_EQ(std::string(ini.Find(name.c_str())->mText), after);
    }
}

TEST(Ini, WriteNumbersAndDeleteSection)
{
    const std::string dir = makeTempDir("ini-numbers");
    const std::string name = dir + "/n.ini";
    writeAll(name, "[a]\r\nx=1\r\n[b]\r\ny=2\r\n\r\n  [c]\r\nz=3\r\n");
    cIniCache ini;
    // Replacing y=2 also takes the empty line and the indent before [c], so that header moves to
    // the start of its line. The new key f then goes directly below [b], above y.
    ini.WriteInt(name.c_str(), "b", "y", -42);
    ini.WriteFloat(name.c_str(), "b", "f", 0.5f);
    EXPECT_EQ(readAll(name), "[a]\r\nx=1\r\n[b]\r\nf=0.500000\r\ny=-42\r\n[c]\r\nz=3\r\n");
    ini.DeleteSection(name.c_str(), "B");
    EXPECT_EQ(readAll(name), "[a]\r\nx=1\r\n[c]\r\nz=3\r\n");
    // Deleting an absent section changes nothing; deleting the last one removes everything to the
    // end of the file.
    ini.DeleteSection(name.c_str(), "nothing");
    ini.DeleteSection(name.c_str(), "c");
    EXPECT_EQ(readAll(name), "[a]\r\nx=1\r\n");
    EXPECT_EQ(ini.GetInt(name.c_str(), "c", "z"), 0);
}

// A 16-bit file can be read but not changed. Both calls stop at the same check before anything
// reaches the disk.
TEST(Ini, WriteIntoWideFileIsRefused)
{
    const std::string dir = makeTempDir("ini-wide-write");
    const std::string name = dir + "/wide.ini";
    fs::copy_file(kFixtures + "wide.ini", name);
    const std::string before = readAll(name);
    cIniCache ini;
    cReportCapture rc;
    ini.WriteString(name.c_str(), "sec", "k", "x");
    ini.DeleteSection(name.c_str(), "sec");
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!slot.mWide", "!slot.mWide"}));
    EXPECT_EQ(readAll(name), before);
}

// Inside a batch a write changes only the text in memory, and EndBatch saves it. A debug reload at
// the read would bring back k=0 and lose the change, so a slot with unsaved changes is not
// reloaded.
TEST(Ini, BatchWritesOnceAtTheEnd)
{
    const std::string dir = makeTempDir("ini-batch");
    const std::string name = dir + "/b.ini";
    cIniCache ini;
    ini.WriteString(name.c_str(), "s", "k", "0");
    ini.SetDebug(1); // debug reads must see the unsaved changes, not the disk
    ini.BeginBatch();
    ini.WriteString(name.c_str(), "s", "k", "1");
    EXPECT_STREQ(ini.GetString(name.c_str(), "s", "k"), "1");
    EXPECT_EQ(readAll(name), "[s]\r\nk=0\r\n");
    EXPECT_TRUE(ini.EndBatch());
    EXPECT_EQ(readAll(name), "[s]\r\nk=1\r\n");
}

// Open batches are counted. The inner EndBatch returns true without writing, and the outermost one
// saves both changed files.
TEST(Ini, NestedBatchesWriteAtTheOutermostEnd)
{
    const std::string dir = makeTempDir("ini-batch-nest");
    const std::string a = dir + "/a.ini", b = dir + "/b.ini";
    cIniCache ini;
    ini.BeginBatch();
    ini.WriteString(a.c_str(), "s", "k", "1");
    ini.BeginBatch();
    ini.WriteString(b.c_str(), "s", "k", "2");
    ini.WriteString(a.c_str(), "s", "j", "3");
    EXPECT_TRUE(ini.EndBatch());
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(b));
    EXPECT_TRUE(ini.EndBatch());
    // The key j was added after k, and new keys go directly below the header, so j=3 stands first.
    EXPECT_EQ(readAll(a), "[s]\r\nj=3\r\nk=1\r\n");
    EXPECT_EQ(readAll(b), "[s]\r\nk=2\r\n");
    ini.WriteString(a.c_str(), "s", "k", "4"); // no batch open: written at once
    EXPECT_EQ(readAll(a), "[s]\r\nj=3\r\nk=4\r\n");

    cReportCapture rc;
    EXPECT_FALSE(ini.EndBatch());
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"mBatch > 0"});
}

// A slot may be needed for another file before the batch ends, so a changed text is saved when it
// is pushed out; otherwise its change would be lost. The ten reads name files that do not exist,
// which take a slot all the same.
TEST(Ini, BatchChangePushedOutOfTheCacheIsSaved)
{
    const std::string dir = makeTempDir("ini-batch-push");
    const std::string name = dir + "/b.ini";
    cIniCache ini;
    ini.BeginBatch();
    ini.WriteString(name.c_str(), "s", "k", "1");
    for (int i = 0; i < INI_SLOTS; ++i) // ten other files push it out
        ini.GetString((dir + "/other" + std::to_string(i) + ".ini").c_str(), "s", "k");
    EXPECT_EQ(ini.Find(name.c_str()), nullptr);
    EXPECT_EQ(readAll(name), "[s]\r\nk=1\r\n");
    EXPECT_TRUE(ini.EndBatch());
    EXPECT_STREQ(ini.GetString(name.c_str(), "s", "k"), "1");
}

TEST(Ini, FreeingTheCacheInsideABatchSavesItsChanges)
{
    const std::string dir = makeTempDir("ini-batch-free");
    const std::string name = dir + "/b.ini";
    cIniCache ini;
    ini.BeginBatch();
    ini.WriteString(name.c_str(), "s", "k", "1");
    EXPECT_FALSE(fs::exists(name));
    // FreeAll empties the slots but leaves the batch open, so the EndBatch below still has its
    // partner and succeeds.
    ini.FreeAll();
    EXPECT_EQ(readAll(name), "[s]\r\nk=1\r\n");
    EXPECT_EQ(ini.Find(name.c_str()), nullptr);
    EXPECT_TRUE(ini.EndBatch()); // nothing left to write
    EXPECT_EQ(readAll(name), "[s]\r\nk=1\r\n");
}

TEST(Ini, WideReadOfAnEightBitValueEndsAtItsFirstZero)
{
    const std::string dir = makeTempDir("ini-zero");
    const std::string name = dir + "/z.ini";
    const char text[] = "#Z=ab\0cd\r\n#N=\0\0xy\r\n";
    // The length is given because a plain C string would end at the first embedded zero; the minus
    // 1 leaves out the literal's own terminator.
    writeAll(name, std::string(text, sizeof text - 1));
    cIniCache ini;
    EXPECT_EQ(std::u16string(ini.GetWString(name.c_str(), "#Z")), u"ab");
    // 0s right after '=' belong to the separator, not the value.
    EXPECT_EQ(std::u16string(ini.GetWString(name.c_str(), "#N")), u"xy");
}

TEST(Ini, FailedWriteKeepsTheOldFile)
{
    const std::string dir = makeTempDir("ini-fail");
    const std::string name = dir + "/gone/f.ini";
    cIniCache ini;
    ini.WriteString(name.c_str(), "s", "k", "v"); // its folder does not exist: logged, no file
    EXPECT_FALSE(fs::exists(name));
    EXPECT_FALSE(ini.WriteFile(name.c_str()));
    // A failed save does not undo the change in memory, so reads go on with the new value.
    EXPECT_STREQ(ini.GetString(name.c_str(), "s", "k"), "v");
}

// Reader, section list, writer and deletion share one header rule: a '[' line with a ']' on it,
// the name up to that first ']', the rest of the line ignored; a '[' line without ']' is no header.
TEST(Ini, OneHeaderRuleForReadingListingWritingAndDeleting)
{
    const std::string dir = makeTempDir("ini-headers");
    const struct {
        const char* mWhat;
        const char* mText;
        const char* mSections; // the list, names joined by '|'
        const char* mA;        // [s] a
        const char* mAfterWrite; // the file after [s] b=9 is written
    } cases[] = {
        {"text after the ']'", "[s][old]\r\na=1\r\n[t]\r\na=2\r\n", "s|t", "1",
         "[s][old]\r\nb=9\r\na=1\r\n[t]\r\na=2\r\n"},
        {"a '[' line without ']' is a plain line", "[notes\r\n[s]\r\na=1\r\n", "s", "1",
         "[notes\r\n[s]\r\nb=9\r\na=1\r\n"},
        {"nor does it end a section", "[s]\r\n[notes\r\na=1\r\n", "s", "1",
         "[s]\r\nb=9\r\n[notes\r\na=1\r\n"},
        {"the name ends at the first ']'", "[s]x]\r\na=1\r\n", "s", "1", "[s]x]\r\nb=9\r\na=1\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        const std::string name = dir + "/h" + std::to_string(++n) + ".ini";
        writeAll(name, c.mText);
        cIniCache ini;
        std::string list;
        for (const std::string& section : ini.SectionNames(name.c_str()))
            list += (list.empty() ? "" : "|") + section;
        EXPECT_EQ(list, c.mSections);
        EXPECT_STREQ(ini.GetString(name.c_str(), "s", "a"), c.mA);
        EXPECT_TRUE(ini.HasSection(name.c_str(), "s"));
        EXPECT_TRUE(ini.HasKey(name.c_str(), "s", "a"));
        ini.WriteString(name.c_str(), "s", "b", "9");
        EXPECT_EQ(readAll(name), c.mAfterWrite);
        ini.DeleteSection(name.c_str(), "s");
        EXPECT_FALSE(ini.HasSection(name.c_str(), "s"));
        // In the first case [t] also has a key a. The empty answer shows that a search for a
        // deleted section does not run on into the next one.
        EXPECT_STREQ(ini.GetString(name.c_str(), "s", "a"), "");
    }
    // A name the reader could not find again is not written.
    const std::string name = dir + "/refused.ini";
    cIniCache ini;
    cReportCapture rc;
    // Such a name would not survive reading: 'a]b' would come back as 'a', and a line break would
    // split the header in two.
    ini.WriteString(name.c_str(), "a]b", "k", "v");
    ini.WriteString(name.c_str(), "a\nb", "k", "v");
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(rc.Count("section name without ']' or line break"), 2u);
}

// Indents, empty lines and blanks around '=' or after ']' are accepted. Positions are byte
// offsets: '[s]' and 'a=1' take 5 bytes each with their line ends, so a third line starts at 10.
TEST(Ini, LinesTheWriterWouldNotWriteAreFound)
{
    const std::string dir = makeTempDir("ini-strange");
    const struct {
        const char* mText;
        int mAt; // position of the first strange line, -1 for none
    } cases[] = {
        {"", -1},
        {"[s]\r\na=1\r\n\r\n  b = 2\r\n[t]  \r\n", -1},
        {"[s]\r\na=1\r\n[t][u]\r\n", 10},
        {"[s]\r\n[open\r\na=1\r\n", 5},
        {"[s]\r\na=1\r\ngarbage\r\n", 10},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mText);
        const std::string name = dir + "/s" + std::to_string(++n) + ".ini";
        writeAll(name, c.mText);
        cIniCache ini;
        EXPECT_EQ(ini.FirstStrangeLine(name.c_str()), c.mAt);
    }
}

} // namespace
