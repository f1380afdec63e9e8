// The frame hook's fixed steps and the message hook's routing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/debugflags.h"
#include "engine/platform/plat.h"
#include "engine/ui/uiwnd.h"
#include "shell/gameframe.h"
#include "shell/gamemessage.h"
#include "gui/widgets/screenroot.h"

namespace {

// Drives the frame and message hooks against stand-alone window roots instead of the whole
// program. One root counts the updates and milliseconds that the stepper hands it; another holds a
// screen that logs each input call as text, to be compared with what was routed in. The root
// pointer, the pending mode switch and the debug flags are global, so tests must put them back
// before they end.
class UICountingRoot : public UIWnd
{
public:
    int Update(int ms) override
    {
        mTotal += ms;
        ++mUpdates;
        return UIWnd::Update(ms);
    }
    int mUpdates = 0;
    int mTotal = 0;
};

TEST(cFrameStepper, UpdatesInFixedStepsOfTheClampedTime)
{
    struct sCase {
        float mDt;
        std::vector<int> mUpdates; // per frame
    };
    // The counts follow from adding the frame time, then updating and taking off 25 while the sum
    // is not negative. At 16 ms: 16 gives one update and leaves -9, then 7 gives one and leaves
    // -18, then -2 gives none. A frame of 1000 ms yields the same counts as one of 300.
    const sCase cases[] = {
        {0.0f, {1, 0, 0, 0}},
        {16.0f, {1, 1, 0, 1, 1, 0, 1, 1}},
        {25.0f, {2, 1, 1, 1}},
        {50.0f, {3, 2, 2, 2}},
        {300.0f, {13, 12, 12, 12}},
        {1000.0f, {13, 12, 12, 12}},
    };
    for (const sCase& c : cases) {
        cFrameStepper stepper;
        UICountingRoot root;
        for (size_t f = 0; f < c.mUpdates.size(); ++f) {
            const int before = root.mUpdates;
            EXPECT_EQ(stepper.Advance(c.mDt, &root), c.mUpdates[f]) << "dt " << c.mDt << " frame " << f;
            EXPECT_EQ(root.mUpdates - before, c.mUpdates[f]) << "dt " << c.mDt << " frame " << f;
            EXPECT_LT(stepper.mAccumulator, 0.0f);
            EXPECT_GE(stepper.mAccumulator, -25.0f);
        }
        EXPECT_EQ(root.mTotal, 25 * root.mUpdates);
    }
    cFrameStepper none;
    // Steps are counted even with no root to update: 50, 25 and 0 make three.
    EXPECT_EQ(none.Advance(50.0f, nullptr), 3);
}

TEST(cGameFrame, AnEmptyRootEndsTheProgramWithoutDrawing)
{
    EXPECT_EQ(gameRunFrame(25.0f), 1); // no root at all
    UICountingRoot root;
    gb_RootWnd = &root;
    EXPECT_EQ(gameRunFrame(25.0f), 1);
    // The root is updated before it is found empty, so a screen may still be added or removed in
    // that last frame's update.
    EXPECT_GE(root.mUpdates, 1);
    // The root is a local, so the global must let go of it before it is destroyed.
    gb_RootWnd = nullptr;
}

// A screen that records what reaches it.
class UIRecordingScreen : public UIWnd
{
public:
    int OnKeyDown(int key, int position) override { return Log("down", key, position); }
    int OnKeyUp(int key, int position) override { return Log("up", key, position); }
    int OnChar(int c, int flags) override { return Log("char", c, flags); }
    int OnMouseMove(int buttons, int position) override { return Log("move", buttons, position); }
    int Log(const char* what, int a, int b)
    {
        mSeen.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
        return 1;
    }
    std::vector<std::string> mSeen;
};

class cGameMessageTest : public testing::Test {
protected:
    void SetUp() override
    {
        gb_RootWnd = &mRoot;
        mScreen = new UIRecordingScreen;
        mRoot.AddChild(mScreen);
    }
    void TearDown() override
    {
        gb_RootWnd = nullptr;
        // A request toggles the switch, so a second one cancels it; without the check it would set
        // one instead.
        if (gameModeSwitchPending())
            gameRequestModeSwitch();
        FreeDebugFlags();
    }
    UIWnd mRoot;
    UIRecordingScreen* mScreen = nullptr;
};

TEST_F(cGameMessageTest, EachMessageReachesTheActiveScreenAsItsOperation)
{
    struct sCase {
        int mMsg, mW, mL;
        std::vector<std::string> mSeen;
    };
    const int alt = KEYDATA_ALT;
    // Alt+Enter is held back only on key down; its key up still reaches the screen. Positions
    // arrive packed and unchanged, negative x included.
    const sCase cases[] = {
        {MSG_NULL, 3, 1, {}},
        {MSG_KEYDOWN, 65, 1, {"down 65 1"}},
        {MSG_KEYDOWN, 13, 1, {"down 13 1"}},
        {MSG_KEYDOWN, 13, alt | 1, {}},
        {MSG_KEYDOWN, 1, platPackPoint(-5, 7), {"down 1 " + std::to_string(platPackPoint(-5, 7))}},
        {MSG_KEYUP, 13, alt | 1, {"up 13 " + std::to_string(alt | 1)}},
        {MSG_CHAR, 97, 1, {"char 97 1"}},
        {MSG_MOUSEMOVE, 1, platPackPoint(20, 30), {"move 1 " + std::to_string(platPackPoint(20, 30))}},
        {MSG_ACTIVATEAPP, 1, 0, {}},
        {MSG_MOUSEWHEEL, 120 << 16, 0, {}},
    };
    for (const sCase& c : cases) {
        mScreen->mSeen.clear();
        gameRouteMessage(c.mMsg, c.mW, c.mL);
        EXPECT_EQ(mScreen->mSeen, c.mSeen) << c.mMsg << " " << c.mW;
    }
}

TEST_F(cGameMessageTest, AltEnterOnlyAsksForTheSwitchAndTwoCancel)
{
    EXPECT_FALSE(gameModeSwitchPending());
    gameRouteMessage(MSG_KEYDOWN, 13, KEYDATA_ALT);
    EXPECT_TRUE(gameModeSwitchPending());
    gameRouteMessage(MSG_KEYDOWN, 13, KEYDATA_ALT);
    EXPECT_FALSE(gameModeSwitchPending());
    // Neither press was delivered to the screen as a key.
    EXPECT_TRUE(mScreen->mSeen.empty());
}

TEST_F(cGameMessageTest, KeyZeroReloadsTheFlagsAndIsDeliveredToo)
{
    // Flags left from earlier would make the later non-null check pass without a load.
    FreeDebugFlags();
    ASSERT_EQ(gb_DebugFlags, nullptr);
    gameRouteMessage(MSG_KEYDOWN, 48, 1);
    EXPECT_NE(gb_DebugFlags, nullptr);
    EXPECT_EQ(mScreen->mSeen, std::vector<std::string>{"down 48 1"});
}

TEST(cGameMessage, NothingHappensWithoutARoot)
{
    gb_RootWnd = nullptr;
    gameRouteMessage(MSG_KEYDOWN, 13, KEYDATA_ALT);
    EXPECT_FALSE(gameModeSwitchPending());
    gameRouteMessage(MSG_KEYDOWN, 48, 1);
    // Key 48 loads the flags only when there is a root; this also relies on earlier tests having
    // freed theirs.
    EXPECT_EQ(gb_DebugFlags, nullptr);
}

} // namespace
