// The HUD in a played level: first of the level window's own children, the mission's number and
// start money, a time bar that moves, and a minimap with the level's picture that follows the
// camera; none of it reports anything.

#include "level/level_harness.h"

#include <cmath>

#include "gui/hud/buildingspanel.h"
#include "gui/hud/goalinterface.h"
#include "level/maptargets.h"
#include "gui/hud/hud.h"
#include "gui/hud/minimap.h"
#include "map/mapsmanager.h"

namespace {

class HudInLevel : public LevelHarness {};

std::string text(const UIWnd* item)
{
    std::string s;
    for (const char16_t* c = item->mText; *c; ++c)
        s += static_cast<char>(*c);
    return s;
}

TEST_F(HudInLevel, LevelOneShowsItsNumberMoneyTimeAndMap)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    cInterface* hud = mGame->mInterface;
    ASSERT_NE(hud, nullptr);
    // Only the menu base's hidden "escape" item comes before it.
    EXPECT_EQ(mGame->mChildren[1], hud);
    EXPECT_EQ(text(hud->FindChild("MapNum")), "1-1");

    const int money = getMissionMoneyOnStart(0, 0);
    Step(61);
    EXPECT_EQ(text(hud->FindChild("MoneyNum")), std::to_string(money));

    // The time bar's fill shrinks as the level's time runs.
    const int full = hud->BarFillWidth();
    mGame->mLevelTimer.mElapsed = mGame->mLevelTimer.mPeriod / 2;
    Step(1);
    EXPECT_LT(hud->BarFillWidth(), full);
    EXPECT_GT(hud->BarFillWidth(), 0);

    // The level's picture, and a frame that is the view's share of the map.
    cMiniMap* mini = hud->MiniMap();
    ASSERT_GT(mini->Width(), 0);
    const sView& view = mGame->mMap->GetView();
    const sRect frame = mini->ViewFrame();
    EXPECT_NEAR(frame.w, mini->Width() * view.mW / mGame->mMap->mMapWidth, 1);
    EXPECT_NEAR(frame.h, mini->Height() * view.mH / mGame->mMap->mMapHeight, 1);

    // It follows the camera, and a click on it moves the camera there.
    mGame->mMap->SetCamera({0, 0});
    EXPECT_EQ(mini->ViewFrame().x, 0);
    EXPECT_EQ(mini->ViewFrame().y, 0);
    const sPoint at{mini->mX + mini->Width() - 2, mini->mY + mini->Height() - 2};
    hud->UpdateMiniMapCursor(at);
    // The press as the level hands it on over the HUD.
    EXPECT_EQ(hud->OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(at.x, at.y)), 1);
    EXPECT_GT(mGame->mMap->GetView().mCameraX, 0);
    EXPECT_GT(mini->ViewFrame().x, 0);
    EXPECT_EQ(mini->ViewFrame().x,
              int(std::lround(mini->Width() * float(mGame->mMap->GetView().mCameraX) / mGame->mMap->mMapWidth)));
    Step(LEVEL_DRAW_EVERY);
}

// The goal icons follow the level's targets: the money icon names the goal, and a goal once met
// greys out and leaves the tabs after its fade.
TEST_F(HudInLevel, TheGoalIconsFollowTheLevelsGoals)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 1));
    cInterface* hud = mGame->mInterface;
    UIGoalInterface* goals = hud->GoalInterface();
    ASSERT_NE(goals, nullptr);
    ASSERT_NE(hud->GetTargets(), nullptr);
    UIGoalIcon* money = nullptr;
    for (int i = 0; i < goals->IconCount(); ++i)
        if (dynamic_cast<UIMoneyGoalIcon*>(goals->Icon(i)))
            money = goals->Icon(i);
    ASSERT_NE(money, nullptr) << "the mission has a money goal";
    const int goal = getMissionGoalMoney(0, 1);
    ASSERT_GT(goal, 0);
    EXPECT_EQ(text(money->FindChild("MoneyText")), std::to_string(goal));
    const int active = goals->CountActive();
    EXPECT_FALSE(money->IsComplete());

    hud->GetTargets()->OnMoneyChanged(goal);
    Step(1);
    EXPECT_TRUE(money->IsComplete());
    Step(3000 / 25 + 2);
    EXPECT_EQ(goals->CountActive(), active - 1);
}

} // namespace
