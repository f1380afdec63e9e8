// Widget name tests and centres, null widgets included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/uiwnd.h"
#include "framework/wndhelpers.h"
#include "support/report_capture.h"

namespace {

TEST(WndHelpers, NamesFollowTheWidgetNameRule)
{
    UIWnd w;
    w.SetName("EnergyUpgrade");
    // Case is ignored but the whole name counts, so a longer name with the same start does not
    // match.
    EXPECT_TRUE(isWndNamed(&w, "energyupgrade"));
    EXPECT_TRUE(isEnergyUpgradeWnd(&w));
    EXPECT_FALSE(isWndNamed(&w, "EnergyUpgrade2"));
    w.SetName("WaterUpgrade");
    EXPECT_FALSE(isEnergyUpgradeWnd(&w));
}

TEST(WndHelpers, CentreUsesIntegerHalves)
{
    UIWnd w;
    w.mX = 10;
    w.mY = 20;
    w.mXs = 31;
    w.mYs = 9;
    // 31 / 2 = 15 and 9 / 2 = 4, which gives 10 + 15 = 25 and 20 + 4 = 24.
    EXPECT_EQ(getWndCenter(&w), (sPoint{25, 24}));
}

TEST(WndHelpers, NullWidgetsAreReported)
{
    cReportCapture rc;
    EXPECT_FALSE(isWndNamed(nullptr, "x"));
    EXPECT_FALSE(isEnergyUpgradeWnd(nullptr));
    EXPECT_EQ(getWndCenter(nullptr), (sPoint{0, 0}));
    // Each call reports once, including the one through isEnergyUpgradeWnd.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"wnd != 0", "wnd != 0", "wnd != 0"}));
}

} // namespace
