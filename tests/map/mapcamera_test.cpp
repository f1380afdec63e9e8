// The camera: edge scrolling, dragging, the arrow keys, the set operations and the view helpers.

#include "map/map_harness.h"

namespace {

constexpr int VEL = 12;    // data/balance.ini [scroll] mouseScrollVel
constexpr int PERIOD = 200; // pickedByMousePeriod
// A point 2 pixels from the left edge and halfway down a 768 pixel high screen, so only the left
// zone applies.
const sPoint LEFT_ZONE{2, 384};
const sPoint CENTRE{512, 384};

// Fixture for a map of a chosen size. The tests pass mouse points, keys and elapsed time in by
// hand, then compare the camera and the recorded events. Unless a window is given the view is 1024
// by 768, so the camera can go as far as the map size minus that.
class MapCamera : public MapHarness {
protected:
    sPoint Camera() const { return {mMap->mView.mCameraX, mMap->mView.mCameraY}; }
    int PressGround(const sPoint& p) { return mMap->OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(p.x, p.y)); }
};

TEST_F(MapCamera, AMapAsWideAsTheScreenNeverScrollsAcross)
{
    // The map is as wide as the view, which leaves no room along x, but 768 pixels of room along
    // y. A drag can therefore begin, and only its sideways motion has no effect.
    cMap& map = NewMap(1024, 1536);
    map.HandleMouseMove(CENTRE);
    EXPECT_FALSE(map.ScrollByMouse(LEFT_ZONE));
    EXPECT_FALSE(map.ScrollByMouse({1020, 384}));
    PressGround(CENTRE);
    map.Update(PERIOD);
    ASSERT_TRUE(map.mIsDragging);
    map.HandleMouseMove({CENTRE.x + 10, CENTRE.y});
    EXPECT_EQ(Camera(), (sPoint{0, 0}));
    EXPECT_TRUE(CameraEvents(CAMERA_EVENT_MOVED).empty());
}

TEST_F(MapCamera, EdgeSteppingStopsShortOfTheEdge)
{
    cMap& map = NewMap(2048, 768);
    // Each step is 12 pixels: 30 becomes 18, then 6. The next would give -6, and a step past the
    // edge is refused rather than shortened, so the camera stays at 6.
    map.SetCamera({30, 0});
    EXPECT_TRUE(map.ScrollByMouse(LEFT_ZONE));
    EXPECT_TRUE(map.ScrollByMouse(LEFT_ZONE));
    EXPECT_EQ(map.mView.mCameraX, 6);
    // Stuck at 6, the scroll has ended though the mouse stays in the zone: told once.
    mEvents.Clear();
    EXPECT_FALSE(map.ScrollByMouse(LEFT_ZONE));
    EXPECT_FALSE(map.ScrollByMouse(LEFT_ZONE));
    EXPECT_EQ(map.mView.mCameraX, 6);
    EXPECT_EQ(CameraEvents(CAMERA_EVENT_SCROLL_END).size(), 1u);
    EXPECT_TRUE(CameraEvents(CAMERA_EVENT_MOVED).empty());
}

TEST_F(MapCamera, LeavingTheZonePostsOneScrollEnd)
{
    cMap& map = NewMap(2048, 768);
    map.SetCamera({500, 0});
    map.ScrollByMouse(LEFT_ZONE);
    map.ScrollByMouse(LEFT_ZONE);
    // Forgets the two moves, so the total count of 1 below also proves that leaving the zone posts
    // no further move.
    mEvents.Clear();
    map.ScrollByMouse(CENTRE);
    map.ScrollByMouse(CENTRE);
    EXPECT_EQ(CameraEvents(CAMERA_EVENT_SCROLL_END).size(), 1u);
    EXPECT_EQ(mEvents.Count(), 1u);
}

TEST_F(MapCamera, EachZoneStepsOneAxisAndPostsTheRelativeCamera)
{
    struct sCase {
        sPoint mMouse;
        sPoint mCamera;
    } cases[] = {
        {{2, 300}, {488, 400}},   {{1022, 300}, {512, 400}}, {{500, 3}, {500, 388}},
        {{500, 765}, {500, 412}}, {{3, 3}, {488, 400}}, // a corner scrolls along x only
    };
    for (const sCase& c : cases) {
        // A new map for each case, so that no scroll begun in one zone carries over into the next.
        cMap& map = NewMap(2048, 1536);
        map.SetCamera({500, 400});
        mEvents.Clear();
        EXPECT_TRUE(map.ScrollByMouse(c.mMouse));
        EXPECT_EQ(Camera(), c.mCamera) << c.mMouse.x << "," << c.mMouse.y;
        ASSERT_EQ(CameraEvents(CAMERA_EVENT_MOVED).size(), 1u);
        // The event carries the camera as a share of the map size: 488 of 2048 is about 0.238 and
        // 400 of 1536 about 0.26.
        EXPECT_FLOAT_EQ(CameraEvents(CAMERA_EVENT_MOVED)[0].mRelX, c.mCamera.x / 2048.0f);
        EXPECT_FLOAT_EQ(CameraEvents(CAMERA_EVENT_MOVED)[0].mRelY, c.mCamera.y / 1536.0f);
        mMap.reset();
    }
}

TEST_F(MapCamera, ADragStartsAfterTheHoldAndFollowsTheHand)
{
    cMap& map = NewMap(2048, 1536);
    map.SetCamera({500, 400});
    map.HandleMouseMove(CENTRE);
    PressGround(CENTRE);
    EXPECT_EQ(EventsOf(MAP_EVENT_BUILDING_UNSELECT).size(), 1u);
    // The hold must last the full period: 175 of 200 is not enough, and the 25 that follow reach
    // it exactly.
    map.Update(PERIOD - 25);
    EXPECT_FALSE(map.mIsDragging);
    map.Update(25);
    ASSERT_TRUE(map.mIsDragging);
    mEvents.Clear();
    // The ground follows the hand, so the camera moves against it: 10 pixels to the right take x
    // from 500 to 490.
    map.HandleMouseMove({CENTRE.x + 10, CENTRE.y});
    EXPECT_EQ(Camera(), (sPoint{490, 400}));
    // Held still while dragging, the edge zones do nothing.
    EXPECT_FALSE(map.ScrollByMouse(LEFT_ZONE));
    map.OnKeyUp(UI_KEY_LBUTTON, 0);
    EXPECT_FALSE(map.mIsDragging);
    EXPECT_EQ(CameraEvents(CAMERA_EVENT_SCROLL_END).size(), 1u);
}

TEST_F(MapCamera, AReleaseBeforeTheHoldStartsNoDrag)
{
    cMap& map = NewMap(2048, 1536);
    map.SetCamera({500, 400});
    map.HandleMouseMove(CENTRE);
    PressGround(CENTRE);
    // Half the period passes before the release. The full period after it starts nothing, because
    // the release has ended the hold and time is not added up across it.
    map.Update(PERIOD / 2);
    map.OnKeyUp(UI_KEY_LBUTTON, 0);
    map.Update(PERIOD);
    EXPECT_FALSE(map.mIsDragging);
    map.HandleMouseMove({CENTRE.x + 10, CENTRE.y});
    EXPECT_EQ(Camera(), (sPoint{500, 400}));
    EXPECT_TRUE(CameraEvents(CAMERA_EVENT_SCROLL_END).empty());
}

TEST_F(MapCamera, LeavingTheWindowEndsTheDrag)
{
    // The window is only 800 wide here, so the point at x 900 lies outside it. The drag ends there
    // and posts its scroll end without a key release.
    cMap& map = NewMap(2048, 1536, {0, 0}, {800, 600});
    map.SetCamera({500, 400});
    map.HandleMouseMove({400, 300});
    PressGround({400, 300});
    map.Update(PERIOD);
    map.HandleMouseMove({420, 300});
    EXPECT_TRUE(map.mIsCameraMoved);
    map.HandleMouseMove({900, 300});
    EXPECT_FALSE(map.mIsDragging);
    EXPECT_EQ(CameraEvents(CAMERA_EVENT_SCROLL_END).size(), 1u);
}

TEST_F(MapCamera, SettingTheCameraStaysInsideTheMap)
{
    cMap& map = NewMap(2048, 1536);
    map.SetCamera({5000, 5000});
    EXPECT_EQ(Camera(), (sPoint{2048 - 1024, 1536 - 768}));
    map.SetCamera({-40, -40});
    EXPECT_EQ(Camera(), (sPoint{0, 0}));
    map.CenterOn({100, 100});
    EXPECT_EQ(Camera(), (sPoint{0, 0}));
    // Centring subtracts half the view: 1000 - 512 = 488 and 900 - 384 = 516. The point {100, 100}
    // above would give negative values, which are held at 0.
    map.CenterOn({1000, 900});
    EXPECT_EQ(Camera(), (sPoint{488, 516}));
    // 0.99 of 2048 is about 2027, which is held at the largest x of 1024.
    map.SetCameraRel(0.99f, 0.0f);
    EXPECT_EQ(Camera(), (sPoint{2048 - 1024, 0}));
    // One event for each of the five calls, even for the CenterOn that left the camera at {0, 0}.
    EXPECT_EQ(CameraEvents(CAMERA_EVENT_MOVED).size(), 5u);
    EXPECT_FLOAT_EQ(map.GetViewRelSize().x, 0.5f);
    EXPECT_FLOAT_EQ(map.GetViewRelSize().y, 0.5f);
}

TEST_F(MapCamera, ArrowKeysMoveTwentyPixels)
{
    // 37 to 40 are the key codes of left, up, right and down. 65 is a letter key and must leave
    // the camera alone.
    struct sCase {
        int mKey;
        sPoint mCamera;
    } cases[] = {{37, {480, 400}}, {39, {520, 400}}, {38, {500, 380}}, {40, {500, 420}}, {65, {500, 400}}};
    const int offScreen = uiPackPoint(MAP_OFFSCREEN_POINT, MAP_OFFSCREEN_POINT);
    for (const sCase& c : cases) {
        cMap& map = NewMap(2048, 1536);
        map.SetCamera({500, 400});
        map.OnKeyDown(c.mKey, offScreen);
        EXPECT_EQ(Camera(), c.mCamera) << c.mKey;
        mMap.reset();
    }
}

TEST(MapCameraView, ClampScrollDropsEachAxisOnItsOwn)
{
    // The largest camera here is {1024, 768}. A refused axis keeps its old value instead of moving
    // to the edge, so a step of -200 from 100 leaves 100. The result is true only if the camera
    // changed, which is why a zero step gives false.
    struct sCase {
        sPoint mCamera;
        sPoint mStep;
        bool mMoved;
        sPoint mAfter;
    } cases[] = {
        {{100, 100}, {10, 10}, true, {110, 110}},
        {{100, 100}, {-200, 10}, true, {100, 110}}, // x would pass 0
        {{100, 100}, {10, -200}, true, {110, 100}}, // y would pass 0
        {{100, 100}, {-200, -200}, false, {100, 100}},
        {{1024, 768}, {1, 0}, false, {1024, 768}},  // at the far corner
        {{1024, 768}, {0, 1}, false, {1024, 768}},
        {{0, 0}, {0, 0}, false, {0, 0}},
        {{5, 0}, {-5, 0}, true, {0, 0}},            // onto the edge is allowed
    };
    for (const sCase& c : cases) {
        sView v{c.mCamera.x, c.mCamera.y, 0, 0, 1024, 768};
        EXPECT_EQ(clampScroll(v, c.mStep, {2048, 1536}, {1024, 768}), c.mMoved);
        EXPECT_EQ((sPoint{v.mCameraX, v.mCameraY}), c.mAfter);
    }
}

TEST(MapCameraView, ConversionsAndTests)
{
    // To reach the screen, subtract the camera and add the view's own offset: 300 - 100 + 10 = 210
    // and 200 - 50 + 20 = 170.
    const sView v{100, 50, 10, 20, 800, 600};
    EXPECT_EQ(worldToScreen({300, 200}, v), (sPoint{210, 170}));
    EXPECT_EQ(screenToWorld({210, 170}, v), (sPoint{300, 200}));
    sPoint a{1, 2};
    addPoint(a, {3, 4});
    EXPECT_EQ(a, (sPoint{4, 6}));
    // The view covers world x from 100 to 900 and y from 50 to 650, and points on its border count
    // as outside.
    EXPECT_TRUE(isPointInView({300, 200}, v));
    EXPECT_FALSE(isPointInView({100, 50}, v));  // on the left and top edge
    EXPECT_FALSE(isPointInView({900, 200}, v)); // on the right edge
    // A segment from inside to the right crosses the camera rectangle's right side.
    EXPECT_EQ(intersectRectSegment(v, {500, 300}, {1500, 300}), (sPoint{900, 300}));
    // Both ends are inside, so no side is crossed and {-1, -1} stands for no crossing.
    EXPECT_EQ(intersectRectSegment(v, {200, 100}, {300, 200}), (sPoint{-1, -1}));
}

TEST(MapCameraView, OnScreenNeedsACornerStrictlyInside)
{
    const sView v{0, 0, 0, 0, 1024, 768};
    // The position is the centre of the box, so a size of 20 reaches 10 each way. At x -5 the
    // right side is at 5 and inside; at x -10 it is at 0, on the border, and does not count.
    EXPECT_TRUE(isOnScreen(v, {20, 20}, {500, 300}));
    EXPECT_TRUE(isOnScreen(v, {20, 20}, {-5, 300})); // its right corners are inside
    EXPECT_FALSE(isOnScreen(v, {20, 20}, {-10, 300}));
    // Larger than the view with every corner outside: not drawn.
    EXPECT_FALSE(isOnScreen(v, {3000, 3000}, {512, 384}));
}

} // namespace
