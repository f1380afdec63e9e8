// The building under the pointer on the testquarter fixture: hover and selection, presses on
// buildings and on the ground, the world point display.

#include "map/map_harness.h"

#include "buildings/client.h"

#include <cstdio>
#include <filesystem>
#include "shell/gamecursor.h"
#include "support/draw_recorder.h"
#include "support/sound_recorder.h"

namespace {

// Adds to the map harness what the picking tests share: a screen point that surely hits a given
// building, one that hits none, and the list of map events raised.
class MapPicking : public MapHarness {
protected:
    // The screen point at the middle of a building's footprint.
    sPoint Over(const cBuilding* b) const
    {
        // The average of the four corners, in whole numbers: corners (0,0), (10,0), (10,10) and
        // (0,10) give (5,5). The result is taken through the current view, so it is out of date
        // once the camera or the building moves.
        const sPoint* q = b->mBuildingWnd->GetBoundQuad();
        const sPoint world{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
        return worldToScreen(world, mMap->mView);
    }
    // A point of the field over no building at all.
    sPoint Ground() const
    {
        // Searches from the lower right towards the upper left in steps of 7 and takes the first
        // point where nothing is picked. If there is none, the failure is recorded but the test
        // goes on with (0, 0).
        for (int y = 700; y > 0; y -= 7)
            for (int x = 1000; x > 0; x -= 7) {
                cBuilding* b = nullptr;
                if (!mMap->PickBuilding({x, y}, &b, true))
                    return {x, y};
            }
        ADD_FAILURE() << "no free ground";
        return {};
    }
    int Packed(const sPoint& p) const { return uiPackPoint(p.x, p.y); }
    // Keeps only the map's own events in the order they came, so events of other classes cannot
    // disturb the comparisons.
    std::vector<int> Kinds() const
    {
        std::vector<int> k;
        for (const sRecordedEvent& e : mEvents.Events())
            if (e.mClass == sRecordedEvent::MAP)
                k.push_back(e.mKind);
        return k;
    }
};

TEST_F(MapPicking, MovingFromPlotToPlotSelectsEachOnceWithTheSound)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* a = Plot(0);
    cBuilding* b = Plot(1);
    // Created after the level is loaded, so that only sounds caused by hovering are counted.
    cSoundRecorder sounds;
    map.HoverBuildings(Over(a));
    ASSERT_EQ(map.mSelectedBuilding, a);
    mEvents.Clear();
    map.HoverBuildings(Over(b));
    EXPECT_EQ(map.mSelectedBuilding, b);
    // The old building must be released before the new one is selected; an observer handling them
    // the other way round would end with nothing selected.
    EXPECT_EQ(Kinds(), (std::vector<int>{MAP_EVENT_BUILDING_UNSELECT, MAP_EVENT_BUILDING_SELECT}));
    EXPECT_EQ(mEvents.At(0).mBuilding, a);
    EXPECT_EQ(mEvents.At(1).mBuilding, b);
    // One sound for selecting a and one for selecting b. The recorder is not cleared in between,
    // and unselecting adds none.
    EXPECT_EQ(sounds.Names(), (std::vector<std::string>{"for_sale_toggle", "for_sale_toggle"}));
    EXPECT_TRUE(b->mBuildingWnd->mIsHover[0] || b->mBuildingWnd->mIsHover[1]);
    EXPECT_FALSE(a->mBuildingWnd->mIsHover[0] || a->mBuildingWnd->mIsHover[1]);
    // Staying on the plot changes nothing.
    mEvents.Clear();
    map.HoverBuildings(Over(b));
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(sounds.Names().size(), 2u);
    // Off every building the selection goes.
    map.HoverBuildings(Ground());
    EXPECT_EQ(map.mSelectedBuilding, nullptr);
    EXPECT_EQ(Kinds(), (std::vector<int>{MAP_EVENT_BUILDING_UNSELECT}));
}

TEST_F(MapPicking, ARentedBuildingWinsOverThePlotUnderIt)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* plot = Plot(0);
    cBuilding* rented = Plot(1);
    // The rented house moved onto the plot's place, listed after it.
    const sPoint to = plot->mBuildingWnd->mPos;
    const sPoint from = rented->mBuildingWnd->mPos;
    SetFlag(DF_map_MoveBuilding, true);
    // Move takes an offset, not a target: the difference of the two positions puts the house
    // exactly on the plot. The flag is on only for the move, because it also changes what the keys
    // do on the map.
    rented->mBuildingWnd->Move({to.x - from.x, to.y - from.y});
    SetFlag(DF_map_MoveBuilding, false);
    cClient client(1, "client");
    // The house counts as rented through its owner and client together. Selecting it must make no
    // sound, unlike the plots in the test above.
    rented->mOwner = &mPlayer;
    rented->mClientOwner = &client;
    cSoundRecorder sounds;
    map.HoverBuildings(Over(plot));
    EXPECT_EQ(map.mSelectedBuilding, rented);
    EXPECT_TRUE(sounds.Names().empty());
    // The client is a local object and dies before the map does, so the building must not keep a
    // pointer to it.
    rented->mClientOwner = nullptr;
}

TEST_F(MapPicking, AHiddenBuildingOfTypeNineIsHovered)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* b = Plot(2);
    b->mType = 9;
    b->SetHidden(true);
    map.HoverBuildings(Over(b));
    EXPECT_EQ(map.mSelectedBuilding, b);
    // Another hidden building is not.
    Plot(3)->SetHidden(true);
    // The building of type 9 is still selected at this point. A null selection therefore shows two
    // things: the hidden plot is passed over, and the former selection is dropped.
    map.HoverBuildings(Over(Plot(3)));
    EXPECT_EQ(map.mSelectedBuilding, nullptr);
}

TEST_F(MapPicking, ButtonPressesOnBuildingsAndOnTheGround)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* b = Plot(0);
    // Keys 1 and 2 over a building raise the same event and differ only in its argument, 1 or 0.
    // Key 4 unselects and carries no building, even though the pointer is over one.
    struct sCase {
        int mKey;
        int mKind;
        int mArg;
    } cases[] = {{1, MAP_EVENT_BUILDING_BUTTON, 1}, {2, MAP_EVENT_BUILDING_BUTTON, 0}, {4, MAP_EVENT_BUILDING_UNSELECT, 0}};
    for (const sCase& c : cases) {
        mEvents.Clear();
        map.OnKeyDown(c.mKey, Packed(Over(b)));
        ASSERT_EQ(Kinds(), (std::vector<int>{c.mKind})) << c.mKey;
        EXPECT_EQ(mEvents.At(0).mArg, c.mArg);
        EXPECT_EQ(mEvents.At(0).mBuilding, c.mKind == MAP_EVENT_BUILDING_BUTTON ? b : nullptr);
    }
    // The quarter is no larger than the screen: a ground press arms no drag.
    mEvents.Clear();
    map.OnKeyDown(UI_KEY_LBUTTON, Packed(Ground()));
    EXPECT_EQ(Kinds(), (std::vector<int>{MAP_EVENT_BUILDING_UNSELECT}));
    EXPECT_TRUE(map.mPickTimer.mIsStopped);
    // A full second gives a pick timer the chance to fire, had it been started; no drag may come
    // of it.
    map.Update(1000);
    EXPECT_FALSE(map.mIsDragging);
}

TEST_F(MapPicking, TheWorldPointIsNotShownOnTheImagesEdge)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    SetFlag(DF_main_ShowWorldCoord, true);
    CreateGameCursor();
    ShowGameCursor(true);
    // The cases sit on both sides of each limit: 0 is already out in x and in y, (1023, 767) is
    // the last pixel of the image, and 1024 is past it.
    struct sCase {
        sPoint mCursor;
        bool mShown;
    } cases[] = {{{5, 6}, true}, {{0, 6}, false}, {{5, 0}, false}, {{1023, 767}, true}, {{1024, 6}, false}};
    for (const sCase& c : cases) {
        SetGameCursorPos(Packed(c.mCursor));
        cDrawRecorder recorder;
        map.DrawWorldCoords();
        // The camera is at the origin, so the world point shown equals the cursor position. The
        // text comes with one filled background, and when it is hidden neither may be drawn.
        const std::string text = "wX=" + std::to_string(c.mCursor.x) + ", wY=" + std::to_string(c.mCursor.y);
        EXPECT_EQ(recorder.FindText(text) != nullptr, c.mShown) << text;
        EXPECT_EQ(recorder.Fills().size(), c.mShown ? 1u : 0u);
    }
    DestroyGameCursor();
}

TEST_F(MapPicking, TheScreenPointOfABuildingFollowsTheCamera)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* b = Plot(0);
    const sPoint p = b->mBuildingWnd->mPos;
    map.mView.mCameraX = 10;
    map.mView.mCameraY = 4;
    // The camera is subtracted from the world position: a building at (100, 50) seen from camera
    // (10, 4) appears at (90, 46).
    EXPECT_EQ(map.GetBuildingScreenPos(b), (sPoint{p.x - 10, p.y - 4}));
}

} // namespace

namespace {

TEST_F(MapPicking, TheMovingKeysMoveTheBuildingUnderTheCursorAndExportItsNode)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    const std::string dir = ::testing::TempDir() + "mappicking_export";
    std::filesystem::create_directories(dir);
    const std::string road = dir + "/road.ini";
    // An export left by an earlier run would make the existence check pass without any writing, so
    // it is removed first.
    std::filesystem::remove(road + ".export.ini");
    map.SetNodesFile(road.c_str());
    SetFlag(DF_map_MoveBuilding, true);
    CreateGameCursor();
    ShowGameCursor(true);
    cBuilding* b = Plot(0);
    SetGameCursorPos(Packed(Over(b)));
    const sPoint before = b->mBuildingWnd->mPos;
    // The key events carry a point off the screen. The building can then be found only through the
    // game cursor, which was placed over it above.
    const int offScreen = Packed({MAP_OFFSCREEN_POINT, MAP_OFFSCREEN_POINT});
    // Key 39 moves the building one to the right and key 40 one down; key 32 below writes the
    // export.
    map.OnKeyDown(39, offScreen);
    map.OnKeyDown(40, offScreen);
    EXPECT_EQ(b->mBuildingWnd->mPos, (sPoint{before.x + 1, before.y + 1}));
    // The camera stays: the arrows belong to the moving tool now.
    EXPECT_EQ(map.mView.mCameraX, 0);
    EXPECT_EQ(map.mView.mCameraY, 0);
    map.OnKeyDown(32, offScreen);
    DestroyGameCursor();
    const std::string file = road + ".export.ini";
    ASSERT_TRUE(std::filesystem::exists(file));
    char section[32];
    snprintf(section, sizeof section, "Node%d", b->mNode);
    // The node is exported as the building's position plus the offset of its ground type: offset
    // (3, 2) and a position moved from (100, 50) to (101, 51) give (104, 53).
    const sPoint delta = getGroundMapDelta(b->mGroundType);
    EXPECT_EQ(iniGetInt(file.c_str(), section, "x"), delta.x + before.x + 1);
    EXPECT_EQ(iniGetInt(file.c_str(), section, "y"), delta.y + before.y + 1);
    iniFreeAll();
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

TEST_F(MapPicking, ButtonsAreKeptOnTheImage)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* b = Plot(0);
    const cAnimation* pad = cBuildingWnd::GetGfx(GFX_CLOUD_PAD);
    ASSERT_TRUE(pad && pad->Sprite());
    // The repair cloud of a broken plot, its window pushed into the top-left corner.
    b->mIsBroken = 1;
    SetFlag(DF_map_MoveBuilding, true);
    const sPoint at = b->mBuildingWnd->mPos;
    // The offset 2 - at brings the window to (2, 2) wherever it stood before.
    b->mBuildingWnd->Move({2 - at.x, 2 - at.y});
    SetFlag(DF_map_MoveBuilding, false);
    sPoint pos, size;
    ASSERT_TRUE(b->mBuildingWnd->GetButton(BUTTON_REPAIR, pos, size));
    // The test means something only if the button would stick out at the top, that is, if its
    // middle lies closer to the edge than half its height.
    ASSERT_LT(pos.y, size.y / 2);
    cDrawRecorder recorder;
    map.DrawBuildingOverlays(map.mView);
    const std::vector<sDrawSprite> clouds = recorder.SpritesOf(pad->Sprite());
    ASSERT_FALSE(clouds.empty());
    const sDrawSprite& d = clouds[0];
    // The middle of the drawn cloud is pushed in just far enough to fit: with a height of 40 and a
    // middle at 10, it is drawn around 20. In x it moves only if it would stick out on the left.
    // The tolerance of 1 allows for halving odd sizes.
    EXPECT_NEAR(d.mX + d.mW / 2, std::max(pos.x, size.x / 2), 1);
    EXPECT_NEAR(d.mY + d.mH / 2, size.y / 2, 1);
}

} // namespace
