// The shop's carousel: the ring it closes, the two turns and their one event each, and the order
// it draws its four slots in.

#include <string>
#include <vector>

#include "framework/animationmanager.h"
#include "framework/interfaceevents.h"
#include "gui/hud/buildingselector.h"
#include "popup_env.h"
#include "support/draw_recorder.h"
#include "support/event_recorder.h"

// Drives a cBuildingSelector through closing its ring and turning it, then compares the events it
// sent and the sprites it drew. SetUp has to hand over the pads, the three places and the
// listening recorder before Ring fills it, because closing the ring already sends an event. Time
// passes only through Run, in updates of 25 ms, and a whole turn takes 20 of them. Selected and
// Drawn reduce what the recorders caught to plain lists, so a test can check order as well as
// content.
class BuildingSelector : public cPopupEnv {
protected:
    void SetUp() override
    {
        cPopupEnv::SetUp();
        mSelector.SetPadAnims(getAnimation("BuildingSelector_Pad"), getAnimation("BuildingSelector_PadScale"));
        mSelector.SetPosition(0, sPoint{200, 150});
        mSelector.SetPosition(1, sPoint{512, 150});
        mSelector.SetPosition(2, sPoint{824, 150});
        mSelector.Attach(&mHeard);
    }
    void TearDown() override
    {
        mSelector.Detach(&mHeard);
        cPopupEnv::TearDown();
    }
    static cAnimation* Anim(int type) { return getAnimation(("Shop_House" + std::to_string(type)).c_str()); }
    static cAnimation* Zoom(int type) { return getAnimation(("Shop_House" + std::to_string(type) + "_Scale").c_str()); }
    void Ring(int entries)
    {
        for (int type = 1; type <= entries; ++type)
            mSelector.AddBuilding(type, Anim(type), Zoom(type));
        mSelector.CloseRing();
    }
    // The buildings of the events 24 heard, in order.
    std::vector<int> Selected() const
    {
        std::vector<int> out;
        for (const sRecordedEvent& e : mHeard.Events())
            if (e.mClass == sRecordedEvent::INTERFACE && e.mKind == IE_SELECTOR_BUILDING)
                out.push_back(int(e.mPayload[IE_WORD_BUILDING]));
        return out;
    }
    void Run(int updates)
    {
        for (int i = 0; i < updates; ++i)
            mSelector.Update(25);
    }
    // The sprites drawn, in order.
    std::vector<CSprite*> Drawn()
    {
        cDrawRecorder rec;
        mSelector.Draw();
        std::vector<CSprite*> out;
        for (const sDrawSprite& d : rec.Sprites())
            out.push_back(d.mSprite);
        return out;
    }
    // A missing animation gives null here instead of a crash while an expected list is being
    // built.
    static CSprite* Sprite(cAnimation* a) { return a ? a->Sprite() : nullptr; }

    cEventRecorder mHeard;
    cBuildingSelector mSelector;
};

TEST_F(BuildingSelector, ClosingTheRingCentresTheLastEntryAdded)
{
    Ring(4);
    EXPECT_EQ(mSelector.Centre()->mBuilding, 4);
    EXPECT_EQ(mSelector.Left()->mBuilding, 3);
    EXPECT_EQ(mSelector.Right()->mBuilding, 1);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(mHeard.Last().mParam, 2);
    mSelector.ScrollToLeft();
    Run(20);
    ASSERT_EQ(mSelector.Centre()->mBuilding, 3);
    // Closing an already closed ring is allowed: it jumps from 3 back to the last entry added and
    // sends the event again, hence 4, 3, 4.
    mSelector.CloseRing();
    EXPECT_EQ(mSelector.Centre()->mBuilding, 4);
    EXPECT_EQ(Selected(), (std::vector<int>{4, 3, 4}));
}

TEST_F(BuildingSelector, WithTwoEntriesLeftAndRightAreTheSameBuilding)
{
    Ring(2);
    EXPECT_EQ(mSelector.Centre()->mBuilding, 2);
    EXPECT_EQ(mSelector.Left()->mBuilding, 1);
    EXPECT_EQ(mSelector.Right()->mBuilding, 1);
}

TEST_F(BuildingSelector, ATurnBringsTheLeftOrRightEntryToTheCentre)
{
    Ring(5);
    const int left = mSelector.Left()->mBuilding, right = mSelector.Right()->mBuilding;
    mSelector.ScrollToLeft();
    // 19 updates are 475 ms, one short of the 500 ms turn, so the state must still be the turning
    // one.
    Run(19);
    EXPECT_EQ(mSelector.mState, SELECTOR_TO_LEFT);
    Run(1);
    EXPECT_EQ(mSelector.mState, SELECTOR_REST);
    EXPECT_EQ(mSelector.Centre()->mBuilding, left);
    mSelector.ScrollToRight();
    Run(20);
    EXPECT_EQ(mSelector.Centre()->mBuilding, 5);
    // Centre 5 has 4 on its left and 1 on its right. The first turn right only undid the turn
    // left, so this second one is needed to reach 1.
    mSelector.ScrollToRight();
    Run(20);
    EXPECT_EQ(mSelector.Centre()->mBuilding, right);
    EXPECT_EQ(Selected(), (std::vector<int>{5, left, 5, right}));
}

TEST_F(BuildingSelector, ATurnDuringATurnIsIgnored)
{
    Ring(3);
    // Drops the event sent by closing the ring, so that the lists below hold only what the turns
    // send.
    mHeard.Clear();
    mSelector.ScrollToLeft();
    Run(10);
    // Asked for halfway through the left turn. It must neither reverse that turn nor restart its
    // clock: 10 + 9 updates are still silent and the 20th reports 2, the left entry.
    mSelector.ScrollToRight();
    Run(9);
    EXPECT_TRUE(Selected().empty());
    Run(1);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    // Long enough for two more turns, so a request that had been queued instead of dropped would
    // show up as another event.
    Run(40);
    EXPECT_EQ(Selected(), std::vector<int>{2});
}

TEST_F(BuildingSelector, TheCentreIsDrawnLastAtRestAndTheSlotsInTurnOrderWhileTurning)
{
    Ring(3);  // at rest: left 2, centre 3, right 1, the waiting fourth 2
    cAnimation* pad = getAnimation("BuildingSelector_Pad");
    cAnimation* padScale = getAnimation("BuildingSelector_PadScale");
    // Pad and building come in pairs. Only the resting centre uses the scaled pad and the zoomed
    // picture; during a turn the plain ones serve for all four slots.
    const std::vector<CSprite*> rest = {Sprite(pad), Sprite(Anim(1)), Sprite(pad), Sprite(Anim(2)),
                                        Sprite(pad), Sprite(Anim(2)), Sprite(padScale), Sprite(Zoom(3))};
    EXPECT_EQ(Drawn(), rest);
    mSelector.ScrollToRight();
    Run(5);
    // slots 0, 1, 3, 2 show the left, centre, waiting and right entries
    const std::vector<CSprite*> turning = {Sprite(pad), Sprite(Anim(2)), Sprite(pad), Sprite(Anim(3)),
                                           Sprite(pad), Sprite(Anim(2)), Sprite(pad), Sprite(Anim(1))};
    EXPECT_EQ(Drawn(), turning);
    // Completes the 20 updates of the right turn; a ScrollToLeft sent earlier would be ignored.
    Run(15);
    mSelector.ScrollToLeft();
    Run(5);
    // now left 3, centre 1, right 2: turning left the ring is drawn from the entry before the left one
    const std::vector<CSprite*> left = {Sprite(pad), Sprite(Anim(2)), Sprite(pad), Sprite(Anim(3)),
                                        Sprite(pad), Sprite(Anim(2)), Sprite(pad), Sprite(Anim(1))};
    EXPECT_EQ(Drawn(), left);
}

TEST_F(BuildingSelector, SlotsGlideBetweenThePlaces)
{
    Ring(3);
    EXPECT_FLOAT_EQ(mSelector.mX[1].mValue, 512.0f);
    EXPECT_FLOAT_EQ(mSelector.mScale[1].mValue, SELECTOR_CENTRE_SCALE);
    // The waiting fourth slot has scale 0 at rest.
    EXPECT_FLOAT_EQ(mSelector.mScale[3].mValue, 0.0f);
    mSelector.ScrollToRight();
    // Half a turn: slot 2 is midway from 824 to 512, at 668, growing towards the centre's scale,
    // while slot 0 has shrunk from 1 to 0.5 on its way out.
    Run(10);
    EXPECT_NEAR(mSelector.mX[2].mValue, (824.0f + 512.0f) / 2, 0.5f);
    EXPECT_NEAR(mSelector.mScale[2].mValue, (1.0f + SELECTOR_CENTRE_SCALE) / 2, 0.01f);
    EXPECT_NEAR(mSelector.mScale[0].mValue, 0.5f, 0.01f);
}
