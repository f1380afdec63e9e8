// The map view's arrows on the shipped level 1: what happens off the view lights the arrow of its
// way, and a click on that arrow brings it into view, as a player would see it.

#include "map/map_harness.h"

#include <memory>

#include "engine/gfx/trig.h"
#include "map/mapbuilder.h"
#include "map/maparrows.h"
#include "map/mapview.h"
#include "shell/gamecursor.h"
#include "support/draw_recorder.h"

namespace {

class MapViewArrows : public MapHarness {
protected:
    void SetUp() override
    {
        grInitTrig();
        // The pointer rests in the middle, away from the scrolling edges.
        CreateGameCursor();
        Point(512, 384);
        ASSERT_TRUE(mView->Open("1-1", false, MAPS_FILE));
        mViewMap = mView->GetMap();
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

} // namespace
