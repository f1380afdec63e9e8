// The map arrows: which way each target lies, what lights an arrow and what puts it out, the
// pointer and the click, the event table, and where a drawn arrow lands.

#include "map/map_harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "buildings/client.h"
#include "support/test_sprite.h"
#include "engine/gfx/trig.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "map/maparrows.h"
#include "map/maphudowner.h"
#include "support/draw_recorder.h"

namespace {

// With a 3000 x 2400 map and a 1024 x 768 window there is room around this camera for the tests'
// scrolls: the furthest one goes to x = 88, still inside the map.
constexpr sPoint CAMERA{1000, 800};
// The view's middle in the world, with the camera above and the 1024 x 768 window.
constexpr sPoint MIDDLE{CAMERA.x + 512, CAMERA.y + 384};
constexpr float PI = 3.14159265f;

// A HUD that covers one screen rectangle (x2, y2 exclusive).
class cFakeHud : public IMapHudOwner {
public:
    bool IsOverHud(const sPoint& p) const override { return p.x >= mX1 && p.x < mX2 && p.y >= mY1 && p.y < mY2; }
    // Four zeros make an empty rectangle (x >= 0 and x < 0 cannot both hold), so the HUD covers
    // nothing until a test sets the corners.
    int mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
};

// Runs the arrows against a real map and real buildings. The events travel by observer links: map
// and buildings hold plain pointers to the arrows, and the arrows hold plain pointers to the map,
// its view and the HUD. Set-up and teardown must therefore keep a strict order.
class MapArrows : public MapHarness {
protected:
    void SetUp() override
    {
        grInitTrig(); // the start-up fills the tables in the game
        Open({0, 0}, {1024, 768});
    }
    void TearDown() override
    {
        // The buildings go first: they hold the arrows as an observer and must not outlive them
        // with that pointer.
        mBuildings.clear();
        // The map also observes through a plain pointer, so the arrows are unlinked here before
        // they are freed. The map itself goes last, in the base teardown.
        if (mMap)
            mMap->Detach(mArrows.get());
        mArrows.reset();
        MapHarness::TearDown();
    }

    // A map of 3000 x 2400 in a window at pos, the camera at CAMERA, the arrows loaded and linked.
    void Open(const sPoint& pos, const sPoint& size)
    {
        // A test may call Open again after SetUp; the old arrows leave the old map before NewMap
        // replaces it. Make buildings after the last Open, since Building attaches them to the
        // arrows of that moment.
        if (mArrows && mMap)
            mMap->Detach(mArrows.get());
        NewMap(3000, 2400, pos, size);
        // Set before the arrows are attached at the end, so this move's event does not reach them.
        // Each test starts with no targets and zero counts.
        mMap->SetCamera(CAMERA);
        mArrows = std::make_unique<cMapArrows>();
        mArrows->Load();
        // A pointer to the map's own view, not a copy, so a later SetCamera is seen here at once.
        mArrows->mCamera = &mMap->GetView();
        mArrows->mMap = mMap.get();
        mArrows->mInterface = &mHud;
        mMap->Attach(mArrows.get());
    }

    // An ordinary building whose window stands at the world point; it tells the arrows its events.
    cBuilding* Building(const sPoint& world)
    {
        // The vector holds pointers, so the building returned here stays at its address when later
        // calls make the vector grow.
        mBuildings.push_back(std::make_unique<cBuilding>());
        cBuilding* b = mBuildings.back().get();
        b->mType = 1;
        cBuildingWnd* wnd = new cBuildingWnd;
        wnd->SetBuilding(b);
        // The arrows take a building's place from its window, not from the building, so a test
        // moves a target by changing this field.
        wnd->mPos = world;
        b->SetBuildingWnd(wnd);
        // From here on SetBroken and PlanRepair reach the arrows as real events, without a test
        // calling AddTarget or RemoveTarget.
        b->Attach(mArrows.get());
        return b;
    }

    // The number of off-view targets per arrow, in slot order up, down, left, right: {0, 0, 1, 0}
    // is one target to the left.
    std::vector<int> Counts() const
    {
        std::vector<int> out;
        for (const sMapArrowSlot& s : mArrows->mSlots)
            out.push_back(s.mCount);
        return out;
    }
    // Drops the result; tests that care whether an arrow took the pointer call OnMouseMove
    // themselves.
    void MoveMouse(int x, int y) { mArrows->OnMouseMove(0, uiPackPoint(x, y)); }

    cFakeHud mHud;
    std::unique_ptr<cMapArrows> mArrows;
    std::vector<std::unique_ptr<cBuilding>> mBuildings;
};

TEST_F(MapArrows, ABrokenBuildingJustLeftOfTheViewLightsTheLeftArrowUntilItScrollsIntoView)
{
    // World x 995 against a view that starts at 1000, level with the middle, so the way is plainly
    // left.
    cBuilding* b = Building({CAMERA.x - 5, MIDDLE.y});
    b->SetBroken(true);
    ASSERT_EQ(mArrows->mTargets.Size(), 1);
    EXPECT_EQ(mArrows->mTargets[0].mObject, b);
    EXPECT_TRUE(mArrows->mTargets[0].mShown);
    EXPECT_EQ(mArrows->mTargets[0].mSlot, MAP_ARROW_LEFT);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 0}));

    // The view now spans x 900 to 1924, so 995 is inside. The target stays listed with mShown off,
    // ready to light an arrow again if the camera moves away.
    mMap->SetCamera({CAMERA.x - 100, CAMERA.y}); // the map tells its camera event
    EXPECT_FALSE(mArrows->mTargets[0].mShown);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(mArrows->mTargets.Size(), 1);
}

// The view's edges themselves are off view; the row and column next to them are in.
TEST_F(MapArrows, TheViewsEdgesCountAsOffView)
{
    struct sCase {
        int mX, mY; // from the camera
        // True means that an arrow shows for the point, so it is off view. In view is x 1 to 1023
        // and y 1 to 767.
        bool mShown;
    } cases[] = {{0, 384, true},   {1, 384, false},  {1023, 384, false}, {1024, 384, true},
                 {512, 0, true},   {512, 1, false},  {512, 767, false},  {512, 768, true},
                 {-300, 384, true}, {512, 2000, true}};
    for (const sCase& c : cases) {
        mArrows->AddTarget(sPoint{CAMERA.x + c.mX, CAMERA.y + c.mY});
        EXPECT_EQ(mArrows->mTargets[0].mShown, c.mShown) << c.mX << "," << c.mY;
        // The point is taken out again so that the next case also lands at index 0.
        mArrows->RemoveTarget(sPoint{CAMERA.x + c.mX, CAMERA.y + c.mY});
        EXPECT_EQ(mArrows->mTargets.Size(), 0);
    }
}

// Angles from the view's middle; screen y grows downward, and a full turn is 6.28 radians.
TEST_F(MapArrows, TheWayOfAPointFollowsItsAngle)
{
    struct sCase {
        int mDx, mDy;
        // Each diagonal goes to one side: (101, 100) is about 44.7 degrees and right, while (100,
        // 100) at 45 is already down. (-100, -100) would be 225 and up with an exact turn; the
        // short turn puts it just below, so it is left.
        int mSlot;
    } cases[] = {
        {100, 0, MAP_ARROW_RIGHT}, {0, 100, MAP_ARROW_DOWN},    {-100, 0, MAP_ARROW_LEFT},
        {0, -100, MAP_ARROW_UP},   {100, 100, MAP_ARROW_DOWN},  // 45 degrees
        {100, -100, MAP_ARROW_UP}, // 315 degrees
        {101, 100, MAP_ARROW_RIGHT}, {100, -99, MAP_ARROW_RIGHT}, {-100, 100, MAP_ARROW_LEFT},
        {-100, -100, MAP_ARROW_LEFT}, // 224.9 with the short turn
        {-99, -100, MAP_ARROW_UP},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(mArrows->GetDirection({MIDDLE.x + c.mDx, MIDDLE.y + c.mDy}), c.mSlot) << c.mDx << "," << c.mDy;
}

// Which target is first depends on the order of adding, not on distance: the second building is 50
// pixels off the view and the first 400, yet the click goes to the first.
TEST_F(MapArrows, TwoTargetsTheSameWayGiveOneArrowAndAClickCentresOnTheFirst)
{
    cBuilding* first = Building({CAMERA.x - 400, MIDDLE.y + 30});
    cBuilding* second = Building({CAMERA.x - 50, MIDDLE.y - 20});
    first->SetBroken(true);
    second->SetBroken(true);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 2, 0}));

    // A reference into the arrows' own slots, so the checks below see changes of focus and count
    // without fetching it again.
    const sMapArrowSlot& left = mArrows->mSlots[MAP_ARROW_LEFT];
    EXPECT_EQ(mArrows->OnMouseMove(0, uiPackPoint(left.mX, left.mY)), 1);
    EXPECT_TRUE(left.mFocus);
    // The click works through the focus that the pointer move has just set, so the move has to
    // come before the key.
    EXPECT_EQ(mArrows->OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(left.mX, left.mY)), 1);
    // The target is at (600, 1214), so the camera goes to (88, 830) to put it in the middle. The
    // view then ends at x = 1112 and y = 1598, which takes in the second building at (950, 1164)
    // too.
    EXPECT_EQ(mMap->GetView().mCameraX, CAMERA.x - 400 - 512);
    EXPECT_EQ(mMap->GetView().mCameraY, MIDDLE.y + 30 - 384);
    // Both are in view now.
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
}

// The left arrow is lit here, so it is the missing focus, and not an empty arrow, that makes the
// key return 0 and leaves the camera still.
TEST_F(MapArrows, WithoutFocusAKeyIsNotTaken)
{
    Building({CAMERA.x - 50, MIDDLE.y})->SetBroken(true);
    MoveMouse(512, 384);
    EXPECT_EQ(mArrows->OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(512, 384)), 0);
    EXPECT_EQ(mMap->GetView().mCameraX, CAMERA.x);
}

// The focus is set on a pointer move; the arrow's last target may go before the next one.
TEST_F(MapArrows, AStaleFocusOnAnEmptyArrowTakesNoKeyAndLeavesTheCamera)
{
    cBuilding* b = Building({CAMERA.x - 50, MIDDLE.y});
    b->SetBroken(true);
    const sMapArrowSlot& left = mArrows->mSlots[MAP_ARROW_LEFT];
    MoveMouse(left.mX, left.mY);
    ASSERT_TRUE(left.mFocus);
    // The event removes the target and empties the arrow but leaves mFocus set, as focus changes
    // on pointer moves. The key handler must therefore find a target of its own and not rely on
    // focus alone.
    b->PlanRepair();
    EXPECT_EQ(mArrows->mTargets.Size(), 0);
    EXPECT_TRUE(left.mFocus);
    EXPECT_EQ(mArrows->OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(left.mX, left.mY)), 0);
    EXPECT_EQ(mMap->GetView().mCameraX, CAMERA.x);
    EXPECT_EQ(mMap->GetView().mCameraY, CAMERA.y);
}

// The list does not look for duplicates: adding twice gives two entries and a count of 2, and a
// removal takes one entry, so adds and removals have to pair up.
TEST_F(MapArrows, TheSameBuildingBrokenTwiceIsListedTwiceAndOneRemovalLeavesOne)
{
    cBuilding* b = Building({CAMERA.x - 50, MIDDLE.y});
    b->SetBroken(true);
    b->SetBroken(true);
    EXPECT_EQ(mArrows->mTargets.Size(), 2);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 2, 0}));
    b->PlanRepair();
    ASSERT_EQ(mArrows->mTargets.Size(), 1);
    EXPECT_EQ(mArrows->mTargets[0].mObject, b);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 0}));
}

// 59 targets fit; the 60th is reported and dropped.
TEST_F(MapArrows, TheSixtiethTargetIsReportedAndDropped)
{
    // The points run from x = 990 down to 932, all different and all to the left.
    for (int i = 0; i < 59; ++i)
        mArrows->AddTarget(sPoint{CAMERA.x - 10 - i, MIDDLE.y});
    // Made after the list is full, so it holds just what the 60th target reports.
    cReportCapture reports;
    mArrows->AddTarget(sPoint{CAMERA.x + 3000, MIDDLE.y});
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"!\"ARRAY OUT OF BOUNDS!\""});
    EXPECT_EQ(mArrows->mTargets.Size(), 59);
    // The dropped target lay to the right, so the 0 in the last place shows that it was not
    // counted either.
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 59, 0}));
}

// Two fallen trees: taking away the second leaves the first, whatever their order.
TEST_F(MapArrows, ABarePointRemovesOnlyTheTargetAtThatPoint)
{
    // Points a and b are both targets without an object. Matching on the object alone would take
    // a, the earlier one, when b is removed, so the coordinates have to decide.
    const sPoint a{CAMERA.x - 50, MIDDLE.y};
    const sPoint b{CAMERA.x + 2000, MIDDLE.y};
    cBuilding* building = Building({CAMERA.x - 70, MIDDLE.y});
    mArrows->AddTarget(building);
    mArrows->AddTarget(a);
    mArrows->AddTarget(b);
    mArrows->RemoveTarget(b);
    ASSERT_EQ(mArrows->mTargets.Size(), 2);
    EXPECT_EQ(mArrows->mTargets[0].mObject, building);
    EXPECT_EQ(mArrows->mTargets[1].mX, a.x);
    // One pixel beside a: the match is exact, with no tolerance, and a miss changes nothing.
    mArrows->RemoveTarget(sPoint{CAMERA.x - 51, MIDDLE.y}); // no target there
    EXPECT_EQ(mArrows->mTargets.Size(), 2);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 2, 0}));
}

// The window sits at (100, 50): the HUD is asked about the screen point, not the window's.
TEST_F(MapArrows, APointInTheViewUnderTheHudCountsAsOffView)
{
    // The HUD starts at screen y 600. The lower point has window y 560, which would pass as clear,
    // but screen y 560 + 50 = 610, which is covered.
    Open({100, 50}, {800, 600});
    mHud.mX1 = 0, mHud.mY1 = 600, mHud.mX2 = 1024, mHud.mY2 = 768;
    const sPoint underHud{CAMERA.x + 400, CAMERA.y + 560}; // screen (500, 610)
    const sPoint aboveHud{CAMERA.x + 400, CAMERA.y + 540}; // screen (500, 590)
    mArrows->AddTarget(underHud);
    mArrows->AddTarget(aboveHud);
    EXPECT_TRUE(mArrows->mTargets[0].mShown);
    // The middle of this smaller window is (400, 300) from the camera, so the covered point lies
    // straight below it.
    EXPECT_EQ(mArrows->mTargets[0].mSlot, MAP_ARROW_DOWN);
    EXPECT_FALSE(mArrows->mTargets[1].mShown);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(MapArrows, ThePointerFocusesAnArrowStrictlyInsideItsBoxAndTheDownArrowOverItsBand)
{
    // Counts are set by hand, with no targets, because an arrow with a count of 0 ignores the
    // pointer. Nothing recomputes them here since the camera stays put.
    for (int i = 0; i < MAP_ARROW_SLOTS; ++i)
        mArrows->mSlots[i].mCount = 1;
    const sMapArrowSlot& left = mArrows->mSlots[MAP_ARROW_LEFT];
    const sMapArrowSlot& down = mArrows->mSlots[MAP_ARROW_DOWN];
    // The cases below step from the centre by half the box, so an empty box would make them
    // meaningless.
    ASSERT_GT(left.mW, 0);
    ASSERT_GT(down.mW, 0);
    struct sCase {
        int mSlot, mX, mY;
        // The horizontal test is strict: half the width from the centre is outside, one pixel less
        // is inside. The down arrow uses the same rule across, but takes y from 732 to 760 in
        // place of its box height.
        bool mFocus;
    } cases[] = {
        {MAP_ARROW_LEFT, left.mX, left.mY, true},
        {MAP_ARROW_LEFT, left.mX - left.mW / 2, left.mY, false},
        {MAP_ARROW_LEFT, left.mX - left.mW / 2 + 1, left.mY, true},
        {MAP_ARROW_LEFT, left.mX, left.mY + left.mH / 2, false},
        {MAP_ARROW_LEFT, left.mX, left.mY + left.mH / 2 - 1, true},
        {MAP_ARROW_DOWN, down.mX, 731, false},
        {MAP_ARROW_DOWN, down.mX, 732, true},
        {MAP_ARROW_DOWN, down.mX, 760, true},
        {MAP_ARROW_DOWN, down.mX, 761, false},
        {MAP_ARROW_DOWN, down.mX + down.mW / 2 - 1, 745, true},
        {MAP_ARROW_DOWN, down.mX + down.mW / 2, 745, false},
    };
    for (const sCase& c : cases) {
        // The result is 1 when an arrow has the pointer, so the 0 cases also show that no other
        // arrow lies at that point.
        EXPECT_EQ(mArrows->OnMouseMove(0, uiPackPoint(c.mX, c.mY)), c.mFocus ? 1 : 0) << c.mX << "," << c.mY;
        EXPECT_EQ(mArrows->mSlots[c.mSlot].mFocus, c.mFocus) << c.mX << "," << c.mY;
    }

    // The band holds wherever the down arrow's box is, and only the band.
    mArrows->mSlots[MAP_ARROW_DOWN].mY = 100;
    MoveMouse(down.mX, 740);
    EXPECT_TRUE(down.mFocus);
    MoveMouse(down.mX, 100);
    EXPECT_FALSE(down.mFocus);

    // An arrow with nothing its way takes no pointer.
    mArrows->mSlots[MAP_ARROW_LEFT].mCount = 0;
    MoveMouse(left.mX, left.mY);
    EXPECT_FALSE(left.mFocus);
}

TEST_F(MapArrows, LoadPlacesTheArrowsAndSizesTheirBoxesFromTheArrowPicture)
{
    CSprite* arrow = getAnimationSprite("Tips_Arrow");
    ASSERT_NE(arrow, nullptr);
    // The expected places come from the ini file, so moving an arrow there does not break this
    // test. ArrowPos1 to ArrowPos4 follow the slot order up, down, left, right.
    const int x[MAP_ARROW_SLOTS] = {iniGetInt(MAP_ARROWS_FILE, "ArrowPos1", "x"), iniGetInt(MAP_ARROWS_FILE, "ArrowPos2", "x"),
                                    iniGetInt(MAP_ARROWS_FILE, "ArrowPos3", "x"), iniGetInt(MAP_ARROWS_FILE, "ArrowPos4", "x")};
    const int y[MAP_ARROW_SLOTS] = {iniGetInt(MAP_ARROWS_FILE, "ArrowPos1", "y"), iniGetInt(MAP_ARROWS_FILE, "ArrowPos2", "y"),
                                    iniGetInt(MAP_ARROWS_FILE, "ArrowPos3", "y"), iniGetInt(MAP_ARROWS_FILE, "ArrowPos4", "y")};
    // The picture points up at angle 0, and growing angles turn it anticlockwise on screen: a
    // quarter turn is left, a half down, three quarters right.
    const float angles[MAP_ARROW_SLOTS] = {0.0f, PI, PI / 2, 3 * PI / 2};
    for (int i = 0; i < MAP_ARROW_SLOTS; ++i) {
        const sMapArrowSlot& s = mArrows->mSlots[i];
        EXPECT_EQ(s.mX, x[i]) << i;
        EXPECT_EQ(s.mY, y[i]) << i;
        EXPECT_FLOAT_EQ(s.mAngle, angles[i]) << i;
        const bool vertical = i < 2;
        // The up and down boxes swap the picture's sides: a picture 40 wide and 20 high would give
        // them a box 20 wide and 40 high.
        EXPECT_EQ(s.mW, vertical ? arrow->mHeight : arrow->mWidth) << i;
        EXPECT_EQ(s.mH, vertical ? arrow->mWidth : arrow->mHeight) << i;
    }
    // The pointer finds the down arrow by the fixed band, not by its box, so the configured y must
    // lie in 732 to 760 or the drawn arrow's centre would not react.
    EXPECT_TRUE(y[1] >= 732 && y[1] <= 760) << y[1];
}

// ---- Events ----

struct sEventCase {
    const char* mName;
    // All senders share one signature so that the table can hold them; a row ignores what its
    // event does not carry, the building or the road slot.
    std::function<void(cMapArrows&, cBuilding*, int slot)> mSend;
    int mTargets;         // after the event, from the building and the fallen tree
    bool mBuildingStays;  // the building's target is still listed
};

// The type is passed in and not read from the building, so a row can claim type 9 or 17 while the
// building stays an ordinary one.
cMapEvent mapEvent(int kind, cBuilding* b, int type = 1, int arg = 0, int action = 0)
{
    cMapEvent e(kind);
    e.mBuilding = b;
    e.mBuildingType = type;
    e.mArg = arg;
    e.mAction = action;
    return e;
}

// Takes a copy so that a temporary event can be passed and still have an address. OnEvent must
// return false even for the events it acts on.
void sendMap(cMapArrows& a, cMapEvent e) { EXPECT_FALSE(a.OnEvent(&e)); }

std::function<void(cMapArrows&, cBuilding*, int)> mapRow(int kind, int type = 1, int arg = 0, int action = 0)
{
    // Captured by value, because the function is stored in the table and runs long after this call
    // has returned.
    return [=](cMapArrows& a, cBuilding* b, int) { sendMap(a, mapEvent(kind, b, type, arg, action)); };
}

std::function<void(cMapArrows&, cBuilding*, int)> client(int kind)
{
    return [=](cMapArrows& a, cBuilding* b, int) {
        cClientEvent e(kind);
        e.mBuilding = b;
        EXPECT_FALSE(a.OnEvent(&e));
    };
}

std::function<void(cMapArrows&, cBuilding*, int)> market(int kind)
{
    return [=](cMapArrows& a, cBuilding* b, int) {
        cMarketPlayerEvent e;
        e.mKind = kind;
        e.mBuilding = b;
        EXPECT_FALSE(a.OnEvent(&e));
    };
}

std::function<void(cMapArrows&, cBuilding*, int)> obstacle(int kind)
{
    // A road event names a slot, not a point, so the arrows have to find the place through the
    // map's road.
    return [=](cMapArrows& a, cBuilding*, int slot) {
        cMapEvent e(kind);
        e.mArg = slot;
        EXPECT_FALSE(a.OnEvent(&e));
    };
}

// Every row starts from two targets, so 3 means one added, 1 one removed and 2 ignored. With 1
// left, the last column tells which went: false for the building, true for the tree.
const sEventCase EVENT_CASES[] = {
    {"plan upgrade, settling action", mapRow(MAP_EVENT_BUILDING_PLAN_UPGRADE, 1, 0, 10), 1, false},
    {"plan upgrade, other action", mapRow(MAP_EVENT_BUILDING_PLAN_UPGRADE, 1, 0, 11), 2, true},
    {"built by the player", mapRow(MAP_EVENT_BUILDING_BUILD, 1, 1), 3, true},
    {"built house 8", mapRow(MAP_EVENT_BUILDING_BUILD, 8, 1), 3, true},
    {"built, not by the player", mapRow(MAP_EVENT_BUILDING_BUILD, 1, 0), 2, true},
    {"built unique 9", mapRow(MAP_EVENT_BUILDING_BUILD, 9, 1), 2, true},
    {"built unique 16", mapRow(MAP_EVENT_BUILDING_BUILD, 16, 1), 2, true},
    {"built power", mapRow(MAP_EVENT_BUILDING_BUILD, 17, 1), 2, true},
    {"built water", mapRow(MAP_EVENT_BUILDING_BUILD, 18, 1), 2, true},
    {"broken", mapRow(MAP_EVENT_BUILDING_BROKEN), 3, true},
    {"plan repair", mapRow(MAP_EVENT_BUILDING_PLAN_REPAIR), 1, false},
    {"repaired", mapRow(MAP_EVENT_BUILDING_REPAIRED), 2, true},
    {"obstacle appears", obstacle(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 3, true},
    {"obstacle goes", obstacle(MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR), 1, true},
    {"client released", client(CLIENT_EVENT_RELEASED), 3, true},
    {"client asks rent", client(CLIENT_EVENT_RENT_ASK), 3, true},
    {"client asks upgrade", client(CLIENT_EVENT_ASK_UPGRADE), 3, true},
    {"client asks resource", client(CLIENT_EVENT_ASK_RESOURCE), 3, true},
    {"client rents", client(CLIENT_EVENT_RENT), 1, false},
    {"rent wait over", client(CLIENT_EVENT_RENT_WAIT_OVER), 1, false},
    {"upgrade wish over", client(CLIENT_EVENT_UPGRADE_WISH_OVER), 1, false},
    {"resource wish over", client(CLIENT_EVENT_RESOURCE_WISH_OVER), 1, false},
    {"client created", client(CLIENT_EVENT_CREATED), 2, true},
    {"client leaves now", client(CLIENT_EVENT_LEAVE_NOW), 2, true},
    {"payment", market(MARKET_EVENT_PAYMENT), 1, false},
    {"money", market(MARKET_EVENT_MONEY), 2, true},
};

// Each row starts from a broken building and a fallen tree, both listed.
TEST_F(MapArrows, EveryRowOfTheEventTableAddsOrRemovesAsListed)
{
    cRoad* road = new cRoad;
    ASSERT_TRUE(buildRoad(*road, "fixtures/levels/testquarter/road.ini"));
    // The map has no road until here, and the obstacle rows need one to turn their slot into a
    // point.
    mMap->SetRoad(road);
    const int slot = 0;
    // Must be the very point the arrows work out for the slot, since a bare point is removed by
    // exact coordinates.
    const sPoint tree = road->GetEdgePoint(slot, false);
    for (const sEventCase& c : EVENT_CASES) {
        SCOPED_TRACE(c.mName);
        // Drops what the previous row left. Its building stays alive in mBuildings until teardown
        // but is no longer a target.
        mArrows->mTargets.Clear();
        cBuilding* b = Building({CAMERA.x - 50, MIDDLE.y});
        mArrows->AddTarget(b);
        mArrows->AddTarget(tree);
        c.mSend(*mArrows, b, slot);
        EXPECT_EQ(mArrows->mTargets.Size(), c.mTargets);
        bool listed = false, treeListed = false;
        for (int i = 0; i < mArrows->mTargets.Size(); ++i) {
            listed = listed || mArrows->mTargets[i].mObject == b;
            treeListed = treeListed || (!mArrows->mTargets[i].mObject && mArrows->mTargets[i].mX == tree.x &&
                                        mArrows->mTargets[i].mY == tree.y);
        }
        EXPECT_EQ(listed, c.mBuildingStays);
        // The tree is missing in one case, when a single target is left and it is the building:
        // "obstacle goes" has (1, true). "plan repair" has (1, false), so there the tree must
        // remain.
        EXPECT_EQ(treeListed, c.mTargets != 1 || !c.mBuildingStays);
    }
}

// The camera event recomputes; no other camera or effect event does, and the same event id twice
// is taken twice.
TEST_F(MapArrows, TheCameraMoveRecomputesAndTheSameEventCountsTwice)
{
    cBuilding* b = Building({CAMERA.x - 50, MIDDLE.y});
    mArrows->AddTarget(b);
    ASSERT_EQ(Counts(), (std::vector<int>{0, 0, 1, 0}));
    // Now 10 pixels above the view's top, straight over the middle. Changing the field tells
    // nobody, so the count stays on the left arrow until something recomputes, which shows which
    // events do.
    b->mBuildingWnd->mPos = {MIDDLE.x, CAMERA.y - 10};
    cCameraEvent end(CAMERA_EVENT_SCROLL_END);
    EXPECT_FALSE(mArrows->OnEvent(&end));
    cFxEvent fx;
    EXPECT_FALSE(mArrows->OnEvent(&fx));
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 0}));
    cCameraEvent moved(CAMERA_EVENT_MOVED);
    EXPECT_FALSE(mArrows->OnEvent(&moved));
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0}));

    cMapEvent broken = mapEvent(MAP_EVENT_BUILDING_BROKEN, b);
    EXPECT_FALSE(mArrows->OnEvent(&broken));
    EXPECT_FALSE(mArrows->OnEvent(&broken));
    // One target from the start and one for each sending of the same event object.
    EXPECT_EQ(mArrows->mTargets.Size(), 3);
}

TEST_F(MapArrows, MissingLinksAreReported)
{
    cMapArrows arrows;
    cReportCapture reports;
    // Without a camera the target is reported but still listed: the next one is checked at index
    // 1.
    arrows.AddTarget(sPoint{0, 0});
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"mCamera != 0"});
    reports.Clear();
    arrows.mCamera = &mMap->GetView();
    // This point is inside the view, so the HUD has to be asked about it, and that is where the
    // missing link shows. The target then counts as in view.
    arrows.AddTarget(sPoint{CAMERA.x + 5, CAMERA.y + 5});
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"mInterface != 0"});
    EXPECT_FALSE(arrows.mTargets[1].mShown);
    reports.Clear();
    arrows.mInterface = &mHud;
    arrows.Recompute();
    // Count, target and focus are set by hand to bring the key handler as far as moving the
    // camera, the one step that needs the map.
    arrows.mSlots[MAP_ARROW_LEFT].mCount = 1;
    arrows.mTargets[0].mShown = true;
    arrows.mTargets[0].mSlot = MAP_ARROW_LEFT;
    arrows.mSlots[MAP_ARROW_LEFT].mFocus = true;
    // The key still counts as taken, although without a map the camera cannot move.
    EXPECT_EQ(arrows.OnKeyDown(UI_KEY_LBUTTON, 0), 1);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"mMap != 0"});
}

// ---- Pictures ----

// A registry that lacks the arrow and its focused form: the registry tells of each, no arrow takes
// the pointer, and only the stroke and the glow are drawn.
TEST_F(MapArrows, MissingArrowPicturesAreLeftOutAndLeaveTheBoxesEmpty)
{
    const std::string file = std::filesystem::temp_directory_path().string() + "/maparrows_anims.csv";
    // The stream is a temporary, closed at the end of this statement, so the rows are on disk
    // before the registry reads the file.
    std::ofstream(file) << "ID;FILE;TIME;FRAMES;ADD;NO_CENTER;LOOP;ONDEMAND;GROUP\n"
                           "Tips_ArrowStroke;data/interface/gfx/arrow_stroke.tga;1000;1;0;0;0;1;\n"
                           "Tips_ArrowGlow;data/interface/gfx/arrow_glow.tga;1000;1;1;0;0;1;\n";
    cAnimationManagerImpl registry;
    registry.LoadAnimations(file.c_str());
    cMapArrows arrows;
    {
        cBoxCapture boxes;
        arrows.Load(registry);
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Animation \"Tips_Arrow\" not found",
                                                           "Animation \"Tips_ArrowFocus\" not found"}));
    }
    arrows.mCamera = &mMap->GetView();
    arrows.mInterface = &mHud;
    arrows.AddTarget(sPoint{CAMERA.x - 50, MIDDLE.y});
    const sMapArrowSlot& left = arrows.mSlots[MAP_ARROW_LEFT];
    EXPECT_EQ(left.mW, 0);
    EXPECT_EQ(left.mH, 0);
    // Even the arrow's own centre fails, because the strict test has no inside when the box is 0
    // wide. The arrow does have a target, so it is the box that refuses.
    EXPECT_EQ(arrows.OnMouseMove(0, uiPackPoint(left.mX, left.mY)), 0);
    EXPECT_EQ(arrows.OnMouseMove(0, uiPackPoint(arrows.mSlots[MAP_ARROW_DOWN].mX, 740)), 0);
    {
        cDrawRecorder draws;
        arrows.Draw();
        // Two pictures of two triangles each; indices 0 and 2 are the first triangle of each
        // picture.
        ASSERT_EQ(draws.Triangles().size(), 4u);
        EXPECT_EQ(draws.Triangles()[0].mSprite, arrows.mArrowStroke);
        EXPECT_EQ(draws.Triangles()[2].mSprite, arrows.mArrowGlow);
    }
    // Comes after the last draw, because the arrows hold pointers to the registry's sprites.
    registry.FreeAll();
    std::filesystem::remove(file);
}

// Per shown arrow: the body (or its focused form) opaque, the stroke and the additive glow with the
// pulse's alpha, each as two triangles; an arrow with nothing its way draws nothing.
TEST_F(MapArrows, EachShownArrowDrawsItsThreePicturesWithTheirBlendsAndAlphas)
{
    mArrows->AddTarget(sPoint{CAMERA.x - 50, MIDDLE.y});
    mArrows->Update(250);
    // mGlow is static, one pulse for all arrows. It climbs to 255 in 500 ms, so 250 ms gives about
    // 127.
    const int glow = int(cMapArrows::mGlow.Get());
    EXPECT_NEAR(glow, 127, 8);
    // Copies the alpha into all four bytes: 127 (0x7F) becomes 0x7F7F7F7F. The colour fades with
    // the alpha and no byte carries over, as the glow stays within 255.
    const uint32_t glowColour = uint32_t(glow) * 0x01010101u;
    struct sExpect {
        CSprite* mSprite;
        uint32_t mMaterial;
        uint32_t mColour;
    };
    for (bool focus : {false, true}) {
        SCOPED_TRACE(focus ? "focused" : "plain");
        mArrows->mSlots[MAP_ARROW_LEFT].mFocus = focus;
        // In drawing order, two triangles each, so triangle i belongs to entry i / 2. Focus swaps
        // the body alone.
        const sExpect expect[3] = {{focus ? mArrows->mArrowFocus : mArrows->mArrow, 0x1E010204, 0xFFFFFFFF},
                                   {mArrows->mArrowStroke, 0x1E010204, glowColour},
                                   {mArrows->mArrowGlow, 0x1F010401, glowColour}};
        // A new recorder for each pass, so the second pass does not count the triangles of the
        // first.
        cDrawRecorder draws;
        mArrows->Draw();
        ASSERT_EQ(draws.Triangles().size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            const sDrawTriangle& t = draws.Triangles()[i];
            EXPECT_EQ(t.mSprite, expect[i / 2].mSprite) << i;
            EXPECT_NE(t.mSprite, nullptr) << i;
            EXPECT_EQ(t.mMaterial, expect[i / 2].mMaterial) << i;
            EXPECT_EQ(t.mColor, expect[i / 2].mColour) << i;
            EXPECT_EQ(t.mFrame, 0) << i;
        }
    }
}

// The glow runs up to full over 500 ms and back down over 500 ms, then starts again from 0.
TEST_F(MapArrows, TheGlowPulsesAndStartsAgain)
{
    std::vector<float> seen;
    // A hundred samples 25 ms apart cover two and a half pulses, enough for a second peak even if
    // the first comes late.
    for (int t = 0; t < 2500; t += 25) {
        mArrows->Update(25);
        seen.push_back(cMapArrows::mGlow.Get());
    }
    size_t peak = 0;
    while (peak < seen.size() && seen[peak] < 255.0f)
        ++peak;
    ASSERT_LT(peak, seen.size());
    // Sample i is taken after (i + 1) x 25 ms, so a peak at 500 ms has index 19.
    EXPECT_NEAR(float(peak + 1) * 25, 500, 30);
    size_t trough = peak;
    while (trough < seen.size() && seen[trough] > 0.0f)
        ++trough;
    ASSERT_LT(trough, seen.size());
    EXPECT_NEAR(float(trough - peak) * 25, 500, 60);
    // A pulse that stopped at 0 would pass the checks so far; the samples after the trough must
    // reach full again.
    float again = 0;
    for (size_t i = trough; i < seen.size(); ++i)
        again = std::max(again, seen[i]);
    EXPECT_EQ(again, 255.0f);
    for (float v : seen) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 255.0f);
    }
}

// The bob: 10 x sine of the swing, along the arrow's direction, so the up arrow rises by 10 at a
// quarter of its second and the left arrow moves left.
TEST_F(MapArrows, TheArrowsBobAlongTheirDirection)
{
    mArrows->AddTarget(sPoint{MIDDLE.x, CAMERA.y - 50});
    mArrows->AddTarget(sPoint{CAMERA.x - 50, MIDDLE.y});
    // Valid only while both arrows are lit: with the up arrow dark, the left one would start at
    // triangle 0 instead of 6.
    auto firstCorner = [&](int slot) {
        cDrawRecorder draws;
        mArrows->Draw();
        // Up is drawn before left; each arrow gives six triangles.
        const sDrawTriangle& t = draws.Triangles().at(slot == MAP_ARROW_UP ? 0 : 6);
        // Copies the corner out, since the triangle belongs to the recorder, which ends with this
        // call.
        return sVec2{t.mX[0], t.mY[0]};
    };
    const sVec2 up0 = firstCorner(MAP_ARROW_UP);
    const sVec2 left0 = firstCorner(MAP_ARROW_LEFT);
    // A quarter of the one-second swing, where the sine is 1 and the bob is at its full 10 pixels.
    mArrows->Update(250);
    const sVec2 up1 = firstCorner(MAP_ARROW_UP);
    const sVec2 left1 = firstCorner(MAP_ARROW_LEFT);
    EXPECT_NEAR(up1.x - up0.x, 0.0f, 0.01f);
    EXPECT_NEAR(up1.y - up0.y, -10.0f, 0.05f);
    EXPECT_NEAR(left1.x - left0.x, -10.0f, 0.05f);
    EXPECT_NEAR(left1.y - left0.y, 0.0f, 0.01f);
}

// A texture whose upper half is red and lower half blue, drawn by the arrows' rotation: the red
// half must land where the turned "up" points.
TEST_F(MapArrows, AnArrowDrawnAtAnAngleLandsWhereTheRotationSays)
{
    // 16-bit pixels with five bits of red, six of green and five of blue. BACK differs from both
    // colours, so an untouched pixel can be told from a drawn one.
    constexpr uint16_t RED = 0xF800, BLUE = 0x001F, BACK = 0x0001;
    std::unique_ptr<CSpriteExt> tex = makeTestSprite(8, 8);
    tex->mAlpha = new uint8_t[64];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            tex->mPixels[y * 8 + x] = y < 4 ? RED : BLUE;
            // Fully opaque, so that the screen holds plain red and blue to compare with, not a mix
            // with the background.
            tex->mAlpha[y * 8 + x] = 255;
        }
    CSprite* screen = grGetScreen();
    ASSERT_NE(screen, nullptr);
    // Opens the clip to the whole screen, so that a smaller one set earlier cannot cut the picture
    // off.
    grSetClip(screen, 0, 0, screen->mWidth, screen->mHeight);
    auto at = [&](int x, int y) -> uint16_t& {
        grSpriteLock(screen);
        // The pitch is in bytes and a pixel takes two, hence the halving. The lock comes before
        // every access because drawing goes on between the reads.
        return screen->mPixels[y * (screen->mPitch / 2) + x];
    };
    struct sCase {
        const char* mName;
        float mAngle;
        float mOffset;
        // Two pixels from the centre falls inside each four-pixel half. A bob of 10 upward moves
        // both points: red from -2 to -12, blue from 2 to -8.
        int mRedX, mRedY, mBlueX, mBlueY; // from the centre (200, 200)
    } cases[] = {
        {"up", 0, 0, 0, -2, 0, 2},
        {"left", PI / 2, 0, -2, 0, 2, 0},
        {"down", PI, 0, 0, 2, 0, -2},
        {"right", 3 * PI / 2, 0, 2, 0, -2, 0},
        {"up, bobbed", 0, 10, 0, -12, 0, -8},
        {"left, bobbed", PI / 2, 10, -12, 0, -8, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // Wipes the last case's picture. The square reaches 50 pixels out, well past the furthest
        // probe, 10 of bob plus 6.
        for (int y = 150; y < 250; ++y)
            for (int x = 150; x < 250; ++x)
                at(x, y) = BACK;
        mapArrowDrawSprite(tex.get(), 200, 200, c.mAngle, c.mOffset, 255, false);
        EXPECT_EQ(at(200 + c.mRedX, 200 + c.mRedY), RED);
        EXPECT_EQ(at(200 + c.mBlueX, 200 + c.mBlueY), BLUE);
        // The picture is 8 pixels across: 6 beyond its centre is untouched.
        const int cx = 200 + (c.mRedX + c.mBlueX) / 2, cy = 200 + (c.mRedY + c.mBlueY) / 2;
        // The centre is midway between the two colours: for "up, bobbed", (-12 - 8) / 2 = -10, so
        // cy is 190. Red and blue alone would not show a picture drawn too large; these four
        // points do.
        EXPECT_EQ(at(cx + 6, cy), BACK);
        EXPECT_EQ(at(cx, cy + 6), BACK);
        EXPECT_EQ(at(cx - 6, cy), BACK);
        EXPECT_EQ(at(cx, cy - 6), BACK);
    }
}

TEST_F(MapArrows, DrawingWithoutASpriteIsReported)
{
    cReportCapture reports;
    cDrawRecorder draws;
    // A missing sprite is reported and nothing is drawn, so an arrow without its picture does not
    // stop the others.
    mapArrowDrawSprite(nullptr, 10, 10, 0, 0, 255, false);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"spr != 0"});
    EXPECT_TRUE(draws.Triangles().empty());
}

} // namespace
