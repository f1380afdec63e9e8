// The minimap with a fake HUD and camera: its shaded strips, its marks and their blinking, the
// pulsing points off view, and the click that asks for a camera move.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "buildings/buildingwnd.h"
#include "gui/hud/minimapowner.h"
#include "hud_env.h"
#include "map/camera.h"
#include "map/map.h"
#include "map/road.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

namespace {

constexpr const char* kPicture = "data/interface/gfx/minimap_frame.tga"; // any picture gives the size
constexpr int kMapW = 2000;
constexpr int kMapH = 1500;

// Stands in for the HUD on both sides of the owner interface: it answers whether a screen point is
// covered, and it records each camera request in call order for the click test to read.
class cFakeHud : public IMiniMapOwner {
public:
    bool IsOverHud(const sPoint& p) const override { return p.y >= mHudTop; }
    void SendCameraMove(float x, float y) override { mMoves.push_back({x, y}); }
    // At 100000 the HUD begins far below the 768-pixel view, so no mark counts as covered until a
    // test lowers this.
    int mHudTop = 100000;
    std::vector<std::pair<float, float>> mMoves;
};

class MiniMap : public cHudEnv {
protected:
    void SetUp() override
    {
        cHudEnv::SetUp();
        mView.mW = 1024;
        mView.mH = 768;
        mMini.SetOwner(&mHud);
        mMini.SetView(&mView);
        mMini.Load(MAIN_INTERFACE_FILE_NAME, "MiniMap");
        mMini.SetMapSize(kMapW, kMapH);
    }
    void TearDown() override
    {
        // The marks keep pointers to building windows, so the minimap goes before the buildings
        // and before the environment. mMini refers to the same object and must not be used after
        // this line.
        mOwned.reset();
        mBuildings.clear();
        cHudEnv::TearDown();
    }
    // A building of the type whose window stands at the map point.
    cBuilding* Building(int type, sPoint at)
    {
        mBuildings.push_back(std::make_unique<cBuilding>());
        cBuilding* b = mBuildings.back().get();
        b->mType = type;
        b->mBuildingWnd = new cBuildingWnd({0, 0}, {0, 0});
        b->mBuildingWnd->SetBuilding(b);
        // This is the point the marks are placed by: at x 100 on the 2000-wide map, mRelX comes to
        // 0.05.
        b->mBuildingWnd->mPos = at;
        return b;
    }
    // The event is a temporary that lives only for this call.
    void Post(cEvent&& e) { mMini.OnEvent(&e); }
    // The coordinates are stored first, so that the minimap reads the new place from the shared
    // view when the event reaches it.
    void LookAt(int x, int y)
    {
        mView.mCameraX = x;
        mView.mCameraY = y;
        Post(cCameraEvent(CAMERA_EVENT_MOVED));
    }
    // Draws of one shared animation.
    size_t Draws(const cDrawRecorder& rec, int anim) const
    {
        const cAnimation* a = cMiniMap::Shared().mAnims[anim];
        // An animation that is not loaded also gives 0, so an expected 0 means little unless the
        // same test sees that animation drawn elsewhere, as the POINT checks do.
        return a ? rec.SpritesOf(a->Sprite()).size() : 0;
    }

    static constexpr const char* MAIN_INTERFACE_FILE_NAME = "data/interface/main.ini";
    cFakeHud mHud;
    sView mView;
    std::unique_ptr<cMiniMap> mOwned = std::make_unique<cMiniMap>();
    // Bound to *mOwned in the initialiser, so mOwned has to stay declared above it.
    cMiniMap& mMini = *mOwned;
    std::vector<std::unique_ptr<cBuilding>> mBuildings;
};

TEST_F(MiniMap, ACameraOverTheWholeMapLeavesTheStripsEmpty)
{
    mMini.SetImage(kPicture);
    mMini.SetViewPos(0.0f, 0.0f);
    mMini.SetViewSize(1.0f, 1.0f);
    cDrawRecorder rec;
    mMini.Draw();
    ASSERT_EQ(rec.Fills().size(), 4u);
    for (const sDrawRect& f : rec.Fills()) {
        EXPECT_EQ(f.mColor, MINIMAP_SHADE_COLOUR);
        // Four rectangles are still drawn, each without area: the left and right ones have no
        // width, the top and bottom ones no height.
        EXPECT_TRUE(f.mX2 <= f.mX1 || f.mY2 <= f.mY1) << f.mX1 << "," << f.mY1 << " " << f.mX2 << "," << f.mY2;
    }
}

TEST_F(MiniMap, TheStripsFrameTheViewAndTheSizesRound)
{
    mMini.SetImage(kPicture);
    const int w = mMini.Width(), h = mMini.Height();
    mMini.SetViewPos(0.25f, 0.5f);
    mMini.SetViewSize(0.5f, 0.25f);
    // Position and size are fractions of the picture, rounded to the nearest pixel and not cut
    // off: on a picture 150 wide, 0.25 gives 37.5 and so 38.
    EXPECT_EQ(mMini.ViewFrame(), (sRect{int(std::lround(w * 0.25)), int(std::lround(h * 0.5)), int(std::lround(w * 0.5)),
                                        int(std::lround(h * 0.25))}));
    cDrawRecorder rec;
    mMini.Draw();
    const sRect v = mMini.ViewFrame();
    const int x = mMini.mX, y = mMini.mY;
    std::vector<std::vector<int>> fills;
    for (const sDrawRect& f : rec.Fills())
        fills.push_back({f.mX1, f.mY1, f.mX2, f.mY2});
    // The order is left, right, top, bottom. The side strips are only as tall as the view while
    // the other two take the full width, so no pixel is shaded twice.
    EXPECT_EQ(fills, (std::vector<std::vector<int>>{{x, y + v.y, x + v.x, y + v.y + v.h},
                                                    {x + v.x + v.w, y + v.y, x + w, y + v.y + v.h},
                                                    {x, y, x + w, y + v.y},
                                                    {x, y + v.y + v.h, x + w, y + h}}));
}

TEST_F(MiniMap, ABuildingGetsOneMarkAndTheSixtiethIsRefused)
{
    cBuilding* b = Building(3, {100, 100});
    Post(mapEvent(MAP_EVENT_BUILDING_BUYED, 3, b));
    // The second event names a building that already has its mark, and must not add another.
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, 3, b));
    EXPECT_EQ(mMini.MarkCount(), 1);
    EXPECT_FLOAT_EQ(mMini.Mark(0).mRelX, 100.0f / kMapW);
    // Starts at 1 because the building holds the first mark. Each filler has a point of its own,
    // and the loop stops with one slot of the array still unused.
    for (int i = 1; i < MINIMAP_MARKS_SLOTS - 1; ++i)
        mMini.AddMark(nullptr, {i, 7}, false, false);
    EXPECT_EQ(mMini.MarkCount(), MINIMAP_MARKS_SLOTS - 1);
    cReportCapture reports;
    // The last slot is never filled: the call is reported and leaves the count as it was.
    mMini.AddMark(nullptr, {999, 7}, false, false);
    EXPECT_TRUE(reports.Has("!\"ARRAY OUT OF BOUNDS!\""));
    EXPECT_EQ(mMini.MarkCount(), MINIMAP_MARKS_SLOTS - 1);
}

TEST_F(MiniMap, ABrokenBuildingShowsItsPulsingPointOnlyOffView)
{
    mMini.SetImage(kPicture);
    cBuilding* b = Building(2, {300, 200});
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, 2, b));
    Post(mapEvent(MAP_EVENT_BUILDING_BROKEN, 2, b));
    ASSERT_TRUE(mMini.Mark(0).mBlink);
    EXPECT_TRUE(mMini.Mark(0).mVisible);
    {
        // Each recorder lives in its own block, so its counts cover a single Draw.
        cDrawRecorder rec;
        mMini.Draw();
        EXPECT_EQ(Draws(rec, sMiniMapShared::HOUSE), 1u);
        EXPECT_EQ(Draws(rec, sMiniMapShared::POINT), 0u);
    }
    // The view now starts right of and below the building at 300, 200, so its mark is off view and
    // the point is drawn.
    LookAt(900, 700);
    EXPECT_FALSE(mMini.Mark(0).mVisible);
    {
        cDrawRecorder rec;
        mMini.Draw();
        EXPECT_EQ(Draws(rec, sMiniMapShared::POINT), 1u);
    }
    // Under the HUD counts as off view too.
    LookAt(0, 0);
    // With the camera at 0, 0 the building lies at screen y 200, which is inside the view but
    // below the HUD's new top edge at 150.
    mHud.mHudTop = 150;
    Post(cCameraEvent(CAMERA_EVENT_MOVED));
    EXPECT_FALSE(mMini.Mark(0).mVisible);
    // Planning the repair is enough to end the blinking; the building need not be repaired yet.
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_REPAIR, 2, b));
    EXPECT_FALSE(mMini.Mark(0).mBlink);
}

TEST_F(MiniMap, AForSaleMarkFromAnAutorentResetBlinksForOneGlowCycle)
{
    cBuilding* b = Building(1, {50, 60});
    // The last argument chooses the case: 1 puts up the for-sale mark, 0 takes it away again.
    Post(mapEvent(MAP_EVENT_BUILDING_RESET_AUTORENT, 1, b, 1));
    ASSERT_EQ(mMini.MarkCount(), 1);
    EXPECT_TRUE(mMini.Mark(0).mForSale && mMini.Mark(0).mBlink && mMini.Mark(0).mBlinkOnce);
    int t = 0;
    // t counts the milliseconds until the blinking stops, in steps of 25; the cap of 5000 ends the
    // loop if it never does.
    for (; t < 5000 && mMini.Mark(0).mBlink; t += 25)
        mMini.Update(25);
    EXPECT_FALSE(mMini.Mark(0).mBlink);
    EXPECT_LE(t, MINIMAP_BLINK_MS + 2 * MINIMAP_GLOW_MS);
    Post(mapEvent(MAP_EVENT_BUILDING_RESET_AUTORENT, 1, b, 0));
    EXPECT_EQ(mMini.MarkCount(), 0);
}

TEST_F(MiniMap, AClickAsksForTheCameraOnlyWithAPicture)
{
    const int at = pt(mMini.mX + 5, mMini.mY + 5);
    // Without a picture the same kind of click must not reach the owner.
    mMini.OnKeyDown(UI_KEY_LBUTTON, at);
    EXPECT_TRUE(mHud.mMoves.empty());
    mMini.SetImage(kPicture);
    const int px = mMini.mX + mMini.Width() / 4, py = mMini.mY + mMini.Height() / 2;
    mMini.OnKeyDown(UI_KEY_LBUTTON, pt(px, py));
    ASSERT_EQ(mHud.mMoves.size(), 1u);
    // The request carries the click as a fraction of the picture. The expected value repeats the
    // whole-number division of the click point: a width of 150 gives 37 / 150, not 0.25.
    EXPECT_FLOAT_EQ(mHud.mMoves[0].first, float(mMini.Width() / 4) / float(mMini.Width()));
    EXPECT_FLOAT_EQ(mHud.mMoves[0].second, float(mMini.Height() / 2) / float(mMini.Height()));
}

TEST_F(MiniMap, TheHitTestHasAMarginOnTheLeftAndTop)
{
    mMini.SetImage(kPicture);
    const int x = mMini.mX, y = mMini.mY, w = mMini.Width(), h = mMini.Height();
    struct sCase {
        int mX, mY;
        bool mIn;
    };
    // Horizontally a hit runs from x - 9 up to but not including x + w, and vertically likewise,
    // so the margin exists on two sides only.
    for (const sCase& c : {sCase{x - 9, y - 9, true}, sCase{x - 10, y, false}, sCase{x, y - 10, false},
                           sCase{x + w - 1, y + h - 1, true}, sCase{x + w, y, false}, sCase{x, y + h, false}})
        EXPECT_EQ(mMini.HitTest(c.mX, c.mY), c.mIn) << c.mX - x << "," << c.mY - y;
}

TEST_F(MiniMap, ABlinkOrRemovalOfAMissingMarkChangesNothing)
{
    cBuilding* marked = Building(1, {10, 10});
    cBuilding* unmarked = Building(2, {20, 20});
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, 1, marked));
    // Neither event may create a mark for a building that has none.
    Post(mapEvent(MAP_EVENT_BUILDING_BROKEN, 2, unmarked));
    Post(mapEvent(MAP_EVENT_BUILDING_RESET_AUTORENT, 2, unmarked, 0));
    // The object is null and no mark stands at 5, 5, so this call and the next find nothing to
    // change.
    mMini.RemoveMark(nullptr, {5, 5});
    mMini.SetMarkBlink({5, 5}, nullptr, true, false);
    ASSERT_EQ(mMini.MarkCount(), 1);
    EXPECT_EQ(mMini.Mark(0).mObject, marked->mBuildingWnd);
    EXPECT_FALSE(mMini.Mark(0).mBlink);
}

TEST_F(MiniMap, MarksDrawByWhatTheyStandFor)
{
    mMini.SetImage(kPicture);
    // The building's type picks the picture: 12 draws as BUILDING and 5 as HOUSE, while
    // BUILDING_NONE draws as FOR_SALE or PLACE depending on the event that made the mark.
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, 12, Building(12, {10, 10})));
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, 5, Building(5, {20, 10})));
    Post(mapEvent(MAP_EVENT_BUILDING_RESET_AUTORENT, 0, Building(BUILDING_NONE, {30, 10}), 1));
    Post(mapEvent(MAP_EVENT_BUILDING_BUYED, 0, Building(BUILDING_NONE, {40, 10})));
    mMini.AddMark(nullptr, {50, 10}, false, true);
    cDrawRecorder rec;
    mMini.Draw();
    EXPECT_EQ(Draws(rec, sMiniMapShared::BUILDING), 1u);
    EXPECT_EQ(Draws(rec, sMiniMapShared::HOUSE), 1u);
    EXPECT_EQ(Draws(rec, sMiniMapShared::FOR_SALE), 1u);
    EXPECT_EQ(Draws(rec, sMiniMapShared::PLACE), 1u);
    // The obstacle shows only as its point, while it is in view.
    EXPECT_EQ(Draws(rec, sMiniMapShared::POINT), 1u);
    // The mark sits at 40 of 2000, 2 per cent of the width from the left edge, so its picture may
    // reach past the edge and has to be clipped there.
    for (const sDrawSprite& d : rec.SpritesOf(cMiniMap::Shared().mAnims[sMiniMapShared::PLACE]->Sprite()))
        EXPECT_EQ(d.mClip.mX1, mMini.mX);
}

TEST_F(MiniMap, ARoadObstacleBlinksAtItsEdgePointUntilItGoes)
{
    auto* road = new cRoad; // the map's
    cRoadNode node;
    node.mX = 500;
    node.mY = 400;
    road->AddNode(node);
    auto map = std::make_unique<cMap>(sPoint{0, 0}, sPoint{1024, 768});
    map->SetRoad(road);
    // Taken from the road itself, so the test follows whatever way the road computes its edge
    // points.
    const sPoint at = road->GetEdgePoint(0, false);
    cMapEvent appear = mapEvent(MAP_EVENT_ROAD_OBSTACLE_APPEAR, 0, nullptr, 0);
    // The handler reaches the road through the sender, so the map has to outlive both events.
    appear.mSender = map.get();
    mMini.OnEvent(&appear);
    ASSERT_EQ(mMini.MarkCount(), 1);
    EXPECT_EQ(mMini.Mark(0).mPoint, at);
    EXPECT_TRUE(mMini.Mark(0).mObstacle && mMini.Mark(0).mBlink);
    // Without the sending map there is no road to place it on.
    Post(mapEvent(MAP_EVENT_ROAD_OBSTACLE_APPEAR, 0, nullptr, 0));
    EXPECT_EQ(mMini.MarkCount(), 1);
    cMapEvent gone = mapEvent(MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR, 0, nullptr, 0);
    gone.mSender = map.get();
    mMini.OnEvent(&gone);
    EXPECT_EQ(mMini.MarkCount(), 0);
}

// With a whole radius, truncating the distance gives the same answer as comparing it exactly, but
// rounding would not: 7, 7 lies 9.9 away and is inside, 6, 8 lies exactly 10 away and is outside,
// and 8, 7 at 10.6 is outside too.
TEST(MiniMapCircle, APointIsInsideWhileItsTruncatedDistanceIsBelowTheRadius)
{
    UICircle circle;
    circle.mX = 100;
    circle.mY = 50;
    circle.mRadius = 10;
    struct sCase {
        int mDx, mDy;
        bool mIn;
    };
    for (const sCase& c : {sCase{0, 0, true}, sCase{7, 7, true}, sCase{9, 4, true}, sCase{6, 8, false},
                           sCase{-10, 0, false}, sCase{8, 7, false}})
        EXPECT_EQ(circle.HitTest(100 + c.mDx, 50 + c.mDy), c.mIn) << c.mDx << "," << c.mDy;
}

} // namespace
