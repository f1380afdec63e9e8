/*
 * Exercises the file layer on real files in temporary folders: open handles, whole-file load and
 * save, packed images, and the string and path helpers. Refusals are checked twice over, by the 0
 * result and by the out pointer, which is often preset to a junk value so that a null proves the
 * call wrote it. Loads that could block or that must leave a log line run in a child process with
 * its own folder, and the parent then searches that folder for the log. Packed images come from
 * packzPack or are assembled by hand with a chosen header.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "support/alloc_watch.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/run_in_folder.h"
#include "tools/packz/pack.h"

namespace {

namespace fs = std::filesystem;

// Repeatable text without zero bytes. Steps of 7 modulo 26 give a, h, o, v, then c (28 % 26 = 2),
// and all 26 letters come up before the sequence repeats.
std::string pattern(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + (i * 7) % 26);
    return s;
}

TEST(File, ModesReadWriteSeekSize)
{
    const std::string dir = makeTempDir("file-modes");
    const std::string name = dir + "/f.bin";
    EXPECT_EQ(fileOpen(name.c_str(), FILE_READ), nullptr);
    EXPECT_EQ(fileOpen(name.c_str(), FILE_UPDATE), nullptr); // r+b needs an existing file
    EXPECT_EQ(fileOpen("", FILE_WRITE), nullptr);
    EXPECT_EQ(fileOpen(nullptr, FILE_READ), nullptr);

    FileHandle f = fileOpen(name.c_str(), FILE_WRITE);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fileWrite(f, "hello world", 11), 11);
    EXPECT_EQ(readAll(name), "hello world"); // flushed at once
    EXPECT_TRUE(fileClose(f));

    // This mode has to keep the old content and allow both writing and reading. Writing W at 6
    // turns the text into "hello World", so five bytes from 3 are "lo Wo".
    f = fileOpen(name.c_str(), 7);
    ASSERT_NE(f, nullptr);
    fileSeek(f, 6);
    EXPECT_EQ(fileWrite(f, "W", 1), 1);
    // Offsets count from the start of the file: the write left the position at 7, and a relative
    // seek would end up at 10.
    fileSeek(f, 3);
    EXPECT_EQ(fileSize(f), 11);
    char buf[8] = {};
    EXPECT_EQ(fileRead(f, buf, 5), 5); // the size query kept the position
    EXPECT_STREQ(buf, "lo Wo");
    EXPECT_EQ(fileRead(f, nullptr, 5), 0);
    EXPECT_EQ(fileRead(f, buf, 0), 0);
    EXPECT_EQ(fileWrite(f, nullptr, 3), 0);
    EXPECT_TRUE(fileClose(f));

    // A null handle has to be harmless in each call, since a failed fileOpen returns one. The last
    // seek has no result to check and just has to return.
    EXPECT_FALSE(fileClose(nullptr));
    EXPECT_EQ(fileSize(nullptr), 0);
    EXPECT_EQ(fileRead(nullptr, buf, 1), 0);
    EXPECT_EQ(fileWrite(nullptr, buf, 1), 0);
    fileSeek(nullptr, 3);
}

TEST(File, LoadPlainEmptyAndMissing)
{
    const std::string dir = makeTempDir("file-load");
    writeAll(dir + "/a.txt", "abc");
    writeAll(dir + "/empty.txt", "");
    char* out = reinterpret_cast<char*>(1);
    ASSERT_EQ(fileLoad((dir + "/a.txt").c_str(), &out), 3);
    EXPECT_EQ(std::memcmp(out, "abc\0\0", 5), 0); // two 0 bytes follow the data
    memFree(out);
    // An empty file and a missing one look the same to the caller: 0 and a null pointer. Here out
    // still holds the freed address, so the null shows that it was reset.
    EXPECT_EQ(fileLoad((dir + "/empty.txt").c_str(), &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(fileLoad((dir + "/none.txt").c_str(), &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(fileLoad(nullptr, &out), 0);
    EXPECT_EQ(fileLoad((dir + "/a.txt").c_str(), nullptr), 0);
}

TEST(File, FolderLoadsNothingAndAllocatesNothing)
{
    const std::string dir = makeTempDir("file-folder");
    fs::create_directories(dir + "/maps");
    fs::create_directories(dir + "/packed.iniz");
    // The trailing slash is a second spelling of the same folder, and the name ending in 'z' is
    // one that fileLoad would otherwise unpack.
    const std::string names[] = {dir + "/maps", dir + "/maps/", dir + "/packed.iniz"};
#ifdef QUARTER_TEST_ASAN
    // Started before the loop, so the largest request read at the end covers all three loads.
    ASSERT_TRUE(allocWatchStart());
#endif
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        char* out = reinterpret_cast<char*>(1);
        EXPECT_EQ(fileLoad(name.c_str(), &out), 0);
        EXPECT_EQ(out, nullptr);
    }
#ifdef QUARTER_TEST_ASAN
    // A folder reports a size of about 2 GiB; nothing near that may be asked for.
    EXPECT_LT(allocWatchLargest(), 1u << 20);
#else
    // The load checks above have already run, and a failure there still fails the test; the skip
    // marks just the unchecked allocation part.
    GTEST_SKIP() << "the allocation check needs AddressSanitizer";
#endif
}

// fileLoad of the path in a child process working in dir, with its per-user folder there too, so
// its log lands under dir; a load that blocks is ended by the alarm. True when nothing was loaded.
bool loadsNothingInChild(const std::string& dir, const std::string& path)
{
    return runInFolder(dir, [&] {
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
        ::alarm(20);
        char* out = reinterpret_cast<char*>(1);
        const int size = fileLoad(path.c_str(), &out);
        // Must come before _exit, which skips exit handlers and stdio flushing, so a buffered log
        // line could be lost.
        logClose();
        ::_exit(size == 0 && out == nullptr ? 0 : 2);
    });
}

// Every error log written under dir.
std::string logsUnder(const std::string& dir)
{
    std::string all;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty loop and an empty string
    // instead of an exception. The search is recursive, so callers needn't know where below dir
    // the log is put.
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.path().filename() == "gerr.log")
            all += readAll(entry.path().string());
    return all;
}

// A FIFO without a writer would block the read for ever, a device could feed it without end.
TEST(File, LoadRefusesAFifoAndADeviceWithALogLine)
{
    // A child would inherit the open log and write there, and the search below would find nothing.
    if (errorLog().IsOpen())
        GTEST_SKIP() << "this process already writes its log elsewhere";
    const std::string dir = makeTempDir("file-special");
    const std::string fifo = dir + "/pipe.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        // One folder for each path, pipe.ini-run and zero-run, keeps the two logs apart.
        const std::string folder = dir + "/" + fs::path(path).filename().string() + "-run";
        fs::create_directories(folder);
        EXPECT_TRUE(loadsNothingInChild(folder, path));
        EXPECT_NE(logsUnder(folder).find("fileLoad: \"" + path + "\" is not a regular file\n"), std::string::npos)
            << logsUnder(folder);
    }
}

// Sparse files: one byte past the limit, and one past 4 GiB whose size cut to 32 bits would be 3.
TEST(File, LoadRefusesAFileLargerThanTheLimitBeforeReadingIt)
{
    if (errorLog().IsOpen())
        GTEST_SKIP() << "this process already writes its log elsewhere";
    const std::string dir = makeTempDir("file-large");
    std::vector<std::string> paths;
    // The second size guards the order of steps: narrowed to 32 bits before the comparison it
    // would be 3 and pass the limit.
    for (uintmax_t size : {uintmax_t(FILE_LOAD_MAX) + 1, (uintmax_t(1) << 32) + 3}) {
        const std::string folder = dir + "/" + std::to_string(size);
        fs::create_directories(folder);
        paths.push_back(folder + "/big.ini");
        // resize_file needs an existing file. Growing it adds zeros that need no disk blocks where
        // the file system supports holes.
        writeAll(paths.back(), "[main]\n");
        std::error_code ec;
        fs::resize_file(paths.back(), size, ec);
        ASSERT_FALSE(ec) << ec.message();
    }
    // The children first: once this process has logged, they would log where it does.
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string folder = fs::path(path).parent_path().string();
        EXPECT_TRUE(loadsNothingInChild(folder, path));
        EXPECT_NE(logsUnder(folder).find("fileLoad: \"" + path + "\" is larger than " +
                                         std::to_string(FILE_LOAD_MAX) + " bytes\n"),
                  std::string::npos)
            << logsUnder(folder);
    }
#ifdef QUARTER_TEST_ASAN
    // Repeated in this process because the allocation watch can't see into the children. It is
    // restarted for each path, so one load's largest request doesn't count for the next.
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(allocWatchStart());
        char* out = reinterpret_cast<char*>(1);
        EXPECT_EQ(fileLoad(path.c_str(), &out), 0);
        EXPECT_EQ(out, nullptr);
        EXPECT_LT(allocWatchLargest(), 1u << 20);
    }
#endif
}

TEST(File, NamesResolveSeparatorAndCase)
{
    const std::string dir = makeTempDir("file-names");
    fs::create_directories(dir + "/Data/Font");
    writeAll(dir + "/Data/Font/Big.TGA", "x");
    char* out = nullptr;
    EXPECT_EQ(fileLoad((dir + "\\data\\font\\big.tga").c_str(), &out), 1);
    memFree(out);
    // The folders resolve to the existing Data/Font, while new.txt, which matches nothing yet,
    // keeps the spelling given.
    EXPECT_EQ(fileSave((dir + "/DATA/font/new.txt").c_str(), "yz", 2), 2);
    EXPECT_EQ(readAll(dir + "/Data/Font/new.txt"), "yz");
}

TEST(File, SaveReplacesWholeAndFailsCleanly)
{
    const std::string dir = makeTempDir("file-save");
    const std::string name = dir + "/s.txt";
    writeAll(name, "a much longer old content");
    EXPECT_EQ(fileSave(name.c_str(), "new", 3), 3);
    EXPECT_EQ(readAll(name), "new");
    // Saving nothing succeeds with 0, the same value as a failure, so the emptied file is what
    // proves the save took place.
    EXPECT_EQ(fileSave(name.c_str(), "", 0), 0);
    EXPECT_EQ(readAll(name), "");
    EXPECT_EQ(fileSave((dir + "/missing/s.txt").c_str(), "x", 1), 0);
    EXPECT_EQ(fileSave("", "x", 1), 0);
    EXPECT_EQ(fileSave(name.c_str(), nullptr, 1), 0);
}

TEST(File, PackedRoundTrip)
{
    const std::string dir = makeTempDir("file-z");
    const std::string data = pattern(1234);
    const std::string packed = packzPack(data);
    ASSERT_GE(packed.size(), 16u);
    // The header is 16 bytes: an eight-character mark, then the unpacked size as eight decimal
    // digits. The packed stream follows from offset 16.
    EXPECT_EQ(packed.substr(8, 8), "00001234");
    writeAll(dir + "/a.txtz", packed);
    writeAll(dir + "/a.txt", packed); // same bytes, but the name does not end in 'z'
    char* out = nullptr;
    ASSERT_EQ(fileLoad((dir + "/a.txtz").c_str(), &out), 1234);
    EXPECT_EQ(std::string(out, 1234), data);
    EXPECT_EQ(out[1234], 0);
    memFree(out);
    // The name alone decides about unpacking: here the packed bytes come back as they are, header
    // included.
    ASSERT_EQ(fileLoad((dir + "/a.txt").c_str(), &out), static_cast<int>(packed.size()));
    memFree(out);
}

// One image for fileUnpack. An mResult of 0 also means that the out pointer must come back null.
struct sUnpackCase {
    const char* mName;
    std::string mImage;
    int mResult;
};

// Digits must be exactly eight characters, padded if need be, or the stream no longer starts at
// offset 16. Nothing here checks that.
std::string withHeader(const char* digits, const std::string& stream)
{
    return std::string("PACKZ001") + digits + stream;
}

TEST(File, MalformedPackedFilesAreRefused)
{
    const std::string data = pattern(100);
    // Drops the packer's own header so that each case can put another in front of the same stream.
    const std::string stream = packzPack(data).substr(16);
    std::string corrupt = stream;
    // XOR with a nonzero value is sure to change the byte, whatever the packer put there.
    corrupt[corrupt.size() / 2] ^= 0x55;
    // The result is the length really unpacked, not the declared one: declared sizes of 10 and 0
    // both give 100, because the buffer has spare room. Declaring 10 for 4000 bytes exceeds that
    // room and is refused. The short image has 13 bytes, less than a header.
    const sUnpackCase cases[] = {
        {"good", withHeader("00000100", stream), 100},
        {"blanks and sign", withHeader("    +100", stream), 100},
        {"declared a little small", withHeader("00000010", stream), 100},
        {"declared far too small", withHeader("00000010", packzPack(pattern(4000)).substr(16)), 0},
        {"negative", withHeader("-0000001", stream), 0},
        // Eight digits stay below the size cap: the buffer is allocated and zlib refuses the stream.
        {"huge", withHeader("99999999", stream.substr(0, 4)), 0},
        {"not a number reads as 0", withHeader("abcdefgh", stream), 100}, // 256 bytes of room
        {"short", std::string("PACKZ00100000"), 0},
        {"header only", withHeader("00000100", ""), 0},
        {"corrupt stream", withHeader("00000100", corrupt), 0},
        {"truncated stream", withHeader("00000100", stream.substr(0, stream.size() - 5)), 0},
    };
    for (const sUnpackCase& c : cases) {
        SCOPED_TRACE(c.mName);
        char* out = reinterpret_cast<char*>(1);
        const int n = fileUnpack(c.mImage.data(), static_cast<int>(c.mImage.size()), &out);
        EXPECT_EQ(n, c.mResult);
        if (n > 0)
            EXPECT_EQ(std::string(out, static_cast<size_t>(n)), data);
        else
            EXPECT_EQ(out, nullptr);
        // Also reached with null after a refused case, so memFree has to accept null.
        memFree(out);
    }
    char* out = nullptr;
    EXPECT_EQ(fileUnpack(nullptr, 100, &out), 0);

    const std::string dir = makeTempDir("file-z-bad");
    writeAll(dir + "/bad.iniz", withHeader("-0000001", stream));
    // The same refusal has to pass through fileLoad, which unpacks this file because of its final
    // 'z'.
    EXPECT_EQ(fileLoad((dir + "/bad.iniz").c_str(), &out), 0);
    EXPECT_EQ(out, nullptr);
}

TEST(File, StrCopyN)
{
    char buf[32];
    // Filled with a visible letter, so a missing terminator would show up as extra x characters in
    // the comparisons.
    std::memset(buf, 'x', sizeof buf);
    // The size includes the terminator: 16 leaves room for 15 of the 20 characters, and a size of
    // 1 for the terminator alone.
    strCopyN(buf, "0123456789abcdefghij", 16);
    EXPECT_STREQ(buf, "0123456789abcde");
    strCopyN(buf, "ab", 16);
    EXPECT_STREQ(buf, "ab");
    strCopyN(buf, "zz", 1);
    EXPECT_STREQ(buf, "");
    strCopyN(buf, "zz", 0);
    strCopyN(buf, nullptr, 16);
    strCopyN(nullptr, "zz", 16);
    EXPECT_STREQ(buf, "");
}

// An empty mDir and a null one differ: "big.tga" has an empty folder part, while "data/font/"
// names no file, so both helpers return null.
struct sPathCase {
    const char* mPath;
    const char* mFileName; // null for none
    const char* mDir;      // null for none
};

// The last separator of either kind splits the path. The root is not kept: "/abs.ini" gives an
// empty folder, just like a bare name.
const sPathCase kPathCases[] = {
    {"data/font/big.tga", "big.tga", "data/font"},
    {"big.tga", "big.tga", ""},
    {"data/font/", nullptr, nullptr},
    {"data\\menu\\main.ini", "main.ini", "data\\menu"},
    {"data/mixed\\x.ini", "x.ini", "data/mixed"},
    {"/abs.ini", "abs.ini", ""},
    {"", nullptr, nullptr},
};

TEST(File, PathHelpers)
{
    for (const sPathCase& c : kPathCases) {
        SCOPED_TRACE(c.mPath);
        const char* name = pathGetFileName(c.mPath);
        if (c.mFileName)
            EXPECT_STREQ(name, c.mFileName);
        else
            EXPECT_EQ(name, nullptr);
        // Preset so that a refused path can be seen to leave the caller's buffer alone.
        char buf[64] = "untouched";
        const char* dir = pathGetDir(c.mPath, buf);
        if (c.mDir) {
            EXPECT_EQ(dir, buf);
            EXPECT_STREQ(buf, c.mDir);
        } else {
            EXPECT_EQ(dir, nullptr);
            EXPECT_STREQ(buf, "untouched");
        }
    }
    EXPECT_EQ(pathGetFileName(nullptr), nullptr);

    // Path, new extension, expected result. A dot counts only after the last separator, so
    // "data/x.dir/file" gets ".fh" appended instead of losing "dir/file". Of several dots the last
    // one is used, and an empty extension leaves the dot standing.
    const char* const ext[][3] = {
        {"data/font/big.tga", "fh", "data/font/big.fh"},
        {"data/x.dir/file", "fh", "data/x.dir/file.fh"},
        {"a.tga", "", "a."},
        {"a.b.c", "ogg", "a.b.ogg"},
        {"data\\x.dir\\file", "fh", "data\\x.dir\\file.fh"},
    };
    for (const auto& e : ext) {
        char buf[64];
        pathSetExt(e[0], e[1], buf);
        EXPECT_STREQ(buf, e[2]);
    }
    // No size is passed, yet both helpers must stop at the end of the array: 8 bytes hold the 7
    // characters "data/fo" and the terminator.
    char small[8];
    pathSetExt("data/font/big.tga", "fh", small);
    EXPECT_STREQ(small, "data/fo");
    pathGetDir("data/font/big.tga", small);
    EXPECT_STREQ(small, "data/fo");
}

} // namespace
