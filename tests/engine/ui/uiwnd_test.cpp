/*
 * Checks the widget tree node: how calls run through a parent and its children, how focus and
 * states change, and how captions and names are cut. Many tests build an sTree, whose cProbe
 * children write their calls to one log, then call a method on the root and compare the log, the
 * focus and the states. Tests with several cases loop over a table and build a new tree or node
 * for each row, so rows share no widgets. A child removed outside a walk is dead when RemoveChild
 * returns, while one removed during a walk lives until uiFlushDeleted.
 */
#include "engine/ui/uiwnd.h"

#include "engine/ui/uidelete.h"
#include "engine/ui/uisprite.h"

#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "ui_test_support.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tLog = std::vector<std::string>;

// A parent with probes "a", "b", "c" ... as children.
struct sTree {
    // AddChild focuses each new child, so the tree starts with root.mFocus at n - 1. Tests that
    // need another focus set it by hand.
    explicit sTree(int n, int* deaths = nullptr)
    {
        for (int i = 0; i < n; ++i) {
            const std::string name(1, static_cast<char>('a' + i));
            probes.push_back(static_cast<cProbe*>(root.AddChild(new cProbe(&log, name.c_str(), deaths))));
        }
        // Drops whatever was logged while the children were added, so a test compares only the
        // calls it makes itself.
        log.clear();
    }
    // Declared before root and therefore destroyed after it: the probes that root deletes in its
    // destructor hold a pointer to this log.
    tLog log;
    UIWnd root;
    // Borrowed pointers, since root owns and deletes the children. The index here equals the
    // child's index in root until a child is removed.
    std::vector<cProbe*> probes;
};

// ---- Update and draw order ----

TEST(UIWndTree, UpdateAndDrawRunLastChildFirstAndStopAtTheFirstThatAnswers)
{
    struct sCase {
        int mAnswering; // index of the child that returns 1, -1 for none
        tLog mUpdates;
        int mResult;
    };
    // With child 1 answering, c returns 0, b returns 1 and the walk ends, so a is not reached and
    // the root returns 1.
    const sCase cases[] = {
        {-1, {"c:update", "b:update", "a:update"}, 0},
        {1, {"c:update", "b:update"}, 1},
        {2, {"c:update"}, 1},
    };
    for (const sCase& c : cases) {
        sTree t(3);
        if (c.mAnswering >= 0)
            t.probes[c.mAnswering]->mAnswer = 1;
        EXPECT_EQ(t.root.Update(25), c.mResult);
        EXPECT_EQ(t.log, c.mUpdates);
        // The root's own time advances even when a child ends the walk early.
        EXPECT_EQ(t.root.mElapsed, 25);
        t.log.clear();
        EXPECT_EQ(t.root.Draw(), c.mResult);
        // Draw has to follow the same order as Update, so the expected log is made from the same
        // row: "c:update" becomes "c:draw".
        tLog draws = c.mUpdates;
        for (std::string& s : draws)
            s.replace(s.find("update"), 6, "draw");
        EXPECT_EQ(t.log, draws);
    }
}

// A child that removes a sibling during a walk: the walk goes over the list as it stood when it
// began, skips the removed one and visits none twice.
TEST(UIWndTree, AChildRemovingASiblingDuringAWalkLeavesEveryOtherVisitedOnce)
{
    struct sCase {
        const char* mWalk;
        int mRemoved; // index of the sibling the last child removes
        tLog mVisits;
    };
    const sCase cases[] = {
        {"update", 0, {"c:update", "b:update"}},
        {"update", 1, {"c:update", "a:update"}},
        {"draw", 0, {"c:draw", "b:draw"}},
        {"draw", 1, {"c:draw", "a:draw"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.mWalk) + " removing " + std::to_string(c.mRemoved));
        // Declared before the tree because the two probes that are left still count into it when
        // the tree is destroyed.
        int deaths = 0;
        sTree t(3, &deaths);
        cProbe* victim = t.probes[static_cast<size_t>(c.mRemoved)];
        // The last child is called first, so the sibling is gone before the walk reaches it.
        // Removing b moves c from index 2 to 1, and a walk by index over the live list would then
        // call c a second time.
        t.probes[2]->mOnCall = [&](cProbe& self) { self.mParent->RemoveChild(victim); };
        const bool update = std::string(c.mWalk) == "update";
        EXPECT_EQ(update ? t.root.Update(25) : t.root.Draw(), 0);
        EXPECT_EQ(t.log, c.mVisits);
        EXPECT_EQ(t.root.ChildCount(), 2);
        EXPECT_EQ(deaths, 0); // still waiting for the end of the frame
        // Returns the number of nodes deleted. It also empties the queue, so the next row starts
        // with nothing waiting.
        EXPECT_EQ(uiFlushDeleted(), 1);
        EXPECT_EQ(deaths, 1);
    }
}

// The sprite widget draws its children first to last: one that removes an earlier sibling must not
// make the walk miss the next.
TEST(UIWndTree, ASpriteChildRemovingAnEarlierSiblingWhileDrawnLeavesTheRestDrawn)
{
    int deaths = 0;
    tLog log;
    UIWndSprite root;
    std::vector<cProbe*> probes;
    for (const char* name : {"a", "b", "c"})
        probes.push_back(static_cast<cProbe*>(root.AddChild(new cProbe(&log, name, &deaths))));
    cProbe* first = probes[0];
    // When b removes a, c moves from index 2 to 1. A forward walk by index over the live list
    // would go on at 2, past the end, and never draw c. The removed a had its turn already, so all
    // three are in the log.
    probes[1]->mOnCall = [&](cProbe& self) { self.mParent->RemoveChild(first); };
    EXPECT_EQ(root.Draw(), 0);
    EXPECT_EQ(log, (tLog{"a:draw", "b:draw", "c:draw"}));
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(uiFlushDeleted(), 1);
    EXPECT_EQ(deaths, 1);
}

// The root adds each step to its own time and hands the same step down, so parent and child both
// reach 25 + 10 = 35.
TEST(UIWndTree, UpdateAccumulatesElapsedTimeInEveryNode)
{
    sTree t(1);
    t.root.Update(25);
    t.root.Update(10);
    EXPECT_EQ(t.root.mElapsed, 35);
    EXPECT_EQ(t.probes[0]->mElapsed, 35);
}

// ---- AddChild and RemoveChild ----

TEST(UIWndTree, AddChildFocusesTheNewChildAndSharesTheParentsFont)
{
    sTree t(3);
    EXPECT_EQ(t.root.mFocus, 2);
    UIWnd* fourth = t.root.AddChild(new UIWnd);
    EXPECT_EQ(t.root.mFocus, 3);
    EXPECT_EQ(fourth->mParent, &t.root);
    EXPECT_EQ(fourth->mState, UI_STATE_NORMAL);
    // A null child is refused: nothing is added and the focus stays on the fourth child.
    EXPECT_EQ(t.root.AddChild(nullptr), nullptr);
    EXPECT_EQ(t.root.mFocus, 3);
    EXPECT_EQ(t.root.ChildCount(), 4);
}

TEST(UIWndTree, AFortyEighthChildIsReportedAndKept)
{
    UIWnd root;
    // Fills the node up to the limit, which must not be reported yet. The capture starts only
    // afterwards and sees just the one add too many.
    for (int i = 0; i < UI_CHILDREN_MAX; ++i)
        root.AddChild(new UIWnd);
    cReportCapture rc;
    root.AddChild(new UIWnd);
    // The check is made before the child goes in: 47 < 47 fails. It only reports, and the child is
    // still added and focused at index 47.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"ChildCount() < UI_CHILDREN_MAX"});
    EXPECT_EQ(root.ChildCount(), 48);
    EXPECT_EQ(root.mFocus, 47);
}

// Removing the focused child moves the focus one index down and updates the prompt, except that
// the only child leaves -1 and no prompt. Removing another child keeps the focus index as a
// number, cut to the last valid one: with three children and focus 2, removing child 0 leaves two,
// so 2 becomes 1.
TEST(UIWndTree, RemoveChildMovesTheFocusAndDeletesTheChild)
{
    struct sCase {
        const char* mWhat;
        int mChildren;
        int mFocusBefore;
        int mRemove;     // index, or -1 for a node that is not a child
        int mFocusAfter;
        bool mPrompt;    // the parent's UpdatePrompt was called
    };
    const sCase cases[] = {
        {"focused last of three", 3, 2, 2, 1, true},
        {"the only child", 1, 0, 0, -1, false},
        {"before a focused last", 3, 2, 0, 1, false},   // clamped, still on the same child
        {"before a focused middle", 3, 1, 0, 1, false}, // keeps its index: now the next child
        {"after the focused one", 3, 0, 2, 0, false},
        {"a node that is no child", 2, 1, -1, 1, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        int deaths = 0;
        tLog log;
        // The root is a probe here so that its UpdatePrompt call can be seen. The children get no
        // log, which keeps their calls out of the comparison.
        cProbe root(&log, "root");
        std::vector<UIWnd*> kids;
        for (int i = 0; i < c.mChildren; ++i)
            kids.push_back(root.AddChild(new cProbe(nullptr, "kid", &deaths)));
        root.mFocus = c.mFocusBefore;
        // The stray node was never added, yet RemoveChild deletes it as well. That is why one
        // death is expected in every row while the child count stays the same in this one.
        UIWnd* victim = c.mRemove >= 0 ? kids[c.mRemove] : new cProbe(nullptr, "stray", &deaths);
        root.RemoveChild(victim);
        EXPECT_EQ(root.mFocus, c.mFocusAfter);
        EXPECT_EQ(log == tLog{"root:prompt"}, c.mPrompt);
        // No flush is needed here, unlike after a removal made during a walk.
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(root.ChildCount(), c.mChildren - (c.mRemove >= 0 ? 1 : 0));
    }
}

TEST(UIWndTree, RemoveChildTakesEveryOccurrence)
{
    int deaths = 0;
    UIWnd root;
    UIWnd* keep = root.AddChild(new cProbe(nullptr, "keep", &deaths));
    UIWnd* twice = new cProbe(nullptr, "twice", &deaths);
    root.AddChild(twice);
    root.AddChild(twice);
    // Both entries have to go while the node is deleted once. An entry left behind would point to
    // a dead node, which the root's destructor would delete again.
    root.RemoveChild(twice);
    EXPECT_EQ(root.mChildren, std::vector<UIWnd*>{keep});
    EXPECT_EQ(deaths, 1);
}

TEST(UIWndTree, DestroyingANodeDeletesEveryChild)
{
    int deaths = 0;
    {
        sTree t(3, &deaths);
        // One level further down, so the expected four deaths are three children plus this one,
        // deleted through its own parent.
        t.probes[1]->AddChild(new cProbe(nullptr, "grandchild", &deaths));
    }
    EXPECT_EQ(deaths, 4);
}

// ---- Focus ----

TEST(UIWndTree, SelectChildWrapsAndTakesOnlyNormalChildren)
{
    struct sCase {
        const char* mWhat;
        // 0 is ignored, 1 normal, 2 active and 3 pressed.
        std::vector<int> mStates;
        int mFocus;
        int mIndex, mDirection;
        int mWantFocus;
        std::vector<int> mWantStates;
    };
    // In "ignored goes on forward", 5 mod 3 is 2; that child is ignored, the search wraps to 0,
    // and child 0 becomes active. In "backwards skips", the index 1 lies below the focus 2, so
    // with direction 0 the search runs down from the ignored child 1 to child 0. When a full round
    // finds no normal child, the focus ends at -1.
    const sCase cases[] = {
        {"5 mod 3", {1, 1, 1}, -1, 5, 0, 2, {1, 1, 2}},
        {"ignored goes on forward", {1, 1, 0}, -1, 5, 0, 0, {2, 1, 0}},
        {"backwards skips", {1, 0, 1}, 2, 1, 0, 0, {2, 0, 1}},
        {"negative index wraps", {1, 1, 1}, -1, -1, -1, 2, {1, 1, 2}},
        {"the focused normal child becomes active", {1, 1, 1}, 1, 1, 0, 1, {1, 2, 1}},
        {"the focused pressed child is left alone", {1, 3, 1}, 1, 1, 0, 1, {1, 3, 1}},
        {"no normal child", {0, 0, 0}, -1, 0, 1, -1, {0, 0, 0}},
        {"an active child is skipped", {2, 1, 1}, -1, 0, 1, 1, {2, 2, 1}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        sTree t(static_cast<int>(c.mStates.size()));
        // The states are written directly, because SetState has side effects: it can clear the
        // parent's focus and play sounds.
        for (size_t i = 0; i < c.mStates.size(); ++i)
            t.probes[i]->mState = static_cast<uint8_t>(c.mStates[i]);
        t.root.mFocus = c.mFocus;
        t.root.SelectChild(c.mIndex, c.mDirection);
        EXPECT_EQ(t.root.mFocus, c.mWantFocus);
        for (size_t i = 0; i < c.mStates.size(); ++i)
            EXPECT_EQ(t.probes[i]->mState, c.mWantStates[i]) << i;
    }
}

TEST(UIWndTree, SelectChildDropsTheOldFocusAndUpdatesPrompts)
{
    sTree t(3);
    t.root.mFocus = 0;
    t.probes[0]->mState = UI_STATE_ACTIVE;
    t.root.SelectChild(1, 0);
    EXPECT_EQ(t.probes[0]->mState, UI_STATE_NORMAL);
    EXPECT_EQ(t.probes[1]->mState, UI_STATE_ACTIVE);
    // All three children are told to update their prompts, though only a and b changed state.
    EXPECT_EQ(t.log, (tLog{"a:prompt", "b:prompt", "c:prompt"}));

    UIWnd empty;
    // A stale focus on a node without children is reset to -1. The index wraps by the child count,
    // which is zero here and must not be divided by.
    empty.mFocus = 3;
    empty.SelectChild(0, 1);
    EXPECT_EQ(empty.mFocus, -1);
}

TEST(UIWndTree, FocusChildAtFocusesTheFirstChildUnderThePointer)
{
    sTree t(3);
    for (int i = 0; i < 3; ++i) {
        // The children cover x 0..119, 100..219 and 200..319. The point at 110 lies in the first
        // two, the one at 210 in the last two.
        t.probes[i]->mX = static_cast<int16_t>(i * 100);
        t.probes[i]->mXs = 120; // overlapping: the first in list order wins
        t.probes[i]->mYs = 50;
    }
    t.root.mFocus = -1;
    t.root.FocusChildAt(0, uiPackPoint(110, 10));
    EXPECT_EQ(t.root.mFocus, 0);
    EXPECT_EQ(t.probes[0]->mState, UI_STATE_ACTIVE);

    t.probes[1]->mState = UI_STATE_IGNORE; // ignored children are passed over
    t.root.FocusChildAt(0, uiPackPoint(210, 10));
    EXPECT_EQ(t.root.mFocus, 2);
    EXPECT_EQ(t.probes[0]->mState, UI_STATE_NORMAL);

    // a pressed focused child that the pointer left drops to active, silently
    cSoundRecorder sounds;
    t.probes[2]->mState = UI_STATE_PRESS;
    // The name is set so that the silence checked below cannot come from an empty sound name.
    std::snprintf(t.probes[2]->mSndNormalActive, UI_SOUND_NAME_SIZE, "hover");
    t.root.FocusChildAt(0, uiPackPoint(500, 500));
    EXPECT_EQ(t.root.mFocus, 2);
    EXPECT_EQ(t.probes[2]->mState, UI_STATE_ACTIVE);
    EXPECT_TRUE(sounds.Played().empty());

    // negative coordinates unpack with their sign
    t.probes[0]->mX = -50;
    t.probes[0]->mY = -20;
    // Child 0 now covers x -50..69. Read without its sign, -40 would be a large positive number
    // that hits no child, and the focus would stay on 2.
    t.root.FocusChildAt(0, uiPackPoint(-40, -10));
    EXPECT_EQ(t.root.mFocus, 0);
}

TEST(UIWndTree, SetStateIgnoreClearsTheParentsFocusOnlyForTheFocusedChild)
{
    // The focus starts on child 2, so child 0 can become ignored without touching it.
    sTree t(3);
    t.probes[0]->SetState(UI_STATE_IGNORE);
    EXPECT_EQ(t.root.mFocus, 2);
    t.probes[2]->SetState(UI_STATE_ACTIVE);
    EXPECT_EQ(t.root.mFocus, 2);
    // The focus has to be given up here, or input would go on reaching an ignored child.
    t.probes[2]->SetState(UI_STATE_IGNORE);
    EXPECT_EQ(t.root.mFocus, -1);
    EXPECT_EQ(t.probes[2]->mState, UI_STATE_IGNORE);
}

TEST(UIWndTree, StateSoundsPlayOnlyNormalToActiveAndActiveToPress)
{
    struct sCase {
        int mFrom, mTo;
        const char* mWant; // null: silent
    };
    const sCase cases[] = {
        {1, 2, "hover"}, {2, 3, "click"}, {0, 2, nullptr}, {3, 2, nullptr},
        {2, 1, nullptr}, {1, 3, nullptr}, {2, 2, nullptr}, {1, 0, nullptr},
    };
    cSoundRecorder sounds;
    for (const sCase& c : cases) {
        // The node has no parent, so the row 1 -> 0 also shows that SetState copes without a
        // parent whose focus it could clear.
        UIWnd w;
        std::snprintf(w.mSndNormalActive, UI_SOUND_NAME_SIZE, "hover");
        std::snprintf(w.mSndActivePress, UI_SOUND_NAME_SIZE, "click");
        w.mState = static_cast<uint8_t>(c.mFrom);
        sounds.Clear();
        w.SetState(c.mTo);
        EXPECT_EQ(w.mState, c.mTo);
        EXPECT_EQ(sounds.Played(), c.mWant ? std::vector<std::string>{c.mWant} : std::vector<std::string>{})
            << c.mFrom << " -> " << c.mTo;
    }
    UIWnd silent; // empty names play nothing
    silent.SetState(UI_STATE_ACTIVE);
    silent.SetState(UI_STATE_PRESS);
    // The list is still empty from the last row, which is silent, so no Clear is needed before
    // these two calls.
    EXPECT_TRUE(sounds.Played().empty());
}

// ---- Input, notify, forwarding ----

TEST(UIWndTree, InputReachesTheFocusedChildOnly)
{
    sTree t(3);
    // Child c would answer 1, but while b has the focus the result is 0: input that the focused
    // child declines is not offered to its siblings.
    t.probes[2]->mAnswer = 1;
    t.root.mFocus = 1;
    EXPECT_EQ(t.root.OnKeyDown(13, 0), 0);
    EXPECT_EQ(t.root.OnKeyUp(13, 0), 0);
    t.root.mFocus = 2;
    EXPECT_EQ(t.root.OnKeyDown(13, 0), 1);
    EXPECT_EQ(t.log, (tLog{"b:down", "b:up", "c:down"}));
    t.root.mFocus = -1;
    EXPECT_EQ(t.root.OnKeyDown(13, 0), 0);
    EXPECT_EQ(t.root.OnChar('a', 0), 0);
    EXPECT_EQ(t.root.OnCommand(0, 0, 0), 0);
    EXPECT_EQ(t.root.OnMouseMove(1, 0), 0);
}

TEST(UIWndTree, NotifyClimbsToTheRootAndForwardToFocusedDescends)
{
    tLog log;
    cProbe root(&log, "root");
    auto* screen = static_cast<cProbe*>(root.AddChild(new cProbe(&log, "screen")));
    // A plain node in the middle logs nothing, but it has to pass notices up and forwards down.
    UIWnd* panel = screen->AddChild(new UIWnd);
    auto* button = static_cast<cProbe*>(panel->AddChild(new cProbe(&log, "button")));
    button->Notify(button);
    EXPECT_EQ(log, (tLog{"button:notify button", "screen:notify button", "root:notify button"}));
    log.clear();
    // Follows mFocus at each level. Every AddChild above focused its new child, so the path leads
    // down to the button.
    root.ForwardToFocused();
    EXPECT_EQ(log, (tLog{"root:forward", "screen:forward", "button:forward"}));
    UIWnd lone;
    EXPECT_EQ(lone.Notify(&lone), 0);
}

TEST(UIWndTree, MoveShiftsTheNodeAndItsChildren)
{
    UIWnd root;
    root.mX = 10;
    root.mY = 20;
    UIWnd* child = root.AddChild(new UIWnd);
    child->mX = 100;
    child->mY = 200;
    // Children hold positions in the same space as their parent, not relative to it, so each must
    // be shifted by the same amount: 100 + 5 and 200 - 7.
    root.Move(5, -7);
    EXPECT_EQ(root.mX, 15);
    EXPECT_EQ(root.mY, 13);
    EXPECT_EQ(child->mX, 105);
    EXPECT_EQ(child->mY, 193);
}

TEST(UIWndTree, HitTestUsesTheAbsoluteSize)
{
    struct sCase {
        int mXs, mYs, mPx, mPy;
        bool mHit;
    };
    // A width of -20 covers x 100..119 just as 20 does; the sign does not move the box to the
    // left. The far edge is outside, and a size of 0 is never hit.
    const sCase cases[] = {
        {-20, 10, 100, 105, true}, {-20, 10, 119, 105, true}, {-20, 10, 120, 105, false},
        {-20, 10, 99, 105, false}, {20, -10, 110, 109, true},  {20, -10, 110, 110, false},
        {0, 10, 100, 105, false},
    };
    for (const sCase& c : cases) {
        UIWnd w;
        w.mX = 100;
        w.mY = 100;
        w.mXs = static_cast<int16_t>(c.mXs);
        w.mYs = static_cast<int16_t>(c.mYs);
        EXPECT_EQ(w.HitTest(c.mPx, c.mPy), c.mHit) << c.mXs << "," << c.mYs << " at " << c.mPx << "," << c.mPy;
    }
}

TEST(UIWndTree, BaseValueAndReservedOperationsDoNothing)
{
    UIWnd w;
    w.SetValue(0.7f);
    EXPECT_EQ(w.GetValue(), 0.0f);
    w.Reserved(3);
}

// ---- Caption ----

TEST(UIWndText, SetTextKeepsAtMost1023UnitsAndClearsTheRest)
{
    UIWnd w;
    std::u16string longText(1500, u'x');
    w.SetText(longText.c_str());
    EXPECT_EQ(std::u16string(w.mText).size(), 1023u);
    w.SetText(u"ab");
    EXPECT_EQ(std::u16string(w.mText), u"ab");
    // Index 2 holds the terminator of "ab". Index 3 still held an x from the long text, so a zero
    // there shows that the rest was wiped too.
    EXPECT_EQ(w.mText[3], 0);
    w.SetText(nullptr);
    EXPECT_EQ(w.mText[0], 0);
}

TEST(UIWndText, SetTextfWidensBytesAndCutsAt255)
{
    UIWnd w;
    // The byte 0xE9 must become U+00E9. Widened through a signed char it would turn into 0xFFE9.
    // The result is the length written, 3 + 3 = 6.
    EXPECT_EQ(w.SetTextf("%d-%s", 42, "\xE9t\xE9"), 6);
    EXPECT_EQ(std::u16string(w.mText), u"42-\u00E9t\u00E9");
    const std::string big(400, 'q');
    EXPECT_EQ(w.SetTextf("%s", big.c_str()), 255);
    EXPECT_EQ(std::u16string(w.mText), std::u16string(255, u'q'));
}

// ---- Names ----

TEST(UIWndName, NamesAreCutTo15AndLookupsCutAndIgnoreCase)
{
    struct sCase {
        const char* mStored;
        const char* mLookup;
        bool mEqual;
    };
    // "BuildingTotalNum" has 16 characters and is stored without its last one. A longer lookup is
    // cut the same way, so names that agree in their first 15 characters are equal. A shorter
    // prefix such as "Resum" is no match, and a null lookup matches nothing.
    const sCase cases[] = {
        {"BuildingTotalNum", "buildingtotalnu", true},
        {"BuildingTotalNu", "BUILDINGTOTALNUMBER", true},
        {"Resume", "resume", true},
        {"Resume", "Resum", false},
        {"", "", true},
        {"Resume", nullptr, false},
    };
    for (const sCase& c : cases) {
        UIWnd w;
        w.SetName(c.mStored);
        EXPECT_LE(std::string(w.mName).size(), 15u);
        EXPECT_EQ(w.IsNamed(c.mLookup), c.mEqual) << c.mStored << " / " << (c.mLookup ? c.mLookup : "null");
        // The free function gets the stored name uncut, so it has to cut both sides itself to
        // agree with IsNamed.
        EXPECT_EQ(uiNameEquals(c.mStored, c.mLookup), c.mEqual);
    }
}

} // namespace
