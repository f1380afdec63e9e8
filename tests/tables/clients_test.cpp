/*
 * Loads client tables from CSV fixtures and checks the stored rows together with the exact list of
 * reports. Rows are stored by position, and GetInfo then takes a client type counted from 1. A
 * cReportCapture is opened before a load or lookup that should report, since the test guards turn
 * an uncaptured report into a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "tables/clientsmanager.h"
#include "support/report_capture.h"
#include "tables/table_fixtures.h"

namespace {

TEST(ClientTable, RowsAreClientTypesInOrder)
{
    cClientManager table;
    cReportCapture rc;
    table.Load(tableFixture("clients_basic.csv").c_str());
    // The zero wait of row 2 is stored and reported; NOTE is reported once per data row.
    std::vector<std::string> expected(6, "!\"INCORRECT CLIENT TITLE!\"");
    // Position 1 lies between the NOTE reports of rows 1 and 2: the wait time of row 2 is checked
    // before its NOTE cell is reached.
    expected.insert(expected.begin() + 1, "0 < mInfos[ mFieldNum ].mWaitTimeMax");
    EXPECT_EQ(rc.Exprs(), expected);

    struct sRow {
        int mType;
        const char* mId;
        const char* mIcon;
        int mWait, mCar, mMan;
    };
    const sRow rows[] = {{1, "C1", "Icon1", 60000, 5, 6}, {2, "C2", "Icon2", 0, 7, 7}, {3, "C3", "Icon3", 70000, 8, 1},
                         {6, "C6", "Icon6", 100000, 7, 7}};
    for (const sRow& r : rows) {
        SCOPED_TRACE(r.mType);
        const sClientInfo& info = table.GetInfo(r.mType);
        EXPECT_STREQ(info.mId, r.mId);
        EXPECT_STREQ(info.mIconBuilding, r.mIcon);
        EXPECT_EQ(info.mWaitTimeMax, r.mWait);
        EXPECT_EQ(info.mCar, r.mCar);
        EXPECT_EQ(info.mMan, r.mMan);
    }
}

TEST(ClientTable, SeventhRowIsReportedAndDropped)
{
    cClientManager table;
    cReportCapture rc;
    table.Load(tableFixture("clients_seven.csv").c_str());
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(2, "mFieldNum < CLIENT_TYPES_MAX"));
    // Rows 6 and 1 keep their own values, so the extra row neither overwrote the last slot nor
    // wrapped round to the first.
    EXPECT_EQ(table.GetInfo(6).mCar, 6);
    EXPECT_EQ(table.GetInfo(1).mCar, 1);
}

TEST(ClientTable, TextsKeepTheirTerminator)
{
    cClientManager table;
    cReportCapture rc;
    table.Load(tableFixture("clients_long.csv").c_str());
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"strlen( value ) < CLIENT_BUFF_MAX", "value[ 0 ] != '\\0'"}));
    // The overlong text is still stored, cut to 99 characters so that the terminator fits.
    EXPECT_EQ(std::string(table.GetInfo(1).mId), std::string(99, 'I'));
    EXPECT_STREQ(table.GetInfo(1).mIconBuilding, "");
}

TEST(ClientTable, BadTypeIsReportedAndGivesTypeOne)
{
    cClientManager table;
    {
        // The load gets its own capture in an inner block, which keeps its reports out of the
        // comparison of the two lookups below.
        cReportCapture loading;
        table.Load(tableFixture("clients_basic.csv").c_str());
    }
    cReportCapture rc;
    EXPECT_STREQ(table.GetInfo(0).mId, "C1");
    EXPECT_EQ(table.GetInfo(7).mCar, 5);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(2, "isClientDBG( client )"));
}

} // namespace
