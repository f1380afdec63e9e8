/*
 * Checks the tile grid: which areas count as free, what writing an area changes, how cells map to
 * world points and back, how a grid file is read, and how the free cells are outlined. Each test
 * has its own engine, filled either by Create and SetArea or by Load from a small file in a
 * temporary folder, and reads cells back through Get. The axes are independent of the cells, so
 * conversions work without a grid, while drawing needs both. Bad input is expected to be reported
 * and survived, so those tests hold a report capture around the call.
 */
#include "map/tileengine.h"

#include "engine/core/ini.h"
#include "support/draw_recorder.h"
#include "support/file_text.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A grid file of the given rows under [Map].
std::string writeGrid(const std::string& tag, int xs, const std::vector<std::string>& rows)
{
    // The width is passed apart from the rows so that a test can write rows that do not fit it.
    // The height is always the number of rows, and row keys count from 1 while grid rows count
    // from 0.
    const std::string file = makeTempDir(tag) + "/grid.ini";
    std::string text = "[Map]\nxs=" + std::to_string(xs) + "\nys=" + std::to_string(rows.size()) + "\n";
    for (size_t r = 0; r < rows.size(); ++r)
        text += std::to_string(r + 1) + "=" + rows[r] + "\n";
    writeAll(file, text);
    return file;
}

std::vector<int> rowOf(const cTileEngine& t, int y)
{
    std::vector<int> out;
    for (int x = 0; x < t.mSize.x; ++x)
        out.push_back(t.Get(x, y));
    return out;
}

// The isometric axes the grid files give, 50 x 50 cells, origin at (300, 100).
void setIsometric(cTileEngine& t)
{
    // One step along x moves 50 * 0.8 = 40 right and 50 * 0.6 = 30 down, and one along y moves 40
    // left and 30 down. The expected points below are built from these steps.
    t.mOrigin = {300, 100};
    t.mXAxis = {0.8f, 0.6f};
    t.mYAxis = {-0.8f, 0.6f};
    t.mTileSize = {50, 50};
}

} // namespace

TEST(TileEngine, AreaFreeAtTheEdgesOfTheGrid)
{
    cTileEngine t;
    t.Create({4, 3});
    struct Case { sPoint cell, size; bool free; };
    // Both the cell and the far corner, cell + size - 1, must lie in the grid. Size (2, 2) at (2,
    // 1) ends at (3, 2), the last cell of a 4 x 3 grid; an empty size at (1, 1) ends at (0, 0) and
    // passes.
    const Case cases[] = {
        {{0, 0}, {0, 0}, false},  // far corner at (-1, -1)
        {{0, 1}, {0, 0}, false},
        {{1, 0}, {0, 0}, false},
        {{1, 1}, {0, 0}, true},
        {{2, 1}, {2, 2}, true},   // touches the last column and row
        {{3, 0}, {2, 1}, false},  // one column past
        {{1, 2}, {1, 2}, false},  // one row past
        {{-1, 0}, {2, 1}, false},
        {{0, 0}, {4, 3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.IsAreaFree(c.cell, c.size), c.free) << c.cell.x << "," << c.cell.y << " " << c.size.x << "x" << c.size.y;

    // One blocked cell spoils every area that covers it, and the value written is kept as it is.
    t.SetArea({1, 1}, {1, 1}, 7);
    EXPECT_FALSE(t.IsAreaFree({0, 0}, {4, 3}));
    EXPECT_FALSE(t.IsAreaFree({1, 0}, {1, 2}));
    EXPECT_TRUE(t.IsAreaFree({2, 0}, {2, 3}));
    EXPECT_EQ(t.Get(1, 1), 7);
}

TEST(TileEngine, SetAreaNeverWritesOutside)
{
    cTileEngine t;
    t.Create({3, 3});
    {
        cReportCapture capture;
        // Cells outside are reported and skipped while those inside are still written: this call
        // fills only columns and rows 1 and 2, and the next one reaches only (0, 0).
        t.SetArea({1, 1}, {5, 5}, 1);
        t.SetArea({-2, -2}, {3, 3}, 2);
        EXPECT_TRUE(capture.Has("pos.x + size.x -1 < mSize.x"));
        EXPECT_TRUE(capture.Has("pos.y + size.y -1 < mSize.y"));
        EXPECT_TRUE(capture.Has("IsPosValid( pos )"));
    }
    EXPECT_EQ(rowOf(t, 0), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(rowOf(t, 1), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(rowOf(t, 2), (std::vector<int>{0, 1, 1}));
}

TEST(TileEngine, CellsToWorldAndBack)
{
    cTileEngine t;
    setIsometric(t);
    // The result is relative to the origin, so (300, 100) is not in it. WorldToTile does take the
    // origin into account, and a caller has to add it before converting back.
    EXPECT_EQ(t.TileToWorld({1, 0}), (sPoint{40, 30}));
    EXPECT_EQ(t.TileToWorld({0, 1}), (sPoint{-40, 30}));
    EXPECT_EQ(t.TileToWorld({2, 3}), (sPoint{-40, 150}));
    EXPECT_EQ(t.TileCenterToWorld({0, 0}), (sPoint{0, 30}));
    EXPECT_EQ(t.TileCenterToWorld({1, 0}), (sPoint{40, 60}));

    struct Case { sPoint offset, cell; };
    // Cells round down and not toward zero: (-1, -1) is about (-0.03, -0.004) in cells and belongs
    // to (-1, -1). The offset (40, 35) is about (1.08, 0.08), which gives (1, 0).
    const Case cases[] = {
        {{40, 35}, {1, 0}},
        {{-1, -1}, {-1, -1}},
        {{0, 30}, {0, 0}},
        {{-40, 60}, {0, 1}},
        {{-80, 10}, {-1, 1}},  // left of the origin along the y-axis line
        {{80, 10}, {1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.WorldToTile({t.mOrigin.x + c.offset.x, t.mOrigin.y + c.offset.y}), c.cell)
            << c.offset.x << "," << c.offset.y;
}

TEST(TileEngine, ParallelAxesGiveNoCell)
{
    cTileEngine t;
    setIsometric(t);
    // Equal axes make the determinant zero, so the point has no solution. The answer (-1, -1) is
    // also an ordinary result just outside the origin, so callers cannot tell the two apart.
    t.mYAxis = t.mXAxis;
    EXPECT_EQ(t.WorldToTile({340, 135}), (sPoint{-1, -1}));
    // The determinant is now tiny but not exactly zero, so the check needs a tolerance and not a
    // comparison with zero.
    t.mYAxis = {0.8f, 0.6000001f};
    EXPECT_EQ(t.WorldToTile({340, 135}), (sPoint{-1, -1}));
}

TEST(TileEngine, LoadReadsOnlyOnesAsBlocked)
{
    cTileEngine t;
    // Each character is one cell and only '1' blocks; 'x' and 'a' are free, and the row is not
    // read as a hexadecimal number.
    t.Load(writeGrid("grid-rows", 4, {"0101", "0x1a"}).c_str());
    ASSERT_EQ(t.mSize, (sPoint{4, 2}));
    EXPECT_EQ(rowOf(t, 0), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(rowOf(t, 1), (std::vector<int>{0, 0, 1, 0}));
}

TEST(TileEngine, BadRowsAndSizesAreReportedAndSafe)
{
    cTileEngine t;
    {
        cReportCapture capture;
        // Both rows miss the width of 4 and each is reported once. The short one leaves its last
        // cells free, the long one is cut off.
        t.Load(writeGrid("grid-short", 4, {"11", "111111"}).c_str());
        EXPECT_EQ(capture.Count("map->mSize.x == int( strlen( str ) )"), 2u);
    }
    EXPECT_EQ(rowOf(t, 0), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(rowOf(t, 1), (std::vector<int>{1, 1, 1, 1}));

    // A second load replaces the grid (the sanitizers see any leak).
    t.Load(writeGrid("grid-second", 2, {"01", "10", "11"}).c_str());
    EXPECT_EQ(t.mSize, (sPoint{2, 3}));
    EXPECT_EQ(rowOf(t, 2), (std::vector<int>{1, 1}));

    // A zero or negative width must leave the engine empty, without the grid of the load before.
    // Asking an empty engine for a free area gives false.
    for (int xs : {0, -3}) {
        cReportCapture capture;
        t.Load(writeGrid("grid-empty", xs, {"1"}).c_str());
        EXPECT_TRUE(capture.Has("map->mSize.x != 0 && map->mSize.y != 0")) << xs;
        EXPECT_TRUE(t.IsEmpty());
        EXPECT_FALSE(t.IsAreaFree({0, 0}, {1, 1}));
        EXPECT_TRUE(capture.Has("cTileEngine::mMap != 0"));
    }
    {
        // ys names a row the file lacks: it stays free.
        const std::string file = makeTempDir("grid-missing-row") + "/grid.ini";
        // Written by hand because writeGrid takes ys from the rows and could not leave one out.
        writeAll(file, "[Map]\nxs=2\nys=2\n1=11\n");
        cReportCapture capture;
        t.Load(file.c_str());
        EXPECT_TRUE(capture.Has("str[ 0 ] != '\\0'"));
        EXPECT_EQ(rowOf(t, 1), (std::vector<int>{0, 0}));
    }
}

TEST(TileEngine, DrawGridOutlinesFreeCellsOnly)
{
    cTileEngine t;
    t.Create({2, 2});
    setIsometric(t);
    t.SetArea({1, 0}, {1, 1}, 1);
    cDrawRecorder rec;
    t.DrawGrid({10, 20}, 0xFFFFFFFF);
    // Three free cells with four sides each; edges shared by neighbours are drawn twice.
    ASSERT_EQ(rec.Lines().size(), 12u);
    // The first free cell (0, 0): A-B, B-E, E-F, F-A with the offset added.
    const sDrawRect& ab = rec.Lines()[0];
    // Drawing starts from the offset passed in and not from mOrigin: A is (10, 20), and B is one x
    // step further at (50, 50).
    EXPECT_EQ((sPoint{ab.mX1, ab.mY1}), (sPoint{10, 20}));
    EXPECT_EQ((sPoint{ab.mX2, ab.mY2}), (sPoint{50, 50}));
    const sDrawRect& fa = rec.Lines()[3];
    EXPECT_EQ((sPoint{fa.mX1, fa.mY1}), (sPoint{-30, 50}));
    EXPECT_EQ((sPoint{fa.mX2, fa.mY2}), (sPoint{10, 20}));
    // The next outlined cell is (0, 1): the blocked (1, 0) is skipped.
    EXPECT_EQ((sPoint{rec.Lines()[4].mX1, rec.Lines()[4].mY1}), (sPoint{-30, 50}));
}
