// The draw order predicate, the draw list the map fills, culling, the map image, the lower effect
// layer and the effect list's ownership.

#include "map/map_harness.h"

#include "map/car.h"
#include "map/decor.h"
#include "map/man.h"
#include "map/particles.h"
#include "map/weather.h"
#include "framework/animation.h"
#include "support/draw_recorder.h"
#include "support/test_sprite.h"

namespace {

// Every stub object's draw, in order.
std::vector<std::string>& drawLog()
{
    // Built on first use and kept for the whole test program, so names from one test would still
    // be there in the next; the fixture's SetUp empties it.
    static std::vector<std::string> log;
    return log;
}

// Stands in for a real map object of kind Base: drawing only logs the name, so a test reads the
// draw order from drawLog() and needs no sprites.
template <class Base> class cStub : public Base {
public:
    explicit cStub(const std::string& name, const sPoint& pos, uint32_t layer = 0) : mName(name)
    {
        // Base depends on the template parameter, so its members are found only through this->; a
        // bare mPos would not compile.
        this->mPos = pos;
        this->mSize = {10, 10};
        this->mLayer = layer;
        this->mType = 99; // of no pool: the objects set deletes it
    }
    void Draw(const sPoint&) override { drawLog().push_back(mName); }
    std::string mName;
};

class cStubCar : public cStub<cCar> {
public:
    using cStub<cCar>::cStub;
    bool FinishWorkAt(cBuilding*) override { return false; }
};
using cStubMan = cStub<cMan>;

class cStubObject : public cMapObject {
public:
    // The size comes before the layer, so a caller that wants a layer has to spell out the size
    // too.
    cStubObject(const std::string& name, const sPoint& pos, const sPoint& size = {10, 10}, uint32_t layer = 0)
        : mName(name)
    {
        mPos = pos;
        mSize = size;
        mLayer = layer;
    }
    void Draw(const sPoint&) override { drawLog().push_back(mName); }
    std::string mName;
};

// An effect that reports its own life and death. The destructor counts into an int of the test,
// which therefore has to outlive the effect, whether the list or the map deletes it.
class cCountedFx : public cFx {
public:
    explicit cCountedFx(int life, int* deleted) : mLife(life), mDeleted(deleted) {}
    ~cCountedFx() override { ++*mDeleted; }
    void Draw(const sPoint& screen) override { mDrawnAt = screen; ++mDraws; }
    // True means the effect is over and the list may delete it. A life of 100 updated by 100
    // reaches 0 and ends at once; a life of 1000 would stay with 900 left.
    bool Update(int dt) override { return (mLife -= dt) <= 0; }
    int mLife;
    int* mDeleted;
    sPoint mDrawnAt{-1, -1};
    int mDraws = 0;
};

class MapDraw : public MapHarness {
protected:
    void SetUp() override { drawLog().clear(); }
    // Compares addresses in the list the last Draw() filled, so it answers for that draw and not
    // for changes made since.
    bool Listed(const cMapObject* o) const
    {
        for (int i = 0; i < mMap->mDrawList.Size(); ++i)
            if (mMap->mDrawList[i] == o)
                return true;
        return false;
    }
};

TEST(MapDrawOrder, PredicateTable)
{
    // The rows come mostly in pairs with both arguments swapped, because a sort needs a strict
    // order: if a is before b, b must not be before a, and equal points give false both ways. Read
    // as signed, 0x80000000 would be negative and sort before 0, which the third and fourth rows
    // rule out.
    struct sCase {
        uint32_t mLayerA, mLayerB;
        sPoint mA, mB;
        bool mLess;
    } cases[] = {
        {0, 1, {500, 500}, {0, 0}, true},            // a lower layer first, wherever it stands
        {1, 0, {0, 0}, {500, 500}, false},
        {0, 0x80000000u, {0, 0}, {0, 0}, true},      // layers compare unsigned
        {0x80000000u, 0, {0, 0}, {0, 0}, false},
        {0, 0, {0, 0}, {0, 10}, true},               // further up the screen first along (1, 0)
        {0, 0, {0, 10}, {0, 0}, false},
        {0, 0, {5, 5}, {5, 5}, false},               // equal points: neither is first
        {0, 0, {0, 0}, {10, 0}, false},              // along the axis: the cross product is 0
    };
    // With this axis only the difference in y decides: (0, 0) against (0, 10) differs by 10 and is
    // ordered, (0, 0) against (10, 0) differs by 0 and is not.
    const sVec2 d{1.0f, 0.0f};
    for (const sCase& c : cases) {
        cStubObject a("a", c.mA, {10, 10}, c.mLayerA);
        cStubObject b("b", c.mB, {10, 10}, c.mLayerB);
        EXPECT_EQ(drawOrderLess(&a, &b, d), c.mLess) << c.mA.x << "," << c.mA.y << " / " << c.mB.x << "," << c.mB.y;
    }
    // The origin moves the sorting point only.
    cStubObject a("a", {0, 10}), b("b", {0, 0});
    // The sorting point of a becomes 10 - 20 = -10, above b at 0, so a now goes first. By position
    // alone, 10 against 0, it would go second.
    a.mOrigin = {0, -20};
    EXPECT_TRUE(drawOrderLess(&a, &b, d));
}

TEST_F(MapDraw, EqualPointsKeepTheListsOrderAndLayersWin)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    // A plot whose window point lies on the screen, so that what stands there is drawn.
    cBuilding* plot = Plot(0);
    for (int i = 1; i < 8 && (plot->mBuildingWnd->mPos.x < 0 || plot->mBuildingWnd->mPos.y < 0); ++i)
        plot = Plot(i);
    const sPoint at = plot->mBuildingWnd->mPos;
    const sPoint origin = plot->mBuildingWnd->mOrigin;
    // The window sorts by its position plus its origin. The stubs set no origin, so placing them
    // at this sum makes all of them tie with the window.
    const sPoint same{at.x + origin.x, at.y + origin.y};
    auto* car = new cStubCar("car", same);
    auto* man = new cStubMan("man", same);
    // The map's lists take the raw pointers over; the test keeps them only to compare addresses
    // and must not delete them.
    map.mObjects.mCars.push_back(car);
    map.mObjects.mWalkingMen.push_back(man);
    map.mDecor->AddObject(new cStubObject("decor", same));
    map.mDecor->AddObject(new cStubObject("top", {same.x + 300, same.y + 300}, {10, 10}, 1000));
    map.Draw();
    // For a tie the predicate is false both ways, so car, man, decor is simply the order in which
    // the map listed them. A sort that is not stable could mix them up.
    EXPECT_EQ(drawLog(), (std::vector<std::string>{"car", "man", "decor", "top"}));
    // The plot's window sits before the car in the sorted list.
    int wnd = -1, first = -1;
    for (int i = 0; i < map.mDrawList.Size(); ++i) {
        if (map.mDrawList[i] == plot->mBuildingWnd)
            wnd = i;
        if (map.mDrawList[i] == car && first < 0)
            first = i;
    }
    // Both indices start at -1 for "not found". A missing window stops the test here; a missing
    // car leaves first at -1, which makes the next comparison fail.
    ASSERT_GE(wnd, 0);
    EXPECT_LT(wnd, first);
}

// The ground under a building shares the window's corner and is listed after it, yet it lies
// under the building, also while it is being built.
TEST_F(MapDraw, TheGroundUnderABuildingIsDrawnBeforeTheBuilding)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    // Both rounds use the same plot: the first stops after planning, the second plans again and
    // finishes the building before drawing.
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "under construction");
        cBuilding* b = Plot(0);
        const int type = 1;
        b->PlanBuild(type, 0, false);
        initBuildingWnd(b, type);
        if (finished)
            b->FinishBuild();
        map.Draw();
        int wnd = -1, bottom = -1;
        for (int i = 0; i < map.mDrawList.Size(); ++i) {
            if (map.mDrawList[i] == b->mBuildingWnd)
                wnd = i;
            if (map.mDrawList[i] == b->mBuildingWnd->GetBottom())
                bottom = i;
        }
        ASSERT_GE(wnd, 0);
        // Needed before the comparison: a ground that was never listed would leave bottom at -1,
        // and -1 < wnd would pass.
        ASSERT_GE(bottom, 0);
        EXPECT_LT(bottom, wnd);
    }
}

TEST_F(MapDraw, AnObjectLargerThanTheViewWithNoCornerInsideIsNotDrawn)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    // Culling goes by the corners. Centred on (512, 384), a square of 4000 spans -1488 to 2512
    // across and -1616 to 2384 down, so it covers the view without a corner in it and is left out.
    // The small object at the same point shows that the place itself is visible.
    map.mDecor->AddObject(new cStubObject("huge", {512, 384}, {4000, 4000}));
    map.mDecor->AddObject(new cStubObject("small", {512, 384}));
    map.Draw();
    EXPECT_EQ(drawLog(), (std::vector<std::string>{"small"}));
}

TEST_F(MapDraw, AHiddenBuildingListsItsWindowOnly)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* plot = Plot(0);
    cBuilding* shown = Plot(1);
    plot->SetHidden(true);
    map.Draw();
    EXPECT_TRUE(Listed(plot->mBuildingWnd));
    EXPECT_FALSE(Listed(plot->mBuildingWnd->GetBottom()));
    EXPECT_EQ(plot->mBuildingWnd->GetPiece(0), nullptr);
    // The counterpart: a building that is not hidden does list its ground, so the missing entry
    // above comes from the hiding.
    EXPECT_TRUE(Listed(shown->mBuildingWnd->GetBottom()));
    // No parked cars without a count.
    for (int i = 0; i < shown->mBuildingWnd->GetParkedCarObjects(); ++i)
        EXPECT_FALSE(Listed(shown->mBuildingWnd->GetParkedCar(i)));
}

TEST_F(MapDraw, TheMapImageIsCopiedFromTheCamera)
{
    cMap& map = NewMap(2048, 1536);
    map.LoadMapImage("fixtures/levels/testquarter/map.jpg");
    ASSERT_NE(map.mMapSprite, nullptr);
    map.mMapWidth = 2048;
    map.mMapHeight = 1536;
    map.mView.mCameraX = 40;
    map.mView.mCameraY = 30;
    cDrawRecorder recorder;
    // Has to exist before Draw(), which reports the missing road of this bare map; the last check
    // reads that report from here.
    cReportCapture reports; // no road, no buildings
    map.Draw();
    const std::vector<sDrawSprite> image = recorder.SpritesOf(map.mMapSprite);
    ASSERT_EQ(image.size(), 1u);
    // The camera picks the source corner: map pixel (40, 30) lands at the left edge of the screen,
    // and one view width of 1024 is copied from there, not the full 2048.
    EXPECT_EQ(image[0].mSX, 40);
    EXPECT_EQ(image[0].mSY, 30);
    EXPECT_EQ(image[0].mX, 0);
    EXPECT_EQ(image[0].mW, 1024);
    EXPECT_EQ(image[0].mMaterial, 0x1E010201u);
    EXPECT_TRUE(reports.Has("mRoad != 0"));
}

TEST_F(MapDraw, EffectsOfLayerZeroAreDrawnInsideTheView)
{
    cMap& map = NewMap(2048, 1536);
    int deleted = 0;
    auto* world = new cCountedFx(100, &deleted);
    // A world effect is placed in map coordinates, and the camera is subtracted when it is drawn:
    // 600.4 - 100 gives 500.4, which becomes pixel 500. The camera may thus move after AddFx, as
    // it does below.
    world->mIsWorld = 1;
    world->mX = 600.4f;
    world->mY = 300.0f;
    auto* outside = new cCountedFx(100, &deleted);
    outside->mIsWorld = 1;
    // 3000 - 100 = 2900 lies far right of the 1024 wide view, so this one is skipped although its
    // layer matches.
    outside->mX = 3000.0f;
    auto* upper = new cCountedFx(100, &deleted);
    upper->mLayer = 1;
    map.AddFx(world);
    map.AddFx(outside);
    map.AddFx(upper);
    map.mView.mCameraX = 100;
    map.DrawFxLayer(0);
    EXPECT_EQ(world->mDrawnAt, (sPoint{500, 300}));
    EXPECT_EQ(outside->mDraws, 0);
    EXPECT_EQ(upper->mDraws, 0);
    map.DrawFxLayer(1);
    EXPECT_EQ(upper->mDraws, 1);
    // Ageing does not depend on layer or visibility: all three lives drop from 100 to 0, so the
    // effect outside the view is deleted as well.
    map.UpdateFx(100);
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(map.mFx->Size(), 0);
}

TEST_F(MapDraw, AFullEffectListDeletesTheRefusedEffect)
{
    cMap& map = NewMap(1024, 768);
    int deleted = 0;
    // The list takes at most FX_LIST_SIZE - 1 effects; this loop fills it exactly to that limit
    // without a refusal.
    for (int i = 0; i < FX_LIST_SIZE - 1; ++i)
        map.AddFx(new cCountedFx(1000, &deleted));
    cReportCapture reports;
    // AddFx owns the effect from the call on, even when there is no room: it reports the overflow
    // and deletes the newcomer, and the caller has nothing to free.
    map.AddFx(new cCountedFx(1000, &deleted));
    EXPECT_TRUE(reports.Has("!\"ARRAY OUT OF BOUNDS!\""));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(map.mFx->Size(), FX_LIST_SIZE - 1);
    // Destroying the map deletes the FX_LIST_SIZE - 1 effects still listed, which with the refused
    // one makes FX_LIST_SIZE. The reference map is dangling from here on.
    mMap.reset();
    EXPECT_EQ(deleted, FX_LIST_SIZE);
}

TEST_F(MapDraw, TheUpdateFiresTheDragAndRestartsThePulses)
{
    cMap& map = NewMap(2048, 1536);
    // The pulses are shared by the program and not kept in the map, so an earlier test may have
    // left them part way down.
    resetWindowPulses();
    EXPECT_FLOAT_EQ(getWindowPulse(0), 1.05f);
    // Down to 1.0 over 500 ms, then from 1.05 again.
    float last = getWindowPulse(1);
    bool restarted = false;
    // 30 steps of 25 ms make 750 ms, more than one fall of 500 ms, so a restart must come up.
    // Within a fall the value never grows, hence now > last can only be a restart.
    for (int step = 0; step < 30; ++step) {
        map.Update(25);
        const float now = getWindowPulse(1);
        EXPECT_GE(now, 1.0f);
        restarted = restarted || now > last;
        last = now;
    }
    EXPECT_TRUE(restarted);
    map.HandleMouseMove({500, 400});
    map.OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(500, 400));
    // No mouse move follows the press; the time passing in Update alone turns the held button into
    // a drag.
    map.Update(200);
    EXPECT_TRUE(map.mIsDragging);
}

TEST_F(MapDraw, AGarageListsOnlyTheCarsParkedInIt)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    cBuilding* garage = Plot(1);
    const std::unique_ptr<CSpriteExt> sprite = makeTestSprite(16, 8);
    cAnimation anim;
    anim.mTimeTotal = 100;
    anim.mFrames = 1;
    setAnimSprite(&anim, sprite.get());
    // The unique_ptr above owns the sprite; without this flag the animation would give it back as
    // well.
    anim.mSpriteNotOwned = true;
    garage->mBuildingWnd->CreateAnimArray(3, &anim);
    // The cars stand at the window's own position, so that the parked count and not culling
    // decides which are listed.
    for (int i = 0; i < 3; ++i)
        garage->mBuildingWnd->GetParkedCar(i)->SetPos(garage->mBuildingWnd->mPos);
    const struct {
        int mParked;
        int mListed;
    } cases[] = {{0, 0}, {2, 2}, {5, 3}};
    for (const auto& c : cases) {
        garage->mParkedCars = c.mParked;
        map.Draw();
        int listed = 0;
        for (int i = 0; i < 3; ++i)
            listed += Listed(garage->mBuildingWnd->GetParkedCar(i)) ? 1 : 0;
        EXPECT_EQ(listed, c.mListed) << c.mParked << " parked";
    }
}

// What the member stand-ins have seen of one update, taken by probes inside it.
struct sUpdateSeen {
    // seeUpdate() fills this by position, so a field added or moved here has to be added or moved
    // in its return list too.
    int mMessages, mObstacleMs, mAutoRent, mAutoRepair, mCars, mDecor, mFx, mRain, mParticles0, mParticles1;
    float mPulse;
    bool mDragging;
};

std::vector<std::pair<std::string, sUpdateSeen>>& probeLog()
{
    static std::vector<std::pair<std::string, sUpdateSeen>> log;
    return log;
}

cMap*& probedMap()
{
    // The probes' Update gets only the time, so they reach the map through this pointer. It must
    // be set before seeUpdate() runs, which does not test it for null.
    static cMap* map = nullptr;
    return map;
}

sUpdateSeen seeUpdate()
{
    const cMap& m = *probedMap();
    int cars = 0, decor = 0, fx = 0;
    // Counts the probes logged so far. A probe takes its snapshot before its own entry is added,
    // so the car sees 0 cars and the decor after it sees 1.
    for (const auto& [who, seen] : probeLog()) {
        cars += who == "car";
        decor += who == "decor";
        fx += who == "fx";
    }
    return {m.mMessages.mUpdates, m.mObstacleTimer.mElapsed, m.mAutoRentQueue.GetCount(), m.mAutoRepairQueue.GetCount(),
            cars, decor, fx, m.mWeather.mRain.mUpdates, getLayerParticles(0).mUpdates, getLayerParticles(1).mUpdates,
            getWindowPulse(0), m.mIsDragging};
}

template <class Base> class cProbe : public Base {
public:
    explicit cProbe(const char* who) : mWho(who) {}
    int Update(int) override
    {
        probeLog().push_back({mWho, seeUpdate()});
        return 0;
    }
    void Draw(const sPoint&) override {}
    std::string mWho;
};

class cProbeCar : public cProbe<cCar> {
public:
    explicit cProbeCar(const char* who) : cProbe<cCar>(who)
    {
        mType = 99; // of no pool: the objects set deletes it
    }
    bool FinishWorkAt(cBuilding*) override { return false; }
};

class cProbeFx : public cFx {
public:
    void Draw(const sPoint&) override {}
    bool Update(int) override
    {
        probeLog().push_back({"fx", seeUpdate()});
        // False keeps the effect in the list, so it is logged once per update and is left for the
        // map to delete.
        return false;
    }
};

TEST_F(MapDraw, TheUpdateAdvancesItsMembersInOrder)
{
    cMap& map = NewMap(2048, 1536);
    probedMap() = &map;
    probeLog().clear();
    map.mObjects.mCars.push_back(new cProbeCar("car"));
    map.mDecor->AddObject(new cProbe<cMapObject>("decor"));
    map.AddFx(new cProbeFx);
    // Long enough not to run out during the 300 ms update, so the elapsed time can be compared
    // directly.
    map.mObstacleTimer.Start(100000, false);
    // Each ring step drops one building that needs no car (no client, not broken).
    cBuilding idle[2];
    map.SetProviderCarsMax(2, 1);
    map.SetProviderCarsMax(4, 1);
    for (cBuilding& b : idle) {
        map.mAutoRentQueue.Push(&b);
        map.mAutoRepairQueue.Push(&b);
    }
    map.mWeather.mState = WEATHER_RAIN;
    map.mWeather.mRain.mIsActive = true;
    resetWindowPulses();
    map.HandleMouseMove({500, 400});
    map.OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(500, 400));
    // Taken after all the setup, because the checks compare against this state and not against
    // zero: the queues, for one, start with two buildings each and should go down to one.
    const sUpdateSeen before = seeUpdate();
    map.Update(300);
    const sUpdateSeen after = seeUpdate();
    probedMap() = nullptr;
    // An assert and not an expect, since the next lines index the entries 0 to 2.
    ASSERT_EQ(probeLog().size(), 3u);
    const auto& [car, atCar] = probeLog()[0];
    const auto& [decor, atDecor] = probeLog()[1];
    const auto& [fx, atFx] = probeLog()[2];
    EXPECT_EQ(car, "car");
    EXPECT_EQ(decor, "decor");
    EXPECT_EQ(fx, "fx");
    // Buildings with the messages, the obstacles and both queues come before the cars.
    EXPECT_EQ(atCar.mMessages, before.mMessages + 1);
    EXPECT_EQ(atCar.mObstacleMs, 300);
    EXPECT_EQ(atCar.mAutoRent, before.mAutoRent - 1);
    EXPECT_EQ(atCar.mAutoRepair, before.mAutoRepair - 1);
    // The decor after the cars, the effects after the decor.
    EXPECT_EQ(atDecor.mCars, 1);
    EXPECT_EQ(atFx.mDecor, 1);
    // The rain, both particle layers, the pulses and the drag only after the effects.
    for (const sUpdateSeen* seen : {&atCar, &atDecor, &atFx}) {
        EXPECT_EQ(seen->mRain, before.mRain);
        EXPECT_EQ(seen->mParticles0, before.mParticles0);
        EXPECT_EQ(seen->mParticles1, before.mParticles1);
        EXPECT_FLOAT_EQ(seen->mPulse, before.mPulse);
        EXPECT_FALSE(seen->mDragging);
    }
    EXPECT_EQ(after.mRain, before.mRain + 1);
    EXPECT_EQ(after.mParticles0, before.mParticles0 + 1);
    EXPECT_EQ(after.mParticles1, before.mParticles1 + 1);
    EXPECT_LT(after.mPulse, before.mPulse);
    EXPECT_TRUE(after.mDragging);
    // Each member once.
    EXPECT_EQ(after.mMessages, before.mMessages + 1);
    EXPECT_EQ(after.mAutoRent, before.mAutoRent - 1);
    EXPECT_EQ(after.mAutoRepair, before.mAutoRepair - 1);
}

} // namespace
