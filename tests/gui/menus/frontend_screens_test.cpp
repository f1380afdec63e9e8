// The start-up screens, the main menu with its dialogs and the player menu, driven through the
// root as the frame and message hooks drive them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "gui/menus/frontend_env.h"
#include "gui/menus/dialog.h"
#include "gui/widgets/editext.h"
#include "gui/menus/comics.h"
#include "gui/menus/firstscreen.h"
#include "gui/menus/globalmap.h"
#include "gui/menus/help.h"
#include "gui/menus/logo.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/options.h"
#include "gui/menus/playermenu.h"
#include "gui/menus/winlast.h"
#include "gui/widgets/tip.h"
#include "tables/balance.h"
#include "support/fifo_child.h"

namespace {

// Walks the player's way from the logos to the farewell screen by sending steps, keys, characters
// and clicks, then reading the state of the widgets. A step is 25 ms, so the step counts are the
// timing checks: 39 steps make 975 ms, just short of a one-second fade, and two more pass it.
// Screens replace one another under the root, so tests ask Top for the expected type after a
// change instead of trusting a pointer that may be deleted. Stage loading goes through a
// replaceable loader, and the stub that cLogoTest installs records its calls in the vector
// returned here.
std::vector<int>& loadedStages()
{
    // One vector lasts for the whole process, so stages from an earlier test stay in it until
    // cLogoTest::SetUp clears it.
    static std::vector<int> stages;
    return stages;
}

// Returns a temporary string, so callers keep it in a local before handing its c_str() to cLogo.
std::string fixture(const char* name) { return std::string(QUARTER_FIXTURES_DIR) + "/frontend/" + name; }

// A missing widget yields a marker text, so the comparison fails with a readable message instead
// of dereferencing null.
std::u16string textOf(const UIWnd* wnd) { return wnd ? std::u16string(wnd->mText) : u"<none>"; }

// The font row a caption is drawn with; row 0 is the greyed-out look.
int fontRow(const UIWnd* wnd) { return ((wnd->mState + wnd->mSelect) % 4 + 4) % 4; }

} // namespace

// The pattern is filled only when it holds a single integer conversion, with %% shrinking to %:
// frame 1 turns 100%%_%i.tga into 100%_1.tga. The refused patterns come back unchanged, because
// formatting an int through %s, or a second %d without a value, is undefined behaviour.
TEST(logoFrameName, FillsTheOneIntegerConversionOnly)
{
    const struct {
        const char* pattern;
        int frame;
        const char* expect;
    } cases[] = {
        {"logo%02d.tga", 3, "logo03.tga"},
        {"logo%d.tga", 12, "logo12.tga"},
        {"100%%_%i.tga", 1, "100%_1.tga"},
        {"plain.tga", 4, "plain.tga"},
        {"bad%s.tga", 1, "bad%s.tga"},     // not an integer: kept as it stands
        {"two%d%d.tga", 1, "two%d%d.tga"}, // more than one conversion
        {"wide%999999d.tga", 1, "wide%999999d.tga"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logoFrameName(c.pattern, c.frame), c.expect) << c.pattern;
}

class cLogoTest : public cFrontEnv {
protected:
    void SetUp() override
    {
        cFrontEnv::SetUp();
        loadedStages().clear();
        // The stub notes the stage number and loads nothing, so a test can check the order and
        // pace of the calls. The previous loader is kept for TearDown, since the setting is global
        // and would otherwise reach later tests.
        mOldLoader = setFirstScreenLoader([](int stage) { loadedStages().push_back(stage); });
    }
    void TearDown() override
    {
        setFirstScreenLoader(mOldLoader);
        cFrontEnv::TearDown();
    }
    tLoadStage mOldLoader = nullptr;
};

TEST_F(cLogoTest, WithoutSectionsTheFirstScreenFollowsAtOnce)
{
    const std::string file = fixture("logo_empty.ini");
    // The logo finds nothing to show, so a single step is enough to reach the first screen.
    ShowMenu(new cLogo(0, file.c_str()));
    Step();
    EXPECT_NE(Top<UIFirstScreen>(), nullptr);
}

TEST_F(cLogoTest, AMissingShowTimeGivesSevenSecondsAndAKeyShortensIt)
{
    const std::string file = fixture("logo_default.ini");
    auto* logo = new cLogo(0, file.c_str());
    // Without a show time in the file the default is 7000 ms, and the fade-out start falls on the
    // same moment.
    EXPECT_EQ(logo->mShowTime, 7000);
    EXPECT_EQ(logo->mFadeOutStart, 7000);
    ShowMenu(logo);
    // 200 steps make 5000 ms and the next 80 bring it to exactly 7000, where the logo must still
    // stand. One more step gives 7025 and moves on, so the limit itself belongs to the logo.
    Step(200);
    ASSERT_NE(Top<cLogo>(), nullptr);
    EXPECT_EQ(Top<cLogo>()->mIndex, 0);
    Step(80); // 7000 ms: still shown
    ASSERT_NE(Top<cLogo>(), nullptr);
    Step(); // past it: the next logo has no section, so the first screen follows
    EXPECT_NE(Top<UIFirstScreen>(), nullptr);

    // A second logo from the same file gets a key after only 50 ms, and the next step already
    // leaves it.
    ShowMenu(new cLogo(0, file.c_str()));
    Step(2);
    Key(' ');
    Step();
    EXPECT_NE(Top<UIFirstScreen>(), nullptr);
}

TEST_F(cLogoTest, AVideoWhoseFramesLastUnderAMillisecondShowsFrameOne)
{
    const std::string file = fixture("logo_video.ini");
    cLogo logo(0, file.c_str());
    // A frame shorter than 1 ms comes to 0 in whole milliseconds, and an elapsed time cannot be
    // divided by that. The answer has to be frame 1 at the start and at 1500 ms alike. The logo is
    // a plain local that the root never sees, so its picture is there without any step.
    EXPECT_EQ(logo.FrameAt(0), 1);
    EXPECT_EQ(logo.FrameAt(1500), 1);
    EXPECT_EQ(logo.mFrameFile, "data/menu/gfx/cloud1.tga");
    EXPECT_NE(logo.mSprite, nullptr);
}

// The picture's presence is checked by opening it: a FIFO without a writer must not hold the start up.
TEST_F(cLogoTest, AFifoForThePictureEndsTheSequenceQuietlyAtOnce)
{
    const std::string fifo = makeFifo("logo.tga");
    ASSERT_FALSE(fifo.empty());
    const std::string file = makeTempDir("logofifo") + "/logo.ini";
    std::ofstream(file) << "[Logo]\nname=" << fifo << "\nlenght=1\n";
    // Opening a FIFO for reading normally blocks until a writer appears. The check runs in a child
    // process so that such a wait would not hang the test run itself. It passes when the name was
    // taken from the file, no sprite was made and no message box came up.
    EXPECT_TRUE(trueInChild(makeTempDir("logofifo-run"), [&] {
        cBoxCapture bc;
        cLogo logo(0, file.c_str());
        return logo.mFrameFile == fifo && logo.mSprite == nullptr && bc.Boxes().empty();
    }));
}

TEST_F(cLogoTest, AVideoShowsEachFrameInTurnAndStopsOnTheLast)
{
    const std::string file = makeTempDir("logo") + "/video.ini";
    // Three frames share 300 ms, so each lasts 100 ms, or four steps. The 16 steps below cover 400
    // ms: past the last frame, yet well inside the show time of 1000.
    std::ofstream(file) << "[Video]\nname=data/menu/gfx/cloud%d.tga\nlenght=3\nvideo_time=300\nshow_time=1000\n";
    ShowMenu(new cLogo(0, file.c_str()));
    std::vector<std::string> shown;
    for (int i = 0; i < 16; ++i) {
        Step();
        const cLogo* logo = Top<cLogo>();
        ASSERT_NE(logo, nullptr) << i;
        // Only changes of picture are noted, so a video that started over would add a fourth entry
        // and fail the comparison.
        if (shown.empty() || shown.back() != logo->mFrameFile)
            shown.push_back(logo->mFrameFile);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"data/menu/gfx/cloud1.tga", "data/menu/gfx/cloud2.tga",
                                               "data/menu/gfx/cloud3.tga"}));
}

TEST_F(cLogoTest, FirstScreenLoadsOneStagePerUpdateIgnoresKeysThenFadesToTheMainMenu)
{
    ShowMenu(CreateFirstScreen());
    // 20 steps are exactly 500 ms and load nothing; the step after them runs stage 1. From there
    // each update runs one stage, so the four steps further down bring stages 2 to 5.
    Step(20); // the 500 ms wait
    EXPECT_TRUE(loadedStages().empty());
    Step();
    EXPECT_EQ(loadedStages(), std::vector<int>{1});
    // Both keys arrive with four stages still to go. Had either counted, the phase would have
    // moved on from PHASE_LOADING.
    Key(UI_KEY_ENTER);
    Key(UI_KEY_LBUTTON);
    auto* first = Top<UIFirstScreen>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mPhase, UIFirstScreen::PHASE_LOADING);
    Step(4);
    EXPECT_EQ(loadedStages(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(first->mPhase, UIFirstScreen::PHASE_PRESS_ANY_KEY);
    EXPECT_FALSE(first->FindChild("PressAnyKey")->mHidden);
    EXPECT_TRUE(first->FindChild("Loading")->mHidden);
    EXPECT_FLOAT_EQ(first->FindChild("Progress")->GetValue(), 1.0f);
    Step(2);
    Key('A');
    EXPECT_EQ(first->mPhase, UIFirstScreen::PHASE_FADING);
    // The fade started by the key still holds the screen at 975 ms and has handed over by 1025.
    // The stage count at the end shows that nothing was loaded a second time.
    Step(39);
    EXPECT_NE(Top<UIFirstScreen>(), nullptr);
    Step(2);
    EXPECT_NE(Top<UIMainMenu>(), nullptr);
    EXPECT_EQ(loadedStages().size(), 5u);
}

// ---- Main menu ----

class cMainMenuTest : public cFrontEnv {
protected:
    // Takes no step of its own, so the tests count time from the moment the menu appears. Their 41
    // or 42 opening steps exceed one second, after which the menu takes clicks.
    UIMainMenu* Open()
    {
        ShowMenu(CreateMainMenu());
        return Top<UIMainMenu>();
    }
};

TEST_F(cMainMenuTest, FirstStartAsksForANameThenWelcomesThatPlayer)
{
    UIMainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // No player exists in the fresh profile folder, so the menu asks for a name, but only once its
    // first second is over: nothing at 975 ms, the dialog by 1025.
    Step(39);
    EXPECT_EQ(menu->mModal, nullptr);
    Step(2);
    ASSERT_NE(menu->mModal, nullptr);
    EXPECT_TRUE(menu->mModal->IsNamed("DialogPlayer"));
    Step(14); // the dialog opens
    Type("Anna");
    Key(UI_KEY_ENTER);
    // Enter only starts the closing animation. The menu lets go of the dialog and shows the
    // welcome within these 350 ms.
    Step(14);
    EXPECT_EQ(menu->mModal, nullptr);
    EXPECT_FALSE(menu->FindChild("Welcome")->mHidden);
    EXPECT_EQ(textOf(menu->FindChild("Name")), u"Anna");
    EXPECT_EQ(gb_PlayerList.GetCount(), 1);
    EXPECT_EQ(gb_PlayerList.GetCurPlayer(), 0);
}

TEST_F(cMainMenuTest, TheSceneryShowsTheVersionAndTheBuildOnlyForInternalTests)
{
    UIMainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // A precondition: the empty build number below is expected only while internalTest is off.
    ASSERT_EQ(iniGetInt(GAME_INI, "test", "internalTest"), 0);
    const UIWnd* version = menu->FindChild("VersionNum");
    ASSERT_NE(version, nullptr);
    std::u16string expected;
    // The INI text is bytes and the widget text UTF-16, so each byte is widened. Going through
    // unsigned char keeps bytes above 127 from turning into large values where char is signed.
    for (const char* c = iniGetString(VERSION_INI, "version", "version"); *c; ++c)
        expected += static_cast<char16_t>(static_cast<unsigned char>(*c));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(textOf(version), expected);
    EXPECT_EQ(version->mSelect, 1);
    EXPECT_EQ(textOf(menu->FindChild("BuildNum")), u"");
}

TEST_F(cMainMenuTest, CasualModeOpensAtTheThreshold)
{
    const int open = GetBalanceInt("mode", "casualModeOpenLevel");
    ASSERT_GT(open, 0);
    // The two values sit on either side of the threshold: one mission short keeps casual mode
    // locked, the threshold itself opens it.
    for (int reached : {open - 1, open}) {
        MakePlayers({u"Bea"});
        gb_CurPlayerProfile.SetMode(GAME_MODE_ARCADE);
        // Progress is one running mission number, split into level and mission. With a MISSION_MAX
        // of 10, for example, 24 would be level 2, mission 4.
        gb_CurPlayerProfile.SetMission(reached / MISSION_MAX, reached % MISSION_MAX);
        gb_CurPlayerProfile.Save();
        UIMainMenu* menu = Open();
        Step(42);
        UIWnd* casual = menu->FindChild("Start_Casual");
        const bool locked = reached < open;
        EXPECT_EQ(casual->mState, locked ? UI_STATE_IGNORE : UI_STATE_NORMAL) << reached;
        EXPECT_EQ(UIMainMenu::IsCasualLocked(), locked);
        Click(casual);
        // A locked button is no choice: the menu stays.
        if (locked) {
            EXPECT_EQ(menu->mClosing, 0) << reached;
        }
        // Only an open casual mode is chosen (and kept in the profile).
        EXPECT_EQ(gb_CurPlayerProfile.GetMode(), locked ? GAME_MODE_ARCADE : GAME_MODE_CASUAL) << reached;
        // The tip explains the lock only while it holds.
        EXPECT_EQ(menu->mTip->IsShown(), locked) << reached;
        ShowMenu(nullptr);
        uiFlushDeleted();
    }
}

TEST_F(cMainMenuTest, PlayerLeadsToThePlayerMenuAfterTheFade)
{
    MakePlayers({u"Cleo"});
    UIMainMenu* menu = Open();
    Step(42);
    Click(menu->FindChild("Player"));
    EXPECT_EQ(menu->mClosing, 1);
    Step(39);
    EXPECT_EQ(Top<UIMainMenu>(), menu);
    Step(2);
    EXPECT_NE(Top<UIPlayerMenu>(), nullptr);
}

// Start leads, after the fade, to the comics page game.ini [comics] gives for the arcade game's
// place, else to the global map; casual mode never opens the comics.
TEST_F(cMainMenuTest, StartOpensTheComicsAtTheirPlacesAndElseTheGlobalMap)
{
    // The page number is not the rank of the place. Level 3 is the second place in [comics] but
    // opens page 3, because page 2 is the second page of sequence 1.
    struct sCase {
        const char* mButton;
        int mLevel, mMission;
        int mPage; // 0: the global map
    } cases[] = {
        {"Start_Arcade", 0, 0, 1}, {"Start_Arcade", 3, 0, 3}, {"Start_Arcade", 6, 0, 4},
        {"Start_Arcade", 8, 0, 5}, {"Start_Arcade", 1, 1, 0}, {"Start_Arcade", 3, 1, 0},
        {"Start_Casual", 0, 0, 0}, {"Start_Casual", 3, 0, 0},
    };
    const int open = GetBalanceInt("mode", "casualModeOpenLevel");
    for (const sCase& c : cases) {
        MakePlayers({u"Iris"});
        gb_CurPlayerProfile.Load();
        gb_CurPlayerProfile.SetMode(GAME_MODE_ARCADE);
        // Arcade progress goes to the threshold first and back to the case's place in the loop
        // below. The casual cases at 0-0 still expect their button to work, so having once reached
        // the threshold must be enough.
        gb_CurPlayerProfile.SetMission(open / MISSION_MAX, open % MISSION_MAX); // casual open
        // The loop gives both modes the same place and ends in casual. An arcade case therefore
        // finds its comics only if the clicked button sets the mode.
        for (int mode : {GAME_MODE_ARCADE, GAME_MODE_CASUAL}) {
            gb_CurPlayerProfile.SetMode(mode);
            gb_CurPlayerProfile.SetMission(c.mLevel, c.mMission);
            gb_CurPlayerProfile.SetCurrentLevel(c.mLevel);
        }
        gb_CurPlayerProfile.Save();
        // No page has the number 0, so the check at the end can tell that the way to the map left
        // the sequence alone, while a comics case must find its page number there.
        gb_ComicsSequence = 0;
        UIMainMenu* menu = Open();
        Step(42);
        Click(menu->FindChild(c.mButton));
        const std::string what = std::string(c.mButton) + " " + std::to_string(c.mLevel) + "-" + std::to_string(c.mMission);
        EXPECT_EQ(menu->mClosing, 1) << what;
        Step(39);
        EXPECT_EQ(Top<UIMainMenu>(), menu) << what;
        Step(2);
        if (c.mPage) {
            auto* comics = Top<UIComicsMenu>();
            ASSERT_NE(comics, nullptr) << what;
            EXPECT_EQ(comics->mPage, c.mPage) << what;
            EXPECT_EQ(gb_ComicsSequence, c.mPage) << what;
        } else {
            auto* map = Top<UIGlobalMap>();
            ASSERT_NE(map, nullptr) << what;
            EXPECT_FALSE(map->mCompleted) << what;
            // The map's items run level by level, so a place is found at level * MISSION_MAX +
            // mission.
            EXPECT_TRUE(map->mItems[c.mLevel * MISSION_MAX + c.mMission].mCurrent) << what;
            EXPECT_EQ(gb_ComicsSequence, 0) << what;
        }
        ShowMenu(nullptr);
        uiFlushDeleted();
    }
    gb_ComicsSequence = 1;
}

// A [comics] key the file lacks reads -1 and matches no place.
TEST_F(cMainMenuTest, AMissingComicsKeyMatchesNothing)
{
    const std::string dir = makeTempDir("comics");
    const std::string file = dir + "/game.ini";
    // Comics1Mission is left out on purpose. Place 0-0 matches Comics1Level, but the absent
    // mission reads -1 and the answer is 0, no page; a default of 0 would have matched. The second
    // place is complete and gives page 3.
    std::ofstream(file) << "[comics]\nComics1Level=0\nComics2Level=3\nComics2Mission=0\n";
    EXPECT_EQ(comicsPageAt(0, 0, file.c_str()), 0);
    EXPECT_EQ(comicsPageAt(3, 0, file.c_str()), 3);
    EXPECT_EQ(comicsPageAt(8, 0, file.c_str()), 0);
}

TEST_F(cMainMenuTest, HelpLeadsToTheHelpScreenAfterTheFade)
{
    MakePlayers({u"Dora"});
    UIMainMenu* menu = Open();
    Step(42);
    Click(menu->FindChild("Help"));
    EXPECT_EQ(menu->mClosing, 1);
    // 41 steps are 1025 ms, just past the fade that the click started.
    Step(41);
    auto* help = Top<UIHelpMenu>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->mPage, 1);
    EXPECT_FALSE(help->mInGame);
}

TEST_F(cMainMenuTest, OptionsLeadToTheOptionsScreenAfterTheFade)
{
    MakePlayers({u"Olga"});
    UIMainMenu* menu = Open();
    Step(42);
    Click(menu->FindChild("Options"));
    EXPECT_EQ(menu->mClosing, 1);
    Step(41);
    auto* options = Top<UIOptionsMenu>();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->mInGame);
}

TEST_F(cMainMenuTest, EscInTheExitDialogIsNoAndALateClickChangesNothing)
{
    MakePlayers({u"Eve"});
    UIMainMenu* menu = Open();
    Step(42);
    Click(menu->FindChild("Exit"));
    ASSERT_NE(menu->mModal, nullptr);
    // mModal is held as a more general type. The cast relies on the Exit button having opened the
    // yes/no dialog.
    auto* dialog = static_cast<UIDialogYesNo*>(menu->mModal);
    Step(14);
    ASSERT_TRUE(dialog->mFrame.IsOpen());
    Key(27);
    EXPECT_EQ(dialog->mFrame.mDialogState, UIDialog::STATE_CLOSING);
    // 50 ms into the closing animation the dialog and its buttons still exist, so the click
    // reaches a real widget and must not turn the No into a Yes.
    Step(2);
    Click(dialog->FindChild("DialogExitYes")); // during the closing animation
    EXPECT_FALSE(dialog->mYes);
    Step(14);
    EXPECT_EQ(menu->mModal, nullptr);
    EXPECT_EQ(menu->mClosing, 0);
    EXPECT_EQ(Top<UIMainMenu>(), menu);
}

TEST_F(cMainMenuTest, YesInTheExitDialogEndsTheProgram)
{
    MakePlayers({u"Finn"});
    UIMainMenu* menu = Open();
    Step(42);
    Click(menu->FindChild("Exit"));
    Step(14);
    Click(static_cast<UIBaseMenu*>(menu->mModal)->FindChild("DialogExitYes"));
    Step(14);
    // The menu begins its own fade only after the dialog has finished closing with Yes.
    EXPECT_EQ(menu->mClosing, 1);
    Step(42);
    EXPECT_NE(Top<UILastMenu>(), nullptr); // the farewell first
    // 242 steps make 6050 ms, enough for the farewell to run out. The end of the program shows
    // here as a root without children.
    Step(242);
    EXPECT_EQ(gb_RootWnd->ChildCount(), 0);
}

// ---- The name field and the player dialog ----

TEST(UIEditExt, RefusesTheThirtyCharacters)
{
    const std::string refused = "@#$%^&*()_+=\\|/'\"]}[{:;~`<>.,?";
    // Guards the escaped literal: a lost or doubled escape would change its length and the loop
    // would test the wrong set.
    ASSERT_EQ(refused.size(), 30u);
    for (char c : refused)
        EXPECT_TRUE(isNameCharRefused(static_cast<unsigned char>(c))) << c;
    for (char c : std::string("aZ09 -!"))
        EXPECT_FALSE(isNameCharRefused(static_cast<unsigned char>(c))) << c;
}

class cPlayerDialogTest : public cFrontEnv {
protected:
    UIDialogPlayer* Open()
    {
        // A bare UIBaseMenu hosts the dialog, so these tests see the dialog's own behaviour
        // without the main menu's reactions. The 14 steps let it finish opening.
        auto* menu = new UIBaseMenu;
        ShowMenu(menu);
        auto* dialog = static_cast<UIDialogPlayer*>(menu->AddChild(CreateDialogPlayer()));
        Step(14);
        return dialog;
    }
};

TEST_F(cPlayerDialogTest, RefusesABlankAtTheStartAndATenthCharacter)
{
    UIDialogPlayer* dialog = Open();
    ASSERT_TRUE(dialog->mFrame.IsOpen());
    // A blank is refused only at the start; the one inside the next name is kept.
    Type(" ");
    EXPECT_EQ(std::u16string(dialog->mEdit->mText), u"");
    // The @ and the dot are dropped, leaving Abcd, a blank and 1234. That makes nine characters,
    // so 5 and 6 find no room.
    Type("Ab@c.d 123456");
    EXPECT_EQ(std::u16string(dialog->mEdit->mText), u"Abcd 1234");
    // Type sends characters without key events, and OK is brought up to date on a key release. The
    // 4 sent here is such a key event and adds no text.
    Key('4');
    UIWnd* ok = dialog->FindChild("DialogPlayerOk");
    EXPECT_FALSE(ok->mHidden);
    EXPECT_EQ(ok->mState, UI_STATE_NORMAL);
    // An enabled OK reads like every other button (font row 1), not greyed out (row 0).
    EXPECT_EQ(fontRow(ok), 1);
}

TEST_F(cPlayerDialogTest, TheFieldTakesNoneOfTheThirtyCharacters)
{
    UIDialogPlayer* dialog = Open();
    Type("@#$%^&*()_+=\\|/'\"]}[{:;~`<>.,?");
    EXPECT_EQ(std::u16string(dialog->mEdit->mText), u"");
    EXPECT_TRUE(dialog->FindChild("DialogPlayerOk")->mHidden);
}

TEST_F(cPlayerDialogTest, HomeAndEndMoveTheCursorAndKeepTheFieldTyping)
{
    UIDialogPlayer* dialog = Open();
    Type("Ann");
    Key(UI_KEY_RIGHT); // a key release: OK follows the name and can take the selection
    ASSERT_EQ(dialog->FindChild("DialogPlayerOk")->mState, UI_STATE_NORMAL);
    ASSERT_EQ(dialog->Focused(), dialog->mEdit);
    // The steps build on one another. After Home and End the text is xAnny with the cursor behind
    // the y; Left moves it before the y, so the z lands there and gives xAnnzy.
    struct {
        int key;
        const char* typed;
        const char16_t* expect;
    } steps[] = {
        {UI_KEY_HOME, "x", u"xAnn"},
        {UI_KEY_END, "y", u"xAnny"},
        {UI_KEY_LEFT, "z", u"xAnnzy"},
    };
    for (const auto& s : steps) {
        Key(s.key);
        EXPECT_EQ(dialog->Focused(), dialog->mEdit) << s.key;
        Type(s.typed);
        EXPECT_EQ(std::u16string(dialog->mEdit->mText), s.expect) << s.key;
    }
}

TEST_F(cPlayerDialogTest, AnEmptyNameIgnoresEnterAndKeepsOkHidden)
{
    UIDialogPlayer* dialog = Open();
    Key(UI_KEY_ENTER);
    // Gives a wrongly started closing animation the time to finish, so the check for an open
    // dialog means something.
    Step(14);
    EXPECT_TRUE(dialog->mFrame.IsOpen());
    EXPECT_TRUE(dialog->FindChild("DialogPlayerOk")->mHidden);
    EXPECT_EQ(gb_PlayerList.GetCount(), 0);
}

TEST_F(cPlayerDialogTest, AnExistingNameSelectsThatPlayer)
{
    MakePlayers({u"Gina", u"Hal"});
    UIDialogPlayer* dialog = Open();
    // The name differs from Gina only in case and still finds her. Hal was made last and is
    // current, so index 0 shows a real switch, and the count of 2 shows that no third player was
    // made.
    Type("gina");
    Key(UI_KEY_ENTER);
    EXPECT_EQ(gb_PlayerList.GetCount(), 2);
    EXPECT_EQ(gb_PlayerList.GetCurPlayer(), 0);
    EXPECT_EQ(dialog->mFrame.mDialogState, UIDialog::STATE_CLOSING);
}

// ---- Player menu ----

class cPlayerMenuTest : public cFrontEnv {
protected:
    UIPlayerMenu* Open()
    {
        ShowMenu(CreatePlayerMenu());
        Step();
        return Top<UIPlayerMenu>();
    }
};

TEST_F(cPlayerMenuTest, TheNewPlayerLineFollowsTheListAndHidesWhenFull)
{
    MakePlayers({u"Ida", u"Jon", u"Kim"});
    UIPlayerMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    UIWnd* newPlayer = menu->FindChild("newPlayer");
    EXPECT_FALSE(newPlayer->mHidden);
    EXPECT_EQ(newPlayer->mY, menu->Line(0)->mY + 3 * PLAYER_LINE_STEP);
    EXPECT_EQ(textOf(menu->Line(2)), u"Kim");
    EXPECT_TRUE(menu->Line(3)->mHidden);
    EXPECT_TRUE(menu->IsNamed("Player"));
    // fontRow folds mState + mSelect into 0 to 3, negative sums included: -1 gives row 3 and 4
    // gives row 0.
    EXPECT_NE(fontRow(menu->FindChild("Str")), 0) << "the title is not drawn greyed out";

    // Three more players make six, which fills the list and leaves no line for a new one.
    MakePlayers({u"Lea", u"Max", u"Ned"});
    ShowMenu(CreatePlayerMenu());
    Step();
    EXPECT_TRUE(Top<UIPlayerMenu>()->FindChild("newPlayer")->mHidden);
}

TEST_F(cPlayerMenuTest, SelectWithoutAClickTakesTheCurrentPlayer)
{
    MakePlayers({u"Ola", u"Pia"});
    UIPlayerMenu* menu = Open();
    EXPECT_EQ(menu->mPlayerOnFocus, menu->Line(1));
    Click(menu->FindChild("PlayerSelect"));
    EXPECT_TRUE(menu->mClosing);
    // 22 steps are 550 ms, so this menu closes in about half the time the main menu needs.
    Step(22);
    EXPECT_NE(Top<UIMainMenu>(), nullptr);
    EXPECT_EQ(gb_PlayerList.GetCurPlayer(), 1);
}

TEST_F(cPlayerMenuTest, DeletingTheLastPlayerOpensTheDialogAndDeleteWithoutFocusDoesNothing)
{
    MakePlayers({u"Quin"});
    UIPlayerMenu* menu = Open();
    Step(2);
    Click(menu->FindChild("PlayerDelete"));
    // The player is gone as soon as the click returns, with no question asked. An empty list then
    // leads straight to the name dialog.
    EXPECT_EQ(gb_PlayerList.GetCount(), 0);
    EXPECT_EQ(menu->mPlayerOnFocus, nullptr);
    EXPECT_TRUE(menu->mNewPlayer);
    ASSERT_NE(menu->Dialog(), nullptr);
    // Keys reach only the dialog; a delete without a focused line does nothing.
    menu->mNewPlayer = false;
    // Notify is called directly because the open dialog would keep a click from reaching the
    // button.
    menu->Notify(menu->FindChild("PlayerDelete"));
    EXPECT_EQ(gb_PlayerList.GetCount(), 0);
}

TEST_F(cPlayerMenuTest, DeleteWithoutAFocusedLineKeepsEveryPlayer)
{
    MakePlayers({u"Sam", u"Tia"});
    gb_PlayerList.SetCurPlayer(-1); // no current player: nothing gets the focus
    UIPlayerMenu* menu = Open();
    ASSERT_EQ(menu->mPlayerOnFocus, nullptr);
    Click(menu->FindChild("PlayerDelete"));
    EXPECT_EQ(gb_PlayerList.GetCount(), 2);
    // The names are checked as well as the count, so a list that kept its size but lost its order
    // would be noticed.
    EXPECT_EQ(textOf(menu->Line(0)), u"Sam");
    EXPECT_EQ(textOf(menu->Line(1)), u"Tia");
    EXPECT_EQ(menu->Dialog(), nullptr);
}

TEST_F(cPlayerMenuTest, TheDialogTakesKeysAndMakesThePlayer)
{
    UIPlayerMenu* menu = Open();
    Click(menu->FindChild("newPlayer")); // hidden with no room? there is room: line 0
    ASSERT_NE(menu->Dialog(), nullptr);
    Step(14);
    Type("Rita");
    Key(UI_KEY_ENTER);
    Step(14);
    EXPECT_EQ(menu->Dialog(), nullptr);
    EXPECT_FALSE(menu->mNewPlayer);
    EXPECT_EQ(textOf(menu->Line(0)), u"Rita");
    EXPECT_FALSE(menu->Line(0)->mHidden);
}
