/*
 * Checks cErrorLog on files in fresh folders: its two header lines, the texts after them, and
 * which calls may create a file. Most tests write through a log object and read the file back,
 * split by lines(), where index 2 is the first text. The states covered are held, open, closed and
 * failed to open. The last test goes through logPrintf and the log shared by the whole process, so
 * it depends on whether that log is already open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/run_in_folder.h"

namespace {

namespace fs = std::filesystem;

// A final line end adds no empty entry, so a log of two headers and one finished text counts as 3
// lines.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(Log, HeaderLinesThenTextsAsGiven)
{
    const std::string name = makeTempDir("log-header") + "/gerr.log";
    {
        cErrorLog log(name);
        log.Write("one ");
        log.Write("two\n");
        // Read while the log is still open, so the text must have reached the file without waiting
        // for the destructor.
        EXPECT_EQ(lines(readAll(name)).size(), 3u); // flushed at once
    }
    const std::string text = readAll(name);
    const std::vector<std::string> l = lines(text);
    ASSERT_EQ(l.size(), 3u);
    const std::string dashes(19, '-');
    // The date part accepts a day below 10 padded with a blank, the layout of __DATE__. The run
    // line below has plain numbers of one or two digits.
    EXPECT_TRUE(std::regex_match(l[0], std::regex(dashes + " Compilation data: [A-Z][a-z]{2} [ 0-9]\\d \\d{4}"
                                                   " time: \\d\\d:\\d\\d:\\d\\d " + dashes)))
        << l[0];
    EXPECT_TRUE(std::regex_match(l[1], std::regex(dashes + " Run data: \\d{1,2}:\\d{1,2}:\\d{4}"
                                                   " time: \\d{1,2}:\\d{1,2}:\\d{1,2} " + dashes)))
        << l[1];
    EXPECT_EQ(l[2], "one two");
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

// The program's log waits for the per-user folder, which start-up knows only after game.ini.
TEST(Log, HeldTextsGoToTheFolderGivenLater)
{
    const std::string dir = makeTempDir("log-held");
    const std::string workDir = makeTempDir("log-held-cwd");
    {
        cErrorLog log(workDir + "/gerr.log");
        // Hold comes after the constructor, and no file may appear in workDir, so construction
        // alone must not create the log.
        log.Hold();
        log.Write("early\n");
        EXPECT_FALSE(log.IsOpen());
        log.SetFolder(dir);
        log.Write("later\n");
        EXPECT_EQ(log.Name(), dir + "/gerr.log");
    }
    const std::vector<std::string> l = lines(readAll(dir + "/gerr.log"));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[2], "early");
    EXPECT_EQ(l[3], "later");
    EXPECT_FALSE(fs::exists(workDir + "/gerr.log"));

    // A run that ends before its folder is known leaves no log anywhere.
    {
        cErrorLog log(workDir + "/gerr.log");
        log.Hold();
        log.Write("dropped\n");
        // Close gives up the held texts for good: neither the later Write nor SetFolder may create
        // a file or the folder.
        log.Close();
        log.Write("after the end\n");
        log.SetFolder(dir + "/none");
    }
    EXPECT_FALSE(fs::exists(workDir + "/gerr.log"));
    EXPECT_FALSE(fs::exists(dir + "/none"));
}

TEST(Log, NewRunStartsANewFile)
{
    const std::string name = makeTempDir("log-runs") + "/gerr.log";
    {
        cErrorLog first(name);
        first.Write("first run\n");
    }
    {
        cErrorLog second(name);
        second.Write("second run\n");
    }
    const std::vector<std::string> l = lines(readAll(name));
    // A log that was appended to would have 6 lines here.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2], "second run");
}

TEST(Log, UncreatableLogIsTriedOnce)
{
    const std::string dir = makeTempDir("log-missing");
    const std::string name = dir + "/later/gerr.log";
    cErrorLog log(name);
    log.Write("dropped\n");
    EXPECT_FALSE(log.IsOpen());
    fs::create_directories(dir + "/later");
    // The folder exists by now, so only the remembered failure keeps this write from creating the
    // file.
    log.Write("still dropped\n");
    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(fs::exists(name));
}

TEST(Log, ClosedLogDropsLaterTexts)
{
    const std::string name = makeTempDir("log-close") + "/gerr.log";
    cErrorLog log(name);
    log.Write("kept\n");
    log.Close();
    log.Write("dropped\n");
    EXPECT_EQ(lines(readAll(name)).back(), "kept");
}

TEST(Log, LongTextsArriveWhole)
{
    const std::string big(10000, 'q');
    const std::string expected = "long: " + big + "|7\n";
    if (errorLog().IsOpen()) {
        // This process already has its log in the working folder: check the tail there.
        logPrintf("long: %s|%d\n", big.c_str(), 7);
        const std::string text = readAll("gerr.log");
        // Without this check a short file would make the subtraction below wrap around and substr
        // throw.
        ASSERT_GE(text.size(), expected.size());
        EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
        return;
    }
    const std::string dir = makeTempDir("log-long");
    ASSERT_TRUE(runInFolder(dir, [&big] { logPrintf("long: %s|%d\n", big.c_str(), 7); }));
    const std::vector<std::string> l = lines(readAll(dir + "/gerr.log"));
    ASSERT_EQ(l.size(), 3u);
    // lines() strips the line end, so it is added back before comparing.
    EXPECT_EQ(l[2] + "\n", expected);
}

} // namespace
