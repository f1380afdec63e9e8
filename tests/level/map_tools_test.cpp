// The order tools: their animations, taking and dropping them, the hover signs over a building,
// the building drag, and the presses and keys that reach the level while one is held.

#include "level/orders_fixture.h"

#include "level/shop.h"
#include "shell/toolcursors.h"

namespace {

class MapTools : public OrdersFixture {
protected:
    bool Held(int tool) const { return mGame->mDrag.mDragType == tool; }
    const CSprite* PadSprite() const { return mGame->mDrag.mAllowPad.mSprite; }
};

TEST_F(MapTools, StageFiveFindsEveryToolAnimation)
{
    const sGameCursors& cursors = getGameCursors();
    for (int tool = 0; tool < TOOL_KINDS; ++tool) {
        ASSERT_NE(cursors.mCursor[tool], nullptr) << tool;
        EXPECT_NE(cursors.mCursor[tool]->mSprite, nullptr) << tool;
        EXPECT_EQ(cursors.mSign[tool] == nullptr, tool == sCursorDrag::DRAG_REPAIR) << tool;
    }
    EXPECT_EQ(cursors.mSign[sCursorDrag::DRAG_GIFT], cursors.mCursor[sCursorDrag::DRAG_GIFT]);
    for (const cAnimation* pad : {cursors.mPad, cursors.mPadAllow, cursors.mPadNotAllow}) {
        ASSERT_NE(pad, nullptr);
        EXPECT_NE(pad->mSprite, nullptr);
    }
    EXPECT_NE(cursors.mPadAllow->mSprite, cursors.mPadNotAllow->mSprite);
    EXPECT_EQ(gb_ThunderProbability, GetBalanceInt("obstacle", "thunderProbability"));
}

// Taking a tool while another is held only drops the other, silently; the same tool stays.
TEST_F(MapTools, TakingToolsOneAfterTheOther)
{
    struct sCase {
        const char* mName;
        std::vector<int> mIds;
        int mHeld;
        size_t mTakeSounds;
    } cases[] = {
        {"gift twice", {IE_GIFT_START, IE_GIFT_START}, sCursorDrag::DRAG_GIFT, 1},
        {"repair over gift", {IE_GIFT_START, IE_REPAIR_START}, sCursorDrag::DRAG_NONE, 1},
        {"repair over gift, then repair", {IE_GIFT_START, IE_REPAIR_START, IE_REPAIR_START},
         sCursorDrag::DRAG_REPAIR, 2},
        {"power then water", {IE_RESOURCE_TOOL_START}, sCursorDrag::DRAG_POWER, 1},
    };
    for (const sCase& c : cases) {
        mGame->DropTool(false);
        cSoundRecorder sounds;
        for (int id : c.mIds)
            TakeTool(id, 0);
        EXPECT_EQ(mGame->mDrag.mDragType, c.mHeld) << c.mName;
        EXPECT_EQ(sounds.Count("object_menu_click"), c.mTakeSounds) << c.mName;
        EXPECT_EQ(sounds.Count("object_cancel"), 0u) << c.mName;
    }
    mGame->DropTool(false);
    TakeTool(IE_RESOURCE_TOOL_START, 1);
    EXPECT_TRUE(Held(sCursorDrag::DRAG_WATER));
}

// The drop clears the HUD's previews for both resources, then resets its tools; the sound only
// plays with the pointer on the screen.
TEST_F(MapTools, DroppingATool)
{
    struct sCase {
        int mX;
        bool mWithSound;
        size_t mCancels;
    } cases[] = {{1030, true, 0}, {500, true, 1}, {1024, true, 1}, {0, true, 1}, {500, false, 0}};
    for (const sCase& c : cases) {
        TakeTool(IE_DEMOLISH_START);
        SetGameCursorPos(uiPackPoint(c.mX, 300));
        cEventRecorder events;
        mGame->Attach(&events);
        cSoundRecorder sounds;
        mGame->DropTool(c.mWithSound);
        mGame->Detach(&events);
        EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE)) << c.mX;
        EXPECT_EQ(sounds.Count("object_cancel"), c.mCancels) << c.mX;
        ASSERT_EQ(events.Kinds(sRecordedEvent::INTERFACE),
                  (std::vector<int>{IE_RESOURCE_PREVIEW_CLEAR, IE_RESOURCE_PREVIEW_CLEAR, IE_TOOL_RESET}));
        EXPECT_EQ(events.At(0).mParam, 0);
        EXPECT_EQ(events.At(1).mParam, 1);
        EXPECT_EQ(events.At(2).mParam, 2);
    }
}

// A broken house: the repair tool's pad allows until a repair is planned.
TEST_F(MapTools, RepairPadOverABrokenHouse)
{
    cBuilding* house = House();
    ASSERT_NE(house, nullptr);
    house->SetBroken(true);
    const sGameCursors& cursors = getGameCursors();
    TakeTool(IE_REPAIR_START);
    PointAt(house);
    EXPECT_EQ(mGame->mDrag.mMarksMode, sCursorDrag::MARKS_PAD_UNDER);
    EXPECT_EQ(PadSprite(), cursors.mPadAllow->mSprite);
    EXPECT_TRUE(house->mBuildingWnd->mIsHover[0]);
    house->PlanRepair();
    PointAt(house);
    EXPECT_EQ(PadSprite(), cursors.mPadNotAllow->mSprite);
    // Off every building the sign goes and the house loses its mark.
    mGame->OnMouseMove(0, uiPackPoint(1, 1));
    EXPECT_EQ(mGame->mDrag.mMarksMode, sCursorDrag::MARKS_NONE);
    EXPECT_FALSE(house->mBuildingWnd->mIsHover[0]);
}

// Each tool holds over the buildings it can act on and shows its own sign there.
TEST_F(MapTools, HoverSignsByTool)
{
    cBuilding* rented = RentedHouse();
    cBuilding* empty = House();
    ASSERT_TRUE(rented && empty);
    const sGameCursors& cursors = getGameCursors();
    struct sCase {
        int mId;
        int mParam;
        cBuilding* mBuilding;
        int mMarks;
        bool mAllowed;
    } cases[] = {
        {IE_DEMOLISH_START, 2, empty, sCursorDrag::MARKS_PAD_UNDER, true},
        {IE_DEMOLISH_START, 2, rented, sCursorDrag::MARKS_PAD_UNDER, true},
        {IE_GIFT_START, 2, rented, sCursorDrag::MARKS_PAD_UNDER, true},
        {IE_GIFT_START, 2, empty, sCursorDrag::MARKS_NONE, false},
        {IE_UPGRADE_START, 2, rented, sCursorDrag::MARKS_NONE, false},
        {IE_SERVICE_UPGRADE_START, 2, rented, sCursorDrag::MARKS_NONE, false},
        {IE_RESOURCE_TOOL_START, 0, rented, sCursorDrag::MARKS_NONE, false},
    };
    for (const sCase& c : cases) {
        mGame->DropTool(false);
        TakeTool(c.mId, c.mParam);
        const int tool = mGame->mDrag.mDragType;
        PointAt(c.mBuilding);
        EXPECT_EQ(mGame->mDrag.mMarksMode, c.mMarks) << c.mId;
        if (c.mMarks == sCursorDrag::MARKS_NONE)
            continue;
        EXPECT_EQ(PadSprite(), (c.mAllowed ? cursors.mPadAllow : cursors.mPadNotAllow)->mSprite) << c.mId;
        EXPECT_EQ(mGame->mDrag.mToolSign.mSprite, cursors.mSign[tool]->mSprite) << c.mId;
    }
    // An open upgrade wish lets the upgrade tool hold; the pad then says whether it is affordable.
    rented->mIsClientAsking = 1;
    mGame->DropTool(false);
    TakeTool(IE_UPGRADE_START);
    PointAt(rented);
    EXPECT_EQ(PadSprite(), cursors.mPadAllow->mSprite);
    mGame->mPlayer->SetMoney(0);
    PointAt(rented);
    EXPECT_EQ(PadSprite(), cursors.mPadNotAllow->mSprite);
}

// With nobody asking for an upgrade any more, the next update drops the upgrade tool.
TEST_F(MapTools, UpgradeToolDroppedOnceNoClientAsks)
{
    cBuilding* house = RentedHouse();
    ASSERT_NE(house, nullptr);
    cClientEvent asked(CLIENT_EVENT_ASK_UPGRADE);
    asked.mBuilding = house;
    asked.mClient = house->mClientOwner;
    PostClientEvent(asked);
    ASSERT_EQ(mGame->mToolTargets[sCursorDrag::DRAG_UPGRADE], 1);
    TakeTool(IE_UPGRADE_START);
    Step(3);
    EXPECT_TRUE(Held(sCursorDrag::DRAG_UPGRADE));
    cClientEvent over(CLIENT_EVENT_UPGRADE_WISH_OVER);
    over.mBuilding = house;
    over.mClient = house->mClientOwner;
    PostClientEvent(over);
    cSoundRecorder sounds;
    Step();
    EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE));
    EXPECT_EQ(sounds.Count("object_cancel"), 1u);
}

// A house dragged from the panel snaps onto a plot where it may stand, with one catch sound.
TEST_F(MapTools, HouseDragSnapsOntoItsPlot)
{
    cBuilding* plot = OwnPlot();
    ASSERT_NE(plot, nullptr);
    DragHouse(ORDERS_HOUSE);
    ASSERT_EQ(mGame->mDrag.mBuilding, ORDERS_HOUSE);
    cSoundRecorder sounds;
    PointAt(plot);
    PointAt(plot);
    EXPECT_TRUE(mGame->mDrag.mIsAllowed);
    EXPECT_EQ(mGame->mDrag.mPos.x, mGame->mMap->GetBuildingScreenPos(plot).x);
    EXPECT_EQ(mGame->mDrag.mPos.y, mGame->mMap->GetBuildingScreenPos(plot).y);
    EXPECT_EQ(sounds.Count("object_catch"), 1u);
    mGame->OnMouseMove(0, uiPackPoint(3, 5));
    EXPECT_FALSE(mGame->mDrag.mIsAllowed);
    EXPECT_EQ(mGame->mDrag.mPos.x, 3);
    // Too little money: the plot refuses the house.
    mGame->mPlayer->SetMoney(getBuildingCost(ORDERS_HOUSE) - 1);
    PointAt(plot);
    EXPECT_FALSE(mGame->mDrag.mIsAllowed);
}

// The left press keeps the tool for its release; the right press drops it with its sound.
TEST_F(MapTools, PressesWhileAToolIsHeld)
{
    TakeTool(IE_DEMOLISH_START);
    KeyDown(UI_KEY_LBUTTON, 500, 300);
    EXPECT_TRUE(Held(sCursorDrag::DRAG_DEMOLISH));
    cSoundRecorder sounds;
    KeyDown(GAME_KEY_RBUTTON, 500, 300);
    EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE));
    EXPECT_EQ(sounds.Count("object_cancel"), 1u);
}

// A release over no building drops the tool with its sound; one that gives an order drops it
// silently, the order's own sound telling what happened.
TEST_F(MapTools, ReleasingATool)
{
    TakeTool(IE_DEMOLISH_START);
    mGame->OnMouseMove(0, uiPackPoint(3, 5));
    cSoundRecorder sounds;
    KeyUp(UI_KEY_LBUTTON, 3, 5);
    EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE));
    EXPECT_EQ(sounds.Count("object_cancel"), 1u);
    cBuilding* house = House();
    ASSERT_NE(house, nullptr);
    TakeTool(IE_DEMOLISH_START);
    sounds.Clear();
    ReleaseOver(house);
    EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE));
    EXPECT_EQ(sounds.Count("object_cancel"), 0u);
    EXPECT_EQ(sounds.Count("task_activated"), 1u);
    EXPECT_EQ(house->mState, BUILDING_STATE_DEMOLISHED);
}

// A cancel id within the drag's 200 ms is the same click again; after them it drops the tool.
TEST_F(MapTools, CancelIdsDropOnlyOnceTheDragTimerRanOut)
{
    struct sCase {
        int mStart, mCancel, mParam, mTool;
    } cases[] = {
        {IE_DEMOLISH_START, IE_DEMOLISH_CANCEL, 2, sCursorDrag::DRAG_DEMOLISH},
        {IE_REPAIR_START, IE_REPAIR_CANCEL, 2, sCursorDrag::DRAG_REPAIR},
        {IE_GIFT_START, IE_GIFT_CANCEL, 2, sCursorDrag::DRAG_GIFT},
        {IE_UPGRADE_START, IE_UPGRADE_CANCEL, 2, sCursorDrag::DRAG_UPGRADE},
        {IE_SERVICE_UPGRADE_START, IE_SERVICE_UPGRADE_CANCEL, 2, sCursorDrag::DRAG_SERVICE_UPGRADE},
        {IE_RESOURCE_TOOL_START, IE_RESOURCE_TOOL_CANCEL, 1, sCursorDrag::DRAG_WATER},
    };
    // Every tool has a target, so the update keeps them.
    for (int& targets : mGame->mToolTargets)
        targets = 1;
    for (const sCase& c : cases) {
        TakeTool(c.mStart, c.mParam);
        TakeTool(c.mCancel, c.mParam);
        EXPECT_TRUE(Held(c.mTool)) << c.mStart;
        Step(CURSOR_DRAG_PERIOD_MS / LEVEL_STEP_MS + 1);
        TakeTool(c.mCancel, c.mParam);
        EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE)) << c.mStart;
    }
    DragHouse(ORDERS_HOUSE);
    Step(CURSOR_DRAG_PERIOD_MS / LEVEL_STEP_MS + 1);
    cInterfaceEvent cancel(IE_BUILDING_TOOL_CANCEL);
    cancel.mPayload[IE_WORD_BUILDING] = ORDERS_HOUSE;
    PostInterfaceEvent(cancel);
    EXPECT_EQ(mGame->mDrag.mBuilding, 0);
}

TEST_F(MapTools, TheLevelsEndDropsTheToolSilently)
{
    TakeTool(IE_GIFT_START);
    cSoundRecorder sounds;
    mGame->EndLevel(true);
    EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE));
    EXPECT_EQ(sounds.Count("object_cancel"), 0u);
}

TEST_F(MapTools, DeveloperWordOpensTheShopAndDropsTheTool)
{
    SetFlag(DF_main_ChitsEnabled, true);
    TakeTool(IE_DEMOLISH_START);
    Type("qxj");
    EXPECT_TRUE(Held(sCursorDrag::DRAG_NONE));
    EXPECT_EQ(mGame->Focused(), mGame->mShop);
    EXPECT_EQ(mGame->mMap->mState, UI_STATE_IGNORE);
    EXPECT_EQ(mGame->mInterface->mState, UI_STATE_IGNORE);
}

// While the program-wide tuning is on, the arrows move the selected layout integer by one.
TEST_F(MapTools, LayoutTuningArrows)
{
    constexpr int kParam = PARAM_FLYING_COST_VEL;
    const int before = gb_GameParams->mValues[kParam];
    sLayoutTuning& tuning = layoutTuning();
    struct sCase {
        bool mOn;
        int mKey;
        int mStep;
    } cases[] = {{true, 39, 1}, {true, 37, -1}, {true, 40, 1}, {true, 38, -1}, {true, 'A', 0}, {false, 39, 0}};
    for (const sCase& c : cases) {
        tuning = {c.mOn, kParam};
        const int value = gb_GameParams->mValues[kParam];
        KeyDown(c.mKey);
        EXPECT_EQ(gb_GameParams->mValues[kParam], value + c.mStep) << c.mKey;
    }
    tuning = {};
    gb_GameParams->mValues[kParam] = before;
}

} // namespace
