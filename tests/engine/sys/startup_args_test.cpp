// The command line as the game reads it: each option, its value and what is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sys/startup_args.h"

namespace {

// One command line and everything the parser should make of it. Options read before a bad one keep
// their values: "--map-view 1-1 --root" is refused, yet mMapView is still 1-1.
struct sArgsCase {
    const char* mName;
    std::vector<std::string> mArgs;
    eSysArgsAction mAction;
    std::string mRoot;
    std::string mMapView;
    bool mCasual;
    std::string mProblem;
};

// Builds an argv as main would get it, with the program name in front. The words are taken by
// value because argv needs writable characters. The pointers are collected only after the insert,
// which may move the strings.
sSysArgs parse(std::vector<std::string> words)
{
    words.insert(words.begin(), "quarter");
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    return sysParseArgs(static_cast<int>(argv.size()), argv.data());
}

TEST(SysArgs, EachOptionWithItsValue)
{
    // The help case ends in SYS_ARGS_HELP with no problem text, although an unknown option follows
    // --help. Order counts there.
    const std::vector<sArgsCase> cases = {
        {"nothing", {}, SYS_ARGS_RUN, "", "", false, ""},
        {"a root", {"--root", "/tmp/q"}, SYS_ARGS_RUN, "/tmp/q", "", false, ""},
        {"a map view", {"--map-view", "2-3"}, SYS_ARGS_RUN, "", "2-3", false, ""},
        {"a casual map view", {"--casual", "--map-view", "9-1", "--root", "r"}, SYS_ARGS_RUN, "r", "9-1", true, ""},
        {"a map view without its level", {"--map-view"}, SYS_ARGS_BAD, "", "", false,
         "--map-view needs a level, e.g. 1-1"},
        {"a map view with an empty level", {"--map-view", ""}, SYS_ARGS_BAD, "", "", false,
         "--map-view needs a level, e.g. 1-1"},
        {"a root without its folder", {"--map-view", "1-1", "--root"}, SYS_ARGS_BAD, "", "1-1", false,
         "--root needs a folder"},
        {"help wins", {"--map-view", "1-1", "--help", "--nonsense"}, SYS_ARGS_HELP, "", "1-1", false, ""},
        {"an unknown option", {"--casual", "--fullscreen"}, SYS_ARGS_BAD, "", "", true,
         "unknown option --fullscreen"},
    };
    // The case name goes with each check, since a bare mismatch would not tell which command line
    // caused it.
    for (const sArgsCase& c : cases) {
        const sSysArgs args = parse(c.mArgs);
        EXPECT_EQ(args.mAction, c.mAction) << c.mName;
        EXPECT_EQ(args.mRoot, c.mRoot) << c.mName;
        EXPECT_EQ(args.mMapView, c.mMapView) << c.mName;
        EXPECT_EQ(args.mCasual, c.mCasual) << c.mName;
        EXPECT_EQ(args.mProblem, c.mProblem) << c.mName;
    }
}

TEST(SysArgs, TheUsageNamesTheMapView)
{
    const std::string usage = sysUsage();
    EXPECT_NE(usage.find("--map-view L-M"), std::string::npos);
    EXPECT_NE(usage.find("--casual"), std::string::npos);
}

} // namespace

namespace {

TEST(SysArgs, TheShotsOptionTakesAFolderAndTheUsageNamesIt)
{
    const sSysArgs shots = parse({"--root", "r", "--shots", "out/shots"});
    EXPECT_EQ(shots.mAction, SYS_ARGS_RUN);
    EXPECT_EQ(shots.mShots, "out/shots");
    EXPECT_EQ(shots.mRoot, "r");
    // Without the option the folder is empty, which is how a run without shots is told apart.
    EXPECT_TRUE(parse({}).mShots.empty());
    const sSysArgs bad = parse({"--shots"});
    EXPECT_EQ(bad.mAction, SYS_ARGS_BAD);
    EXPECT_EQ(bad.mProblem, "--shots needs a folder");
    EXPECT_NE(sysUsage().find("--shots DIR"), std::string::npos);
}

} // namespace
