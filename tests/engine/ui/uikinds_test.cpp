/*
 * Drives the concrete widget kinds with keys, clicks, time steps and INI files, and checks their
 * return values, states, notifications, sounds and pixels. The fixture makes a probe named
 * "screen" the parent of the widgets under test, so what they report to their parent lands in
 * mLog, and Notified reads and empties that log. Tests that need no notifications build their
 * widget on the stack without a parent. Most checks are tables whose rows start from a fresh or
 * fully reset widget; the switch key table is the exception, as its rows continue from one
 * another.
 */
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uianimwnd.h"
#include "engine/ui/uieditie.h"
#include "engine/ui/uifactory.h"
#include "engine/ui/uiprogress.h"
#include "engine/ui/uiswitchselect.h"
#include "engine/ui/uitext.h"
#include "ui_test_support.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using tLog = std::vector<std::string>;

class UIKindsTest : public cUITest
{
protected:
    void SetUp() override
    {
        cUITest::SetUp();
        mFontPath = writeFont(mDir, "font");
        mFont = grLoadFont(mFontPath.c_str());
        ASSERT_NE(mFont, nullptr);
        mScreenWnd = std::make_unique<cProbe>(&mLog, "screen");
        // The widget gets a reference of its own, apart from the one that mFont holds and TearDown
        // releases.
        mScreenWnd->mFont = static_cast<CGraphFont*>(grSpriteAddRef(mFont));
    }
    void TearDown() override
    {
        // The widgets go first, while the font is still held here, and the base TearDown comes
        // last because it checks that no widget is left waiting for deletion.
        mScreenWnd.reset();
        grReleaseFont(mFont);
        cUITest::TearDown();
    }
    // Adds a widget to the screen probe, so its notifications are logged.
    template <class T> T* Add(T* w) { return static_cast<T*>(mScreenWnd->AddChild(w)); }
    // Returns the names of the senders since the last call, oldest first. The whole log is
    // emptied, so other entries such as draws are lost too; a test that wants those reads mLog
    // directly.
    tLog Notified()
    {
        tLog out;
        for (const std::string& s : mLog)
            if (s.rfind("screen:notify", 0) == 0)
                out.push_back(s.substr(14));
        mLog.clear();
        return out;
    }

    std::string mFontPath;
    CGraphFont* mFont = nullptr;
    tLog mLog;
    std::unique_ptr<cProbe> mScreenWnd;
};

// ---- UIWndSprite: the click cycle ----

TEST_F(UIKindsTest, SpriteClickCycle)
{
    // One key or mouse event at a point, with the return value and the state expected right after
    // it. Key 1 is the mouse button; the other codes are keys, for which the point does not
    // matter.
    struct sStep {
        bool mDown;
        int mKey, mX, mY;
        int mResult, mState;
    };
    struct sCase {
        const char* mWhat;
        int mStart;
        std::vector<sStep> mSteps;
        tLog mNotified;
        tLog mSounds;
    };
    // Both serve as x and as y. The widget covers 100..139 by 100..119, so (110, 110) hits it and
    // (500, 500) misses.
    const int in = 110, out = 500;
    // A click needs a press and a release on the widget. The sound comes with the press, the
    // notification with the release, so letting go outside has made the sound but notifies nobody
    // and leaves the widget in state 3. Only a widget that starts in state 2 reacts.
    const sCase cases[] = {
        {"Enter", 2, {{true, 13, 0, 0, 1, 3}, {false, 13, 0, 0, 0, 2}}, {"ok"}, {"press"}},
        {"click inside", 2, {{true, 1, in, in, 1, 3}, {false, 1, in, in, 0, 2}}, {"ok"}, {"press"}},
        {"press inside, release outside", 2, {{true, 1, in, in, 1, 3}, {false, 1, out, out, 0, 3}}, {}, {"press"}},
        {"press outside", 2, {{true, 1, out, out, 0, 2}}, {}, {}},
        {"Enter on a normal widget", 1, {{true, 13, 0, 0, 0, 1}, {false, 13, 0, 0, 0, 1}}, {}, {}},
        {"ignored", 0, {{true, 13, 0, 0, 0, 0}, {false, 13, 0, 0, 0, 0}}, {}, {}},
        {"another key", 2, {{true, 32, 0, 0, 0, 2}, {false, 32, 0, 0, 0, 2}}, {}, {}},
    };
    cSoundRecorder sounds;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        auto* w = Add(new UIWndSprite);
        w->SetName("ok");
        w->mX = w->mY = 100;
        w->mXs = 40;
        w->mYs = 20;
        std::snprintf(w->mSndActivePress, UI_SOUND_NAME_SIZE, "press");
        w->mState = static_cast<uint8_t>(c.mStart);
        sounds.Clear();
        mLog.clear();
        for (const sStep& s : c.mSteps) {
            const int pos = uiPackPoint(s.mX, s.mY);
            EXPECT_EQ(s.mDown ? w->OnKeyDown(s.mKey, pos) : w->OnKeyUp(s.mKey, pos), s.mResult);
            EXPECT_EQ(w->mState, s.mState);
        }
        EXPECT_EQ(Notified(), c.mNotified);
        EXPECT_EQ(sounds.Played(), c.mSounds);
        // No handler is running here, so the widget is deleted at once and the next row starts
        // without it.
        mScreenWnd->RemoveChild(w);
    }
}

TEST_F(UIKindsTest, SpriteLetsItsFocusedChildHandleTheKeyFirst)
{
    auto* w = Add(new UIWndSprite);
    w->mState = UI_STATE_ACTIVE;
    auto* inner = static_cast<cProbe*>(w->AddChild(new cProbe(&mLog, "inner")));
    // The child added last has the focus. When it answers 1 the sprite reports the key as handled
    // and keeps its own state; when it answers 0 the sprite goes on to treat Enter as its own
    // press.
    inner->mAnswer = 1;
    EXPECT_EQ(w->OnKeyDown(13, 0), 1);
    EXPECT_EQ(w->mState, UI_STATE_ACTIVE);
    inner->mAnswer = 0;
    EXPECT_EQ(w->OnKeyDown(13, 0), 1);
    EXPECT_EQ(w->mState, UI_STATE_PRESS);
}

TEST_F(UIKindsTest, SpriteKindsDrawTheirChildrenFirstToLastButTheStretchButtonDrawsNone)
{
    struct sCase {
        const char* mKind;
        bool mHidden;
        tLog mWant;
    };
    // The order is the reverse of a plain UIWnd, which draws its last child first. A hidden sprite
    // skips its children as well as itself.
    const sCase cases[] = {
        {"sprite", false, {"a:draw", "b:draw"}},
        {"text", false, {"a:draw", "b:draw"}},
        {"AnimWnd", false, {"a:draw", "b:draw"}},
        {"sprite", true, {}},
        {"ieButton", false, {}},
        {"ieEdit", false, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mKind);
        std::unique_ptr<UIWnd> w(uiCreateWidget(c.mKind));
        w->AddChild(new cProbe(&mLog, "a"))->SetText(u"x");
        w->AddChild(new cProbe(&mLog, "b"));
        w->mHidden = c.mHidden;
        // Adding children and setting text may log calls too, so the log is emptied to leave just
        // what Draw causes.
        mLog.clear();
        EXPECT_EQ(w->Draw(), 0);
        EXPECT_EQ(mLog, c.mWant);
    }
}

// ---- UIEditIE ----

struct sEditCase {
    const char* mWhat;
    const char16_t* mText;
    // Written straight into the member, so it may lie outside the text. The expected cursor is
    // compared with Cursor(), which brings it back into range.
    int mCursor;
    bool mChar;   // OnChar instead of OnKeyDown
    int mCode;
    int mResult;
    const char16_t* mWantText;
    int mWantCursor;
};

TEST_F(UIKindsTest, EditKeysAndCharacters)
{
    // A character goes in only while the text stays narrower than the field: "abcd" is 24 pixels
    // wide, and a fifth glyph would make 30, the field's full width, so it is refused. "abc" and a
    // space take 18 + 4 = 22 and fit. A stray cursor is clamped before the edit: 50 in "abc"
    // becomes 3, so Backspace removes the c and leaves 2, while -5 becomes 0.
    const sEditCase cases[] = {
        {"Backspace at 0", u"abc", 0, false, 8, 0, u"abc", 0},
        {"Backspace", u"abc", 2, false, 8, 1, u"ac", 1},
        {"Delete the first", u"abc", 0, false, 46, 1, u"bc", 0},
        {"Delete at the end", u"abc", 3, false, 46, 0, u"abc", 3},
        {"End", u"abc", 1, false, 35, 1, u"abc", 3},
        {"Home", u"abc", 2, false, 36, 1, u"abc", 0},
        {"Left at 0", u"abc", 0, false, 37, 1, u"abc", 0},
        {"Left", u"abc", 2, false, 37, 1, u"abc", 1},
        {"Right at the end", u"abc", 3, false, 39, 1, u"abc", 3},
        {"Right", u"abc", 1, false, 39, 1, u"abc", 2},
        {"another key", u"abc", 1, false, 40, 0, u"abc", 1},
        {"insert", u"abc", 1, true, 'x', 1, u"axbc", 2},
        {"insert a space", u"abc", 3, true, ' ', 1, u"abc ", 4},
        {"exactly as wide as the field", u"abcd", 4, true, 'e', 0, u"abcd", 4},
        {"below 32", u"abc", 3, true, 31, 0, u"abc", 3},
        {"above 255", u"abc", 3, true, 0x263A, 0, u"abc", 3},
        {"no glyph", u"abc", 3, true, 0xE9, 0, u"abc", 3},
        {"cursor past the text: Backspace", u"abc", 50, false, 8, 1, u"ab", 2},
        {"cursor past the text: insert", u"abc", 900, true, 'x', 1, u"abcx", 4},
        {"negative cursor: insert", u"abc", -5, true, 'x', 1, u"xabc", 1},
        {"negative cursor: Delete", u"abc", -5, false, 46, 1, u"bc", 0},
        {"cursor past the text: Left", u"abc", 50, false, 37, 1, u"abc", 2},
    };
    for (const sEditCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        UIEditIE e;
        e.ShareFont(mFont);
        e.mXs = 5 * kGlyphW; // four glyphs fit, a fifth is exactly as wide
        e.SetText(c.mText);
        e.mCursor = c.mCursor;
        EXPECT_EQ(c.mChar ? e.OnChar(c.mCode, 0) : e.OnKeyDown(c.mCode, 0), c.mResult);
        EXPECT_EQ(std::u16string(e.mText), std::u16string(c.mWantText));
        EXPECT_EQ(e.Cursor(), c.mWantCursor);
    }
}

TEST_F(UIKindsTest, EditLengthLimitCursorValueAndEnter)
{
    auto* e = Add(new UIEditIE);
    e->SetName("field");
    e->ShareFont(mFont);
    // Wide enough that the length limit alone decides whether a character is refused.
    e->mXs = 1000;
    e->mMaxLength = 4;
    e->SetText(u"abc");
    e->mCursor = 3;
    EXPECT_EQ(e->OnChar('d', 0), 0); // maximum length - 1 characters already
    e->mMaxLength = UI_EDIT_MAX_LENGTH;
    EXPECT_EQ(e->OnChar('d', 0), 1);

    const struct {
        float mValue;
        int mStored;
    } values[] = {{2.4f, 2}, {2.6f, 3}, {5000.0f, 1024}, {-3.0f, 0}, {NAN, 0}};
    // SetValue moves the cursor. The value is rounded to the nearest whole number and held within
    // 0..1024, and NaN becomes 0. The length of the text plays no part until Cursor() is asked.
    for (const auto& v : values) {
        e->SetValue(v.mValue);
        EXPECT_EQ(e->mCursor, v.mStored) << v.mValue;
    }
    e->SetValue(5000.0f);
    EXPECT_EQ(e->Cursor(), 4); // clamped to the text at use

    // Enter notifies the parent on release; Escape is left for others to handle.
    EXPECT_EQ(e->OnKeyUp(27, 0), 0);
    EXPECT_EQ(e->OnKeyUp(13, 0), 1);
    EXPECT_EQ(Notified(), tLog{"field"});
}

TEST_F(UIKindsTest, EditCaretBlinksWhileActiveInTheCursorColour)
{
    UIEditIE e;
    e.ShareFont(mFont);
    e.mX = 100;
    e.mY = 100;
    e.mXs = 60;
    e.mYs = 20;
    e.mXAlign = -1;
    e.SetText(u"ab");
    // The cursor stands between the two letters, so the caret begins one glyph to the right of the
    // text's start.
    e.mCursor = 1;
    // caret: x = 100 + one glyph, from y 100 + (20 - 8) / 2 to 100 + (20 + 8) / 2
    const int cx = 100 + kGlyphW + 1, cy = 108;
    const struct {
        int mState, mElapsed;
        // The caret is off for the first 512 ms and on for the next 512, so 511 and 1024 are both
        // dark. It shows in states 2 and 3 and not in 0 or 1.
        bool mCaret;
    } cases[] = {{2, 511, false}, {2, 512, true}, {2, 1023, true}, {2, 1024, false},
                 {3, 600, true},  {1, 600, false}, {0, 600, false}};
    for (const auto& c : cases) {
        ClearScreen();
        e.mState = static_cast<uint8_t>(c.mState);
        e.mElapsed = c.mElapsed;
        e.Draw();
        EXPECT_EQ(At(cx, cy) == 0xFFFF, c.mCaret) << c.mState << " " << c.mElapsed;
    }
    ClearScreen();
    e.mState = UI_STATE_ACTIVE;
    e.mElapsed = 512;
    // The third argument is the caret colour as ARGB. Opaque green becomes 0x07E0 on the 16-bit
    // screen, where the default caret was 0xFFFF.
    EXPECT_EQ(e.OnCommand(0, 0, static_cast<int>(0xFF00FF00u)), 0);
    e.Draw();
    EXPECT_EQ(At(cx, cy), 0x07E0);
    EXPECT_EQ(At(cx - 1, 105), 0);       // above the bar
    EXPECT_EQ(At(cx - 1, 106), 0x07E0);  // its first row
    EXPECT_EQ(At(cx + 1, 113), 0x07E0);  // its last row
    EXPECT_EQ(At(cx - 1, 114), 0);
    // Compared with the caret colour and not with black, since pixels of the text may show beside
    // the bar.
    EXPECT_EQ(At(cx - 2, cy) == 0x07E0, false); // 3 pixels wide: 106..108
    EXPECT_EQ(At(cx + 2, cy) == 0x07E0, false);
    // centred text: the caret moves by (xs - text width) / 2
    ClearScreen();
    e.mXAlign = 0;
    e.Draw();
    // The text is 12 pixels wide in a field of 60, so it moves right by 24 and the caret's first
    // column is 100 + 6 + 24 = 130.
    EXPECT_EQ(At(100 + kGlyphW + (60 - 2 * kGlyphW) / 2, cy), 0x07E0);
}

// ---- UISwitch ----

class UISwitchTest : public UIKindsTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, because Path needs the folder it makes. The three sizes
        // differ so that a widget's size tells which image it came from.
        UIKindsTest::SetUp();
        writeSprite(Path("item.tga"), 40, 20, patternRgb, 3);
        writeSprite(Path("wide.tga"), 64, 30, patternRgb, 4);
        writeSprite(Path("arrow.tga"), 20, 24, patternRgb, 5);
    }
};

TEST_F(UISwitchTest, ItemsAreReadUpToTheFirstMissingKeyAndFillTheirGaps)
{
    // The numbering has a gap at 2, so reading stops there and i3 is never added although its
    // section exists. Section sw gives a position but no size, and bare gives a size but its item
    // has no image, so values are passed down in one and up in the other.
    const std::string ini = Ini("s.ini", "[sw]\nx=50\ny=60\n0=i0\n1=i1\n3=i3\n"
                                         "[i0]\nnormal=" + Path("item.tga") + "\n"
                                         "[i1]\nx=7\nnormal=" + Path("wide.tga") + "\n"
                                         "[i3]\nnormal=" + Path("wide.tga") + "\n"
                                         "[bare]\nxs=90\nys=11\n0=empty\n[empty]\n");
    auto* sw = Add(new UISwitch);
    sw->Load(ini.c_str(), "sw");
    ASSERT_EQ(sw->ChildCount(), 2);
    EXPECT_EQ(sw->mFocus, 1); // the last item added
    EXPECT_EQ(sw->mXs, 40);   // the first item's size
    EXPECT_EQ(sw->mYs, 20);
    UIWnd* i0 = sw->Child(0);
    UIWnd* i1 = sw->Child(1);
    EXPECT_STREQ(i0->mName, "i0");
    // The item's section has no position, so it takes the switch's (50, 60).
    EXPECT_EQ(i0->mX, 50);
    EXPECT_EQ(i0->mY, 60);
    EXPECT_EQ(i1->mX, 7);      // a given value stays
    EXPECT_EQ(i1->mXs, 64);
    EXPECT_EQ(i1->mFont, mFont);
    EXPECT_EQ(i1->mState, UI_STATE_NORMAL);

    auto* bare = Add(new UISwitch);
    bare->Load(ini.c_str(), "bare");
    ASSERT_EQ(bare->ChildCount(), 1);
    // Without an image or a size of its own, the item takes the 90 x 11 of the switch.
    EXPECT_EQ(bare->Child(0)->mXs, 90);
    EXPECT_EQ(bare->Child(0)->mYs, 11);
}

TEST_F(UISwitchTest, KeysStepThroughTheItemsAndNotify)
{
    auto* sw = Add(new UISwitch);
    sw->SetName("sw");
    sw->mX = 10;
    sw->mXs = 50;
    sw->mYs = 20;
    for (int i = 0; i < 3; ++i)
        sw->AddChild(new UIWndSprite);
    struct sCase {
        int mKey, mX;
        int mWantFocus;
    };
    // The rows build on each other. Adding three items leaves the focus on 2, so Right wraps to 0
    // and then goes to 1, Enter steps forward to 2, Left goes to 1 and 0 and wraps to 2, and the
    // click steps forward to 0. Its x of 30 lies within 10..59.
    const sCase cases[] = {{39, 0, 0}, {39, 0, 1}, {13, 0, 2}, {37, 0, 1}, {37, 0, 0}, {37, 0, 2}, {1, 30, 0}};
    for (const sCase& c : cases) {
        sw->mState = UI_STATE_ACTIVE;
        const int pos = uiPackPoint(c.mX, 5);
        EXPECT_EQ(sw->OnKeyDown(c.mKey, pos), 1);
        EXPECT_EQ(sw->mState, UI_STATE_PRESS);
        EXPECT_EQ(sw->Focused()->mState, UI_STATE_PRESS);
        // The selection changes on release, not on the press, and the newly selected item ends up
        // active like the switch.
        EXPECT_EQ(sw->OnKeyUp(c.mKey, pos), 1);
        EXPECT_EQ(sw->mFocus, c.mWantFocus) << c.mKey;
        EXPECT_EQ(sw->mState, UI_STATE_ACTIVE);
        EXPECT_EQ(sw->Focused()->mState, UI_STATE_ACTIVE);
        EXPECT_EQ(Notified(), tLog{"sw"});
    }
    // not active, a click outside, hidden: nothing
    sw->mState = UI_STATE_NORMAL;
    EXPECT_EQ(sw->OnKeyDown(39, 0), 0);
    sw->mState = UI_STATE_ACTIVE;
    EXPECT_EQ(sw->OnKeyDown(1, uiPackPoint(200, 5)), 0);
    EXPECT_EQ(sw->OnKeyUp(39, 0), 0); // not pressed
    sw->mHidden = true;
    EXPECT_EQ(sw->OnKeyDown(39, 0), 0);
    EXPECT_EQ(sw->Update(25), 0);
    EXPECT_TRUE(Notified().empty());
}

TEST_F(UISwitchTest, OnlyTheSelectedItemIsUpdatedAndDrawn)
{
    auto* sw = Add(new UISwitch);
    auto* a = static_cast<cProbe*>(sw->AddChild(new cProbe(&mLog, "a")));
    auto* b = static_cast<cProbe*>(sw->AddChild(new cProbe(&mLog, "b")));
    // Item b was added last and is therefore the selected one. Its answer comes back from Update,
    // but Draw returns 0 in spite of it.
    b->mAnswer = 1;
    mLog.clear();
    EXPECT_EQ(sw->Update(25), 1);
    EXPECT_EQ(sw->Draw(), 0);
    EXPECT_EQ(mLog, (tLog{"b:update", "b:draw"}));
    EXPECT_EQ(sw->mElapsed, 25);
    // Time passes for the switch and the selected item; the other item's clock stands still.
    EXPECT_EQ(a->mElapsed, 0);
    UISwitch empty;
    EXPECT_EQ(empty.Update(25), 0);
    EXPECT_EQ(empty.Draw(), 0);
}

// ---- UISwitchSelect ----

TEST_F(UISwitchTest, SwitchSelectPlacesItsArrowsAndItems)
{
    const std::string other = writeFont(mDir, "other");
    const std::string ini = Ini("ss.ini", "[ss]\nx=100\ny=200\nxs=200\nys=30\n0=a\n1=b\n"
                                          "[left]\nx=2\ny=3\nnormal=" + Path("arrow.tga") + "\n"
                                          "[right]\nx=-1\ny=4\nnormal=" + Path("arrow.tga") + "\n"
                                          "[a]\nx=1\nxs=5\n[b]\nfont=" + other + "\n");
    auto* ss = Add(new UISwitchSelect);
    ss->Load(ini.c_str(), "ss");
    ASSERT_NE(ss->mLeft, nullptr);
    ASSERT_NE(ss->mRight, nullptr);
    EXPECT_EQ(ss->mLeft->mX, 102);
    EXPECT_EQ(ss->mLeft->mY, 203);
    // The right arrow is placed from the switch's right edge less the arrow's width, and its own x
    // is an offset from there: 300 - 20 - 1 = 279.
    EXPECT_EQ(ss->mRight->mX, -1 + 100 + 200 - 20);
    EXPECT_EQ(ss->mRight->mY, 204);
    EXPECT_EQ(ss->mLeft->mParent, ss);
    EXPECT_EQ(ss->mLeft->mFont, mFont);
    // The arrows have the switch as parent but are not in its child list, so indexes and stepping
    // cover just the items.
    EXPECT_EQ(ss->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const UIWnd* item = ss->Child(i);
        // The item area is the switch less one arrow width on either side: 100 + 20 = 120 and 200
        // - 2 x 20 = 160. The arrows' own offsets do not change it.
        EXPECT_EQ(item->mX, 120) << i; // between the arrows, whatever the item's section said
        EXPECT_EQ(item->mY, 200);
        EXPECT_EQ(item->mXs, 160);
        EXPECT_EQ(item->mYs, 30);
        EXPECT_EQ(item->mFont, mFont) << i; // the switch's font, whatever the item's section said
        EXPECT_EQ(item->mState, UI_STATE_NORMAL);
    }
    // Move shifts the arrows and the items by the given amounts: the left arrow goes from 102 to
    // 112, the right one from y 204 to 209 and the item from 120 to 130.
    ss->Move(10, 5);
    EXPECT_EQ(ss->mX, 100); // the switch's own rectangle stays
    EXPECT_EQ(ss->mLeft->mX, 112);
    EXPECT_EQ(ss->mRight->mY, 209);
    EXPECT_EQ(ss->Child(0)->mX, 130);
}

TEST_F(UISwitchTest, SwitchSelectArrowsPressAndStep)
{
    const std::string ini = Ini("ss.ini", "[ss]\nx=100\ny=200\nxs=200\nys=30\n0=a\n1=b\n2=c\n"
                                          "[left]\nnormal=" + Path("arrow.tga") + "\n"
                                          "[right]\nnormal=" + Path("arrow.tga") + "\n[a]\n[b]\n[c]\n");
    auto* ss = Add(new UISwitchSelect);
    ss->Load(ini.c_str(), "ss");
    ss->SetState(UI_STATE_ACTIVE);
    EXPECT_EQ(ss->mLeft->mState, UI_STATE_ACTIVE);
    EXPECT_EQ(ss->mRight->mState, UI_STATE_ACTIVE);
    EXPECT_EQ(ss->Focused()->mState, UI_STATE_ACTIVE);
    // Empties the log so that the first Notified below holds the events of one key press.
    mLog.clear();

    EXPECT_EQ(ss->OnKeyDown(39, 0), 1);
    EXPECT_EQ(ss->mRight->mState, UI_STATE_PRESS);
    EXPECT_EQ(ss->mLeft->mState, UI_STATE_ACTIVE);
    EXPECT_EQ(ss->mState, UI_STATE_PRESS);
    EXPECT_EQ(ss->OnKeyUp(39, 0), 1);
    // Loading three items left the focus on the last one, 2, so one step to the right wraps round.
    EXPECT_EQ(ss->mFocus, 0); // after the last comes the first
    EXPECT_EQ(ss->mRight->mState, UI_STATE_ACTIVE);
    EXPECT_EQ(ss->mState, UI_STATE_ACTIVE);
    // the arrow's click reaches the screen through the switch, then the switch's change
    EXPECT_EQ(Notified(), (tLog{"right", "ss"}));

    // a click on the left arrow (inside the switch too)
    const int onLeft = uiPackPoint(105, 210);
    // The left arrow is 20 x 24 at (100, 200), so (105, 210) hits it. From item 0 it wraps back to
    // 2.
    EXPECT_EQ(ss->OnKeyDown(1, onLeft), 1);
    EXPECT_EQ(ss->mLeft->mState, UI_STATE_PRESS);
    EXPECT_EQ(ss->OnKeyUp(1, onLeft), 1);
    EXPECT_EQ(ss->mFocus, 2);
    EXPECT_EQ(Notified(), (tLog{"left", "ss"}));

    // Enter: the switch's own handling
    EXPECT_EQ(ss->OnKeyDown(13, 0), 1);
    EXPECT_EQ(ss->OnKeyUp(13, 0), 1);
    EXPECT_EQ(ss->mFocus, 0);
    // Enter steps forward without pressing an arrow, so no arrow name comes before the switch's
    // own.
    EXPECT_EQ(Notified(), tLog{"ss"});
    ss->mState = UI_STATE_NORMAL;
    EXPECT_EQ(ss->OnKeyDown(39, 0), 0);
}

TEST_F(UISwitchTest, SwitchSelectKeepsItsSelectionWhenIgnored)
{
    const std::string ini = Ini("ss.ini", "[ss]\nxs=200\nys=30\n0=a\n1=b\n[left]\n[right]\n[a]\n[b]\n");
    auto* ss = Add(new UISwitchSelect);
    ss->Load(ini.c_str(), "ss");
    // Loading leaves the last item selected; choosing the first one shows that a state change does
    // not move the selection back.
    ss->mFocus = 0;
    ss->SetState(UI_STATE_IGNORE);
    EXPECT_EQ(ss->mFocus, 0);
    EXPECT_EQ(ss->Child(0)->mState, UI_STATE_IGNORE);
    EXPECT_EQ(ss->mLeft->mState, UI_STATE_IGNORE);
    ss->SetState(UI_STATE_NORMAL);
    EXPECT_EQ(ss->Child(0)->mState, UI_STATE_NORMAL);
}

TEST_F(UISwitchTest, HiddenSwitchSelectStillDrawsItsArrowsAndItem)
{
    const std::string ini = Ini("ss.ini", "[ss]\nx=100\ny=200\nxs=200\nys=30\nnormal=" + Path("wide.tga") +
                                              "\n0=a\n[left]\nnormal=" + Path("arrow.tga") +
                                              "\n[right]\nnormal=" + Path("arrow.tga") + "\n[a]\nnormal=" +
                                              Path("item.tga") + "\n");
    auto* ss = Add(new UISwitchSelect);
    ss->Load(ini.c_str(), "ss");
    ClearScreen();
    ss->Draw();
    // The body covers x 100..163 and y 200..229, and the 40 x 20 item starts at 120 and ends
    // before 160. These four columns therefore belong to the body alone. Seeing pixels here first
    // gives the empty check further down its meaning.
    const int body = CountNonBlack(160, 200, 164, 230); // body only (under the item's right part)
    EXPECT_GT(body, 0);
    ClearScreen();
    ss->mHidden = true;
    ss->Draw();
    EXPECT_GT(CountNonBlack(100, 200, 120, 224), 0); // left arrow
    EXPECT_GT(CountNonBlack(280, 200, 300, 224), 0); // right arrow
    EXPECT_GT(CountNonBlack(120, 200, 160, 220), 0); // the item
    EXPECT_EQ(CountNonBlack(160, 220, 164, 230), 0); // no body
}

// ---- UIProgress ----

TEST_F(UIKindsTest, ProgressArrowKeysStepAndSnapAtTheEnds)
{
    struct sCase {
        float mStart;
        int mKey;
        float mWant;
    };
    // A step is 0.1. From 0.95 it would pass the end and is held at 1. From 0.11 it would leave
    // 0.01, which snaps to 0; the tolerance of 1e-5 is tight enough to tell the two apart. At 1.0
    // the key changes nothing but is still taken and still notifies.
    const sCase cases[] = {{0.95f, 39, 1.0f}, {0.05f, 37, 0.0f}, {0.5f, 39, 0.6f}, {0.5f, 37, 0.4f},
                           {0.9f, 39, 1.0f},  {0.11f, 37, 0.0f}, {1.0f, 39, 1.0f}};
    for (const sCase& c : cases) {
        auto* p = Add(new UIProgress);
        p->SetName("bar");
        p->mState = UI_STATE_ACTIVE;
        p->SetValue(c.mStart);
        EXPECT_EQ(p->OnKeyDown(c.mKey, 0), 1);
        EXPECT_NEAR(p->GetValue(), c.mWant, 1e-5) << c.mStart << " key " << c.mKey;
        EXPECT_EQ(p->mState, UI_STATE_PRESS);
        EXPECT_EQ(Notified(), tLog{"bar"});
        mScreenWnd->RemoveChild(p);
    }
    UIProgress idle;
    EXPECT_EQ(idle.OnKeyDown(39, 0), 0); // not active
    idle.mState = UI_STATE_ACTIVE;
    EXPECT_EQ(idle.OnKeyDown(40, 0), 0);
    // SetValue holds the value within 0..1.
    idle.SetValue(7.0f);
    EXPECT_EQ(idle.GetValue(), 1.0f);
    idle.SetValue(-2.0f);
    EXPECT_EQ(idle.GetValue(), 0.0f);
}

TEST_F(UIKindsTest, ProgressHeldArrowRepeatsEvery200ms)
{
    struct sCase {
        int mKey;
        float mWant;
    };
    for (const sCase& c : {sCase{39, 0.8f}, sCase{37, 0.2f}}) {
        auto* p = Add(new UIProgress);
        p->SetName("bar");
        p->Update(25); // the bar has run for a while
        p->SetValue(0.5f);
        p->mState = UI_STATE_ACTIVE;
        p->OnKeyDown(c.mKey, 0);
        // Drops the notification of the key-down step, so the later check counts the repeats
        // alone.
        Notified();
        // 18 updates of 25 ms make 450 ms, enough for repeats at 200 and 400 but not for a third.
        // With the first step, Right goes from 0.5 to 0.6, 0.7 and 0.8.
        for (int t = 0; t < 450; t += 25)
            p->Update(25);
        EXPECT_NEAR(p->GetValue(), c.mWant, 1e-5) << c.mKey; // the key-down step and two more
        EXPECT_EQ(Notified(), (tLog{"bar", "bar"}));
        p->OnKeyUp(c.mKey, 0);
        // Releasing the key resets the repeat, and the 1000 ms that follow bring neither a step
        // nor a notification.
        EXPECT_EQ(p->mRepeat, 0);
        Notified();
        for (int t = 0; t < 1000; t += 25)
            p->Update(25);
        EXPECT_NEAR(p->GetValue(), c.mWant, 1e-5);
        EXPECT_TRUE(Notified().empty());
        mScreenWnd->RemoveChild(p);
    }
}

TEST_F(UIKindsTest, ProgressFollowsClicksAndDragsAndSurvivesAZeroWidth)
{
    auto* p = Add(new UIProgress);
    p->SetName("bar");
    p->mX = 100;
    p->mXs = 200;
    p->mState = UI_STATE_ACTIVE;
    EXPECT_EQ(p->OnKeyDown(1, uiPackPoint(150, 0)), 1);
    // The value is the distance from the left edge over the width: (150 - 100) / 200 = 0.25.
    EXPECT_FLOAT_EQ(p->GetValue(), 0.25f);
    const struct {
        int mButtons, mX;
        // x 400 and x 20 lie beyond the ends and give 1 and 0. The value follows the pointer only
        // when the button value is exactly 1; with 0 or 3 it stays at 0.95, yet the move is still
        // taken and notified.
        float mWant;
    } moves[] = {{1, 250, 0.75f}, {1, 400, 1.0f}, {1, 20, 0.0f}, {1, 290, 0.95f}, {0, 150, 0.95f}, {3, 150, 0.95f}};
    for (const auto& m : moves) {
        EXPECT_EQ(p->OnMouseMove(m.mButtons, uiPackPoint(m.mX, 0)), 1);
        EXPECT_FLOAT_EQ(p->GetValue(), m.mWant) << m.mButtons << " " << m.mX;
    }
    EXPECT_EQ(Notified().size(), 1u + std::size(moves)); // every move notifies

    // With no width there is nothing to divide by, so both the click and the drag leave the value
    // as it was.
    p->mXs = 0;
    p->SetValue(0.5f);
    p->mState = UI_STATE_ACTIVE;
    p->OnKeyDown(1, uiPackPoint(150, 0));
    p->OnMouseMove(1, uiPackPoint(170, 0));
    EXPECT_EQ(p->GetValue(), 0.5f);
    Notified();
}

TEST_F(UIKindsTest, ProgressDrawsFilledPartTrackAndKnobFromItsItems)
{
    writeSprite(Path("track.tga"), 100, 6, patternRgb, 6);
    writeSprite(Path("fill.tga"), 100, 6, patternRgb, 7);
    writeSprite(Path("knob.tga"), 10, 16, patternRgb, 8);
    // Item 0 is the track, 1 the filled part and 2 the knob. Their y values lie 100 apart so that
    // the parts land on separate rows and can be checked one by one.
    const std::string ini = Ini("p.ini", "[bar]\nx=100\ny=300\nxs=100\nys=20\n0=track\n1=fill\n2=knob\n"
                                         "[track]\ny=400\nnormal=" + Path("track.tga") + "\n"
                                         "[fill]\ny=500\nnormal=" + Path("fill.tga") + "\n"
                                         "[knob]\ny=600\nnormal=" + Path("knob.tga") + "\n");
    auto* p = Add(new UIProgress);
    p->Load(ini.c_str(), "bar");
    ASSERT_EQ(p->ChildCount(), 3);
    p->mState = UI_STATE_NORMAL;
    p->SetValue(0.5f);
    ClearScreen();
    EXPECT_EQ(p->Draw(), 0);
    // The split is 0.5 x 95 = 47.5, rounded up to 48. The filled part takes columns 100..147 and
    // the track 148..199, so they meet without overlapping.
    const int c = 48; // 0.5 x (100 - 10 / 2) rounded
    // the filled part: its first c columns, centred on the bar's half height
    const int fy = 500 + 10 - 3;
    // fy is the top row of the filled part: its y of 500, plus half the bar's 20, less half the
    // image's 6.
    EXPECT_NE(At(100, fy), 0);
    EXPECT_NE(At(100 + c - 1, fy), 0);
    EXPECT_EQ(At(100 + c, fy), 0);
    // the track from column c on
    const int ty = 400 + 10 - 3;
    EXPECT_EQ(At(100 + c - 1, ty), 0);
    EXPECT_NE(At(100 + c, ty), 0);
    EXPECT_NE(At(199, ty), 0);
    EXPECT_EQ(At(200, ty), 0);
    // the knob at (knob x + c - knob xs / 4, ys / 2 + knob y - knob ys / 2)
    const int kx = 100 + c - 10 / 4, ky = 10 + 600 - 8;
    // 10 / 4 is 2 in whole numbers, so the knob's corner is at x 146 and y 602. The pixels left of
    // it and above it must stay black.
    EXPECT_NE(At(kx, ky), 0);
    EXPECT_EQ(At(kx - 1, ky), 0);
    EXPECT_EQ(At(kx, ky - 1), 0);

    // missing items leave their parts out
    while (p->ChildCount() > 1)
        p->RemoveChild(p->Child(p->ChildCount() - 1));
    ClearScreen();
    p->Draw();
    // With the track alone left, x 160 is well to the right of the middle, so the track still
    // covers it at value 0.5.
    EXPECT_NE(At(100 + 60, ty), 0);
    UIProgress bare;
    bare.SetValue(1.0f);
    bare.Draw();
}

// ---- UIAnimWnd ----

TEST_F(UIKindsTest, AnimWndInterpolatesBetweenKeyFrames)
{
    const std::string keys = Ini("keys.ini", "[0]\ntime=0\nx=0\ny=0\nvisible=1\n"
                                             "[1]\ntime=500\nx=100\ny=50\nvisible=0\n"
                                             "[2]\ntime=1000\nx=300\ny=-50\nvisible=1\n"
                                             "[3]\ntime=0\nx=999\n");
    const std::string ini = Ini("a.ini", "[anim]\nanimkey=" + keys + "\n");
    UIAnimWnd a;
    a.Load(ini.c_str(), "anim");
    EXPECT_EQ(a.mKeyCount, 3); // a later time of 0 ends the list
    struct sCase {
        int mElapsed;
        int mX, mY;
        bool mHidden;
    };
    // The last time, 1000, is the length of the loop, so 1250 counts as 250, halfway between (0,
    // 0) and (100, 50). Visibility is not blended but comes from the earlier frame of the pair,
    // hence hidden from 500 to 999. At 999 the exact position is (299.6, -49.8), which gives 299
    // and -50, so both are rounded down.
    const sCase cases[] = {{1250, 50, 25, false}, {1750, 200, 0, true}, {2000, 0, 0, false}, {999, 299, -50, true}};
    for (const sCase& c : cases) {
        a.mElapsed = c.mElapsed;
        // A step of 0 places the widget for the time just set without moving the clock on.
        a.Update(0);
        EXPECT_EQ(a.mX, c.mX) << c.mElapsed;
        EXPECT_EQ(a.mY, c.mY) << c.mElapsed;
        EXPECT_EQ(a.mHidden, c.mHidden) << c.mElapsed;
    }
    a.Update(40); // the position uses the time before this step
    // 999 + 40: the clock itself runs on past the loop length and is not wrapped.
    EXPECT_EQ(a.mElapsed, 1039);
}

TEST_F(UIKindsTest, AnimWndSkipsEqualTimesAndKeepsItsPlaceWithoutAPair)
{
    const std::string equal = Ini("eq.ini", "[0]\ntime=0\nx=0\n[1]\ntime=500\nx=100\n[2]\ntime=500\nx=700\n"
                                            "[3]\ntime=1000\nx=900\n");
    const std::string falling = Ini("dn.ini", "[0]\ntime=500\nx=10\n[1]\ntime=900\nx=20\n[2]\ntime=200\nx=30\n");
    const std::string ini = Ini("a.ini", "[eq]\nanimkey=" + equal + "\n[dn]\nx=77\nanimkey=" + falling + "\n");
    UIAnimWnd a;
    a.Load(ini.c_str(), "eq");
    a.mElapsed = 750;
    a.Update(0);
    // At 750 the pair is frames 2 and 3, halfway from 700 to 900. Frames 1 and 2 share time 500
    // and would make a span of zero to divide by, so they never form a pair.
    EXPECT_EQ(a.mX, 800);
    a.mElapsed = 500;
    a.Update(0);
    // Exactly at 500 the first pair still applies and has reached its end, so x is 100 and not the
    // 700 of the second frame at that time.
    EXPECT_EQ(a.mX, 100);
    UIAnimWnd b;
    b.Load(ini.c_str(), "dn");
    b.mElapsed = 150;
    b.Update(0);
    // The last time is 200, so the loop is 200 ms long, but the first pair starts at 500. No pair
    // holds 150, and x keeps the 77 of the INI section.
    EXPECT_EQ(b.mX, 77);
    UIAnimWnd none; // no key file: nothing moves
    none.Load(ini.c_str(), "missing");
    none.Update(100);
    EXPECT_EQ(none.mKeyCount, 0);
}

// ---- UITextStatic ----

TEST_F(UIKindsTest, TextWrapsAtSpacesAndLeavesAnOverlongWordAlone)
{
    struct sCase {
        const char16_t* mText;
        int mXs;
        std::vector<std::u16string> mLines;
    };
    // glyphs advance 6, a space 4
    const sCase cases[] = {
        {u"aaa bbb ccc", 40, {u"aaa bbb", u"ccc"}},          // "aaa bbb" is exactly 40: it fits
        {u"aaa bbb ccc", 39, {u"aaa", u"bbb", u"ccc"}},
        {u"ab abcdefghijkl cd", 40, {u"ab", u"abcdefghijkl", u"cd"}},
        {u"abcdefghijkl", 10, {u"abcdefghijkl"}},
        {u"abcdefghijkl xy", 10, {u"abcdefghijkl", u"xy"}},
        {u"one", 100, {u"one"}},
        {u"", 100, {}},
        {u"a  b", 10, {u"a ", u"b"}},
    };
    for (const sCase& c : cases) {
        UITextStatic t;
        t.ShareFont(mFont);
        t.mXs = static_cast<int16_t>(c.mXs);
        t.SetText(c.mText);
        // A line breaks at the last space that fits, and that space is dropped. In "a  b" the
        // first space still fits, as 6 + 4 is exactly 10, so it stays on the line and the second
        // one is the break. Empty text gives no lines at all.
        EXPECT_EQ(t.WrapLines(), c.mLines) << c.mXs;
    }
}

TEST_F(UIKindsTest, TextDrawsOneLinePerFontHeight)
{
    UITextStatic t;
    t.ShareFont(mFont);
    t.mX = 100;
    t.mY = 100;
    t.mXs = 40;
    t.mXAlign = -1;
    t.SetText(u"ab abcdefghijkl cd");
    ClearScreen();
    EXPECT_EQ(t.Draw(), 0);
    // lines centred on y, y + 8, y + 16: rows 96..103, 104..111, 112..119
    EXPECT_GT(CountNonBlack(100, 96, 112, 104), 0);
    EXPECT_EQ(CountNonBlack(112, 96, 200, 104), 0);    // "ab" only
    // The word is 12 x 6 = 72 pixels wide and reaches x 171, while the widget ends at 140. Looking
    // from 150 on shows that it is neither cut off nor split.
    EXPECT_GT(CountNonBlack(150, 104, 172, 112), 0);   // the long word overflows the 40 pixels
    EXPECT_GT(CountNonBlack(100, 112, 112, 120), 0);
    EXPECT_EQ(CountNonBlack(100, 120, 300, 140), 0);
}

// ---- Every kind without sprites or font ----

TEST_F(UIKindsTest, EveryKindRunsWithoutSpritesOrFont)
{
    for (const char* kind : {"sprite", "ieButton", "text", "switch", "progress", "switchselect", "ieEdit", "AnimWnd"}) {
        SCOPED_TRACE(kind);
        UIWnd* w = Add(uiCreateWidget(kind));
        ASSERT_NE(w, nullptr);
        w->SetText(u"Text");
        w->mXs = 50;
        w->mYs = 20;
        for (int state = 0; state < UI_STATES; ++state) {
            // Set again for each round, because the key calls below may change the state.
            w->mState = static_cast<uint8_t>(state);
            // 600 lies in the half of the blink in which an edit field shows its caret, so that
            // drawing runs without a font too.
            w->mElapsed = 600;
            EXPECT_EQ(w->Draw(), 0);
            // The results of these calls differ by kind and state and are not checked; it matters
            // that they return.
            w->Update(25);
            w->OnKeyDown(13, 0);
            w->OnKeyUp(13, 0);
            w->OnChar('a', 0);
            w->OnMouseMove(1, 0);
        }
        mScreenWnd->RemoveChild(w);
        Notified();
    }
}

} // namespace
