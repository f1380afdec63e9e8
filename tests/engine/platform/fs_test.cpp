/*
 * Checks the file layer on real folders: finding names regardless of case, choosing the user data
 * folder, making folders, and replacing files in one step. Each test that writes works in a folder
 * from makeTempDir, and entriesIn counts what is there afterwards, so a leftover temporary file
 * shows up as one entry too many. Working directory and environment belong to the whole process,
 * so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/plat_fs.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

// Counts direct entries, files and folders alike, without going into subfolders.
int entriesIn(const std::string& dir)
{
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        (void)e;
        ++n;
    }
    return n;
}

TEST(PlatFs, ResolveNames)
{
    const std::string d = makeTempDir("fs-resolve");
    fs::create_directories(d + "/Data/Menu");
    writeAll(d + "/Data/Menu/Main.ini", "x");
    // This name and the next differ in case alone, so the test needs a case-sensitive file system
    // to hold both.
    writeAll(d + "/Data/exact.ini", "x");
    writeAll(d + "/Data/EXACT.INI", "y");
    const struct {
        std::string mIn, mOut;
    } cases[] = {
        {d + "/Data/Menu/Main.ini", d + "/Data/Menu/Main.ini"},
        {d + "\\Data\\Menu\\Main.ini", d + "/Data/Menu/Main.ini"},
        {d + "/data/MENU/main.INI", d + "/Data/Menu/Main.ini"},
        {d + "/data/menu/new.ini", d + "/Data/Menu/new.ini"},     // a new file keeps its name
        {d + "/data/gone/New.ini", d + "/Data/gone/New.ini"},     // the rest after a miss stays
        {d + "/Data/exact.ini", d + "/Data/exact.ini"},           // the exact name wins
        {d + "/Data/Exact.ini", d + "/Data/EXACT.INI"},           // else the smallest match
        {d + "/data/./menu/../Menu/main.ini", d + "/Data/./Menu/../Menu/Main.ini"},
        {"", ""},
    };
    // Each part of the path is matched on its own, and "." and ".." pass through as they are. For
    // Exact.ini two files match; EXACT.INI is the smaller since 'E' (69) sorts before 'e' (101).
    for (const auto& c : cases)
        EXPECT_EQ(platResolvePath(c.mIn.c_str()), c.mOut) << c.mIn;
    EXPECT_EQ(platResolvePath(nullptr), "");
}

TEST(PlatFs, ResolveRelativeNames)
{
    const std::string d = makeTempDir("fs-relative");
    fs::create_directories(d + "/Sub");
    writeAll(d + "/Sub/File.txt", "x");
    const fs::path old = fs::current_path();
    fs::current_path(d);
    // The result stays relative and gains no leading "./".
    EXPECT_EQ(platResolvePath("sub\\file.TXT"), "Sub/File.txt");
    EXPECT_EQ(platResolvePath("none.txt"), "none.txt");
    // The checks above are EXPECTs, so a failed one still reaches this line and later tests do not
    // run inside the temporary folder.
    fs::current_path(old);
}

TEST(PlatFs, UserDataDir)
{
    const std::string d = makeTempDir("fs-userdir");
    {
        cScopedEnv xdg("XDG_DATA_HOME", (d + "/xdg/data").c_str());
        EXPECT_EQ(platUserDataDir(), d + "/xdg/data");
        // Asking for the folder also creates it, missing parents included.
        EXPECT_TRUE(fs::is_directory(d + "/xdg/data"));
    }
    const struct {
        const char* mXdg;
    } fallbacks[] = {{nullptr}, {""}, {"relative/path"}};
    // An XDG_DATA_HOME that is null, empty or relative is passed over in favour of HOME.
    for (const auto& f : fallbacks) {
        cScopedEnv xdg("XDG_DATA_HOME", f.mXdg);
        cScopedEnv home("HOME", (d + "/home").c_str());
        EXPECT_EQ(platUserDataDir(), d + "/home/.local/share");
        EXPECT_TRUE(fs::is_directory(d + "/home/.local/share"));
    }
}

TEST(PlatFs, MakeDirs)
{
    const std::string d = makeTempDir("fs-mkdir");
    EXPECT_TRUE(platMakeDirs(d + "/a/b/c"));
    EXPECT_TRUE(fs::is_directory(d + "/a/b/c"));
    // A folder that already exists counts as success, so callers need not check first. A file at
    // the end or in the middle of the path is a failure.
    EXPECT_TRUE(platMakeDirs(d + "/a/b/c"));
    writeAll(d + "/file", "x");
    EXPECT_FALSE(platMakeDirs(d + "/file"));
    EXPECT_FALSE(platMakeDirs(d + "/file/sub"));
    EXPECT_FALSE(platMakeDirs(""));
}

TEST(PlatFs, AtomicWrite)
{
    const std::string d = makeTempDir("fs-atomic");
    const std::string name = d + "/f.ini";
    ASSERT_TRUE(platWriteFileAtomic(name, "first", 5));
    EXPECT_EQ(readAll(name), "first");
    struct stat st{};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    // One read bit, for group or for others, is enough to pass; a file from mkstemp would have
    // mode 0600 and neither.
    EXPECT_NE(st.st_mode & 0044, 0u); // the usual mode, not a private temporary's
    ::chmod(name.c_str(), 0640);
    ASSERT_TRUE(platWriteFileAtomic(name, "second", 6));
    EXPECT_EQ(readAll(name), "second");
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u); // kept
    // Null data is accepted with length 0 and empties the file; with length 3, further down, it is
    // refused and the file stays.
    EXPECT_TRUE(platWriteFileAtomic(name, nullptr, 0));
    EXPECT_EQ(readAll(name), "");
    EXPECT_EQ(entriesIn(d), 1);

    // Failures: no folder; a folder in the way of the rename. Nothing is left behind.
    EXPECT_FALSE(platWriteFileAtomic(d + "/missing/f.ini", "x", 1));
    fs::create_directories(d + "/taken");
    // The file inside keeps the folder from being empty and shows afterwards that the failed write
    // left its contents alone.
    writeAll(d + "/taken/inside", "keep");
    EXPECT_FALSE(platWriteFileAtomic(d + "/taken", "x", 1));
    EXPECT_EQ(readAll(d + "/taken/inside"), "keep");
    EXPECT_EQ(entriesIn(d), 2);
    EXPECT_FALSE(platWriteFileAtomic("", "x", 1));
    EXPECT_FALSE(platWriteFileAtomic(name, nullptr, 3));
    EXPECT_TRUE(platFileExists(name));
    EXPECT_FALSE(platFileExists(d + "/nothing"));
}

// What a failed save logs: the file or folder and the system's reason.
TEST(PlatFs, AtomicWriteSaysWhyItFailed)
{
    const std::string d = makeTempDir("fs-why");
    fs::create_directories(d + "/taken");
    // The file is made read-only next. Its folder stays writable, so a rename over the file would
    // succeed: the writer has to check the old file's permission itself.
    writeAll(d + "/locked.ini", "keep");
    ::chmod((d + "/locked.ini").c_str(), 0444);
    const struct {
        std::string mPath;
        std::string mWhy;
        bool mNeedsPlainUser; // root may write a read-only file
    } cases[] = {
        {d + "/missing/f.ini", "cannot create a file in " + d + "/missing: No such file or directory", false},
        {d + "/taken", d + "/taken: Is a directory", false},
        {d + "/locked.ini", d + "/locked.ini: Permission denied", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mPath);
        // Root passes the permission check, so the write would succeed and also spoil the "keep"
        // comparison below.
        if (c.mNeedsPlainUser && ::geteuid() == 0)
            continue;
        std::string why;
        EXPECT_FALSE(platWriteFileAtomic(c.mPath, "x", 1, &why));
        EXPECT_EQ(why, c.mWhy);
    }
    EXPECT_EQ(readAll(d + "/locked.ini"), "keep");
    EXPECT_EQ(entriesIn(d), 2);
}

// A link to the profile stays a link, also through a chain of links and to a file not made yet.
TEST(PlatFs, AtomicWriteReplacesTheTargetOfALink)
{
    const std::string d = makeTempDir("fs-link");
    fs::create_directories(d + "/real");
    // A relative link counts from the folder that holds it, not from the working directory. The
    // second link is absolute, so the chain mixes both kinds.
    fs::create_symlink("real/f.ini", d + "/one");
    fs::create_symlink(d + "/one", d + "/two");
    ASSERT_TRUE(platWriteFileAtomic(d + "/two", "new", 3)); // the target does not exist yet
    EXPECT_EQ(readAll(d + "/real/f.ini"), "new");
    ASSERT_TRUE(platWriteFileAtomic(d + "/two", "newer", 5));
    EXPECT_EQ(readAll(d + "/real/f.ini"), "newer");
    // Renaming onto the name as given would put a plain file in place of the link; the chain has
    // to be followed to its end first.
    EXPECT_TRUE(fs::is_symlink(d + "/one"));
    EXPECT_TRUE(fs::is_symlink(d + "/two"));
    EXPECT_EQ(entriesIn(d + "/real"), 1);
}

TEST(PlatFs, ReadProblems)
{
    const std::string d = makeTempDir("fs-read");
    writeAll(d + "/ok.ini", "x");
    fs::create_directories(d + "/dir.ini");
    // An empty problem text means that the file can be read. /dev/null exists and is no folder,
    // yet it is a device and is turned down.
    const struct {
        std::string mPath, mProblem;
    } cases[] = {
        {d + "/ok.ini", ""},
        {d + "/none.ini", "is missing"},
        {d + "/dir.ini", "is a folder, not a file"},
        {"/dev/null", "is not a regular file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platReadProblem(c.mPath), c.mProblem) << c.mPath;
}

} // namespace
