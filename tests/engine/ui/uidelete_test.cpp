#include "engine/ui/uidelete.h"

#include "engine/ui/uisprite.h"
#include "engine/ui/uiwnd.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tLog = std::vector<std::string>;

void removeSelf(cProbe& p) { p.mParent->RemoveChild(&p); }

// root -> screen -> a, b, c (c focused); b runs the action inside its next call.
struct sScreen {
    sScreen()
    {
        screen = root.AddChild(new UIWnd);
        for (const char* name : {"a", "b", "c"})
            probes.push_back(static_cast<cProbe*>(screen->AddChild(new cProbe(&log, name, &deaths))));
    }
    ~sScreen() { uiFlushDeleted(); }
    tLog log;
    int deaths = 0;
    UIWnd root;
    UIWnd* screen = nullptr;
    std::vector<cProbe*> probes;
};

TEST(UIDeferredDelete, AWidgetRemovingItselfInItsOwnHandlerIsDeletedAfterTheCall)
{
    struct sCase {
        const char* mWhat;
        void (*mRun)(sScreen&);
        tLog mLog;
    };
    const sCase cases[] = {
        {"update", [](sScreen& s) { s.root.Update(25); }, {"c:update", "b:update", "a:update"}},
        {"draw", [](sScreen& s) { s.root.Draw(); }, {"c:draw", "b:draw", "a:draw"}},
        {"key up",
         [](sScreen& s) {
             s.screen->mFocus = 1;
             s.root.OnKeyUp(13, 0);
         },
         {"b:up"}},
        {"notify",
         [](sScreen& s) {
             UIWnd* button = s.probes[1]->AddChild(new UIWndSprite);
             button->SetName("ok");
             button->Notify(button);
         },
         {"b:notify ok"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        sScreen s;
        cProbe* b = s.probes[1];
        b->mOnCall = [&s](cProbe& p) {
            removeSelf(p);
            EXPECT_EQ(s.deaths, 0);
            EXPECT_EQ(p.mParent, nullptr); // unlinked at once
            p.mElapsed += 1;              // still alive inside its own call
        };
        {
            cUIDispatch frame; // the frame or message in progress
            c.mRun(s);
            EXPECT_EQ(uiFlushDeleted(), 0); // nothing while a handler runs
        }
        EXPECT_EQ(s.log, c.mLog);
        EXPECT_EQ(s.screen->ChildCount(), 2);
        EXPECT_EQ(s.deaths, 0);
        EXPECT_EQ(uiDeleteQueue().Count(), 1);
        EXPECT_EQ(uiFlushDeleted(), 1); // the end of the frame or message
        EXPECT_EQ(s.deaths, 1);
    }
}

TEST(UIDeferredDelete, TheRootsOwnDispatchDefersWithoutAnOuterGuard)
{
    sScreen s;
    s.probes[2]->mOnCall = removeSelf;
    s.root.Update(25); // the root is a plain node: its update is a handler too
    EXPECT_EQ(s.deaths, 0);
    EXPECT_EQ(uiFlushDeleted(), 1);
    EXPECT_EQ(s.deaths, 1);
}

// A screen that closes itself when one of its buttons is clicked, then still reads the button.
class cClosingScreen : public UIWnd
{
public:
    explicit cClosingScreen(UIWnd* root, std::string* seen) : mRoot(root), mSeen(seen) {}
    int Notify(UIWnd* sender) override
    {
        cUIDispatch dispatch;
        mRoot->RemoveChild(this);
        *mSeen = std::string(sender->mName) + " in " + mName;
        return 1;
    }
    UIWnd* mRoot;
    std::string* mSeen;
};

TEST(UIDeferredDelete, AClickThatClosesItsScreenKeepsScreenAndButtonAliveToTheEnd)
{
    std::string seen;
    int deaths = 0;
    UIWnd root;
    root.AddChild(new UIWnd);
    auto* screen = static_cast<cClosingScreen*>(root.AddChild(new cClosingScreen(&root, &seen)));
    screen->SetName("menu");
    auto* button = static_cast<UIWndSprite*>(screen->AddChild(new UIWndSprite));
    button->SetName("play");
    button->mState = UI_STATE_ACTIVE;
    auto* watch = new cProbe(nullptr, "watch", &deaths);
    button->AddChild(watch);
    button->mFocus = -1;
    EXPECT_EQ(root.OnKeyDown(13, 0), 1);
    EXPECT_EQ(root.OnKeyUp(13, 0), 1);
    EXPECT_EQ(seen, "play in menu");
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.mFocus, 0); // the screen under it is on top again
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(uiFlushDeleted(), 1);
    EXPECT_EQ(deaths, 1);
}

TEST(UIDeferredDelete, OutsideAnyHandlerARemovedWidgetIsDeletedAtOnce)
{
    sScreen s;
    s.screen->RemoveChild(s.probes[0]);
    EXPECT_EQ(s.deaths, 1);
    EXPECT_EQ(uiDeleteQueue().Count(), 0);
}

TEST(UIDeferredDelete, AWidgetRemovedTwiceWhileWaitingIsDeletedOnce)
{
    sScreen s;
    s.probes[1]->mOnCall = [](cProbe& p) {
        UIWnd* parent = p.mParent;
        parent->RemoveChild(&p);
        parent->RemoveChild(&p); // no longer a child: "still deleted", but only once
    };
    s.root.Draw();
    EXPECT_EQ(uiFlushDeleted(), 1);
    EXPECT_EQ(s.deaths, 1);
}

TEST(UIDeferredDelete, AScreenRemovedWhileItsChildrenRunTakesThemAlongAtTheEnd)
{
    sScreen s;
    s.probes[1]->mOnCall = [&s](cProbe& p) {
        s.root.RemoveChild(s.screen); // the probe's own parent goes
        p.mElapsed += 1;
        EXPECT_EQ(p.mParent, s.screen);
    };
    s.root.Update(25);
    // the screen's update went on over its remaining children
    EXPECT_EQ(s.log, (tLog{"c:update", "b:update", "a:update"}));
    EXPECT_EQ(s.root.ChildCount(), 0);
    EXPECT_EQ(s.deaths, 0);
    EXPECT_EQ(uiFlushDeleted(), 1);
    EXPECT_EQ(s.deaths, 3);
}

TEST(UIDeferredDelete, AStandaloneQueueOwnsWhatItHolds)
{
    int deaths = 0;
    {
        cUIDeleteQueue queue;
        auto* w = new cProbe(nullptr, "w", &deaths);
        queue.Add(w);
        queue.Add(w);
        queue.Add(nullptr);
        EXPECT_EQ(queue.Count(), 1);
        EXPECT_TRUE(queue.Has(w));
        queue.Add(new cProbe(nullptr, "v", &deaths));
    }
    EXPECT_EQ(deaths, 2);
}

} // namespace
