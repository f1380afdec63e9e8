/*
 * Checks a vector sized at run time that either creates its own storage or works on an array
 * attached by the caller. Bad indexes are reported and still yield a usable element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datavector.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;

TEST(cDataVector, CreateGivesDefaultsAndChecksIndexes)
{
    cDataVector<int> v;
    v.Create(5);
    EXPECT_EQ(v.Size(), 5);
    EXPECT_TRUE(v.IsOwned());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(v[i], 0);
    v[4] = 44;
    v[0] = 1;

    cReportCapture rc;
    // Both bad indexes give element 0, which holds the 1 stored above.
    EXPECT_EQ(v.At(5), 1);
    EXPECT_EQ(v.At(-1), 1);
    EXPECT_EQ(rc.Exprs(), (tStrings{"ind<Size", "ind<Size"}));
    EXPECT_EQ(v[4], 44);
}

TEST(cDataVector, AttachedStorageIsNotFreed)
{
    int storage[3] = {7, 8, 9};
    {
        cDataVector<int> v;
        v.Attach(storage, 3);
        EXPECT_FALSE(v.IsOwned());
        EXPECT_EQ(v[2], 9);
        v[1] = 80;
    }
    // Read after the vector is destroyed: the write went straight to the caller's array, which
    // must outlive the vector.
    EXPECT_EQ(storage[1], 80);
}

TEST(cDataVector, EmptyVectorReportsAndUsesAStandIn)
{
    cDataVector<int> v;
    cReportCapture rc;
    // The 5 does not persist: the next read gives 0 again.
    v.At(0) = 5;
    EXPECT_EQ(v.At(0), 0);
    EXPECT_EQ(rc.Exprs(), (tStrings{"ind<Size", "ind<Size"}));
    v.Create(0);
    EXPECT_EQ(v.Size(), 0);
}

} // namespace
