// The screen root's switching, and screens that delete themselves while their own handler runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"
#include "shell/gameframe.h"
#include "shell/gamemessage.h"
#include "gui/widgets/screenroot.h"
#include "engine/platform/plat.h"

namespace {

// Logs the deletion and resumption of test screens in one shared journal and compares it after
// each switch. ShowMenu, CloseMenu and CloseAllMenus work on the global gb_RootWnd, which the
// fixture creates for each test and deletes afterwards. The journal is static and outlives a test,
// so SetUp clears it. The last test lets a screen close itself from inside a handler, where its
// deletion has to wait until that handler has returned.
std::vector<std::string>& journal()
{
    static std::vector<std::string> j;
    return j;
}

// A screen that logs its life and runs an action from the handler the test picks.
class UITestScreen : public UIWnd
{
public:
    // The name is set from mTag because the argument has already been moved from.
    explicit UITestScreen(std::string name) : mTag(std::move(name)) { SetName(mTag.c_str()); }
    ~UITestScreen() override { journal().push_back("deleted " + mTag); }

    int Update(int ms) override
    {
        ++mUpdates;
        Run(mOnUpdate);
        // Touches its own members after the action, as real screens do.
        mAfter = mUpdates;
        // The base call also needs the screen alive, even when the action has just closed it.
        return UIWnd::Update(ms);
    }
    int Draw() override
    {
        Run(mOnDraw);
        mAfter = 1;
        return 0;
    }
    int OnKeyUp(int key, int position) override
    {
        Run(mOnKeyUp);
        mAfter = key + position;
        return 1;
    }
    int Notify(UIWnd* sender) override
    {
        Run(mOnNotify);
        mAfter = sender ? 1 : 0;
        return 1;
    }
    // CloseMenu is expected to call this on the screen left on top, which the journal shows as
    // "resumed".
    void ForwardToFocused() override { journal().push_back("resumed " + mTag); }

    // Runs an action at most once. It is copied and cleared before the call, so the running
    // function is a local that does not depend on the screen's member, and a nested call finds
    // nothing to run.
    void Run(std::function<void()>& action)
    {
        if (action) {
            auto a = action;
            action = nullptr;
            a();
        }
    }

    std::string mTag;
    int mUpdates = 0;
    // No test reads this; the write itself is the point, since it touches the screen after its
    // action.
    int mAfter = 0;
    std::function<void()> mOnUpdate, mOnDraw, mOnKeyUp, mOnNotify;
};

class cScreenRootTest : public testing::Test {
protected:
    void SetUp() override
    {
        journal().clear();
        gb_RootWnd = new UIWnd;
    }
    void TearDown() override
    {
        delete gb_RootWnd;
        gb_RootWnd = nullptr;
        // Flushed after the root is gone, so that screens still waiting for deletion do not reach
        // the next test.
        uiFlushDeleted();
    }
    // The root takes the screen over, and the order of the calls is the stacking order: the last
    // one added is on top.
    UITestScreen* Add(const char* name)
    {
        auto* s = new UITestScreen(name);
        gb_RootWnd->AddChild(s);
        return s;
    }
};

TEST_F(cScreenRootTest, ShowMenuLeavesOnlyTheNewScreenWithInput)
{
    Add("a");
    Add("b");
    Add("c");
    UITestScreen* next = new UITestScreen("next");
    EXPECT_EQ(ShowMenu(next), 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"deleted a", "deleted b", "deleted c"}));
    ASSERT_EQ(gb_RootWnd->ChildCount(), 1);
    EXPECT_EQ(gb_RootWnd->Focused(), next);
    EXPECT_EQ(gb_RootWnd->OnKeyUp(13, 0), 1);
    // A null screen is allowed and just empties the root; a frame must still run with nothing in
    // it.
    ShowMenu(nullptr);
    EXPECT_EQ(gb_RootWnd->ChildCount(), 0);
    EXPECT_EQ(gameRunFrame(25.0f), 1);
}

TEST_F(cScreenRootTest, CloseMenuResumesTheScreenBelow)
{
    UITestScreen* below = Add("below");
    UITestScreen* top = Add("top");
    EXPECT_EQ(CloseMenu(top), 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"deleted top", "resumed below"}));
    EXPECT_EQ(gb_RootWnd->Focused(), below);
    // Closing one that is not on top leaves the focus on the top screen.
    UITestScreen* over = Add("over");
    journal().clear();
    CloseMenu(below);
    // The top screen is resumed even though it never lost its place.
    EXPECT_EQ(journal(), (std::vector<std::string>{"deleted below", "resumed over"}));
    EXPECT_EQ(gb_RootWnd->Focused(), over);
}

TEST_F(cScreenRootTest, CloseAllMenusEmptiesTheRoot)
{
    Add("a");
    Add("b");
    CloseAllMenus();
    EXPECT_EQ(gb_RootWnd->ChildCount(), 0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"deleted a", "deleted b"}));
}

// Does without the fixture, whose SetUp would create a root.
TEST(cScreenRootNoRoot, SwitchingWithoutARootIsHarmless)
{
    gb_RootWnd = nullptr;
    EXPECT_EQ(ShowMenu(new UITestScreen("orphan")), 1);
    EXPECT_EQ(CloseMenu(nullptr), 1);
    CloseAllMenus();
}

// Each screen switches away inside one of its own handlers and then touches its members; the
// sanitizers catch any use of a deleted screen.
TEST_F(cScreenRootTest, ScreensDeletingThemselvesInTheirHandlersRunClean)
{
    enum eWhere { UPDATE, DRAW, KEYUP, NOTIFY };
    for (eWhere where : {UPDATE, DRAW, KEYUP, NOTIFY}) {
        journal().clear();
        Add("under");
        UITestScreen* s = Add("self");
        // s is captured by value, as the lambda runs after this statement is over.
        auto moveOn = [s] {
            CloseMenu(s);
            gb_RootWnd->AddChild(new UITestScreen("successor"));
        };
        switch (where) {
        case UPDATE: s->mOnUpdate = moveOn; break;
        case DRAW: s->mOnDraw = moveOn; break;
        case KEYUP: s->mOnKeyUp = moveOn; break;
        // ShowMenu clears the whole root, so "under" goes too, unlike in the other three cases.
        case NOTIFY: s->mOnNotify = [] { ShowMenu(new UITestScreen("successor")); }; break;
        }
        // Both calls run in either case; the handler without an action does nothing special, and
        // the flush comes only after both.
        if (where == UPDATE || where == DRAW) {
            gb_RootWnd->Update(25);
            gb_RootWnd->Draw();
            uiFlushDeleted();
        } else if (where == KEYUP) {
            gameRouteMessage(MSG_KEYUP, 13, 0);
        } else {
            // Notify is called directly here, not through the root or the message router, so the
            // test opens the dispatch scope itself. It must stand until Notify returns, because s
            // still writes mAfter after ShowMenu.
            cUIDispatch dispatch;
            s->Notify(s);
        }
        uiFlushDeleted();
        ASSERT_NE(gb_RootWnd->Focused(), nullptr) << where;
        EXPECT_EQ(std::string(gb_RootWnd->Focused()->mName), "successor") << where;
        bool deleted = false;
        // Searched rather than compared whole, because the other entries differ from case to case.
        for (const std::string& line : journal())
            deleted |= line == "deleted self";
        EXPECT_TRUE(deleted) << where;
        // Empties the shared root so that the next handler starts without this round's successor.
        CloseAllMenus();
    }
}

} // namespace
