// Every input kept under tests/fuzz/corpus/<target>/ once broke its loader: each goes through the
// target's body again (under the sanitizers of ./check), so a fixed fault stays fixed. Inputs of
// faults still open are listed in corpus/pending.txt and skipped until their fix lands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/fuzz_support.h"
#include "../targets/targets.h"
#include "support/report_capture.h"

namespace {

namespace fs = std::filesystem;

struct sTarget {
    const char* mName;
    int (*mOne)(const uint8_t*, size_t);
    void (*mSeeds)(cSeedWriter&);
};

void PrintTo(const sTarget& target, std::ostream* os) { *os << target.mName; }

#define FUZZ_ENTRY(name) sTarget{#name, fuzzOne_##name, fuzzSeeds_##name},
const sTarget kTargets[] = {FUZZ_TARGETS(FUZZ_ENTRY)};
#undef FUZZ_ENTRY

const fs::path& corpusDir()
{
    static const fs::path dir = fs::path(QUARTER_SOURCE_DIR) / "tests/fuzz/corpus";
    return dir;
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// "target/file" of every line of pending.txt (the first word; '#' starts a comment).
std::set<std::string> pendingInputs()
{
    std::set<std::string> out;
    std::istringstream lines(readAll(corpusDir() / "pending.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        if (words >> first && first[0] != '#')
            out.insert(first);
    }
    return out;
}

std::vector<fs::path> filesIn(const fs::path& dir)
{
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file())
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The body takes the input with its own quiet handlers; the test's guards come back after it.
void runInput(const sTarget& target, const std::string& bytes)
{
    target.mOne(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    installTestReportGuards();
}

class CorpusReplay : public testing::TestWithParam<sTarget> {};

TEST_P(CorpusReplay, EveryKeptInputRunsClean)
{
    const sTarget& target = GetParam();
    const std::set<std::string> pending = pendingInputs();
    for (const fs::path& file : filesIn(corpusDir() / target.mName)) {
        if (pending.count(std::string(target.mName) + "/" + file.filename().string()))
            continue;
        SCOPED_TRACE(file.string());
        runInput(target, readAll(file));
    }
}

// Every body also runs over its own seeds here, so a target without kept inputs is still run.
TEST_P(CorpusReplay, EverySeedRunsClean)
{
    const sTarget& target = GetParam();
    const std::string dir = makeTempDir(std::string("seeds-") + target.mName);
    {
        cSeedWriter writer(dir);
        target.mSeeds(writer);
        installTestReportGuards();
        EXPECT_GT(writer.Count(), 0);
    }
    for (const fs::path& file : filesIn(dir)) {
        SCOPED_TRACE(file.string());
        runInput(target, readAll(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<sTarget>& info) { return std::string(info.param.mName); });

// The list of open faults names kept inputs, and every corpus folder belongs to a target, so no
// input is skipped or left unreplayed by a slip of the name.
TEST(CorpusReplayList, PendingInputsAndCorpusFoldersAreKnown)
{
    std::set<std::string> names;
    for (const sTarget& t : kTargets)
        names.insert(t.mName);
    for (const std::string& entry : pendingInputs())
        EXPECT_TRUE(fs::is_regular_file(corpusDir() / entry)) << entry;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(corpusDir(), ec)) {
        if (e.is_directory()) {
            EXPECT_TRUE(names.count(e.path().filename().string())) << e.path();
        }
    }
}

} // namespace
