// The player's stock: add, remove and set over the edge ids, bad ids left alone, and the memento.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/playerservices.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;

// Every counter gets a value of its own, so a write to the wrong one shows.
void fillDistinct(cPlayerServices& s, int base)
{
    // Base 1000 gives service 5 the value 1005 and furniture 5 the value 1105. The offset of 100
    // keeps the two ranges apart.
    for (int i = 1; i <= PLAYER_SERVICES_MAX; ++i)
        s.SetService(i, base + i);
    for (int i = 1; i <= PLAYER_FURNITURES_MAX; ++i)
        s.SetFurniture(i, base + 100 + i);
}

// Counterpart of fillDistinct: with the same base it proves that no counter of either kind has
// changed.
void expectDistinct(const cPlayerServices& s, int base)
{
    for (int i = 1; i <= PLAYER_SERVICES_MAX; ++i)
        EXPECT_EQ(s.GetService(i), base + i) << "service " << i;
    for (int i = 1; i <= PLAYER_FURNITURES_MAX; ++i)
        EXPECT_EQ(s.GetFurniture(i), base + 100 + i) << "furniture " << i;
}

// One kind of counter seen through the class's operations.
struct sKind {
    const char* mName;
    int mLast;
    std::function<int(const cPlayerServices&, int)> mGet;
    // Adding takes the amount first, setting takes the id first. Both are int, so swapped
    // arguments would compile unnoticed.
    std::function<void(cPlayerServices&, int, int)> mAdd; // amount, id
    std::function<void(cPlayerServices&, int)> mRemove;
    std::function<void(cPlayerServices&, int, int)> mSet; // id, value
    // Text of the failed check as it is reported. It is compared literally, spaces included, so
    // rewording the check in the class means changing it here too.
    const char* mBadId;
    const char* mNegative;
};

const std::vector<sKind>& kinds()
{
    // Built at the first call and then shared, so the reference returned stays valid for the whole
    // run.
    static const std::vector<sKind> k = {
        {"service", PLAYER_SERVICES_MAX, [](const cPlayerServices& s, int id) { return s.GetService(id); },
         [](cPlayerServices& s, int n, int id) { s.AddService(n, id); },
         [](cPlayerServices& s, int id) { s.RemoveService(id); },
         [](cPlayerServices& s, int id, int v) { s.SetService(id, v); }, "isServiceDBG( service )",
         "mServices[ toIndex( service ) ] >= 0"},
        {"furniture", PLAYER_FURNITURES_MAX, [](const cPlayerServices& s, int id) { return s.GetFurniture(id); },
         [](cPlayerServices& s, int n, int id) { s.AddFurniture(n, id); },
         [](cPlayerServices& s, int id) { s.RemoveFurniture(id); },
         [](cPlayerServices& s, int id, int v) { s.SetFurniture(id, v); }, "isFurnitureDBG( furniture )",
         "mFurnitures[ toIndex( furniture ) ] >= 0"},
    };
    return k;
}

} // namespace

TEST(PlayerServices, BoughtAndInstalledLeavesTheRest)
{
    cPlayerServices s;
    s.AddService(3, 5);
    s.RemoveService(5);
    s.RemoveService(5);
    EXPECT_EQ(s.GetService(5), 1);
    EXPECT_EQ(s.GetService(4), 0);
    EXPECT_EQ(s.GetService(6), 0);
}

TEST(PlayerServices, EdgeIdsTouchOnlyTheirOwnCounter)
{
    for (const sKind& k : kinds()) {
        // The lowest and highest valid ids, where an index off by one would hit a neighbour or
        // leave the array.
        for (int id : {1, k.mLast}) {
            SCOPED_TRACE(std::string(k.mName) + " " + std::to_string(id));
            cPlayerServices s;
            fillDistinct(s, 1000);
            k.mSet(s, id, 7);
            EXPECT_EQ(k.mGet(s, id), 7);
            // The counter goes 7 + 4 = 11, and a removal takes one off, leaving 10.
            k.mAdd(s, 4, id);
            EXPECT_EQ(k.mGet(s, id), 11);
            k.mRemove(s, id);
            EXPECT_EQ(k.mGet(s, id), 10);
            // Everything else is as filled.
            k.mSet(s, id, k.mName == std::string("service") ? 1000 + id : 1100 + id);
            // The tested counter has just been given its fill value back, so the full comparison
            // can only fail on some other counter.
            expectDistinct(s, 1000);
        }
    }
}

TEST(PlayerServices, RemovingFromNothingGoesNegativeWithItsReport)
{
    for (const sKind& k : kinds()) {
        SCOPED_TRACE(k.mName);
        cPlayerServices s;
        cReportCapture capture;
        // The stock starts at 0, and the report does not undo the step: the count really becomes
        // -1.
        k.mRemove(s, 3);
        EXPECT_EQ(k.mGet(s, 3), -1);
        EXPECT_EQ(capture.Exprs(), tStrings{k.mNegative});
        capture.Clear();
        k.mRemove(s, 3); // each step below 0 is reported, and the count stays
        EXPECT_EQ(k.mGet(s, 3), -2);
        EXPECT_EQ(capture.Exprs(), tStrings{k.mNegative});
        capture.Clear();
        k.mAdd(s, 3, 3); // back to 1: no report
        // Adding 3 to -2 gave 1, so this removal ends on 0, which still satisfies the ">= 0"
        // check.
        k.mRemove(s, 3);
        EXPECT_EQ(k.mGet(s, 3), 0);
        EXPECT_TRUE(capture.Exprs().empty());
    }
}

TEST(PlayerServices, SetTakesAnyValue)
{
    for (const sKind& k : kinds()) {
        // Setting has no lower limit, unlike adding, which reports amounts that are not positive.
        for (int value : {0, -5, 1000000}) {
            SCOPED_TRACE(std::string(k.mName) + " " + std::to_string(value));
            cPlayerServices s;
            k.mSet(s, 2, value);
            EXPECT_EQ(k.mGet(s, 2), value);
        }
    }
}

TEST(PlayerServices, NonPositiveAmountIsReportedAndAdded)
{
    for (const sKind& k : kinds()) {
        SCOPED_TRACE(k.mName);
        cPlayerServices s;
        cReportCapture capture;
        k.mAdd(s, 0, 1);
        k.mAdd(s, -2, 1);
        // The report does not stop the addition: 0 + 0 - 2 leaves -2.
        EXPECT_EQ(k.mGet(s, 1), -2);
        EXPECT_EQ(capture.Exprs(), (tStrings{"amount > 0", "amount > 0"}));
    }
}

// A bad id once wrote element 0, the stock of id 1.
TEST(PlayerServices, BadIdIsReportedAndChangesNothing)
{
    struct sOp {
        const char* mName;
        std::function<void(const sKind&, cPlayerServices&, int)> mRun;
    };
    // The getter must answer 0 for a bad id. With base 0 the first service holds 1 and the first
    // furniture 101, so reading element 0 by mistake would show.
    const std::vector<sOp> ops = {
        {"get", [](const sKind& k, cPlayerServices& s, int id) { EXPECT_EQ(k.mGet(s, id), 0); }},
        {"add", [](const sKind& k, cPlayerServices& s, int id) { k.mAdd(s, 3, id); }},
        {"remove", [](const sKind& k, cPlayerServices& s, int id) { k.mRemove(s, id); }},
        {"set", [](const sKind& k, cPlayerServices& s, int id) { k.mSet(s, id, 99); }},
    };
    for (const sKind& k : kinds()) {
        for (const sOp& op : ops) {
            // Just below the range, further below it and just past its end.
            for (int id : {0, -1, k.mLast + 1}) {
                SCOPED_TRACE(std::string(k.mName) + " " + op.mName + " " + std::to_string(id));
                cPlayerServices s;
                fillDistinct(s, 0);
                // Created after the fill and anew for each combination, so exactly one report has
                // to come from the operation under test.
                cReportCapture capture;
                op.mRun(k, s, id);
                EXPECT_EQ(capture.Exprs(), tStrings{k.mBadId});
                expectDistinct(s, 0);
            }
        }
    }
}

TEST(PlayerServices, ClearZeroesAll)
{
    cPlayerServices s;
    // Nonzero values first, or a Clear that did nothing would pass.
    fillDistinct(s, 10);
    s.Clear();
    for (const sKind& k : kinds())
        for (int id = 1; id <= k.mLast; ++id)
            EXPECT_EQ(k.mGet(s, id), 0) << k.mName << " " << id;
}

TEST(PlayerServices, MementoRestoresBothArraysExactly)
{
    cPlayerServices s;
    fillDistinct(s, 500);
    std::unique_ptr<sPlayerServicesMemento> memento = s.CreateMemento();
    ASSERT_TRUE(memento);
    // The memento's arrays count from 0 while ids start at 1, so element 0 holds service 1: 500 +
    // 1.
    EXPECT_EQ(memento->mServices[0], 501);
    EXPECT_EQ(memento->mServices[PLAYER_SERVICES_MAX - 1], 500 + PLAYER_SERVICES_MAX);
    EXPECT_EQ(memento->mFurnitures[PLAYER_FURNITURES_MAX - 1], 600 + PLAYER_FURNITURES_MAX);

    // What the pop-up does before Exit: installs, buys, places.
    s.RemoveService(1);
    s.AddService(4, 22);
    s.RemoveFurniture(30);
    s.SetFurniture(1, 0);
    // Overwrites the whole stock, so a counter that the restore skipped would keep a value above
    // 7000.
    fillDistinct(s, 7000);
    // Restoring takes a plain pointer and leaves ownership with the unique_ptr, so the same
    // memento can be used again below.
    s.RestoreMemento(memento.get());
    expectDistinct(s, 500);

    // The memento is a copy: later changes do not reach it.
    s.Clear();
    s.RestoreMemento(memento.get());
    expectDistinct(s, 500);
}

TEST(PlayerServices, RestoringNoMementoIsReportedAndChangesNothing)
{
    cPlayerServices s;
    fillDistinct(s, 3);
    cReportCapture capture;
    // Null is a reported error, not a request to clear: the stock keeps its values.
    s.RestoreMemento(nullptr);
    EXPECT_EQ(capture.Exprs(), tStrings{"memento != 0"});
    expectDistinct(s, 3);
}

TEST(PlayerServices, MementoCopiesWholeAndRefusesItself)
{
    cPlayerServices s;
    fillDistinct(s, 40);
    std::unique_ptr<sPlayerServicesMemento> a = s.CreateMemento();
    // A memento made directly, not through CreateMemento, starts with both arrays at zero.
    sPlayerServicesMemento fresh;
    for (int v : fresh.mServices)
        EXPECT_EQ(v, 0);
    for (int v : fresh.mFurnitures)
        EXPECT_EQ(v, 0);

    // Copies both arrays by value; restoring from the copy then gives the stock back without using
    // the original.
    fresh = *a;
    s.Clear();
    s.RestoreMemento(&fresh);
    expectDistinct(s, 40);

    sPlayerServicesMemento& same = fresh;
    cReportCapture capture;
    // Both names refer to one object, so this assigns the memento to itself. That is reported, and
    // the contents must survive it.
    fresh = same;
    EXPECT_EQ(capture.Exprs(), tStrings{"!\"SELF ASSIGN\""});
    // Clearing first makes the check count: the values can only come back from the memento.
    s.Clear();
    s.RestoreMemento(&fresh);
    expectDistinct(s, 40);
}
