// Main of every test program: headless SDL drivers, and any unexpected report or box fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/report_capture.h"

namespace {

class cGuardListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { installTestReportGuards(); }
};

} // namespace

// SDL's X11 driver loads libdbus, which keeps a small cache to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new cGuardListener);
    installTestReportGuards();
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(QUARTER_BUILD_DIR) / "test-tmp" /
                                    std::to_string(getpid()),
                                ec);
    return rc;
}
