// The decor: loading props, tractors and ships, their play and motion, the developer mode and the
// write-back that only an edit brings.

#include "map/fx_fixtures.h"

#include "map/decor.h"
#include "map/ship.h"
#include "map/tractor.h"
#include "player/debugflags.h"
#include "support/draw_recorder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Loads decor files written by the tests and checks the props, tractors and ships that come out of
// them, down to the exact pixel after each update. Sections are read into one object list, which
// Update plays and moves and which the developer keys edit. An edit is written back to the file
// when the decor is destroyed, so those tests keep the decor in an inner block and look at the
// file after it. The sprites lent in SetUp have different sizes, so an object's size tells which
// animation it uses.
constexpr int KEY_LBUTTON = 1;
constexpr int KEY_SPACE = 32;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;

class Decor : public FxTest {
protected:
    void SetUp() override
    {
        FxTest::SetUp();
        mPlay = Lend("A_Play", 20, 10);
        Lend("A_Loop", 30, 30);
        mLeft = Lend("A_Left", 40, 20);
        mRight = Lend("A_Right", 44, 24);
        Lend("A_Up", 10, 50);
        Lend("A_Down", 12, 52);
        // Both axes have length 1 and no zero part, so speeds come out in whole pixels: 5 along
        // the first is (4, 3).
        mDecor.SetAxes({0.8f, 0.6f}, {-0.6f, 0.8f});
    }
    // A decor file of the given sections after a two-entry list.
    void Load(const std::string& sections)
    {
        // The file must be on disk before Load reads it. Its list has two entries, so the valid
        // anim numbers are 1 and 2.
        writeAll(mRoot + "/decor.ini", "[List]\n1=A_Play\n2=A_Loop\n\n" + sections);
        mDecor.Load("decor.ini");
    }
    // The dynamic_cast yields null for an object of another kind, so a test that asks for the
    // wrong one fails at its null check.
    template <class T> T* At(size_t i) { return dynamic_cast<T*>(mDecor.GetObject(i)); }

    cDecor mDecor;
    CSprite* mPlay = nullptr;
    CSprite* mLeft = nullptr;
    CSprite* mRight = nullptr;
};

TEST_F(Decor, PropsStopAtTheFirstMissingSection)
{
    // Decor2 is missing, so reading ends there and Decor3 is not looked at even though it is
    // complete.
    Load("[Decor1]\nanim=2\nx=100\ny=50\ndepth=7\ntime=300\n[Decor3]\nanim=1\nx=1\ny=1\n");
    ASSERT_EQ(mDecor.GetObjectsCount(), 1u);
    auto* prop = At<cDecor::sDecor>(0);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->mPos, (sPoint{100, 50}));
    EXPECT_EQ(prop->mSize, (sPoint{30, 30}));
    EXPECT_EQ(prop->mOrigin, (sPoint{0, 30}));
    EXPECT_EQ(prop->mLayer, 7u);
    EXPECT_STREQ(prop->mSection, "Decor1");
    // The file counts list entries from 1 and the object from 0, so anim=2 is kept as 1.
    EXPECT_EQ(prop->mListIndex, 1);
    EXPECT_EQ(prop->mPause.mPeriod, 300);
    EXPECT_EQ(mDecor.mDecorList, (std::vector<std::string>{"A_Play", "A_Loop"}));
}

TEST_F(Decor, APropOutsideTheListIsReportedAndSkipped)
{
    cReportCapture reports;
    // A bad anim skips just its own section, unlike a missing section, which ends the reading.
    // Decor3 therefore becomes object 0.
    Load("[Decor1]\nanim=0\n[Decor2]\nanim=3\n[Decor3]\nanim=1\nx=5\ny=6\n");
    EXPECT_EQ(reports.Count("anim >= 1 && anim <= mDecorList.size()"), 2u);
    ASSERT_EQ(mDecor.GetObjectsCount(), 1u);
    EXPECT_EQ(At<cDecor::sDecor>(0)->mPos, (sPoint{5, 6}));
    // Asking past the end is reported and gives null, so callers can still test the result.
    EXPECT_EQ(mDecor.GetObject(1), nullptr);
    EXPECT_TRUE(reports.Has("index < mDecor.size()"));
}

TEST_F(Decor, APropPlaysWaitsItsTimeAndPlaysAgain)
{
    struct sCase {
        int mTime;
        int mRestartMs; // when it plays again after its 200 ms play
    } const cases[] = {{0, 225}, {100, 300}};
    // The play ends at 200 ms and the wait counts from the next update. A time of 0 is over after
    // one update, at 225, and 100 needs four, at 300.
    for (const sCase& c : cases) {
        cDecor decor;
        cDecor::sDecor* prop = decor.AddDecor({0, 0}, getAnimation("A_Play"), 1, c.mTime, "Decor1", 0);
        int ms = 0;
        for (; ms < 200; ms += 25)
            decor.Update(25);
        EXPECT_TRUE(prop->mAnim.mFinished) << c.mTime;
        // The limit of 2000 ms keeps the loop finite if the prop does not play again.
        while (prop->mAnim.mFinished && ms < 2000)
            decor.Update(25), ms += 25;
        EXPECT_EQ(ms, c.mRestartMs) << c.mTime;
        EXPECT_EQ(prop->mAnim.mTime, 0);
    }
}

TEST_F(Decor, APropDrawsItsBoundWithTheDeveloperFlag)
{
    cDecor::sDecor* prop = mDecor.AddDecor({0, 0}, getAnimation("A_Play"), 1, 0, "Decor1", 0);
    {
        cDrawRecorder rec;
        prop->Draw({100, 100});
        EXPECT_EQ(rec.SpritesOf(mPlay).size(), 1u);
        EXPECT_TRUE(rec.Lines().empty());
    }
    unsigned char flags[DEBUG_FLAGS_MAX] = {};
    flags[DF_map_ShowDecorBound] = 1;
    unsigned char* const old = gb_DebugFlags;
    gb_DebugFlags = flags;
    cDrawRecorder rec;
    prop->Draw({100, 100});
    // The table is a local array, so the global pointer is put back before the assertion below can
    // leave the test.
    gb_DebugFlags = old;
    ASSERT_EQ(rec.Lines().size(), 4u);
    // The frame is centred like the sprite: 20 by 10 around (100, 100) begins at (90, 95).
    EXPECT_EQ((sPoint{rec.Lines()[0].mX1, rec.Lines()[0].mY1}), (sPoint{90, 95}));
}

TEST_F(Decor, ATractorWithPathLengthOneStaysWithinOneStep)
{
    // With orient=1 the tractor starts with the right-hand animation, which is 44 by 24.
    Load("[Tractor1]\nanimLeft=A_Left\nanimRight=A_Right\nx=100\ny=200\nvel=5\norient=1\npathLength=1\ndepth=9\n");
    auto* tractor = At<cTractor>(0);
    ASSERT_NE(tractor, nullptr);
    EXPECT_EQ(tractor->mLayer, 9u);
    EXPECT_EQ(tractor->mSize, (sPoint{44, 24}));
    EXPECT_FLOAT_EQ(tractor->mVelocity.x, 4.0f) << "vel along the map's OX";
    for (int step = 1; step <= 6; ++step) {
        mDecor.Update(25);
        // A path of one step turns the tractor round after each update, so odd steps stand at
        // (104, 203) and even ones are back at the start. The orientation and the size change in
        // the same update as the turn.
        const sPoint want = step % 2 ? sPoint{104, 203} : sPoint{100, 200};
        ASSERT_EQ(tractor->mPos, want) << step;
        EXPECT_EQ(tractor->mOrient, step % 2 ? 0 : 1);
        EXPECT_EQ(tractor->mSize, step % 2 ? (sPoint{40, 20}) : (sPoint{44, 24}));
    }
}

TEST_F(Decor, ATractorDrivesItsPathLengthEachWay)
{
    cTractor t;
    t.mAnims[0] = *getAnimation("A_Left");
    t.mAnims[1] = *getAnimation("A_Right");
    t.Setup(0, {0, 0}, {2, 0}, 3);
    std::vector<int> xs;
    for (int i = 0; i < 7; ++i) {
        t.Update(25);
        xs.push_back(t.mPos.x);
    }
    // Three steps of 2 lead to 6 and three more back to 0. The turn itself costs no update, so x
    // changes each time.
    EXPECT_EQ(xs, (std::vector<int>{2, 4, 6, 4, 2, 0, 2}));
    cReportCapture reports;
    cTractor bad;
    // Both arguments are out of range, and each is reported by itself; the first failed check does
    // not hide the second.
    bad.Setup(2, {0, 0}, {1, 0}, 0);
    EXPECT_TRUE(reports.Has("orient < 2"));
    EXPECT_TRUE(reports.Has("pathLength > 0"));
}

TEST_F(Decor, ATypeOneShipPausesOnlyWhenTurningToOrientationZero)
{
    Load("[Ship1]\nanimLeft=A_Left\nanimRight=A_Right\nanimUp=A_Up\nanimDown=A_Down\nx=300\ny=100\n"
         "isStraight=1\nvel=2\norient=1\npathLength=2\ntype=1\ndepth=3\n");
    auto* ship = At<cShip>(0);
    ASSERT_NE(ship, nullptr);
    EXPECT_FLOAT_EQ(ship->mVelocity.x, 2.0f) << "straight: along the screen's x";
    EXPECT_FLOAT_EQ(ship->mVelocity.y, 0.0f);
    mDecor.Update(25);
    mDecor.Update(25); // turns to 0: the pause starts
    EXPECT_EQ(ship->mOrient, 0);
    ASSERT_FALSE(ship->mPause.mIsStopped);
    // The length is drawn at random for each pause, so the test reads the period from the ship
    // instead of expecting a fixed one.
    const int pause = ship->mPause.mPeriod;
    EXPECT_GE(pause, SHIP_PAUSE_MIN);
    EXPECT_LT(pause, SHIP_PAUSE_MIN + SHIP_PAUSE_RANGE);
    const sPoint lying = ship->mPos;
    int ms = 0;
    // The ship must still lie in the update that brings ms up to the pause. A pause of 100 ms
    // would mean four still updates, with the ship sailing in the fifth.
    for (; ms < pause; ms += 25) {
        mDecor.Update(25);
        ASSERT_EQ(ship->mPos, lying) << ms;
    }
    mDecor.Update(25); // the pause ends and the ship sails in this update
    EXPECT_EQ(ship->mPos.x, lying.x - 2);
    // The second step of a path of two completes the way back, so the turn comes in this update.
    mDecor.Update(25); // turns to 1: no pause
    EXPECT_EQ(ship->mOrient, 1);
    EXPECT_TRUE(ship->mPause.mIsStopped);
}

TEST_F(Decor, ShipsLeavingLeftTurnTheirSpeedAndUpOrDownAreReportedAndKept)
{
    cReportCapture reports;
    Load("[Ship1]\nanimLeft=A_Left\nanimRight=A_Right\nanimUp=A_Up\nanimDown=A_Down\nx=0\ny=0\n"
         "isStraight=0\nvel=5\norient=0\npathLength=10\ntype=0\n"
         "[Ship2]\nanimLeft=A_Left\nanimRight=A_Right\nanimUp=A_Up\nanimDown=A_Down\nx=0\ny=0\n"
         "isStraight=1\nvel=1\norient=3\npathLength=1\ntype=0\n");
    auto* left = At<cShip>(0);
    auto* down = At<cShip>(1);
    ASSERT_TRUE(left && down);
    // A speed of 5 along {0.8, 0.6} is (4, 3). Leaving left changes the sign of the x part only,
    // which gives (-4, 3).
    EXPECT_FLOAT_EQ(left->mVelocity.x, -4.0f);
    EXPECT_FLOAT_EQ(left->mVelocity.y, 3.0f);
    EXPECT_EQ(down->mOrient, 3);
    EXPECT_EQ(down->mSize, (sPoint{12, 52}));
    // Only the second ship is reported when loading, and its orientation is kept as 3, so drawing
    // it brings a report of its own.
    EXPECT_EQ(reports.Count("orient < 2"), 1u);
    cDrawRecorder rec;
    down->Draw({0, 0});
    EXPECT_TRUE(reports.Has("mOrient < 2"));
    EXPECT_EQ(rec.Sprites().size(), 1u) << "drawn with its own animation";
}

TEST_F(Decor, MoversNeedTheMapsAxes)
{
    cReportCapture reports;
    // The second axis has an x of 0, which the movers' check refuses. It is reported once, and the
    // tractor is still added.
    mDecor.SetAxes({1, 0}, {0, 1});
    Load("[Tractor1]\nanimLeft=A_Left\nanimRight=A_Right\nx=0\ny=0\nvel=1\norient=0\npathLength=5\n");
    EXPECT_EQ(reports.Exprs(), (std::vector<std::string>{"mMapOY.x != 0 && mMapOY.y != 0"}));
    EXPECT_EQ(mDecor.GetObjectsCount(), 1u) << "loading goes on";
}

TEST_F(Decor, TheDeveloperKeysGrabNudgeAndAdd)
{
    Load("[Decor1]\nanim=1\nx=100\ny=100\n[Decor2]\nanim=2\nx=105\ny=100\n");
    cReportCapture reports;
    // The digit keys name list entries counted from 1, so '1' and '2' are the only ones that fit
    // this list.
    mDecor.OnKey('0', {10, 10});
    mDecor.OnKey('3', {10, 10});
    EXPECT_EQ(mDecor.GetObjectsCount(), 2u) << "'0' and a key past the list add nothing";
    EXPECT_TRUE(reports.Has("index < mDecorList.size()"));
    // Decor1 covers x 90 to 110 and y 95 to 105, and Decor2 covers 90 to 120 and 85 to 115, so the
    // point lies in both and the lower index wins.
    mDecor.OnKey(KEY_LBUTTON, {103, 102}); // inside both
    EXPECT_TRUE(mDecor.mIsGrabbed);
    EXPECT_EQ(mDecor.mCurDecor, 0) << "the first of the two";
    mDecor.OnKey(KEY_RIGHT, {0, 0});
    mDecor.OnKey(KEY_DOWN, {0, 0});
    EXPECT_EQ(mDecor.GetObject(0)->mPos, (sPoint{101, 101}));
    // With a prop already grabbed, the click puts it at the mouse point and lets it go, instead of
    // grabbing anew.
    mDecor.OnKey(KEY_LBUTTON, {300, 40});
    EXPECT_EQ(mDecor.GetObject(0)->mPos, (sPoint{300, 40}));
    EXPECT_FALSE(mDecor.mIsGrabbed);
    mDecor.OnKey(KEY_LBUTTON, {101, 100}); // strictly inside Decor2 only now
    EXPECT_EQ(mDecor.mCurDecor, 1);
    mDecor.OnKey(KEY_SPACE, {0, 0});
    EXPECT_FALSE(mDecor.mIsGrabbed);
    // Decor2 is 30 wide around x = 105, so its border is at 105 - 15 = 90, and the comparison
    // leaves the border out.
    mDecor.OnKey(KEY_LBUTTON, {90, 100}); // on Decor2's left border: not inside
    EXPECT_FALSE(mDecor.mIsGrabbed);
    mDecor.OnKey('2', {400, 300});
    ASSERT_EQ(mDecor.GetObjectsCount(), 3u);
    auto* added = At<cDecor::sDecor>(2);
    EXPECT_EQ(added->mPos, (sPoint{400, 300}));
    // A prop added by key has no depth from a file and gets layer 10.
    EXPECT_EQ(added->mLayer, 10u);
    EXPECT_EQ(added->mListIndex, 1);
    EXPECT_STREQ(added->mSection, "Decor3");
}

TEST_F(Decor, AnAddedPropIsNumberedAfterThePropsAlone)
{
    Load("[Decor1]\nanim=1\nx=1\ny=1\n"
         "[Tractor1]\nanimLeft=A_Left\nanimRight=A_Right\nx=0\ny=0\nvel=1\norient=0\npathLength=5\n");
    mDecor.OnKey('1', {50, 50});
    // The tractor is in the same object list, so the new section number cannot be taken from the
    // object count.
    ASSERT_EQ(mDecor.GetObjectsCount(), 3u);
    EXPECT_STREQ(At<cDecor::sDecor>(2)->mSection, "Decor2") << "Decor3 would leave a gap that ends the props";
}

// The struct keyword is needed because stat is also the name of the function that fills it.
struct stat statOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

TEST_F(Decor, ANormalTeardownLeavesTheFileAsItWas)
{
    const std::string text = "[List]\n1=A_Play\n\n[Decor1]\nanim=1\nx=10\ny=20\ndepth=3\ntime=0\n";
    writeAll(mRoot + "/keep.ini", text);
    // The inode is kept as well as the text: a file replaced by an identical copy would read the
    // same but get another inode.
    const struct stat before = statOf(mRoot + "/keep.ini");
    {
        cDecor decor;
        decor.Load("keep.ini");
        for (int i = 0; i < 40; ++i)
            decor.Update(25);
        decor.OnKey(KEY_LBUTTON, {10, 20}); // a grab alone moves nothing
    }
    EXPECT_EQ(readAll(mRoot + "/keep.ini"), text);
    EXPECT_EQ(statOf(mRoot + "/keep.ini").st_ino, before.st_ino) << "never replaced";
}

TEST_F(Decor, ADeveloperMoveReplacesTheFileOnceWithEveryProp)
{
    writeAll(mRoot + "/moved.ini", "[List]\n1=A_Play\n2=A_Loop\n\n[Decor1]\nanim=1\nx=10\ny=20\ndepth=3\ntime=0\n"
                                   "[Decor2]\nanim=2\nx=50\ny=60\ndepth=4\ntime=500\n");
    const struct stat before = statOf(mRoot + "/moved.ini");
    {
        cDecor decor;
        decor.Load("moved.ini");
        decor.OnKey(KEY_LBUTTON, {10, 20});
        // The first click grabs Decor1 and this one drops it at (15, 25), which is the edit that
        // makes the file due for writing.
        decor.OnKey(KEY_LBUTTON, {15, 25});
        decor.OnKey('1', {70, 80});
    }
    EXPECT_NE(statOf(mRoot + "/moved.ini").st_ino, before.st_ino) << "replaced as a whole";
    EXPECT_EQ(iniGetInt("moved.ini", "Decor1", "x"), 15);
    EXPECT_EQ(iniGetInt("moved.ini", "Decor1", "y"), 25);
    // Decor2 was not touched, but its section must come through the rewrite with its values.
    EXPECT_EQ(iniGetInt("moved.ini", "Decor2", "anim"), 2);
    EXPECT_EQ(iniGetInt("moved.ini", "Decor2", "time"), 500);
    EXPECT_EQ(iniGetInt("moved.ini", "Decor3", "anim"), 1);
    EXPECT_EQ(iniGetInt("moved.ini", "Decor3", "x"), 70);
    EXPECT_EQ(iniGetInt("moved.ini", "Decor3", "depth"), 10);
    cDecor again;
    // Loading the result anew proves that the list and the unbroken section numbers were written
    // as well: a gap would end the props early.
    again.Load("moved.ini");
    EXPECT_EQ(again.GetObjectsCount(), 3u);
}

} // namespace
