/*
 * Checks a fixed-capacity ring queue: order of elements, the full and empty limits, and reading by
 * position once the storage has wrapped. Misuse is expected to be reported and to leave the
 * contents as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fixedqueue.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;

TEST(cFixedQueue, PushAndPopInOrderBackToSlotZero)
{
    cFixedQueue<int, 10> q;
    EXPECT_TRUE(q.IsEmpty());
    for (int i = 1; i <= 3; ++i)
        q.Push(i);
    EXPECT_EQ(q.Size(), 3);
    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_EQ(q.Top(), i);
        q.Pop();
    }
    EXPECT_TRUE(q.IsEmpty());
    // Three pops would leave the index at 3; an emptied queue goes back to slot 0 instead.
    EXPECT_EQ(q.TopIndex(), 0);
    EXPECT_EQ(q.BottomIndex(), 0);
}

TEST(cFixedQueue, FullQueueRefusesTheNextPush)
{
    cFixedQueue<int, 10> q;
    // A queue declared with 10 slots accepts 9 elements; the tenth push is refused.
    for (int i = 0; i < 9; ++i)
        q.Push(i);
    EXPECT_EQ(q.Size(), 9);

    cReportCapture rc;
    q.Push(99);
    EXPECT_EQ(rc.Exprs(), tStrings{"!\"ARRAY OUT OF BOUNDS!\""});
    EXPECT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.Size(), 9);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(q.Top(), i);
        q.Pop();
    }
    EXPECT_TRUE(q.IsEmpty());
}

TEST(cFixedQueue, WrappedQueueReadsInOrder)
{
    cFixedQueue<int, 10> q;
    for (int i = 0; i < 7; ++i)
        q.Push(i);
    for (int i = 0; i < 6; ++i)
        q.Pop();
    // Slots 0 to 6 were used and six popped, so the top is 6. These six go to slots 7, 8, 9, 0, 1
    // and 2, leaving the bottom at 3 and the size at 7.
    for (int i = 7; i < 13; ++i)
        q.Push(i); // tail wraps past slot 9
    ASSERT_LT(q.BottomIndex(), q.TopIndex());
    ASSERT_EQ(q.Size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(q.At(i), 6 + i);

    cReportCapture rc;
    // Positions count from the top, so 6 is the last valid one here.
    q.At(7);
    EXPECT_EQ(rc.Exprs(), tStrings{"mTop + index < mBottom"});

    rc.Clear();
    for (int i = 6; i < 13; ++i)
    {
        EXPECT_EQ(q.Top(), i);
        q.Pop();
    }
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(rc.Exprs().empty());
}

TEST(cFixedQueue, EmptyTopAndPopReport)
{
    cFixedQueue<int, 4> q;
    cReportCapture rc;
    q.Top();
    q.Pop();
    q.At(0);
    EXPECT_EQ(rc.Exprs(), (tStrings{"!IsEmpty()", "!IsEmpty()", "mTop + index < mBottom"}));
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.Size(), 0);
}

} // namespace
