/*
 * Checks what widgets take from INI sections, which widget type the factory makes for a keyword,
 * and how a button's prompt is loaded and shown. The loading tests write a small INI file beside
 * generated sprites and a font, call Load with a section name, then compare the widget's public
 * fields. Reference counts and registry lookups show who still holds a font or sprite, and capture
 * objects collect the reports and message boxes that bad data causes. A capture must exist before
 * the Load it watches.
 */
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/spriteregistry.h"
#include "engine/ui/uianimwnd.h"
#include "engine/ui/uieditie.h"
#include "engine/ui/uifactory.h"
#include "engine/ui/uiprogress.h"
#include "engine/ui/uiswitchselect.h"
#include "engine/ui/uitext.h"
#include "ui_test_support.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

// The two sprites differ in size, so a widget's size tells which one it came from.
class UILoadTest : public cUITest
{
protected:
    void SetUp() override
    {
        cUITest::SetUp();
        writeSprite(Path("button.tga"), 40, 20, patternRgb, 1);
        writeSprite(Path("wide.tga"), 64, 30, patternRgb, 2);
        mFont = writeFont(mDir, "font");
    }
    std::string mFont;
};

TEST_F(UILoadTest, LoadReadsTheSectionAndTakesTheSpriteSizeWhenXsIsZero)
{
    const std::string ini = Ini("w.ini", "[AVeryLongSectionName]\n"
                                         "x=12\ny=-7\nname=Play\nselect=1\nxalign=-1\n"
                                         "sndNormalActive=menu_hover_sound_long\nsndActivePress=click\n"
                                         "font=" + mFont + "\n"
                                         "normal=" + Path("button.tga") + "\n"
                                         "active=" + Path("wide.tga") + "\nactive_flip_x=1\nactive_flip_y=1\n"
                                         "press=" + Path("button.tga") + "\npress_flip_x=2\n");
    UIWnd w;
    w.Load(ini.c_str(), "AVeryLongSectionName");
    // Names are cut to 15 characters, yet the lookup below still matches the full 20-character
    // name, in another case.
    EXPECT_STREQ(w.mName, "AVeryLongSectio");
    EXPECT_TRUE(w.IsNamed("averylongsectionname"));
    EXPECT_EQ(w.mX, 12);
    EXPECT_EQ(w.mY, -7);
    EXPECT_EQ(w.mXs, 40); // the first sprite loaded sets the size
    EXPECT_EQ(w.mYs, 20);
    EXPECT_EQ(std::u16string(w.mText), u"Play");
    EXPECT_EQ(w.mSelect, 1);
    EXPECT_EQ(w.mXAlign, -1);
    EXPECT_STREQ(w.mSndNormalActive, "menu_hover_soun");
    EXPECT_STREQ(w.mSndActivePress, "click");
    ASSERT_NE(w.mFont, nullptr);
    EXPECT_EQ(grFontHeight(w.mFont), kGlyphH);
    // The section has no key for slot 0; normal, active and press fill slots 1, 2 and 3.
    EXPECT_EQ(w.mSprites[0], nullptr);
    ASSERT_NE(w.mSprites[1], nullptr);
    EXPECT_EQ(w.mSprites[1], w.mSprites[3]); // shared by file name
    // One reference for each slot that uses the sprite, so releasing one slot must not free it for
    // the other.
    EXPECT_EQ(refsOf(w.mSprites[1]), 2);
    EXPECT_EQ(w.mSprites[2]->mWidth, 64);
    // The active sprite is in slot 2 and its flips set bits 2 and 6: 4 + 64 = 68. press_flip_x=2
    // adds nothing.
    EXPECT_EQ(w.mFlip, (1 << 2) | (1 << 6)); // only the value 1 sets a flip bit
    EXPECT_EQ(w.mState, UI_STATE_NORMAL);     // state and focus are not read
}

// select is a signed byte: a value outside is held at its end and reported, not cut to its low bits.
TEST_F(UILoadTest, ASelectPastTheByteRangeIsHeldWithAReport)
{
    // Cut to its low byte, 300 would become 44. The second value does not fit 32 bits either, and
    // -128 is the lowest value that loads without a report.
    const std::string ini = Ini("s.ini", "[hi]\nselect=300\n[lo]\nselect=-99999999999\n[ok]\nselect=-128\n");
    struct sCase {
        const char* mSection;
        int mSelect;
        size_t mReports;
    };
    for (const sCase& c : {sCase{"hi", 127, 1}, sCase{"lo", -128, 1}, sCase{"ok", -128, 0}}) {
        // A new capture for each case keeps the reports of one section out of the next count.
        cReportCapture rc;
        UIWnd w;
        w.Load(ini.c_str(), c.mSection);
        EXPECT_EQ(w.mSelect, c.mSelect) << c.mSection;
        EXPECT_EQ(rc.Count("number out of range"), c.mReports) << c.mSection;
        EXPECT_EQ(rc.Reports().size(), c.mReports) << c.mSection;
    }
}

TEST_F(UILoadTest, GivenSizesStayAndAMissingSpriteLeavesItsSlotEmpty)
{
    // Section a gives a width but no height, so the sprite fills in the height alone: 7 by 20.
    const std::string ini = Ini("w.ini", "[a]\nxs=7\nnormal=" + Path("button.tga") + "\n"
                                         "[b]\nnormal=" + Path("missing.tga") + "\n");
    UIWnd a;
    a.Load(ini.c_str(), "a");
    EXPECT_EQ(a.mXs, 7);
    EXPECT_EQ(a.mYs, 20);
    cBoxCapture bc;
    UIWnd b;
    b.Load(ini.c_str(), "b");
    // Exactly one box, whose text is the path; with no sprite loaded the size stays 0 by 0.
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{Path("missing.tga")});
    EXPECT_EQ(b.mXs, 0);
    EXPECT_EQ(b.mYs, 0);
}

TEST_F(UILoadTest, FontsAndSpritesAreReleasedWithTheWidgetAndSharedWithChildren)
{
    const std::string ini = Ini("w.ini", "[w]\nfont=" + mFont + "\nnormal=" + Path("button.tga") + "\n");
    CGraphFont* font = nullptr;
    {
        UIWnd parent;
        parent.Load(ini.c_str(), "w");
        font = parent.mFont;
        // Loading the same file again adds a reference to the existing font, so the count goes
        // from 1 to 2.
        CGraphFont* probe = grLoadFont(mFont.c_str());
        EXPECT_EQ(refsOf(font), 2);
        // The child has no font of its own, so it takes the parent's with a reference: 3 until
        // RemoveChild.
        UIWnd* child = parent.AddChild(new UIWnd);
        EXPECT_EQ(child->mFont, font);
        EXPECT_EQ(refsOf(font), 3);
        parent.RemoveChild(child);
        EXPECT_EQ(refsOf(font), 2);
        // The probe's reference has to go before the block ends, or the registry would still find
        // the font afterwards.
        grReleaseFont(probe);
        EXPECT_EQ(refsOf(font), 1);
    }
    // the widget held the last references: both are gone from the registry
    EXPECT_EQ(grSpriteRegistry().Find(mFont.c_str(), SPRITE_KIND_FONT), nullptr);
    EXPECT_EQ(grSpriteRegistry().Find(Path("button.tga").c_str()), nullptr);
}

// ---- The factory ----

TEST(UIFactory, KeywordsIgnoreCaseAndUnknownOnesGiveNone)
{
    struct sCase {
        const char* mKeyword;
        const std::type_info* mType;
    };
    // "sprites" checks that a keyword must match in full, not just at its start.
    const sCase cases[] = {
        {"sprite", &typeid(UIWndSprite)},      {"SPRITE", &typeid(UIWndSprite)},
        {"Sprite", &typeid(UIWndSprite)},      {"ieButton", &typeid(UIWndButtonIE)},
        {"IEBUTTON", &typeid(UIWndButtonIE)},  {"text", &typeid(UITextStatic)},
        {"switch", &typeid(UISwitch)},         {"progress", &typeid(UIProgress)},
        {"switchselect", &typeid(UISwitchSelect)}, {"ieEdit", &typeid(UIEditIE)},
        {"AnimWnd", &typeid(UIAnimWnd)},       {"animwnd", &typeid(UIAnimWnd)},
        {"button", nullptr},                   {"", nullptr},
        {"sprites", nullptr},                  {nullptr, nullptr},
    };
    for (const sCase& c : cases) {
        std::unique_ptr<UIWnd> w(uiCreateWidget(c.mKeyword));
        const char* shown = c.mKeyword ? c.mKeyword : "null";
        if (!c.mType) {
            EXPECT_EQ(w, nullptr) << shown;
            continue;
        }
        // Stops the test on null, because typeid on a dereferenced null pointer would throw. On a
        // live widget it gives the dynamic type.
        ASSERT_NE(w, nullptr) << shown;
        EXPECT_EQ(typeid(*w), *c.mType) << shown;
        EXPECT_EQ(w->mParent, nullptr);
        EXPECT_EQ(w->mState, UI_STATE_NORMAL);
    }
}

// ---- The prompt ----

TEST_F(UILoadTest, APromptIsLoadedIgnoredWithTheButtonsFontAndShownOnlyWhileActiveOrPressed)
{
    // The hint section names no font, so the prompt can have one only from the button.
    const std::string ini = Ini("p.ini", "[ok]\nfont=" + mFont + "\nnormal=" + Path("button.tga") + "\nprompt=hint\n"
                                         "[hint]\nx=5\nname=Hint\nnormal=" + Path("wide.tga") + "\n");
    UIWndButtonIE button;
    button.Load(ini.c_str(), "ok");
    ASSERT_NE(button.mPrompt, nullptr);
    EXPECT_STREQ(button.mPrompt->mName, "hint");
    EXPECT_EQ(button.mPrompt->mX, 5);
    EXPECT_EQ(button.mPrompt->mState, UI_STATE_IGNORE);
    EXPECT_EQ(button.mPrompt->mFont, button.mFont);
    // The prompt hangs on mPrompt and is not a child, so it has no parent.
    EXPECT_EQ(button.mPrompt->mParent, nullptr);
    const struct {
        int mState;
        bool mHidden;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) {
        // The state is written straight to the field, so UpdatePrompt must be called by hand to
        // bring mHidden up to date.
        button.mState = static_cast<uint8_t>(c.mState);
        button.UpdatePrompt();
        EXPECT_EQ(button.mPrompt->mHidden, c.mHidden) << c.mState;
    }
}

TEST_F(UILoadTest, APromptCycleInTheDataStopsWithAReport)
{
    // Each section names the other as its prompt, so loading a leads to b, then to a again, until
    // the depth limit ends it with a single report.
    const std::string ini = Ini("p.ini", "[a]\nprompt=b\n[b]\nprompt=a\n");
    cReportCapture rc;
    UIWndButtonIE button;
    button.Load(ini.c_str(), "a");
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"gb_PromptDepth < UI_PROMPT_DEPTH_MAX"});
    int depth = 0;
    // Counts the prompts below the button, not the button itself. The walk ends because the chain
    // is made of separate widgets, the last with no prompt, and not of pointers that lead back.
    for (UIWndButtonPrompt* p = &button; p->mPrompt; p = p->mPrompt)
        ++depth;
    EXPECT_EQ(depth, UI_PROMPT_DEPTH_MAX);
}

} // namespace
