// The city map between levels on fixture profiles: what is open, current and shown, the pick of a
// point, the hover scale, the completed form and the child count of the full map.

#include "gui/menus/frontend_env.h"

#include "gui/menus/globalmap.h"
#include "gui/menus/mainmenu.h"

namespace {

// Counts direct children whose name contains the part, so "House" matches House1 as well as
// House27.
int countNamed(const UIWnd* wnd, const char* part)
{
    int n = 0;
    for (const UIWnd* child : wnd->mChildren)
        if (std::string(child->mName).find(part) != std::string::npos)
            ++n;
    return n;
}

// Each test writes a profile, opens the map on it and reads the map's items, named children and
// animations. Points are numbered level * 3 + mission from zero, so point 4 is level 1, mission 1.
// Points are entries in mItems, not child windows, which is why the mouse is aimed through
// PointCentre.
class GlobalMap : public cFrontEnv {
protected:
    // A player whose game stands at (level, mission) with the furthest mission levelMax reached.
    void Profile(int levelMax, int level, int mission)
    {
        MakePlayers({u"Gina"});
        gb_CurPlayerProfile.SetMode(GAME_MODE_ARCADE);
        // 27, past the last mission, is the last level's mission count after its third win.
        const int top = std::min(levelMax / MISSION_MAX, LEVEL_MAX - 1);
        // For 4 this gives level 1, mission 1. For 27 the level is capped at 8 and the mission
        // becomes 27 - 24 = 3.
        gb_CurPlayerProfile.SetMission(top, levelMax - top * MISSION_MAX);
        // Must follow the call above, which records the furthest mission. With (27, 8, 2) both
        // calls address level 8, and this one moves the player back to mission 2.
        gb_CurPlayerProfile.SetMission(level, mission);
        gb_CurPlayerProfile.SetCurrentLevel(level);
        gb_CurPlayerProfile.Save();
    }
    UIGlobalMap* Open(int level, bool completed = false)
    {
        ShowMenu(CreateGlobalMap(level, completed));
        return Top<UIGlobalMap>();
    }
    static int PointCentre(UIGlobalMap* map, int i)
    {
        // Big and small points have different sprites, so the centre is worked out from the one
        // the point shows at the time of the call.
        const CSprite* s = map->PointAnim(i)->Sprite();
        return uiPackPoint(map->mItems[i].mX + s->mWidth / 2, map->mItems[i].mY + s->mHeight / 2);
    }
    static void Move(int at)
    {
        cUIDispatch dispatch;
        gb_RootWnd->OnMouseMove(0, at);
    }
};

TEST_F(GlobalMap, ANewProfileOpensOnlyTheFirstPoint)
{
    // No call to Profile here: the test needs the state a newly made player starts with.
    MakePlayers({u"Gina"});
    UIGlobalMap* map = Open(0);
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < GLOBAL_MAP_POINTS; ++i) {
        EXPECT_EQ(map->mItems[i].mOpen, i == 0) << i;
        EXPECT_EQ(map->mItems[i].mCurrent, i == 0) << i;
        // Locked is not the opposite of open: points 1 and 2 are closed, yet they are not locked
        // because they belong to the first level.
        EXPECT_EQ(map->mItems[i].mLocked, i >= MISSION_MAX) << i;
        // The big points are the very first one and the third of each level: 0, 2, 5, 8 and so on
        // up to 26.
        EXPECT_EQ(map->mItems[i].mBig, i == 0 || i % 3 == 2) << i;
    }
    EXPECT_EQ(countNamed(map, "Region"), 0);
    EXPECT_EQ(countNamed(map, "House"), 0);
    int shownTitles = 0;
    // All nine titles exist as children whatever the progress; the state tells which one is shown.
    for (int t = 1; t <= LEVEL_MAX; ++t) {
        UIWnd* title = map->FindChild(("Title" + std::to_string(t)).c_str());
        ASSERT_NE(title, nullptr) << t;
        shownTitles += title->mState == UI_STATE_NORMAL;
    }
    EXPECT_EQ(shownTitles, 1);
    EXPECT_EQ(map->FindChild("Title1")->mState, UI_STATE_NORMAL);
    EXPECT_NE(map->FindChild("Play"), nullptr);
    EXPECT_NE(map->FindChild("Menu"), nullptr);
    EXPECT_EQ(map->mAnims[GM_ANIM_BIG_CURRENT].Sprite(), map->PointAnim(0)->Sprite());
    EXPECT_EQ(map->PointAnim(1), &map->mAnims[GM_ANIM_SMALL_POINT1]);
    EXPECT_EQ(map->PointAnim(5), &map->mAnims[GM_ANIM_BIG_POINT2]);
}

// Mission 1-3 just won: level 2 mission 1 is current, three houses stand, the third appearing,
// and the district of level 2 pulses three times.
TEST_F(GlobalMap, AJustOpenedLevelShowsTheNewHouseAndPulsesItsDistrict)
{
    Profile(3, 1, 0);
    UIGlobalMap* map = Open(1);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->mItems[3].mCurrent);
    EXPECT_FALSE(map->mItems[0].mCurrent);
    for (int i = 0; i < GLOBAL_MAP_POINTS; ++i)
        EXPECT_EQ(map->mItems[i].mOpen, i <= 3) << i;
    ASSERT_EQ(countNamed(map, "House"), 3);
    for (int n = 1; n <= 3; ++n) {
        auto* house = dynamic_cast<UIMapHouse*>(map->FindChild(("House" + std::to_string(n)).c_str()));
        ASSERT_NE(house, nullptr) << n;
        EXPECT_EQ(house->IsAppearing(), n == 3) << n;
    }
    ASSERT_EQ(countNamed(map, "Region"), 1);
    // Districts are numbered from 2, the first level having none; the completed map goes up to
    // Region10.
    auto* region = dynamic_cast<UIMapRegion*>(map->FindChild("Region2"));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->mPulseTime, 0);
    EXPECT_EQ(map->FindChild("Title2")->mState, UI_STATE_NORMAL);
    EXPECT_EQ(map->FindChild("Title3")->mState, UI_STATE_IGNORE);

    auto* house = static_cast<UIMapHouse*>(map->FindChild("House3"));
    Step(40); // 1000 ms: grown to 1.3, fully opaque
    EXPECT_EQ(house->mPhase, UIMapHouse::PHASE_SETTLING);
    EXPECT_FLOAT_EQ(house->Scale(), 1.3f);
    EXPECT_EQ(house->Alpha(), 255);
    // Another 200 ms settles the house from 1.3 back to 1.
    Step(8);
    EXPECT_FALSE(house->IsAppearing());
    EXPECT_FLOAT_EQ(house->Scale(), 1.0f);

    int peak = 0;
    // Starts at 1200 ms because 48 steps of 25 ms have already run since the map opened.
    for (int ms = 48 * 25; ms < GLOBAL_MAP_REGION_PULSE_MS; ms += 25) {
        Step();
        peak = std::max(peak, region->mGlow);
    }
    EXPECT_EQ(peak, 128);
    Step(2);
    EXPECT_EQ(region->mGlow, 0);
    // The pulse must not start again once its time is over.
    Step(100);
    EXPECT_EQ(region->mGlow, 0);
}

TEST_F(GlobalMap, TheDistrictGlowRisesAndFallsThreeTimes)
{
    // Each pulse is dark for 600 ms, rises to 128 over the next 600 and falls over the last 600,
    // so 900 ms gives half, 64. The second and third pulses are sampled from offsets 1801 and
    // 3602.
    struct sCase {
        int mMs, mGlow;
    } cases[] = {{0, 0}, {600, 0}, {900, 64}, {1200, 128}, {1500, 64}, {1800, 0},
                 {1801 + 1200, 128}, {3602 + 900, 64}, {5400, 0}, {5401, 0}, {9000, 0}};
    for (const sCase& c : cases)
        EXPECT_EQ(globalMapRegionGlow(c.mMs), c.mGlow) << c.mMs;
    EXPECT_EQ(globalMapHoverMs(1.0f), 300);
    // The way back is shorter: 300 / 1.3 is 230.8, rounded to 231.
    EXPECT_EQ(globalMapHoverMs(1.3f), 231);
}

TEST_F(GlobalMap, AClickPicksAReachedPointAndSavesItAtOnce)
{
    Profile(4, 1, 1);
    UIGlobalMap* map = Open(1);
    ASSERT_NE(map, nullptr);
    Step(2);
    // An unreached point changes nothing.
    Key(UI_KEY_LBUTTON, PointCentre(map, 7));
    EXPECT_TRUE(map->mItems[4].mCurrent);
    EXPECT_FALSE(map->mItems[7].mCurrent);
    EXPECT_EQ(gb_CurPlayerProfile.GetCurrentLevel(), 1);
    // A point of the level before becomes current, and the profile store has it.
    Key(UI_KEY_LBUTTON, PointCentre(map, 2));
    EXPECT_TRUE(map->mItems[2].mCurrent);
    EXPECT_FALSE(map->mItems[4].mCurrent);
    // Going back to an earlier point does not close those already reached.
    EXPECT_TRUE(map->mItems[4].mOpen);
    // A separate profile object shows that the pick reached the store and not only
    // gb_CurPlayerProfile. The name is set first so that Load reads Gina's record.
    cPlayerProfile stored;
    stored.setPlayerName(u"Gina");
    stored.Load();
    EXPECT_EQ(stored.GetCurrentLevel(), 0);
    EXPECT_EQ(stored.GetMission(0), 2);
    EXPECT_EQ(stored.GetLevelMax(GAME_MODE_ARCADE), 4);
}

TEST_F(GlobalMap, TheHoverGrowsAPointToOnePointThreeIn300Ms)
{
    Profile(0, 0, 0);
    UIGlobalMap* map = Open(0);
    ASSERT_NE(map, nullptr);
    Step(1);
    Move(PointCentre(map, 0));
    EXPECT_TRUE(map->mItems[0].mHovered);
    // Six steps are 150 ms, half of the 300, so the scale is halfway from 1 to 1.3.
    Step(6);
    EXPECT_NEAR(map->mItems[0].mScale.mValue, 1.15f, 0.001f);
    Step(6);
    EXPECT_FLOAT_EQ(map->mItems[0].mScale.mValue, 1.3f);
    // A closed point never grows.
    Move(PointCentre(map, 1));
    EXPECT_FALSE(map->mItems[1].mHovered);
    EXPECT_FALSE(map->mItems[0].mHovered);
    // Nine steps would be 225 ms, just short of 231, hence ten.
    Step(10); // 231 ms back to 1
    EXPECT_FLOAT_EQ(map->mItems[0].mScale.mValue, 1.0f);
}

TEST_F(GlobalMap, TheCompletedMapOpensEverythingAndTakesAClickOrEnter)
{
    Profile(26, 8, 2);
    // Created before the map so that reports raised while it is being built are captured too.
    cReportCapture reports;
    UIGlobalMap* map = Open(8, true);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->FindChild("Play"), nullptr);
    EXPECT_EQ(map->FindChild("Menu"), nullptr);
    for (int i = 0; i < GLOBAL_MAP_POINTS; ++i) {
        EXPECT_TRUE(map->mItems[i].mOpen) << i;
        EXPECT_EQ(map->mItems[i].mCurrent, i == 26) << i;
        EXPECT_FALSE(map->mItems[i].mLocked) << i;
    }
    EXPECT_NE(map->FindChild("Region10"), nullptr);
    EXPECT_EQ(countNamed(map, "Region"), 9);
    EXPECT_EQ(countNamed(map, "House"), 27);
    EXPECT_TRUE(static_cast<UIMapHouse*>(map->FindChild("House27"))->IsAppearing());
    EXPECT_FALSE(static_cast<UIMapHouse*>(map->FindChild("House26"))->IsAppearing());
    // The full map's 50 children less Play and Menu.
    EXPECT_EQ(map->ChildCount(), 48);
    Step(2);
    for (int key : {UI_KEY_LBUTTON, UI_KEY_ENTER}) {
        cUIDispatch dispatch;
        // The key is taken, but point 0 under the pointer is not picked: point 26 is still current
        // afterwards.
        EXPECT_EQ(map->OnKeyDown(key, PointCentre(map, 0)), 1) << key;
    }
    EXPECT_TRUE(map->mItems[26].mCurrent);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
}

// The whole map: escape, Pad, Logo, 27 houses, nine regions, nine titles, Play and Menu.
TEST_F(GlobalMap, TheFullMapHoldsFiftyChildrenWithoutAReport)
{
    // With all 27 missions won the player still stands on the last point, level 8, mission 2.
    Profile(27, 8, 2);
    cReportCapture reports;
    UIGlobalMap* map = Open(8);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->ChildCount(), 50);
    EXPECT_EQ(countNamed(map, "House"), 27);
    EXPECT_EQ(countNamed(map, "Region"), 9);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
    // Any other window still reports its 48th child.
    UIWnd other;
    for (int i = 0; i < UI_CHILDREN_MAX; ++i)
        other.AddChild(new UIWnd);
    other.AddChild(new UIWnd);
    // The capture was empty just before, so this single report comes from the plain window and not
    // from the map with its 50 children.
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"ChildCount() < UI_CHILDREN_MAX"});
}

TEST_F(GlobalMap, MenuAndEscapeGoBackToTheMainMenu)
{
    for (const char* name : {"Menu", "escape"}) {
        Profile(0, 0, 0);
        UIGlobalMap* map = Open(0);
        ASSERT_NE(map, nullptr);
        Step(2);
        {
            cUIDispatch dispatch;
            // Notify is called directly with the child as sender, so no pointer position or key
            // routing is involved.
            map->Notify(map->FindChild(name));
        }
        uiFlushDeleted();
        EXPECT_NE(Top<UIMainMenu>(), nullptr) << name;
        // Empties the screen so that the next name starts from a newly opened map.
        ShowMenu(nullptr);
        uiFlushDeleted();
    }
}

} // namespace
