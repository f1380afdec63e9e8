// The options screen from the main menu and as the game menu's overlay: the volumes heard at once
// and saved on leaving, the mode switch asked once per click, the tips flag, and the way back.

#include "gui/menus/frontend_env.h"

#include "engine/snd/snd.h"
#include "engine/sys/winstate.h"
#include "engine/ui/uiprogress.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/options.h"
#include "shell/gamemessage.h"
#include "support/draw_recorder.h"

namespace {

constexpr int kVeilSteps = OPTIONS_VEIL_MS / 25;

class OptionsMenu : public cFrontEnv {
protected:
    void SetUp() override
    {
        cFrontEnv::SetUp();
        MakePlayers({u"Opal"});
        gb_CurPlayerProfile.SetSoundVolume(0.8f);
        gb_CurPlayerProfile.SetMusicVolume(0.6f);
        gb_CurPlayerProfile.SetTipsOn(true);
        gb_CurPlayerProfile.Save();
    }
    void TearDown() override
    {
        if (gameModeSwitchPending())
            gameRequestModeSwitch();
        cFrontEnv::TearDown();
    }
    UIOptionsMenu* Open()
    {
        ShowMenu(CreateOptionsMenu(false));
        Step(2);
        return Top<UIOptionsMenu>();
    }
    // A click at the given fraction of the widget's width.
    static void ClickAt(UIWnd* wnd, float fraction)
    {
        ASSERT_NE(wnd, nullptr);
        const int at = uiPackPoint(wnd->mX + static_cast<int>(wnd->Width() * fraction),
                                   wnd->mY + wnd->Height() / 2);
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnMouseMove(0, at);
        }
        Key(UI_KEY_LBUTTON, at);
    }
    // The volumes and tips flag as stored: the profile read back over other values.
    static void Reload()
    {
        gb_CurPlayerProfile.SetSoundVolume(-1.0f);
        gb_CurPlayerProfile.SetMusicVolume(-1.0f);
        gb_CurPlayerProfile.Load();
    }
};

TEST_F(OptionsMenu, ShowsTheProfileAndTheDisplayMode)
{
    UIOptionsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsNamed("Options"));
    EXPECT_FLOAT_EQ(menu->FindChild("Sound")->GetValue(), 0.8f);
    EXPECT_FLOAT_EQ(menu->FindChild("Music")->GetValue(), 0.6f);
    EXPECT_EQ(menu->FindChild("Tips")->mFocus, 1);
    EXPECT_EQ(menu->FindChild("ScreenMode")->mFocus, (sysIsFullScreen() & 1) ? 1 : 0);
    EXPECT_EQ(menu->Focused(), menu->FindChild("OptionsOk"));
    EXPECT_FALSE(menu->mShowLogo);
    EXPECT_FALSE(menu->mShowBoard);
}

TEST_F(OptionsMenu, SlidersAreHeardAtOnceAndEscSavesTheValuesShown)
{
    UIOptionsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* mSlider;
        int mCategory;
        float mAt;
    } moves[] = {{"Sound", 0, 0.25f}, {"Music", 1, 0.75f}};
    for (const auto& m : moves) {
        ClickAt(menu->FindChild(m.mSlider), m.mAt);
        EXPECT_NEAR(menu->FindChild(m.mSlider)->GetValue(), m.mAt, 0.02f) << m.mSlider;
        EXPECT_NEAR(sndGetCategoryVolume(m.mCategory), m.mAt, 0.02f) << m.mSlider;
    }
    // Not yet saved.
    Reload();
    EXPECT_FLOAT_EQ(gb_CurPlayerProfile.GetSoundVolume(), 0.8f);
    Key(27);
    EXPECT_TRUE(menu->mClosing);
    Reload();
    EXPECT_NEAR(gb_CurPlayerProfile.GetSoundVolume(), 0.25f, 0.02f);
    EXPECT_NEAR(gb_CurPlayerProfile.GetMusicVolume(), 0.75f, 0.02f);
}

TEST_F(OptionsMenu, ScreenModeAsksOneSwitchPerClickAndTipsInvertTheFlag)
{
    UIOptionsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    UIWnd* mode = menu->FindChild("ScreenMode");
    const int first = mode->mFocus;
    for (int click = 1; click <= 2; ++click) {
        ASSERT_FALSE(gameModeSwitchPending());
        ClickAt(mode, 0.5f);
        EXPECT_TRUE(gameModeSwitchPending()) << click;
        EXPECT_EQ(mode->mFocus, (first + click) % 2) << click;
        gameRequestModeSwitch(); // the frame took it
    }
    for (bool expected : {false, true, false}) {
        ClickAt(menu->FindChild("Tips"), 0.5f);
        EXPECT_EQ(gb_CurPlayerProfile.IsTipsOn(), expected);
    }
    Step(1);
    // The pads light with their switch for the draw only.
    EXPECT_EQ(menu->FindChild("TipsPad")->mState, UI_STATE_IGNORE);
    Click(menu->FindChild("OptionsOk"));
    gb_CurPlayerProfile.SetTipsOn(true);
    gb_CurPlayerProfile.Load();
    EXPECT_FALSE(gb_CurPlayerProfile.IsTipsOn());
}

TEST_F(OptionsMenu, OkLeadsToANewMainMenuAfterTheVeil)
{
    UIOptionsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    Click(menu->FindChild("OptionsOk"));
    ASSERT_TRUE(menu->mClosing);
    Step(kVeilSteps - 2);
    EXPECT_EQ(Top<UIOptionsMenu>(), menu);
    Step(4);
    EXPECT_NE(Top<UIMainMenu>(), nullptr);
    EXPECT_EQ(gb_RootWnd->ChildCount(), 1);
}

// Open, the held veil dims the scenery once; closing, it is drawn once more, over everything.
TEST_F(OptionsMenu, TheVeilDimsTheSceneryAndThenCoversTheScreen)
{
    UIOptionsMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    Step(kVeilSteps + 2);
    cDrawRecorder rec;
    EXPECT_EQ(VeilAlphas(menu, rec), std::vector<uint32_t>{130});
    Click(menu->FindChild("OptionsOk"));
    Step(kVeilSteps / 2);
    const std::vector<uint32_t> closing = VeilAlphas(menu, rec);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_GT(closing[0], 130u);
    EXPECT_LT(closing[0], 230u);
}

// In game the options are the game menu's overlay: keys go to them, and OK or Esc tell the game
// menu, which removes them and stays.
TEST_F(OptionsMenu, InGameOkAndEscReturnToTheGameMenu)
{
    for (int key : {0, 27}) {
        ShowMenu(CreateGameMenu(0, 0));
        auto* game = Top<UIGameMenu>();
        ASSERT_NE(game, nullptr);
        Step(2);
        Click(game->FindChild("Options"));
        auto* options = dynamic_cast<UIOptionsMenu*>(game->mOverlay);
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->mInGame);
        EXPECT_EQ(game->FindChild("Options")->mState, UI_STATE_NORMAL);
        Step(2);
        if (key)
            Key(key);
        else
            Click(options->FindChild("OptionsOk"));
        EXPECT_TRUE(options->mClosing) << key;
        EXPECT_EQ(Top<UIGameMenu>(), game) << key; // Esc did not resume
        Step(kVeilSteps + 4);
        EXPECT_EQ(game->mOverlay, nullptr) << key;
        EXPECT_EQ(Top<UIGameMenu>(), game) << key;
    }
}

} // namespace
