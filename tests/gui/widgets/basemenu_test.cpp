// The menu base: building from INI files, the input guard, Esc, keyboard selection, the press
// shift and the layout editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"
#include "framework/inihelpers.h"
#include "gui/widgets/tip.h"
#include "shell/shell_env.h"
#include "support/report_capture.h"

namespace {

// Drives menus by direct calls to Update, OnMouseMove, OnKeyDown, OnKeyUp and Draw, with no root
// window in between. Menus are built from INI files or item by item through AddItem, and two probe
// classes record clicks, keys and drawing positions. Tests that send input first call Update with
// a nonzero time, since a menu swallows what comes earlier. The layout tests go one step further
// and read the written INI file back. The constants are the key codes passed to the handlers,
// where the left mouse button counts as a key too.
constexpr int kLeft = 1;
constexpr int kEnter = 13;
constexpr int kHome = 36;
constexpr int kEnd = 35;

// A screen that records every click it is notified of.
class UIProbeMenu : public UIBaseMenu
{
public:
    int Notify(UIWnd* sender) override
    {
        // The name is copied into a string, so the record does not depend on the sender living on.
        mClicks.push_back(sender ? sender->mName : "(null)");
        return 1;
    }
    std::vector<std::string> mClicks;
};

// A child that records the key-downs it sees and where it stood when drawn.
class UIProbeItem : public UIWndSprite
{
public:
    int OnKeyDown(int key, int position) override
    {
        // Recorded before the base class handles it, so an empty list proves that the menu kept
        // the key to itself.
        mKeys.push_back(key);
        return UIWndSprite::OnKeyDown(key, position);
    }
    int Draw() override
    {
        // The base Draw is not called, so no sprite is needed. The position is taken during the
        // call because a pressed item is moved just while it is drawn.
        mDrawnAt.push_back({mX, mY});
        return 0;
    }
    std::vector<int> mKeys;
    std::vector<std::pair<int, int>> mDrawnAt;
};

// Follows child order and includes the "escape" item that a menu has of its own.
std::vector<std::string> names(const UIWnd& w)
{
    std::vector<std::string> out;
    for (int i = 0; i < w.ChildCount(); ++i)
        out.push_back(w.Child(i)->mName);
    return out;
}

int pt(int x, int y) { return uiPackPoint(x, y); }

using cBaseMenuTest = cMenuEnv;

TEST_F(cBaseMenuTest, ItemsComeInFileOrderWithTheirOrderAndState)
{
    UIProbeMenu menu;
    EXPECT_EQ(menuSleeps(), 10);
    menu.Load(menuFixture("items.ini").c_str());
    // The unknown type and the section without a type are not items.
    EXPECT_EQ(names(menu), (std::vector<std::string>{"escape", "First", "Second", "Zero", "Minus", "Ignored",
                                                     "Staged", "NoSelect"}));
    struct sRow {
        const char* mName;
        int mSelect;
        int mState;
    };
    const sRow rows[] = {
        {"escape", 0, UI_STATE_IGNORE}, {"First", 0, UI_STATE_NORMAL},   {"Second", 1, UI_STATE_NORMAL},
        {"Zero", 1, UI_STATE_NORMAL},   {"Minus", -2, UI_STATE_NORMAL},  {"Ignored", 1, UI_STATE_IGNORE},
        {"Staged", 1, UI_STATE_IGNORE}, {"NoSelect", 1, UI_STATE_NORMAL},
    };
    for (const sRow& r : rows) {
        const UIWnd* child = menu.FindChild(r.mName);
        ASSERT_NE(child, nullptr) << r.mName;
        EXPECT_EQ(child->mSelect, r.mSelect) << r.mName;
        EXPECT_EQ(child->mState, r.mState) << r.mName;
        EXPECT_EQ(child->mFont != nullptr, true) << r.mName;
    }
    // "Main" loaded the menu itself; the last item added keeps the focus.
    EXPECT_EQ(menu.mX, 100);
    EXPECT_EQ(menu.mXs, 400);
    // The focus is an index into the children, so the last of them is count - 1.
    EXPECT_EQ(menu.mFocus, menu.ChildCount() - 1);
    // Names match without regard to case. The index is 2 because "escape" is 0 and "First" is 1.
    EXPECT_EQ(menu.FindChildIndex("second"), 2);
    EXPECT_EQ(menu.FindChild("Nothing"), nullptr);
    // The menu remembers the path it was loaded from.
    EXPECT_EQ(menu.mStrINIDBG, menuFixture("items.ini"));
}

// The order is select - 1 in a signed byte: extreme values are held at its ends (the menu's read
// and the item's own each report a value outside), never wrapped.
TEST_F(cBaseMenuTest, AnExtremeSelectIsHeldAtTheByteRange)
{
    const std::string file = makeTempDir("menu-select") + "/select.ini";
    {
        // The stream has a block of its own so that the file is written out and closed before the
        // menu reads it.
        std::ofstream out(file, std::ios::binary);
        out << "[Main]\n[Low]\ntype=sprite\nselect=-128\n[High]\ntype=sprite\nselect=99999\n"
               "[Least]\ntype=sprite\nselect=-99999999999\n";
    }
    UIProbeMenu menu;
    cReportCapture rc;
    menu.Load(file.c_str());
    // "High" and "Least" are reported twice each. "Low" gives no report, as -128 still fits a
    // signed byte.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(4, "number out of range"));
    // -128 - 1 would be -129, which is held at -128 and does not wrap to 127.
    EXPECT_EQ(menu.FindChild("Low")->mSelect, -128);
    // 99999 is first held at 127, and 127 - 1 gives 126.
    EXPECT_EQ(menu.FindChild("High")->mSelect, 126);
    EXPECT_EQ(menu.FindChild("Least")->mSelect, -128);
}

TEST_F(cBaseMenuTest, AMenuWithNegativeSelectLeavesTheItemsTheirOwn)
{
    UIProbeMenu menu;
    menu.Load(menuFixture("ownselect.ini").c_str());
    // "Own", "Other" and the menu's own "escape".
    ASSERT_EQ(menu.ChildCount(), 3);
    EXPECT_EQ(menu.FindChild("Own")->mSelect, 5);
    EXPECT_EQ(menu.FindChild("Other")->mSelect, 0);
}

TEST_F(cBaseMenuTest, AFirstSectionOtherThanMainIsAnItem)
{
    UIProbeMenu menu;
    menu.Load(menuFixture("nomain.ini").c_str());
    EXPECT_EQ(names(menu), (std::vector<std::string>{"escape", "Button"}));
    // A later "Main" is a section like any other (without a type: skipped); the menu keeps its
    // constructor's defaults.
    EXPECT_EQ(menu.mX, 0);
    // An empty name: nothing from the later section has reached the menu itself.
    EXPECT_EQ(menu.mName[0], 0);
    EXPECT_EQ(menu.FindChild("Button")->mX, 5);
}

TEST_F(cBaseMenuTest, AFileWithoutSectionsGivesEscapeOnly)
{
    cBoxCapture bc;
    for (const std::string& file : {menuFixture("empty.ini"), menuFixture("missing.ini")}) {
        UIProbeMenu menu;
        menu.Load(file.c_str());
        EXPECT_EQ(names(menu), std::vector<std::string>{"escape"}) << file;
    }
    // One box for the two files: a file that exists but has no sections is no error.
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"File \"" + menuFixture("missing.ini") + "\" not found!"});
}

// A missing screen file is one box naming the file, not one per sprite its parts would have named,
// however often the screen is built.
TEST_F(cBaseMenuTest, AMissingScreenFileGivesOneBoxForTheFile)
{
    // The directory is made but the file never is.
    const std::string file = makeTempDir("menu-missing") + "/screen.ini";
    cBoxCapture bc;
    // The second pass shows that the box does not come again when the screen is rebuilt.
    for (int i = 0; i < 2; ++i) {
        UIProbeMenu menu;
        menu.Load(file.c_str());
        // Children are made with new and not deleted by the tests; they are left to the menu.
        auto* tip = new UITip;
        menu.AddChild(tip);
        tip->Load(new UITip9SpritesFrame, file.c_str(), "Tip");
        // A sprite from the missing file comes back as null without a box of its own.
        CSprite* sprite = loadIniSprite(file.c_str(), "Main", "back");
        EXPECT_EQ(sprite, nullptr);
    }
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"File \"" + file + "\" not found!"});
}

TEST_F(cBaseMenuTest, ANullOrEmptyFileNameIsReported)
{
    cReportCapture rc;
    UIProbeMenu a, b;
    a.Load(nullptr);
    b.Load("");
    // One report per menu: null stops at the first check, the empty string passes it and is caught
    // by the second.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"strINI != 0", "strINI[ 0 ] != '\\0'"}));
    // The one child is "escape", present even though nothing was loaded.
    EXPECT_EQ(a.ChildCount(), 1);
    EXPECT_EQ(b.ChildCount(), 1);
}

TEST_F(cBaseMenuTest, AnItemWithoutTheDefaultFontIsReported)
{
    // The font is a global that other tests use, so it is kept here and put back at the end.
    // Nothing in between may leave the test early, which is why the checks are EXPECT and not
    // ASSERT.
    CGraphFont* font = gb_MenuSmallFont;
    gb_MenuSmallFont = nullptr;
    {
        cReportCapture rc;
        UIProbeMenu menu;
        menu.AddItem(new UIWnd, nullptr, "Hand", UI_STATE_NORMAL, 0);
        EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"gb_MenuSmallFont != 0"});
        // The item is added all the same and merely has no font.
        EXPECT_EQ(menu.FindChild("Hand")->mFont, nullptr);
    }
    gb_MenuSmallFont = font;
}

TEST_F(cBaseMenuTest, EscPressAndReleaseIsOneClickOnEscape)
{
    UIProbeMenu menu;
    auto* item = new UIProbeItem;
    menu.AddItem(item, nullptr, "Item", UI_STATE_NORMAL, 0);
    // Opens the input guard; without it both Esc events would be swallowed and no click would
    // follow.
    menu.Update(25);
    // The menu takes the press itself: it returns 1 and the item never sees the key.
    EXPECT_EQ(menu.OnKeyDown(27, 0), 1);
    EXPECT_TRUE(item->mKeys.empty());
    // The click is sent on the release, not on the press.
    EXPECT_EQ(menu.OnKeyUp(27, 0), 1);
    EXPECT_EQ(menu.mClicks, std::vector<std::string>{"escape"});
    // A release without its press is an ordinary key.
    EXPECT_EQ(menu.OnKeyUp(27, 0), 0);
    EXPECT_EQ(menu.mClicks.size(), 1u);
}

TEST_F(cBaseMenuTest, InputBeforeTheFirstUpdateIsSwallowed)
{
    UIProbeMenu menu;
    auto* item = new UIProbeItem;
    menu.AddItem(item, nullptr, "Item", UI_STATE_NORMAL, 0);
    // Set by hand so that a swallowed Enter can be seen to leave the state alone.
    item->mState = UI_STATE_ACTIVE;
    for (int key : {27, kEnter}) {
        // Swallowed input is answered with 1, as if handled, though nobody is told of it.
        EXPECT_EQ(menu.OnKeyDown(key, 0), 1);
        EXPECT_EQ(menu.OnKeyUp(key, 0), 1);
    }
    EXPECT_TRUE(item->mKeys.empty());
    EXPECT_TRUE(menu.mClicks.empty());
    EXPECT_EQ(item->mState, UI_STATE_ACTIVE);
    // An update of 0 ms does not open the guard.
    menu.Update(0);
    EXPECT_EQ(menu.OnKeyDown(kEnter, 0), 1);
    EXPECT_TRUE(item->mKeys.empty());
}

TEST_F(cBaseMenuTest, AClickAfterTheFirstUpdateReachesTheScreen)
{
    UIProbeMenu menu;
    menu.Load(menuFixture("items.ini").c_str());
    menu.Update(25);
    // First stands at (10, 10) 50 x 20.
    menu.OnMouseMove(0, pt(20, 15));
    // The pointer has to move onto an item first: the move gives it the focus and the press then
    // works on the focused item.
    EXPECT_EQ(menu.Focused(), menu.FindChild("First"));
    EXPECT_EQ(menu.FindChild("First")->mState, UI_STATE_ACTIVE);
    menu.OnKeyDown(kLeft, pt(20, 15));
    EXPECT_EQ(menu.FindChild("First")->mState, UI_STATE_PRESS);
    // The press changed the state alone; the screen is notified on the release over the same item.
    EXPECT_EQ(menu.OnKeyUp(kLeft, pt(20, 15)), 1);
    EXPECT_EQ(menu.mClicks, std::vector<std::string>{"First"});
    // Ignored items are never focused by the pointer.
    menu.OnMouseMove(0, pt(20, 135));
    EXPECT_NE(menu.Focused(), menu.FindChild("Ignored"));
}

TEST_F(cBaseMenuTest, KeyboardSelectionMovesOnReleaseAndWraps)
{
    UIProbeMenu menu;
    menu.Load(menuFixture("items.ini").c_str());
    menu.Update(25);
    // Looks the focus up anew at each call and copes with a menu that has none.
    const auto focusedName = [&] { return menu.Focused() ? std::string(menu.Focused()->mName) : "(none)"; };
    EXPECT_EQ(focusedName(), "NoSelect");
    // 40 is the down arrow. Its press is not handled and moves nothing; the selection waits for
    // the release.
    EXPECT_EQ(menu.OnKeyDown(40, 0), 0);
    EXPECT_EQ(focusedName(), "NoSelect");
    // Down from the last item wraps past "escape" (ignored) to the first normal one.
    EXPECT_EQ(menu.OnKeyUp(40, 0), 1);
    EXPECT_EQ(focusedName(), "First");
    EXPECT_EQ(menu.FindChild("First")->mState, UI_STATE_ACTIVE);
    menu.OnKeyUp(40, 0);
    EXPECT_EQ(focusedName(), "Second");
    // The item that loses the focus goes back to normal, so just one stays active.
    EXPECT_EQ(menu.FindChild("First")->mState, UI_STATE_NORMAL);
    // 38 is the up arrow.
    menu.OnKeyUp(38, 0);
    EXPECT_EQ(focusedName(), "First");
    // Up from the first wraps backwards over ignored items.
    menu.OnKeyUp(38, 0);
    // From index 1 the search passes the ignored "escape" at 0, wraps to the end and stops at
    // index 7, "NoSelect".
    EXPECT_EQ(focusedName(), "NoSelect");
    menu.OnKeyUp(kHome, 0);
    EXPECT_EQ(focusedName(), "First");
    menu.OnKeyUp(kEnd, 0);
    EXPECT_EQ(focusedName(), "NoSelect");
    // A key without a meaning for the selection is left unhandled.
    EXPECT_EQ(menu.OnKeyUp('A', 0), 0);
}

TEST_F(cBaseMenuTest, WithoutANormalItemThereIsNoFocus)
{
    UIProbeMenu menu;
    menu.Load(menuFixture("noneselectable.ini").c_str());
    menu.Update(25);
    // The key still counts as handled. The search has to end after one round even when no item
    // qualifies.
    EXPECT_EQ(menu.OnKeyUp(40, 0), 1);
    // The focus set while loading is dropped, not left on an item that cannot be selected.
    EXPECT_EQ(menu.Focused(), nullptr);
    EXPECT_EQ(menu.OnKeyUp(kHome, 0), 1);
    EXPECT_EQ(menu.Focused(), nullptr);
}

TEST_F(cBaseMenuTest, PressedItemsAreDrawnShiftedAndComeBack)
{
    UIProbeMenu menu;
    auto* pressed = new UIProbeItem;
    auto* normal = new UIProbeItem;
    menu.AddItem(pressed, nullptr, "Pressed", UI_STATE_PRESS, 0);
    menu.AddItem(normal, nullptr, "Normal", UI_STATE_NORMAL, 0);
    pressed->mX = 10;
    pressed->mY = 20;
    pressed->mXs = 5;
    pressed->mYs = 5;
    menu.Draw();
    // With the shift switched off a pressed item is drawn where it stands.
    EXPECT_EQ(pressed->mDrawnAt.back(), std::make_pair(10, 20));
    menu.mPressShift = 1;
    menu.Draw();
    // The switch is 1 but the offset is 3 both ways: (10, 20) is drawn at (13, 23).
    EXPECT_EQ(pressed->mDrawnAt.back(), std::make_pair(13, 23));
    EXPECT_EQ(normal->mDrawnAt.back(), std::make_pair(0, 0));
    // The shift lasts for the drawing alone. If it stayed, the item would creep with each frame
    // and the pointer would miss it.
    EXPECT_EQ(pressed->mX, 10);
    EXPECT_EQ(pressed->mY, 20);
    EXPECT_TRUE(pressed->HitTest(10, 20));
    // Drawing a single child this way follows the same rule: shifted while drawn, then put back.
    menu.DrawChildShifted(pressed);
    EXPECT_EQ(pressed->mDrawnAt.back(), std::make_pair(13, 23));
    EXPECT_EQ(pressed->mX, 10);
}

TEST_F(cBaseMenuTest, ResetActiveStatesDropsItemsAwayFromThePointer)
{
    UIProbeMenu menu;
    menu.Load(menuFixture("layout.ini").c_str());
    menu.FindChild("Left")->mState = UI_STATE_ACTIVE;
    menu.FindChild("Right")->mState = UI_STATE_ACTIVE;
    // The point lies inside "Left", which begins at (10, 20), and outside "Right", which begins at
    // x = 100.
    menu.ResetActiveStates(pt(15, 25));
    EXPECT_EQ(menu.FindChild("Left")->mState, UI_STATE_ACTIVE);
    EXPECT_EQ(menu.FindChild("Right")->mState, UI_STATE_NORMAL);
}

int fileInt(const std::string& file, const char* section, const char* key)
{
    // A cache made for this one call reads the file anew, so the value is what was written and not
    // what an earlier cache still holds.
    cIniCache fresh;
    return fresh.GetInt(file.c_str(), section, key);
}

TEST_F(cBaseMenuTest, LayoutEditMovesThePickedItemAndSpaceWritesTheFile)
{
    const std::string dir = makeTempDir("layout");
    const std::string file = dir + "/layout.ini";
    // The editor writes to the file it loaded, so it gets a copy and the fixture stays as it is.
    std::filesystem::copy_file(menuFixture("layout.ini"), file);
    {
        UIProbeMenu menu;
        menu.Load(file.c_str());
        menu.Update(25);
        menu.mEditLayout = 1;
        menu.OnMouseMove(0, pt(110, 30)); // over Right
        EXPECT_EQ(menu.Focused(), menu.FindChild("Right"));
        // 39 is the right arrow. Each press moves the item by one pixel: 100 + 2 = 102 across and
        // 20 + 1 = 21 down.
        for (int key : {39, 39, 40})
            EXPECT_EQ(menu.OnKeyDown(key, 0), 0);
        // While editing, the release of an arrow key must not move the selection as it does in
        // normal use, or the next press would shift another item.
        EXPECT_EQ(menu.OnKeyUp(40, 0), 0);
        EXPECT_EQ(menu.Focused(), menu.FindChild("Right"));
        menu.OnMouseMove(0, pt(500, 500)); // over nothing: the pick stays
        // Space writes the positions to the file.
        menu.OnKeyDown(32, 0);
        // Picking, moving and saving are not clicks, so the screen hears of none of them.
        EXPECT_TRUE(menu.mClicks.empty());
    }
    // Drops the shared INI cache before the file is looked at again.
    iniFreeAll();
    EXPECT_EQ(fileInt(file, "Right", "x"), 102);
    EXPECT_EQ(fileInt(file, "Right", "y"), 21);
    EXPECT_EQ(fileInt(file, "Left", "x"), 10);
    EXPECT_EQ(fileInt(file, "Left", "y"), 20);
    cIniCache fresh;
    const auto sections = fresh.SectionNames(file.c_str());
    // "escape" is made by the menu and has no section in the file, so saving must not add one.
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "escape"), 0);
}

// An item whose section name is longer than a widget name is written back to that section, not to
// a new one named by the cut name.
TEST_F(cBaseMenuTest, LayoutEditWritesALongNamedItemToItsOwnSection)
{
    const std::string file = makeTempDir("layout-long") + "/layout.ini";
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Main]\n[AVeryLongSectionName]\ntype=sprite\nx=10\ny=20\nxs=30\nys=30\n";
    }
    {
        UIProbeMenu menu;
        menu.Load(file.c_str());
        menu.Update(25);
        menu.mEditLayout = 1;
        menu.OnMouseMove(0, pt(15, 25));
        // The full section name still finds the item although the name it carries is cut.
        ASSERT_EQ(menu.Focused(), menu.FindChild("AVeryLongSectionName"));
        // One step to the right: x goes from 10 to 11 and y keeps its 20.
        menu.OnKeyDown(39, 0);
        menu.OnKeyDown(32, 0);
    }
    iniFreeAll();
    EXPECT_EQ(fileInt(file, "AVeryLongSectionName", "x"), 11);
    EXPECT_EQ(fileInt(file, "AVeryLongSectionName", "y"), 20);
    cIniCache fresh;
    // The whole list is compared, so an extra section under the cut name or for "escape" would
    // show.
    EXPECT_EQ(fresh.SectionNames(file.c_str()), (std::vector<std::string>{"Main", "AVeryLongSectionName"}));
}

} // namespace
