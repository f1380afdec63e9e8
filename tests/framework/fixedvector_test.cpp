/*
 * Checks a vector with fixed storage whose element count moves between zero and one less than its
 * capacity. Two limits matter: an index past the elements is reported, and one past the storage is
 * also redirected to element 0. Reports are captured around each misuse, while the size and
 * neighbouring values show that nothing else changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fixedvector.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;
const std::string kOut = "!\"ARRAY OUT OF BOUNDS!\"";

TEST(cFixedVector, HoldsCapacityMinusOne)
{
    cFixedVector<int, 30> v;
    for (int i = 0; i < 29; ++i)
        v.PushBack(i + 1);
    EXPECT_EQ(v.Size(), 29);

    cReportCapture rc;
    v.PushBack(100);
    EXPECT_EQ(rc.Exprs(), tStrings{kOut});
    EXPECT_EQ(v.Size(), 29);
    rc.Clear();
    // Slot 29 exists in the storage but is past the 29 elements, so reading it reports and gives
    // the default.
    EXPECT_EQ(v.At(29), 0); // the dropped value went nowhere
    EXPECT_EQ(rc.Exprs(), tStrings{kOut});
    EXPECT_EQ(v.At(28), 29);
}

TEST(cFixedVector, AtPastTheElementsReportsAndStillYieldsTheSlot)
{
    cFixedVector<int, 10> v;
    v.PushBack(5);
    struct sCase {
        int mIndex;
        int mSlot; // slot yielded
        bool mReported;
    } cases[] = {
        {0, 0, false},
        {1, 1, true},  // free slot: reported, that slot, default value
        {9, 9, true},
        {10, 0, true}, // past the storage: element 0
        {-1, 0, true},
    };
    // At(0) is valid here and raises no report; its address lets each yielded reference be turned
    // into a slot number.
    int* base = &v.At(0);
    for (const sCase& c : cases)
    {
        cReportCapture rc;
        int* slot = &v.At(c.mIndex);
        EXPECT_EQ(rc.Exprs(), c.mReported ? tStrings{kOut} : tStrings{}) << c.mIndex;
        EXPECT_EQ(slot, base + c.mSlot) << c.mIndex;
        // Only slot 0 was filled, so the redirected indexes 10 and -1 read 5 and the free slots
        // read 0.
        EXPECT_EQ(*slot, c.mSlot == 0 ? 5 : 0) << c.mIndex;
    }
}

TEST(cFixedVector, EraseKeepsOrderAndResetsTheFreedSlot)
{
    cFixedVector<std::string, 10> v;
    v.PushBack("a");
    v.PushBack("b");
    v.PushBack("c");
    v.EraseAt(0);
    EXPECT_EQ(v.Size(), 2);
    EXPECT_EQ(v[0], "b");
    EXPECT_EQ(v[1], "c");
    cReportCapture rc;
    // After the shift the old last slot must be empty, not a leftover "c".
    EXPECT_EQ(v.At(2), "");
    EXPECT_EQ(rc.Exprs(), tStrings{kOut});

    rc.Clear();
    v.EraseAt(1);
    EXPECT_EQ(v.Size(), 1);
    EXPECT_EQ(v[0], "b");
    EXPECT_TRUE(rc.Exprs().empty());
}

TEST(cFixedVector, BadEraseChangesNothing)
{
    cFixedVector<int, 5> v;
    v.PushBack(1);
    v.PushBack(2);
    cReportCapture rc;
    // Index 2 equals the size, one past the last element, and 5 equals the capacity; both are
    // refused like -1.
    v.EraseAt(2);
    v.EraseAt(-1);
    v.EraseAt(5);
    EXPECT_EQ(rc.Exprs(), (tStrings{kOut, kOut, kOut}));
    EXPECT_EQ(v.Size(), 2);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
}

TEST(cFixedVector, ClearAndAssignment)
{
    cFixedVector<int, 5> v, w;
    v.PushBack(3);
    v.PushBack(4);
    w = v;
    EXPECT_EQ(w.Size(), 2);
    EXPECT_EQ(w[1], 4);
    v.Clear();
    EXPECT_EQ(v.Size(), 0);
    // Reading the cleared slot below is past the elements, so the capture is there to take its
    // report.
    cReportCapture rc;
    EXPECT_EQ(v.At(1), 0);
    // The copy keeps its values after the source is cleared.
    EXPECT_EQ(w[0], 3);
}

} // namespace
