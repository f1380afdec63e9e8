// The generators are deterministic: running them again gives byte-identical files.

#include "support/file_text.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Blank lines are dropped because each entry is later appended to a directory, and an empty one
// would name the directory itself.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.push_back(l);
    return out;
}
}  // namespace

class Generators : public ::testing::TestWithParam<const char*> {};

// Runs the built tool again into a fresh directory and compares the result with what the build
// left in its own tree. The parameter names the tool's folder, its executable and its list, so
// these three must stay alike.
TEST_P(Generators, RerunGivesByteIdenticalFiles) {
    const std::string tool = GetParam();
    const std::string build = QUARTER_BUILD_DIR;
    const std::string exe = build + "/tools/" + tool + "/" + tool;
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    const std::string out = makeTempDir(std::string("regen_") + tool);
    const std::string list = out + "/" + tool + ".list";
    // The tool takes the output directory and the path of the list it is to write. The quotes keep
    // paths with spaces whole.
    ASSERT_EQ(std::system(("'" + exe + "' '" + out + "' '" + list + "'").c_str()), 0);
    const std::vector<std::string> files = lines(readAll(list));
    // Comparing the lists first catches a file added, dropped or listed in another order, which
    // the loop over contents could not show.
    EXPECT_EQ(files, lines(readAll(build + "/gen/" + tool + ".list")));
    // With an empty list the loop below would compare nothing and pass.
    ASSERT_FALSE(files.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not two binary
    // files.
    for (const std::string& f : files) EXPECT_TRUE(readAll(out + "/" + f) == readAll(build + "/" + f)) << f;
}

INSTANTIATE_TEST_SUITE_P(Tools, Generators, ::testing::Values("artmaker", "fontmaker", "soundmaker"),
                         [](const auto& info) { return std::string(info.param); });

// The check run before each generator at every build: it touches the trigger the generator's step
// depends on exactly when a file the generator listed has gone, so the next build remakes it and
// an untouched set stays up to date.
TEST(GeneratorOutputs, AFileGoneSinceTheLastRunTriggersTheGenerator) {
    namespace fs = std::filesystem;
    if (std::system("cmake --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "cmake not on PATH";
    const struct {
        const char* mName;
        bool mWriteList;
        bool mWriteTrigger;
        const char* mRemove;  // a listed file removed before the check, or null
        bool mTouched;        // the trigger is new or newer afterwards
    } cases[] = {
        {"all there", true, true, nullptr, false},
        {"a picture gone", true, true, "data/cursor/cursor.tga", true},
        {"the last listed file gone", true, true, "data/icon.tga", true},
        {"first run, no trigger yet", false, false, nullptr, true},
        {"no list (the step runs anyway)", false, true, nullptr, false},
    };
    // The script is run on its own in CMake's script mode, which needs the -D values ahead of -P
    // on the command line.
    const std::string script = std::string(QUARTER_SOURCE_DIR) + "/tools/missing_outputs.cmake";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::string root = makeTempDir("gencheck");
        const std::vector<std::string> files = {"data/cursor/cursor.tga", "data/font/menu2.fh", "data/icon.tga"};
        for (const std::string& f : files) {
            fs::create_directories(fs::path(root + "/" + f).parent_path());
            std::ofstream(root + "/" + f) << "x";
        }
        const std::string list = root + "/gen/tool.list";
        const std::string trigger = root + "/gen/tool.missing";
        fs::create_directories(root + "/gen");
        // The list is written while the files still exist, so the one removed further down stays
        // named in it.
        if (c.mWriteList) std::ofstream(list) << files[0] << '\n' << files[1] << '\n' << files[2] << '\n';
        // An hour back, so that a touch shows as a newer time even where the file system keeps
        // coarse timestamps.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
        if (c.mWriteTrigger) {
            std::ofstream(trigger) << "";
            fs::last_write_time(trigger, old);
        }
        if (c.mRemove) fs::remove(root + "/" + c.mRemove);
        const std::string cmd = "cmake -DROOT='" + root + "' -DLIST='" + list + "' -DTRIGGER='" + trigger +
                                "' -P '" + script + "' > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        // Holds in all the cases: where there is no list the trigger was written above, and on a
        // first run the script has to create it. Reading the time of a missing file would throw.
        ASSERT_TRUE(fs::exists(trigger));
        // A trigger left alone still has the time set above, which is not greater than old.
        EXPECT_EQ(fs::last_write_time(trigger) > old, c.mTouched);
    }
}
