// The HUD's clicks: tool buttons toggle their tools with a start and a cancel event, locks keep a
// tool silent while the level still sees the click, tab buttons and the level's events switch the
// buildings panel, and the pointer tests keep map clicks off the HUD.

#include <gtest/gtest.h>

#include "engine/gfx/sprite.h"
#include "gui/hud/minimap.h"
#include "hud_fixture.h"
#include "shell/gamecursor.h"
#include "support/report_capture.h"
#include "support/sound_recorder.h"

namespace {

using HudTools = cHudFixture;

// The tests that need a minimap with a size of its own load this image first; the positions and
// shares they check are fractions of its width and height.
const char* const kLevelMiniMap = "data/maps/l1/mini.tga";

// Clicking the held tool again cancels it, while clicking another tool starts that one without a
// cancel event for the first. The rows check both paths through the events sent, the tool left
// held and the clicks the level sees.
TEST_F(HudTools, TwoToolClicksToggleOrHandOver)
{
    // mSent and mParams run in parallel: the n-th parameter belongs to the n-th event. The two
    // resource tools share their event kinds and are told apart only by the parameter, 1 for water
    // and 0 for energy; the other tools here send 2.
    struct sCase {
        int mFirst;
        int mSecond;
        std::vector<int> mSent;
        std::vector<int> mParams;
        int mPressed; // tool held at the end, -1 none
    };
    // In the last row Repair sends its start with 2, then the energy upgrade sends the shared
    // resource start with 0 and stays held. No IE_REPAIR_CANCEL is expected in between, since the
    // new start replaces the old tool.
    const sCase cases[] = {
        {TOOL_UPGRADE, TOOL_UPGRADE, {IE_UPGRADE_START, IE_UPGRADE_CANCEL}, {2, 2}, -1},
        {TOOL_UPGRADE, TOOL_REPAIR, {IE_UPGRADE_START, IE_REPAIR_START}, {2, 2}, TOOL_REPAIR},
        {TOOL_GIFT, TOOL_GIFT, {IE_GIFT_START, IE_GIFT_CANCEL}, {2, 2}, -1},
        {TOOL_DEMOLISH, TOOL_DEMOLISH, {IE_DEMOLISH_START, IE_DEMOLISH_CANCEL}, {2, 2}, -1},
        {TOOL_SERVICE_UPGRADE, TOOL_SERVICE_UPGRADE, {IE_SERVICE_UPGRADE_START, IE_SERVICE_UPGRADE_CANCEL}, {2, 2}, -1},
        {TOOL_WATER_UPGRADE, TOOL_WATER_UPGRADE, {IE_RESOURCE_TOOL_START, IE_RESOURCE_TOOL_CANCEL}, {1, 1}, -1},
        {TOOL_ENERGY_UPGRADE, TOOL_ENERGY_UPGRADE, {IE_RESOURCE_TOOL_START, IE_RESOURCE_TOOL_CANCEL}, {0, 0}, -1},
        {TOOL_REPAIR, TOOL_ENERGY_UPGRADE, {IE_REPAIR_START, IE_RESOURCE_TOOL_START}, {2, 0}, TOOL_ENERGY_UPGRADE},
    };
    EnableTools();
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(INSTRUMENT_NAMES[c.mFirst]) + " then " + INSTRUMENT_NAMES[c.mSecond]);
        // Both records add up over the test, and the checks below compare whole lists, so each
        // case has to start with them empty.
        mHeard.Clear();
        mLevel.mClicks.clear();
        Click(Tool(c.mFirst));
        Click(Tool(c.mSecond));
        EXPECT_EQ(Sent(), c.mSent);
        std::vector<int> params;
        for (const sRecordedEvent& e : mHeard.Events())
            params.push_back(e.mParam);
        EXPECT_EQ(params, c.mParams);
        EXPECT_EQ(mHud->PressedTool(), c.mPressed < 0 ? nullptr : Tool(c.mPressed));
        // One click each reaches the level; the release is not a second click.
        EXPECT_EQ(mLevel.mClicks, (std::vector<UIWnd*>{Tool(c.mFirst), Tool(c.mSecond)}));
        // Holds for both outcomes: a cancelled tool and one that handed over must each leave the
        // pressed look.
        EXPECT_NE(Tool(c.mFirst)->mState, UI_STATE_PRESS);
        // Leave nothing held for the next case.
        mHud->OnKeyUp(UI_KEY_LBUTTON, pt(kOffPanel, kOffPanel));
    }
}

// Only the building tool, Upgrade, ServiceUpgrade and the resource upgrades put the held tool
// button back to normal themselves.
TEST_F(HudTools, TheToolsThatResetTheHeldButton)
{
    // mResets tells whether notifying mSecond puts the first tool's button back to
    // UI_STATE_NORMAL. The held tool itself changes in every row, whatever mResets says.
    struct sCase {
        int mSecond;
        bool mResets;
    };
    const sCase cases[] = {
        {TOOL_UPGRADE, true},  {TOOL_SERVICE_UPGRADE, true}, {TOOL_ENERGY_UPGRADE, true},
        {TOOL_WATER_UPGRADE, true}, {TOOL_REPAIR, false}, {TOOL_DEMOLISH, false}, {TOOL_GIFT, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(INSTRUMENT_NAMES[c.mSecond]);
        // The first tool must differ from the second, or the second notification would be a toggle
        // and not a hand-over. Repair serves as the first one except in its own row, where
        // Demolish stands in.
        const int first = c.mSecond == TOOL_REPAIR ? TOOL_DEMOLISH : TOOL_REPAIR;
        mHud->Notify(Tool(first));
        // Notify is called directly, with no mouse press, so the test sets the pressed look by
        // hand. A normal state afterwards can then come only from the second notification.
        Tool(first)->mState = UI_STATE_PRESS;
        mHud->Notify(Tool(c.mSecond));
        EXPECT_EQ(Tool(first)->mState, c.mResets ? UI_STATE_NORMAL : UI_STATE_PRESS);
        EXPECT_EQ(mHud->PressedTool(), Tool(c.mSecond));
        // A release off the HUD forgets the held tool. Without it the next case would begin with
        // this one still held, and its first notification would already be a hand-over.
        mHud->OnKeyUp(UI_KEY_LBUTTON, pt(kOffPanel, kOffPanel));
    }
}

// A lock stops the tool's event and keeps it from becoming the held tool, but the click is still
// passed on to the level.
TEST_F(HudTools, ALockedToolSendsNothingButTheLevelSeesTheClick)
{
    struct sCase {
        int mLock;
        int mTool;
    };
    // Locks and tools have separate numberings, so each row pairs a lock with the tool it must
    // silence.
    const sCase cases[] = {
        {HUD_LOCK_GIFT, TOOL_GIFT},         {HUD_LOCK_SERVICE_UPGRADE, TOOL_SERVICE_UPGRADE},
        {HUD_LOCK_UPGRADE, TOOL_UPGRADE},   {HUD_LOCK_RESOURCE1, TOOL_WATER_UPGRADE},
        {HUD_LOCK_RESOURCE2, TOOL_ENERGY_UPGRADE}, {HUD_LOCK_REPAIR, TOOL_REPAIR},
        {HUD_LOCK_DEMOLISH, TOOL_DEMOLISH},
    };
    EnableTools();
    for (const sCase& c : cases) {
        SCOPED_TRACE(INSTRUMENT_NAMES[c.mTool]);
        mHeard.Clear();
        mLevel.mClicks.clear();
        mHud->mToolLocks[c.mLock] = 1;
        Click(Tool(c.mTool));
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(mLevel.mClicks, std::vector<UIWnd*>{Tool(c.mTool)});
        EXPECT_EQ(mHud->PressedTool(), nullptr);
        // Released again so that the next row tests its own lock alone.
        mHud->mToolLocks[c.mLock] = 0;
    }
    // The tutorial's call sets all seven in their order.
    mHud->SetControlLocks(true, false, true, false, true, false, true);
    // True means locked and is stored as 1. The alternating values make an argument shifted by one
    // place, or swapped with its neighbour, show up in the comparison.
    EXPECT_EQ(std::vector<int>(mHud->mToolLocks, mHud->mToolLocks + HUD_TOOL_LOCKS),
              (std::vector<int>{1, 0, 1, 0, 1, 0, 1}));
}

// One click on a resource button sends a complete order, with no start and cancel pair as the
// tools have. A locked resource sends no order and plays no click sound, yet the level still gets
// the click.
TEST_F(HudTools, AResourceButtonOrdersItsStationUpgradeWithAClick)
{
    struct sCase {
        int mResource;
        int mNumber;
        bool mLocked;
    };
    const sCase cases[] = {{0, 2, false}, {1, 3, false}, {1, 1, false}, {0, 1, true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(resourceButtonName(c.mResource, c.mNumber));
        mHeard.Clear();
        mLevel.mClicks.clear();
        // The lock belongs to the resource, not to the single button, and is written from the row
        // in every case. That is why the locked case may leave by continue and skip the reset at
        // the end of the loop.
        mHud->mResourceLocks[c.mResource] = c.mLocked;
        UIWnd* button = mHud->ResourcePanel()->Button(c.mResource, c.mNumber);
        ASSERT_NE(button, nullptr);
        // A new recorder for each case, made before the notification, so the counts below cover
        // this one click.
        cSoundRecorder sounds;
        mHud->Notify(button);
        EXPECT_EQ(mLevel.mClicks, std::vector<UIWnd*>{button});
        if (c.mLocked) {
            EXPECT_TRUE(Sent().empty());
            EXPECT_EQ(sounds.Count(HUD_CLICK_SOUND), 0u);
            continue;
        }
        EXPECT_EQ(Sent(), std::vector<int>{IE_RESOURCE_UPGRADE_ORDER});
        // The resource travels in the event's parameter and the number in its payload: the row {1,
        // 3} gives mParam 1 and a value word of 3.
        EXPECT_EQ(LastInterface()->mParam, c.mResource);
        EXPECT_EQ(LastInterface()->mPayload[IE_WORD_VALUE], c.mNumber);
        ASSERT_EQ(sounds.Count(HUD_CLICK_SOUND), 1u);
        // The click sound is placed on the screen at the button's x, so buttons further along
        // sound from further along.
        EXPECT_EQ(sounds.Plays().back().mScreenX, button->mX);
        mHud->mResourceLocks[c.mResource] = 0;
    }
}

// Placement toggles as the tools do, but the event also names the building type, and the cancel
// must name the same one as the start.
TEST_F(HudTools, ABuildingButtonTogglesThePlacementOfItsType)
{
    UIBuildingButton* house = mHud->BuildingsPanel()->Houses()->FindButton(3);
    ASSERT_NE(house, nullptr);
    mHud->Notify(house);
    mHud->Notify(house);
    EXPECT_EQ(Sent(), (std::vector<int>{IE_BUILDING_TOOL_START, IE_BUILDING_TOOL_CANCEL}));
    for (const sRecordedEvent& e : mHeard.Events())
        EXPECT_EQ(e.mPayload[IE_WORD_BUILDING], 3);
    EXPECT_EQ(mHud->PressedTool(), nullptr);

    // A button without a building is reported and sends nothing.
    const int type = house->mBuilding;
    // The type is taken away to reach the check on buttons without a building, and put back from
    // the saved value afterwards.
    house->mBuilding = BUILDING_NONE;
    mHeard.Clear();
    {
        cReportCapture reports;
        mHud->Notify(house);
        // The report is compared by the text of the failed condition, so rewording that condition
        // in the HUD, even with the same meaning, means changing this string too.
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"button->GetBuilding() != BUILDING_NONE"});
    }
    house->mBuilding = type;
    EXPECT_TRUE(Sent().empty());
}

TEST_F(HudTools, AReleaseOffTheHudForgetsThePressedTool)
{
    EnableTools();
    Click(Tool(TOOL_UPGRADE));
    // 0 says the HUD did not take the release, which still clears the held tool. The release on a
    // house button further down returns 1 and clears it as well.
    EXPECT_EQ(mHud->OnKeyUp(UI_KEY_LBUTTON, pt(500, 300)), 0);
    EXPECT_EQ(mHud->PressedTool(), nullptr);
    Click(Tool(TOOL_UPGRADE));
    // Two starts and no cancel: the release in between made the HUD forget the tool, so the second
    // click counts as a first one.
    EXPECT_EQ(Sent(), (std::vector<int>{IE_UPGRADE_START, IE_UPGRADE_START}));

    // A release on a house button of another tab forgets the tool as well.
    mHud->SetBuildingsTab(TAB_HOUSES);
    const int at = centreOf(mHud->BuildingsPanel()->Houses()->FindButton(1));
    EXPECT_EQ(mHud->OnKeyUp(UI_KEY_LBUTTON, at), 1);
    EXPECT_EQ(mHud->PressedTool(), nullptr);
}

TEST_F(HudTools, TabButtonsSwitchTheBuildingsPanelUnlessLocked)
{
    struct sCase {
        const char* mButton;
        int mLock;
        int mTab;
    };
    const sCase cases[] = {
        {"HouseButton", HUD_LOCK_HOUSES_TAB, TAB_HOUSES},
        {"BuildingsButton", HUD_LOCK_SPECIAL_TAB, TAB_SPECIAL},
        {"ServiceButton", HUD_LOCK_TOOLS_TAB, TAB_TOOLS},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mButton);
        // Each case starts on a tab other than its target, so that a switch and a refused switch
        // can be told apart.
        const int other = c.mTab == TAB_HOUSES ? TAB_SPECIAL : TAB_HOUSES;
        mHud->SetBuildingsTab(other);
        mHud->mTabLocks[c.mLock] = 1;
        mLevel.mClicks.clear();
        // With the lock set the tab stays as it was, though the level is still told of the click.
        Click(Item(c.mButton));
        EXPECT_EQ(Tab(), other);
        EXPECT_EQ(mLevel.mClicks, std::vector<UIWnd*>{Item(c.mButton)});
        mHud->mTabLocks[c.mLock] = 0;
        // Made after the locked click, so the single toggle sound counted below belongs to the
        // click that does switch.
        cSoundRecorder sounds;
        Click(Item(c.mButton));
        EXPECT_EQ(Tab(), c.mTab);
        EXPECT_EQ(sounds.Count(TAB_TOGGLE_SOUND), 1u);
    }
}

TEST_F(HudTools, TheLevelsEventsOpenTabs)
{
    // mWord5 is the event's payload word; for IE_BUILDINGS_TAB 1 asks for the special tab and 0
    // for the houses. mFrom is the tab open before the event and mTab the one expected after it.
    struct sCase {
        int mKind;
        intptr_t mWord5;
        int mLock; // -1 none
        int mFrom;
        int mTab;
    };
    // A lock guards only its own tab: with the houses tab locked, the event with word 1 still
    // opens the special tab. The last row is an event of another kind, which must leave the tab
    // alone.
    const sCase cases[] = {
        {IE_BUILDINGS_TAB, 1, -1, TAB_TOOLS, TAB_SPECIAL},
        {IE_BUILDINGS_TAB, 0, -1, TAB_TOOLS, TAB_HOUSES},
        {IE_BUILDINGS_TAB, 1, HUD_LOCK_SPECIAL_TAB, TAB_TOOLS, TAB_TOOLS},
        {IE_BUILDINGS_TAB, 0, HUD_LOCK_HOUSES_TAB, TAB_SPECIAL, TAB_SPECIAL},
        {IE_BUILDINGS_TAB, 1, HUD_LOCK_HOUSES_TAB, TAB_TOOLS, TAB_SPECIAL},
        {IE_TOOLS_TAB_ATTENTION, 0, -1, TAB_HOUSES, TAB_TOOLS},
        {IE_TOOLS_TAB_CLIENT, 0, -1, TAB_SPECIAL, TAB_TOOLS},
        {IE_TOOLS_TAB_OBSTACLE, 0, -1, TAB_HOUSES, TAB_TOOLS},
        {IE_TOOLS_TAB_ATTENTION, 0, HUD_LOCK_TOOLS_TAB, TAB_HOUSES, TAB_HOUSES},
        {IE_RESOURCE_PREVIEW_CLEAR, 0, -1, TAB_HOUSES, TAB_HOUSES},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << c.mKind << " word " << c.mWord5 << " lock " << c.mLock);
        mHud->SetBuildingsTab(c.mFrom);
        if (c.mLock >= 0)
            mHud->mTabLocks[c.mLock] = 1;
        PostInterface(c.mKind, c.mWord5);
        EXPECT_EQ(Tab(), c.mTab);
        if (c.mLock >= 0)
            mHud->mTabLocks[c.mLock] = 0;
    }
}

TEST_F(HudTools, AnEventSeenTwiceIsReportedAndHandledOnce)
{
    mHud->SetBuildingsTab(TAB_HOUSES);
    cInterfaceEvent event(IE_TOOLS_TAB_ATTENTION);
    mHud->OnEvent(&event);
    // The first delivery opened the tools tab. Going back to the houses makes a second handling
    // visible, because it would open the tools tab again.
    mHud->SetBuildingsTab(TAB_HOUSES);
    cReportCapture reports;
    // The same object keeps its mId, which now equals the last one the HUD has seen. The capture
    // starts just before, so the one report expected is from this delivery.
    mHud->OnEvent(&event);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"event->mId < 0xffffffff && event->mId != mLastEventId"});
    EXPECT_EQ(Tab(), TAB_HOUSES);
}

// Over the minimap the cursor shows the magnifier and the zoom hint hides; only then does a click
// there ask the HUD's observers to move the camera.
TEST_F(HudTools, OnlyOverTheMiniMapDoesAClickMoveTheCamera)
{
    mHud->SetMiniMapImage(kLevelMiniMap);
    cMiniMap* map = mHud->MiniMap();
    ASSERT_GT(map->Width(), 0);
    // A quarter across and half way down, which the camera event must carry as 0.25 and 0.5 of the
    // map.
    const sPoint inside{map->mX + map->Width() / 4, map->mY + map->Height() / 2};
    const int at = pt(inside.x, inside.y);

    mHud->UpdateMiniMapCursor({500, 300});
    EXPECT_FALSE(GetGameCursor()->mMagnifier);
    EXPECT_FALSE(Item("Zoom")->mHidden);
    // The move is asked for directly, without a click, to show that SendCameraMove itself refuses
    // while the last cursor update was off the minimap.
    mHud->SendCameraMove(0.25f, 0.5f);
    EXPECT_TRUE(mHeard.Kinds(sRecordedEvent::CAMERA).empty());

    restCursor(at);
    mHud->UpdateMiniMapCursor(inside);
    EXPECT_TRUE(GetGameCursor()->mMagnifier);
    EXPECT_TRUE(Item("Zoom")->mHidden);
    // 1 says the HUD took the press. The cursor update just before is what lets the move through.
    EXPECT_EQ(mHud->OnKeyDown(UI_KEY_LBUTTON, at), 1);
    ASSERT_EQ(mHeard.Kinds(sRecordedEvent::CAMERA), std::vector<int>{CAMERA_EVENT_MOVED});
    EXPECT_FLOAT_EQ(mHeard.Last().mRelX, 0.25f);
    EXPECT_FLOAT_EQ(mHeard.Last().mRelY, 0.5f);

    mHud->UpdateMiniMapCursor({500, 300});
    EXPECT_FALSE(GetGameCursor()->mMagnifier);
    EXPECT_FALSE(Item("Zoom")->mHidden);
}

// The camera's own event moves the minimap's frame.
TEST_F(HudTools, TheCameraMovesTheMiniMapFrame)
{
    mHud->SetMiniMapImage(kLevelMiniMap);
    // These are the shares of the map that the view covers, and they set the frame's size; the
    // camera event sets only its place. On a map 200 by 100 the frame would be 100 wide and 20
    // high, with its corner at 100, 50.
    mHud->SetMiniMapView(0.5f, 0.2f);
    cCameraEvent camera(CAMERA_EVENT_MOVED);
    camera.mRelX = 0.5f;
    camera.mRelY = 0.5f;
    Post(std::move(camera));
    const sRect frame = mHud->MiniMap()->ViewFrame();
    const int w = mHud->MiniMap()->Width(), h = mHud->MiniMap()->Height();
    EXPECT_EQ(frame.x, w / 2);
    EXPECT_EQ(frame.y, h / 2);
    EXPECT_EQ(frame.w, w / 2);
    EXPECT_EQ(frame.h, h / 5);
}

TEST_F(HudTools, TheHudAreasAndTheButtonsAmongThem)
{
    for (const char* name : {"Region1", "Region2", "HouseButton", "BuildingsButton", "ServiceButton"}) {
        const UIWnd* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        // A round area's place is its centre.
        const sPoint centre = item->Width() == 0 ? sPoint{item->mX, item->mY}
                                                 : sPoint{item->mX + item->Width() / 2, item->mY + item->Height() / 2};
        EXPECT_TRUE(mHud->IsOverHud(centre)) << name;
        EXPECT_TRUE(mHud->IsOverHudButtons(centre)) << name;
    }
    // The buttons' test is narrower than the HUD's: a spot on the panel's lower edge counts as HUD
    // but not as one of its buttons.
    const UIBuildingsPanel* panel = mHud->BuildingsPanel();
    const sPoint onPanel{panel->mX + 20, panel->mY + panel->Height() - 10};
    EXPECT_TRUE(mHud->IsOverHud(onPanel));
    EXPECT_FALSE(mHud->IsOverHudButtons(onPanel));
    EXPECT_FALSE(mHud->IsOverHud({500, 300}));
    EXPECT_FALSE(mHud->IsOverHud({5, 5}));
}

// The HUD's buttons take their own clicks; every drawn pixel of the art that takes none lies where
// the pointer counts as over the HUD (or, for the plate behind the minimap, over the minimap), so
// no map click lands under the HUD.
TEST_F(HudTools, EveryPixelOfThePassiveArtIsUnderTheHud)
{
    mHud->SetMiniMapImage(kLevelMiniMap);
    struct sCase {
        const char* mItem;
        bool mMiniMap;
    };
    // mMiniMap picks the pointer test that has to cover the item: IsOverMiniMap for the two items
    // around the minimap, IsOverHud for the rest.
    const sCase cases[] = {
        {"RightBottomPanel", false}, {"TimeBar", false},      {"HouseArrow", false}, {"BuildingArrow", false},
        {"ServiceArrow", false},     {"GoalLine", false},     {"LeftBottomPanel", true}, {"Zoom", true},
    };
    for (const sCase& c : cases) {
        const UIWnd* item = Item(c.mItem);
        ASSERT_NE(item, nullptr) << c.mItem;
        // UI_STATE_IGNORE marks an item that takes no clicks, and the same value picks the sprite
        // it is drawn with, whose pixels are tested below.
        EXPECT_EQ(item->mState, UI_STATE_IGNORE) << c.mItem;
        const CSprite* sprite = item->mSprites[UI_STATE_IGNORE];
        ASSERT_NE(sprite, nullptr) << c.mItem;
        ASSERT_NE(sprite->mAlpha, nullptr) << c.mItem;
        int outside = 0;
        for (int y = 0; y < sprite->mHeight; ++y)
            for (int x = 0; x < sprite->mWidth; ++x) {
                // Alpha is stored row by row, one entry for each pixel. Fully transparent pixels
                // are skipped, as nothing is drawn there for the pointer to be over.
                if (sprite->mAlpha[y * sprite->mWidth + x] == 0)
                    continue;
                const sPoint p{item->mX + x, item->mY + y};
                // Uncovered pixels are counted rather than checked one by one, so an item that
                // fails gives a single message with the size of the gap.
                outside += !(c.mMiniMap ? mHud->IsOverMiniMap(p) : mHud->IsOverHud(p));
            }
        EXPECT_EQ(outside, 0) << c.mItem;
    }
}

} // namespace
