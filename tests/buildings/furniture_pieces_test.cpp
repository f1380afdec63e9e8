// Movable and fixed pieces over the shipped prototypes and small type files.

#include "buildings/furniture.h"

#include "buildings/buildfactory.h"
#include "engine/ui/uibuttonie.h"
#include "interior_fixture.h"
#include "support/draw_recorder.h"
#include "support/file_text.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int SOFA = 1;     // 2 x 1, centre deltas for 0 and 1
constexpr int ARMCHAIR = 2; // 1 x 1, no size2X, centre delta for 0 only
constexpr int PLANT = 26;   // noRotate

} // namespace

// Pieces come either from the shipped prototypes or, through FromType, from small files written
// for the test, where each key is known.
class FurniturePieces : public InteriorFixture {
protected:
    // A piece loaded from a groups section over the given type text.
    std::unique_ptr<cDynamicFurniture> FromType(const std::string& type, int orientation = 0)
    {
        const std::string dir = makeTempDir("furniture-type");
        // The group section names its type, and the piece reads that type's section from a second
        // file. The test text therefore goes into the types file and only the orientation into the
        // groups file.
        writeAll(dir + "/types.ini", "[T]\n" + type);
        writeAll(dir + "/groups.ini", "[G]\ntype=T\norientation=" + std::to_string(orientation) + "\n");
        auto piece = std::make_unique<cDynamicFurniture>(5);
        // Must be set before LoadINI, which follows type=T into this file. SaveDeltas later writes
        // to the same path.
        piece->mTypesIni = dir + "/types.ini";
        piece->LoadINI((dir + "/groups.ini").c_str(), "G");
        return piece;
    }
    // One animation for each of the four orientations, so that a test's type text need only add
    // sizes and deltas.
    static constexpr const char* kAnims = "leftUp=Furn_Sofa_0\nrightUp=Furn_Sofa_1\nleftDown=Furn_Sofa_2\nrightDown=Furn_Sofa_3\n";
};

TEST_F(FurniturePieces, EveryPrototypeLoadsAndAnUnknownIdHasNone)
{
    // The ids run from 1 to 30 without a gap, and 31 is the first one that has to be reported as
    // unknown.
    for (int id = 1; id <= 30; ++id) {
        const cDynamicFurniture* p = findFurniturePrototype(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(p->mId, id);
        EXPECT_GT(p->mHeight, 0);
        for (int o = 0; o < FURNITURE_ORIENTATIONS; ++o)
            EXPECT_NE(p->mAnims[o].Sprite(), nullptr) << id << " " << o;
    }
    cReportCapture capture;
    EXPECT_EQ(findFurniturePrototype(31), nullptr);
    EXPECT_TRUE(capture.Has("isFurnitureDBG( furniture )"));
}

TEST_F(FurniturePieces, SizesAndDeltasFillTheOrientationsGivenNone)
{
    // Copies, because the prototypes are shared and must not be changed by a test.
    cDynamicFurniture chair(*findFurniturePrototype(ARMCHAIR));
    cDynamicFurniture sofa(*findFurniturePrototype(SOFA));
    // The armchair gives one size, which then serves all orientations. The sofa is 2 x 1 in the
    // odd orientations and turned to 1 x 2 in the even ones.
    EXPECT_EQ(chair.mSizeEven, chair.mSizeOdd);
    EXPECT_EQ(sofa.mSizeOdd, (sPoint{2, 1}));
    EXPECT_EQ(sofa.mSizeEven, (sPoint{1, 2}));
    for (int o = 1; o < 4; ++o) {
        EXPECT_EQ(chair.mCenterDelta[o], chair.mCenterDelta[0]) << o;
        EXPECT_EQ(sofa.mHeartsDelta[o], sofa.mHeartsDelta[0]) << o;
    }
    // A missing orientation takes the value of the one opposite: 2 from 0 and 3 from 1. With only
    // orientation 0 given, as for the armchair, all the others end up with that value.
    EXPECT_EQ(sofa.mCenterDelta[2], sofa.mCenterDelta[0]);
    EXPECT_EQ(sofa.mCenterDelta[3], sofa.mCenterDelta[1]);
    EXPECT_NE(sofa.mCenterDelta[1], sofa.mCenterDelta[0]);
    // A copy has its own button.
    EXPECT_NE(sofa.mButton, findFurniturePrototype(SOFA)->mButton);
    EXPECT_TRUE(sofa.mButton->mHidden);
}

TEST_F(FurniturePieces, RotationRunsThroughTheFourOrientationsUnlessTheTypeCannotTurn)
{
    cDynamicFurniture sofa(*findFurniturePrototype(SOFA));
    // The piece starts at 0, so the fourth turn brings it back there. Size and centre must change
    // with every turn.
    const int order[] = {1, 2, 3, 0};
    for (int o : order) {
        sofa.RotateNext({0, 0});
        EXPECT_EQ(sofa.mOrientation, o);
        EXPECT_EQ(sofa.mSize, o % 2 ? sofa.mSizeOdd : sofa.mSizeEven);
        EXPECT_EQ(sofa.mCenter, sofa.mCenterDelta[o]);
    }
    cDynamicFurniture plant(*findFurniturePrototype(PLANT));
    EXPECT_FALSE(plant.mCanRotate);
    plant.RotateNext({0, 0});
    EXPECT_EQ(plant.mOrientation, 0);
}

TEST_F(FurniturePieces, TheButtonSitsOverTheSpriteWithTruncatedHalves)
{
    auto piece = FromType(std::string(kAnims) + "sizeX=1\nsizeY=1\nheight=5\nrotateDeltaX0=7\nrotateDeltaY0=-3\n");
    const CSprite* sprite = piece->Anim(0).Sprite();
    ASSERT_NE(sprite, nullptr);
    piece->UpdateButtonPos({100, 200});
    // The offset is added first and half the sprite taken off in whole numbers, so a width of 33
    // would take off 16.
    EXPECT_EQ(piece->mButton->mX, 100 + 7 - sprite->mWidth / 2);
    EXPECT_EQ(piece->mButton->mY, 200 - 3 - sprite->mHeight / 2);
    // A hidden button still follows the pointer: its state becomes active, but only Show makes it
    // visible.
    piece->HitButton({100, 200}, {piece->mButton->mX + 1, piece->mButton->mY + 1}, false);
    EXPECT_EQ(piece->mButton->mState, UI_STATE_ACTIVE);
    EXPECT_TRUE(piece->mButton->mHidden);
    piece->Show({100, 200});
    EXPECT_FALSE(piece->mButton->mHidden);
    EXPECT_TRUE(hitFurnitureButton(piece.get(), {piece->mButton->mX + 1, piece->mButton->mY + 1}));
    hideFurnitureButton(piece.get());
    EXPECT_FALSE(piece->mIsShown);
    EXPECT_TRUE(piece->mButton->mHidden);
}

TEST_F(FurniturePieces, BadOrientationsHeightsAndMissingSpritesAreMended)
{
    {
        cReportCapture capture;
        // Orientation 6 is past the last one, 3, and falls back to 0. A height of 0 is raised to
        // 1. Both are reported.
        auto piece = FromType(std::string(kAnims) + "sizeX=1\nsizeY=1\nheight=0\n", 6);
        EXPECT_TRUE(capture.Has("orientation < 4"));
        EXPECT_TRUE(capture.Has("mHeight > 0"));
        EXPECT_EQ(piece->mOrientation, 0);
        EXPECT_EQ(piece->mHeight, 1);
    }
    cReportCapture capture;
    cBoxCapture boxes;
    auto bare = FromType("leftUp=NoSuchAnimation\nsizeX=1\nsizeY=1\nheight=3\n");
    EXPECT_TRUE(capture.Has("sprite[ 0 ] != '\\0'"));
    // Without a sprite there is no half size to take off, so the button sits on the given point
    // itself, and drawing the piece does nothing.
    bare->UpdateButtonPos({40, 50});
    EXPECT_EQ(bare->mButton->mX, 40);
    EXPECT_EQ(bare->mButton->mY, 50);
    cDrawRecorder rec;
    bare->Draw({0, 0}, 0, FURNITURE_STYLE_NORMAL);
    EXPECT_TRUE(rec.Empty());
}

TEST_F(FurniturePieces, LayersAndStylesDrawAsGiven)
{
    cDynamicFurniture sofa(*findFurniturePrototype(SOFA));
    cDrawRecorder rec;
    // The piece is drawn on layer 0 only. A call for layer 1 adds nothing to the recorder, so the
    // next check sees the one sprite from layer 0.
    sofa.Draw({300, 300}, 1, FURNITURE_STYLE_NORMAL);
    EXPECT_TRUE(rec.Empty());
    sofa.Draw({300, 300}, 0, FURNITURE_STYLE_HIGHLIGHT);
    ASSERT_EQ(rec.Sprites().size(), 1u);
    // The given point is where the centre of the piece goes, so the sprite's corner lies at the
    // point less the centre.
    EXPECT_EQ(rec.Sprites()[0].mX, 300 - sofa.mCenter.x);
    EXPECT_EQ(rec.Sprites()[0].mY, 300 - sofa.mCenter.y);
    cReportCapture capture;
    sofa.Draw({300, 300}, 0, 7);
    EXPECT_TRUE(capture.Has("!\"INCORRECT FURNITURE VISUAL STATE!\""));

    cStaticFurniture wall;
    const std::string file = makeTempDir("static-piece") + "/piece.ini";
    writeAll(file, "[Door]\nx=1\ny=2\ncenterX=4\ncenterY=6\nisDoor=1\nignore=data/gfx/interior/door.tga\n");
    wall.LoadINI(file.c_str(), "Door");
    ASSERT_NE(wall.mSprite, nullptr);
    rec.Clear();
    wall.Draw({50, 50}, 1, 0);
    EXPECT_TRUE(rec.Empty());
    wall.Draw({50, 50}, 0, 0);
    EXPECT_EQ(rec.Sprites().size(), 1u);
    // Strictly inside the sprite drawn at (46, 44).
    EXPECT_TRUE(wall.IsUnderPoint({50, 50}, {47, 45}));
    EXPECT_FALSE(wall.IsUnderPoint({50, 50}, {46, 45}));
    // The far edge is outside as well: at the left edge plus the width the point is no longer on
    // the sprite.
    EXPECT_FALSE(wall.IsUnderPoint({50, 50}, {46 + wall.mSprite->mWidth, 45}));
    wall.Reset();
    EXPECT_EQ(wall.mSprite, nullptr);
    EXPECT_FALSE(wall.mIsDoor);
}

TEST_F(FurniturePieces, SaveDeltasWritesTheFourOrientations)
{
    auto piece = FromType(std::string(kAnims) + "sizeX=1\nsizeY=1\nheight=3\ncenterDeltaX0=4\n");
    // The shifts change the current orientation only. The centre goes from 4 to 6 in orientation
    // 0, while orientation 3 keeps the 4 it was filled with on loading.
    piece->ShiftCenterDelta(2, 1);
    piece->ShiftRotateDelta(-1, 0);
    piece->ShiftHeartsDelta(0, 9);
    EXPECT_EQ(piece->mCenter, (sPoint{6, 1}));
    // Writes to the section T of the temporary file the piece was loaded from, so the shipped
    // types are not touched.
    piece->SaveDeltas("T");
    const std::string text = readAll(piece->mTypesIni);
    // Values the type text did not give are written too, such as rotateDeltaY3=0.
    for (const char* line : {"centerDeltaX0=6", "centerDeltaY0=1", "rotateDeltaX0=-1", "heartsDeltaY0=9",
                             "centerDeltaX3=4", "rotateDeltaY3=0"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}
