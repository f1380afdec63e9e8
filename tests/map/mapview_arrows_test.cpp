// The map view's arrows on shipped levels: a broken building or a fallen tree off the view lights
// the arrow of its way, and a click on that arrow brings it into view, as a player would see it.

#include "map/map_harness.h"

#include <memory>

#include "engine/gfx/trig.h"
#include "map/mapbuilder.h"
#include "map/maparrows.h"
#include "map/mapview.h"
#include "map/mapview_keys.h"
#include "shell/gamecursor.h"
#include "support/draw_recorder.h"

namespace {

// A storm's lightning strikes 5 s after it starts.
constexpr int LIGHTNING_WAIT = 5100;

class MapViewArrows : public MapHarness {
protected:
    void SetUp() override
    {
        grInitTrig();
        // The pointer rests in the middle, away from the scrolling edges.
        CreateGameCursor();
        SetGameCursorPos(uiPackPoint(512, 384));
    }
    void Open(const char* level)
    {
        ASSERT_TRUE(mView->Open(level, false, MAPS_FILE));
        mViewMap = mView->GetMap();
        Point(512, 384);
    }
    void TearDown() override
    {
        mView.reset();
        DestroyGameCursor();
        MapHarness::TearDown();
    }

    // The pointer moves as the frame loop tells it: the cursor first, then the screen.
    void Point(int x, int y)
    {
        SetGameCursorPos(uiPackPoint(x, y));
        mView->OnMouseMove(0, uiPackPoint(x, y));
    }
    // A few frames of the view, drawn as the frame loop would.
    void Run(int ms)
    {
        for (int t = 0; t < ms; t += 25)
            mView->Update(25);
        mView->Draw();
    }
    // Points the pointer at the arrow and clicks it; false when the arrow took no focus.
    bool ClickArrow(int slot)
    {
        const sMapArrowSlot& s = mView->GetArrows().mSlots[slot];
        const int x = s.mX, y = slot == MAP_ARROW_DOWN ? MAP_ARROW_DOWN_BAND_Y1 + 1 : s.mY;
        Point(x, y);
        if (!s.mFocus)
            return false;
        mView->OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(x, y));
        mView->OnKeyUp(UI_KEY_LBUTTON, uiPackPoint(x, y));
        Point(512, 384);
        return true;
    }
    int ShownArrows() const
    {
        int n = 0;
        for (const sMapArrowSlot& s : mView->GetArrows().mSlots)
            n += s.mCount > 0;
        return n;
    }

    std::unique_ptr<UIMapView> mView = std::make_unique<UIMapView>();
    cMap* mViewMap = nullptr;
};

TEST_F(MapViewArrows, ABrokenBuildingOffTheViewLightsItsArrowAndAClickBringsItIntoView)
{
    Open("1-1");
    cReportCapture reports;
    cBoxCapture boxes;
    // The plot farthest from the view's middle is off the 1024 x 768 view of the 1280 x 960 map.
    const sView& view = mViewMap->GetView();
    cBuilding* far = nullptr;
    long best = -1;
    for (cBuilding* b : mViewMap->mBuildings) {
        if (!b->mBuildingWnd || b->mType != BUILDING_NONE)
            continue;
        const long dx = b->mBuildingWnd->mPos.x - (view.mCameraX + view.mW / 2);
        const long dy = b->mBuildingWnd->mPos.y - (view.mCameraY + view.mH / 2);
        if (dx * dx + dy * dy > best) {
            best = dx * dx + dy * dy;
            far = b;
        }
    }
    ASSERT_NE(far, nullptr);
    // From the level's camera every plot may be in view: look from a corner that leaves it out.
    for (const sPoint corner : {sPoint{0, 0}, sPoint{mViewMap->mMapWidth, 0}, sPoint{0, mViewMap->mMapHeight},
                                sPoint{mViewMap->mMapWidth, mViewMap->mMapHeight}})
        if (isPointInView(far->mBuildingWnd->mPos, view))
            mViewMap->SetCamera(corner);
    ASSERT_FALSE(isPointInView(far->mBuildingWnd->mPos, view));
    Run(100);
    EXPECT_EQ(ShownArrows(), 0);

    far->SetBroken(true);
    const cMapArrows& arrows = mView->GetArrows();
    ASSERT_EQ(arrows.mTargets.Size(), 1);
    ASSERT_TRUE(arrows.mTargets[0].mShown);
    const int slot = arrows.mTargets[0].mSlot;
    EXPECT_EQ(ShownArrows(), 1);
    {
        cDrawRecorder draws;
        Run(100);
        EXPECT_EQ(draws.Triangles().size(), 6u);
    }

    ASSERT_TRUE(ClickArrow(slot));
    Run(100);
    EXPECT_TRUE(isPointInView(far->mBuildingWnd->mPos, view));
    EXPECT_FALSE(arrows.mTargets[0].mShown);
    EXPECT_EQ(ShownArrows(), 0);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

// Storms (the R key) fell trees on random road slots; the first that a corner of the map can leave
// off the view lights its arrow from there, and a click on the arrow brings the tree into view. The
// first level's trees lie where its small map is always in view: the fifth's map is larger.
TEST_F(MapViewArrows, AFallenTreeOffTheViewLightsItsArrowAndAClickBringsItIntoView)
{
    Open("5-1");
    cReportCapture reports;
    cBoxCapture boxes;
    const sView& view = mViewMap->GetView();
    const sPoint corners[] = {{0, 0}, {mViewMap->mMapWidth, 0}, {0, mViewMap->mMapHeight},
                              {mViewMap->mMapWidth, mViewMap->mMapHeight}};
    const cMapArrows& arrows = mView->GetArrows();
    int index = -1;
    for (int storm = 0; storm < ROAD_OBSTACLES_MAX && index < 0; ++storm) {
        const int before = arrows.mTargets.Size();
        EXPECT_EQ(mView->OnKeyDown(MAP_VIEW_KEY_RAIN, uiPackPoint(MAP_OFFSCREEN_POINT, MAP_OFFSCREEN_POINT)), 1);
        Run(LIGHTNING_WAIT);
        if (arrows.mTargets.Size() == before)
            continue;
        ASSERT_EQ(arrows.mTargets.Size(), before + 1);
        const sMapArrowTarget& t = arrows.mTargets[before];
        EXPECT_EQ(t.mObject, nullptr);
        for (const sPoint& corner : corners) {
            mViewMap->SetCamera(corner);
            if (!isPointInView({t.mX, t.mY}, view)) {
                index = before;
                break;
            }
        }
    }
    ASSERT_GE(index, 0) << "no tree fell where the view can leave it out";
    const sMapArrowTarget& tree = arrows.mTargets[index];
    ASSERT_TRUE(tree.mShown);
    EXPECT_EQ(ShownArrows(), 1);
    bool active = false;
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
        if (mViewMap->mRoad->GetObstacleSlot(slot).mIsActive) {
            const sPoint p = mViewMap->mRoad->GetEdgePoint(slot, false);
            active = active || (p.x == tree.mX && p.y == tree.mY);
        }
    EXPECT_TRUE(active);

    ASSERT_TRUE(ClickArrow(tree.mSlot));
    Run(100);
    EXPECT_TRUE(isPointInView({tree.mX, tree.mY}, view));
    EXPECT_FALSE(tree.mShown);
    EXPECT_EQ(ShownArrows(), 0);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

} // namespace
