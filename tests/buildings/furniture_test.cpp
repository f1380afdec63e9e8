// The base keys of a furniture piece and what its reset forgets.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "buildings/furniture.h"
#include "engine/core/ini.h"
#include "support/report_capture.h"

namespace {

TEST(FurniturePiece, LoadsTheBaseKeysOfItsSection)
{
    // The second section carries none of the base keys, so one file serves for both given and
    // missing values.
    const std::string file = makeTempDir("furniture") + "/pieces.ini";
    std::ofstream(file, std::ios::binary) << "[Wall]\nx=3\ny=4\nsizeX=2\nsizeY=1\ncenterX=10\ncenterY=-5\n"
                                             "depth=7\nisMask=2\n[Bare]\nignore=wall.tga\n";
    cFurniture wall;
    wall.LoadINI(file.c_str(), "Wall");
    EXPECT_EQ(wall.mSection, "Wall");
    EXPECT_EQ(wall.mTile, (sPoint{3, 4}));
    EXPECT_EQ(wall.mSize, (sPoint{2, 1}));
    EXPECT_EQ(wall.mCenter, (sPoint{10, -5}));
    EXPECT_EQ(wall.mDepth, 7);
    // isMask=2 loads as true, so a value other than 1 also sets the flag.
    EXPECT_TRUE(wall.mIsMask);
    EXPECT_TRUE(wall.mIsShown && wall.mIsPlaced);
    EXPECT_FALSE(wall.mIsTransparent);
    wall.Reset();
    EXPECT_EQ(wall.mSection, "");

    // Keys missing from a section leave tile (0, 0) and a clear mask flag.
    cFurniture bare;
    bare.LoadINI(file.c_str(), "Bare");
    EXPECT_EQ(bare.mTile, (sPoint{0, 0}));
    EXPECT_FALSE(bare.mIsMask);

    // A long name is kept whole.
    const std::string longName(150, 'S');
    // The file has no section of this name, so only the stored name is checked.
    bare.LoadINI(file.c_str(), longName.c_str());
    EXPECT_EQ(bare.mSection, longName);
    iniFreeAll();
}

TEST(FurniturePiece, AnEmptySectionIsReported)
{
    cFurniture piece;
    cReportCapture capture;
    piece.LoadINI("any.ini", nullptr);
    piece.LoadINI("any.ini", "");
    // The whole list is compared: a null section must stop at the first check, before section[0]
    // is read, and an empty one must fail just the second.
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"section != 0", "section[ 0 ] != '\\0'"}));
}

TEST(FurniturePiece, AMovablePieceKeepsItsIdAndOrientation)
{
    cDynamicFurniture piece(12);
    EXPECT_EQ(piece.mId, 12);
    EXPECT_EQ(piece.mOrientation, FURNITURE_LEFT_UP);
    piece.SetOrientation(FURNITURE_RIGHT_DOWN);
    EXPECT_EQ(piece.mOrientation, FURNITURE_RIGHT_DOWN);
    cReportCapture capture;
    // The piece stands at FURNITURE_RIGHT_DOWN here, so falling back to FURNITURE_LEFT_UP on the
    // out-of-range 4 is a visible change.
    piece.SetOrientation(4);
    EXPECT_EQ(piece.mOrientation, FURNITURE_LEFT_UP);
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"InvariantDBG()"});
}

} // namespace
