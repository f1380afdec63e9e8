// The help screen: the pages' order and wrap, the caption, the lines a text gives, the pictures,
// the pressed look of its buttons, and the way back from the main menu and from the game menu.

#include "gui/menus/frontend_env.h"

#include <string>

#include "gui/menus/gamemenu.h"
#include "gui/menus/help.h"
#include "gui/menus/mainmenu.h"
#include "support/draw_recorder.h"

namespace {

constexpr int kVeilSteps = HELP_VEIL_MS / 25;

class HelpMenu : public cFrontEnv {
protected:
    // Changes a key of help.ini for this test only.
    void Edit(const char* section, const char* key, const char* value)
    {
        EditIni(HELP_MENU_INI, section, key, value);
    }
    static UIHelpMenu* Open(int page)
    {
        ShowMenu(CreateHelpMenu(page, false));
        Step(2);
        return Top<UIHelpMenu>();
    }
    static int CentreOf(const UIWnd* wnd) { return uiPackPoint(wnd->mX + wnd->Width() / 2, wnd->mY + wnd->Height() / 2); }
    static void Down(int key, int at)
    {
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnMouseMove(0, at);
            gb_RootWnd->OnKeyDown(key, at);
        }
        uiFlushDeleted();
    }
    static void Up(int key, int at)
    {
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnKeyUp(key, at);
        }
        uiFlushDeleted();
    }
};

TEST_F(HelpMenu, PagesReadTheirSectionsAndWrapAtBothEnds)
{
    const struct {
        int mPage, mSection, mPrev, mNext;
    } cases[] = {
        {1, 6, 9, 2}, {2, 7, 1, 3}, {3, 8, 2, 4}, {4, 9, 3, 5}, {5, 4, 4, 6},
        {6, 5, 5, 7}, {7, 1, 6, 8}, {8, 2, 7, 9}, {9, 3, 8, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(helpPageSection(c.mPage), c.mSection) << c.mPage;
        EXPECT_EQ(helpPrevPage(c.mPage), c.mPrev) << c.mPage;
        EXPECT_EQ(helpNextPage(c.mPage), c.mNext) << c.mPage;
    }
}

TEST_F(HelpMenu, TheCaptionShowsThePageDigitAndThePageItsSectionsLines)
{
    for (int page : {1, 5, 9}) {
        UIHelpMenu* help = Open(page);
        ASSERT_NE(help, nullptr) << page;
        EXPECT_TRUE(help->IsNamed("Player"));
        ASSERT_NE(help->mPageButton, nullptr);
        EXPECT_EQ(std::u16string(help->mPageButton->mText), u"Page " + std::u16string(1, u'0' + page) + u" of 9");
        // The first line of the page is its section's first text.
        char key[24];
        std::snprintf(key, sizeof key, "Text%d_1", helpPageSection(page));
        ASSERT_FALSE(help->mLines.empty()) << page;
        EXPECT_EQ(help->mLines[0].mY, iniGetInt(HELP_MENU_INI, key, "y")) << page;
        EXPECT_GT(help->mPictureCount, 0) << page;
    }
}

TEST_F(HelpMenu, MarksSplitATextIntoLinesOneStepApart)
{
    const struct {
        const char* mText;
        std::vector<std::string> mLines;
    } cases[] = {
        {"one line only", {"one line only"}},
        {"first<second>third", {"first", "second", "third"}},
    };
    for (const auto& c : cases) {
        Edit("6", "TextsCount", "1");
        Edit("Text6_1", "name", c.mText);
        Edit("Text6_1", "x", "510");
        Edit("Text6_1", "y", "200");
        Edit("Text6_1", "ystep", "30");
        UIHelpMenu* help = Open(1);
        ASSERT_NE(help, nullptr);
        ASSERT_EQ(help->mLines.size(), c.mLines.size()) << c.mText;
        for (size_t i = 0; i < c.mLines.size(); ++i) {
            EXPECT_EQ(help->mLines[i].mText, c.mLines[i]);
            EXPECT_EQ(help->mLines[i].mX, 510);
            EXPECT_EQ(help->mLines[i].mY, 200 + 30 * static_cast<int>(i));
        }
        // Drawn near-black where they stand.
        cDrawRecorder rec;
        {
            cUIDispatch dispatch;
            help->Draw();
        }
        const sRecordedText* last = rec.FindText(c.mLines.back());
        ASSERT_NE(last, nullptr) << c.mText;
        EXPECT_EQ(last->mY, 200 + 30 * static_cast<int>(c.mLines.size() - 1));
        EXPECT_EQ(last->mColor, HELP_TEXT_COLOR);
    }
}

TEST_F(HelpMenu, ASectionWithoutItsFirstPictureShowsNone)
{
    // spr2 stays, but the loop stops at the missing spr1.
    Edit("7", "spr1", "");
    Edit("7", "spr2", "data/menu/help/house.tga");
    UIHelpMenu* help = Open(2);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->mPictureCount, 0);
}

// A press moves a button by 2 px for its pressed look; the release puts it back wherever the
// pointer is by then, OK included, and a keyboard key moves nothing.
TEST_F(HelpMenu, ButtonsComeBackAfterEveryPress)
{
    UIHelpMenu* help = Open(3);
    ASSERT_NE(help, nullptr);
    const int outside = uiPackPoint(20, 20);
    const int okX = help->mHOK->mX, okY = help->mHOK->mY;
    for (int i = 0; i < 3; ++i) {
        Down(UI_KEY_LBUTTON, CentreOf(help->mHOK));
        EXPECT_EQ(help->mHOK->mX, okX + 2) << i;
        EXPECT_EQ(help->mHOK->mY, okY + 2) << i;
        Up(UI_KEY_LBUTTON, outside);
        EXPECT_EQ(help->mHOK->mX, okX) << i;
        EXPECT_EQ(help->mHOK->mY, okY) << i;
    }
    EXPECT_FALSE(help->mClosing);
    const int prevX = help->mHPrev->mX;
    Down('A', CentreOf(help->mHPrev));
    EXPECT_EQ(help->mHPrev->mX, prevX);
    EXPECT_EQ(help->mHOK->mX, okX);
    Up('A', CentreOf(help->mHPrev));
    EXPECT_EQ(Top<UIHelpMenu>(), help);
}

TEST_F(HelpMenu, TurningReplacesTheScreenByTheOtherPage)
{
    const struct {
        int mFrom;
        const char* mButton; // null: the arrow key
        int mKey;
        int mTo;
    } cases[] = {
        {9, "HNext", 0, 1}, {1, "HPrev", 0, 9}, {4, "Page", 0, 5},
        {1, nullptr, 37, 9}, {1, nullptr, 38, 9}, {9, nullptr, 39, 1}, {5, nullptr, 40, 6},
    };
    for (const auto& c : cases) {
        UIHelpMenu* help = Open(c.mFrom);
        ASSERT_NE(help, nullptr);
        if (c.mButton)
            Click(help->FindChild(c.mButton));
        else
            Key(c.mKey);
        auto* next = Top<UIHelpMenu>();
        ASSERT_NE(next, nullptr) << c.mFrom << " " << c.mKey;
        EXPECT_EQ(next->mPage, c.mTo) << c.mFrom << " " << c.mKey;
        EXPECT_FALSE(next->mInGame);
    }
}

TEST_F(HelpMenu, OkLeadsToTheMainMenuAndEscDoesNothing)
{
    MakePlayers({u"Hana"});
    UIHelpMenu* help = Open(2);
    ASSERT_NE(help, nullptr);
    Key(27);
    EXPECT_FALSE(help->mClosing);
    EXPECT_EQ(Top<UIHelpMenu>(), help);
    Click(help->mHOK);
    EXPECT_TRUE(help->mClosing);
    Step(kVeilSteps - 2);
    EXPECT_EQ(Top<UIHelpMenu>(), help);
    Step(6);
    EXPECT_NE(Top<UIMainMenu>(), nullptr);
}

// Open, the held veil dims the scenery once; closing, it is drawn once more, over the page.
TEST_F(HelpMenu, TheVeilDimsTheSceneryAndThenCoversThePage)
{
    UIHelpMenu* help = Open(4);
    ASSERT_NE(help, nullptr);
    Step(kVeilSteps + 2);
    cDrawRecorder rec;
    EXPECT_EQ(VeilAlphas(help, rec), std::vector<uint32_t>{130});
    Click(help->mHOK);
    Step(kVeilSteps / 2);
    const std::vector<uint32_t> closing = VeilAlphas(help, rec);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_GT(closing[0], 130u);
    EXPECT_LT(closing[0], 230u);
}

TEST_F(HelpMenu, MainMenuHelpOpensTheFirstPage)
{
    MakePlayers({u"Ida"});
    ShowMenu(CreateMainMenu());
    auto* main = Top<UIMainMenu>();
    ASSERT_NE(main, nullptr);
    Step(42);
    Click(main->FindChild("Help"));
    EXPECT_EQ(main->mClosing, 1);
    Step(41);
    auto* help = Top<UIHelpMenu>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->mPage, 1);
    EXPECT_FALSE(help->mInGame);
}

// In game the game menu replaces the overlay by the next page; OK removes it; Esc goes up to the
// game menu, which resumes the level.
TEST_F(HelpMenu, InGameTheGameMenuTurnsThePagesAndEscResumes)
{
    MakePlayers({u"Jo"});
    ShowMenu(CreateGameMenu(0, 0));
    auto* game = Top<UIGameMenu>();
    ASSERT_NE(game, nullptr);
    Step(2);
    Click(game->FindChild("Help"));
    auto* first = dynamic_cast<UIHelpMenu*>(game->mOverlay);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mPage, 1);
    EXPECT_TRUE(first->mInGame);
    EXPECT_EQ(game->FindChild("Help")->mState, UI_STATE_NORMAL);
    Step(2);
    Click(first->mHPrev);
    auto* last = dynamic_cast<UIHelpMenu*>(game->mOverlay);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->mPage, 9);
    EXPECT_EQ(game->mHelpPage, 9);
    int helps = 0; // one overlay at a time
    for (UIWnd* child : game->mChildren)
        helps += dynamic_cast<UIHelpMenu*>(child) != nullptr;
    EXPECT_EQ(helps, 1);
    Step(2);
    Click(last->mHNext);
    last = dynamic_cast<UIHelpMenu*>(game->mOverlay);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->mPage, 1);
    EXPECT_EQ(game->mHelpPage, 1);
    EXPECT_TRUE(last->mInGame);
    Step(2);
    Click(last->mHOK);
    Step(kVeilSteps + 4);
    EXPECT_EQ(game->mOverlay, nullptr);
    EXPECT_EQ(Top<UIGameMenu>(), game);
    Click(game->FindChild("Help"));
    ASSERT_NE(game->mOverlay, nullptr);
    Step(2);
    Key(27);
    EXPECT_EQ(gb_RootWnd->ChildCount(), 0); // the game menu resumed (no level under it here)
}

} // namespace
