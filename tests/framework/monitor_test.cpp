/*
 * Drives a monitor that guards several keys, each with its own queue of waiters. Enter returns
 * true when the caller has to wait; Leave passes the key to the first waiter by clearing its
 * waiting flag and setting its go flag, both reached through the member pointers given as template
 * arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/monitor.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;

struct sWaiter {
    bool mIsWaiting = false;
    bool mGo = false;
};

using tMonitor = cMonitor<sWaiter, &sWaiter::mIsWaiting, &sWaiter::mGo>;

TEST(cMonitor, WaitersTakeTheResourceInArrivalOrder)
{
    tMonitor m;
    int building1 = 0, building2 = 0;
    m.AddResource(&building1);
    m.AddResource(&building2);

    sWaiter a, b, c, other;
    EXPECT_FALSE(m.Enter(&building1, &a));
    EXPECT_TRUE(m.Enter(&building1, &b));
    EXPECT_TRUE(m.Enter(&building1, &c));
    EXPECT_FALSE(m.Enter(&building2, &other)); // another key has its own queue
    // The test raises the waiting flags itself, so that Leave can be seen to lower them.
    b.mIsWaiting = c.mIsWaiting = true;

    m.Leave(&building1);
    EXPECT_TRUE(b.mGo);
    EXPECT_FALSE(b.mIsWaiting);
    EXPECT_FALSE(c.mGo);
    EXPECT_TRUE(c.mIsWaiting);

    m.Leave(&building1);
    EXPECT_TRUE(c.mGo);
    EXPECT_FALSE(c.mIsWaiting);

    m.Leave(&building1);
    sWaiter d;
    EXPECT_FALSE(m.Enter(&building1, &d)); // free again
    EXPECT_FALSE(other.mGo);
}

TEST(cMonitor, UnknownKeyReports)
{
    tMonitor m;
    int key = 0;
    sWaiter w;
    cReportCapture rc;
    // An unknown key also gives false, the same answer as a key just taken; only the report tells
    // them apart.
    EXPECT_FALSE(m.Enter(&key, &w));
    m.Leave(&key);
    EXPECT_EQ(rc.Exprs(), (tStrings{"!\"CAN'T FIND RESOURCE\"", "!\"CAN'T FIND RESOURCE\""}));
}

TEST(cMonitor, LeaveWithoutHolderDoesNothing)
{
    tMonitor m;
    int key = 0;
    m.AddResource(&key);
    m.Leave(&key);
    sWaiter w;
    EXPECT_FALSE(m.Enter(&key, &w));
}

} // namespace
