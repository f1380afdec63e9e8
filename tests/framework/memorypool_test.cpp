/*
 * Fills small pools with objects that count their deletion, takes and releases them, and compares
 * the reports made on misuse. The pool owns what Add gives it, including objects currently taken,
 * and deletes them through the base class. When Take finds no free object or Add no empty node,
 * the failure is reported and the pool stays usable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/memorypool.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;

struct sPooledBase {
    virtual ~sPooledBase() = default;
    virtual void Reset() = 0;
};

// Counts deletions through the base's virtual destructor.
struct sPooled : sPooledBase {
    // The counter belongs to the fixture, which outlives the pools local to each test, so
    // deletions by a pool's destructor are still counted.
    explicit sPooled(int* deleted) : mDeleted(deleted) {}
    ~sPooled() override { ++*mDeleted; }
    void Reset() override { ++mResets; mState = 0; }
    int* mDeleted;
    int mResets = 0;
    int mState = 0;
};

class cPoolTest : public testing::Test {
protected:
    sPooled* Make() { return new sPooled(&mDeleted); }
    int mDeleted = 0;
};

TEST_F(cPoolTest, TakesLowestFreeNodeUntilExhausted)
{
    cMemoryPool<sPooledBase, 3> pool;
    sPooled* objs[3] = {Make(), Make(), Make()};
    for (sPooled* o : objs)
        pool.Add(o);
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(pool.Take(), objs[0]);
    EXPECT_EQ(pool.Take(), objs[1]);
    EXPECT_EQ(pool.Take(), objs[2]);

    cReportCapture rc;
    EXPECT_EQ(pool.Take(), nullptr);
    EXPECT_EQ(rc.Exprs(), tStrings{"n < POOL_SIZE - 1"});

    rc.Clear();
    objs[1]->mState = 5;
    pool.Release(objs[1]);
    EXPECT_EQ(objs[1]->mResets, 1);
    EXPECT_EQ(objs[1]->mState, 0);
    // Released in the order 1, 0 but taken in the order 0, 1: the node's position decides, not who
    // came back first.
    pool.Release(objs[0]);
    EXPECT_EQ(pool.Take(), objs[0]); // lowest node first
    EXPECT_EQ(pool.Take(), objs[1]);
    EXPECT_TRUE(rc.Exprs().empty());
}

TEST_F(cPoolTest, EmptyNodesAreNotHandedOut)
{
    cMemoryPool<sPooledBase, 4> pool;
    cReportCapture rc;
    // All four nodes are empty, and the failure gives the same report as an exhausted pool.
    EXPECT_EQ(pool.Take(), nullptr);
    pool.Add(nullptr);
    EXPECT_EQ(rc.Exprs(), (tStrings{"n < POOL_SIZE - 1", "obj != 0"}));
}

TEST_F(cPoolTest, ForeignAndDoubleReleases)
{
    cMemoryPool<sPooledBase, 4> pool;
    sPooled* own = Make();
    pool.Add(own);

    cReportCapture rc;
    pool.Release(own); // already free: reported, still reset
    EXPECT_EQ(rc.Exprs(), tStrings{"!mNodes[ n ].mIsFree"});
    EXPECT_EQ(own->mResets, 1);
    EXPECT_EQ(pool.FreeCount(), 1);

    rc.Clear();
    // Release deletes an object that the pool does not know, so the caller must not touch it
    // afterwards.
    pool.Release(Make()); // made on demand: no node, deleted
    EXPECT_EQ(rc.Exprs(), tStrings{"n < POOL_SIZE"});
    EXPECT_EQ(mDeleted, 1);
}

TEST_F(cPoolTest, AddIntoAFullPoolDeletesTheObject)
{
    cMemoryPool<sPooledBase, 2> pool;
    pool.Add(Make());
    pool.Add(Make());
    cReportCapture rc;
    pool.Add(Make());
    EXPECT_EQ(rc.Exprs(), tStrings{"n < POOL_SIZE - 1"});
    EXPECT_EQ(mDeleted, 1);
    EXPECT_EQ(pool.FreeCount(), 2);
}

TEST_F(cPoolTest, ClearAndDestructorDeleteEveryObject)
{
    {
        cMemoryPool<sPooledBase, 5> pool;
        for (int i = 0; i < 3; ++i)
            pool.Add(Make());
        pool.Take(); // taken objects belong to the pool too
        pool.Clear();
        EXPECT_EQ(mDeleted, 3);
        EXPECT_EQ(pool.FreeCount(), 0);
        pool.Add(Make());
        pool.Add(Make());
        EXPECT_NE(pool.Take(), nullptr);
    }
    // Clear deleted three, one of them a taken object, and the destructor at the end of the block
    // two more.
    EXPECT_EQ(mDeleted, 5);
}

} // namespace
