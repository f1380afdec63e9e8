// The generators are deterministic: running them again gives byte-identical files.

#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.push_back(l);
    return out;
}
}  // namespace

class Generators : public ::testing::TestWithParam<const char*> {};

TEST_P(Generators, RerunGivesByteIdenticalFiles) {
    const std::string tool = GetParam();
    const std::string build = QUARTER_BUILD_DIR;
    const std::string exe = build + "/tools/" + tool + "/" + tool;
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    const std::string out = makeTempDir(std::string("regen_") + tool);
    const std::string list = out + "/" + tool + ".list";
    ASSERT_EQ(std::system(("'" + exe + "' '" + out + "' '" + list + "'").c_str()), 0);
    const std::vector<std::string> files = lines(readFile(list));
    EXPECT_EQ(files, lines(readFile(build + "/gen/" + tool + ".list")));
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) EXPECT_TRUE(readFile(out + "/" + f) == readFile(build + "/" + f)) << f;
}

INSTANTIATE_TEST_SUITE_P(Tools, Generators, ::testing::Values("artmaker", "fontmaker", "soundmaker"));
