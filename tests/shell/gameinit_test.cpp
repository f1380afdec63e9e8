// The start-up's choice between the normal and the quick start.
#include <gtest/gtest.h>

#include "engine/ui/uiwnd.h"
#include "shell/gamecursor.h"
#include "shell/gameinit.h"
#include "gui/widgets/screenroot.h"
#include "gui/menus/logo.h"
#include "player/playerlist.h"
#include "shell/shell_env.h"

namespace {

class cGameStartTest : public cMenuEnv {
protected:
    void SetUp() override
    {
        cMenuEnv::SetUp();
        gb_RootWnd = new UIWnd;
    }
    void TearDown() override
    {
        delete gb_RootWnd;
        gb_RootWnd = nullptr;
        DestroyGameCursor();
        gb_PlayerList.SetCurPlayer(-1);
        cMenuEnv::TearDown();
    }
};

TEST_F(cGameStartTest, QuickStartWithoutACurrentPlayerMakesTheNormalStart)
{
    for (int index : {-1, PLAYERS_MAX}) {
        gb_PlayerList.SetCurPlayer(index);
        gameQuickStart();
        ASSERT_EQ(gb_RootWnd->ChildCount(), 1) << index;
        // The normal start's first logo: nothing of the quick start ran, no stage was loaded by it.
        const cLogo* logo = dynamic_cast<cLogo*>(gb_RootWnd->Child(0));
        ASSERT_NE(logo, nullptr) << index;
        EXPECT_EQ(logo->mIndex, 0);
        EXPECT_NE(GetGameCursor(), nullptr);
        CloseAllMenus();
    }
}

} // namespace
