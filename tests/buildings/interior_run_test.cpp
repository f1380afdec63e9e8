// Interiors driven as the pop-up drives them, headless: pointer and clicks through the input
// handlers, frames drawn into the back buffer and compared with a stored checksum.

#include "buildings/interior.h"

#include "buildings/buildfactory.h"
#include "buildings/interiorwidgets.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"
#include "interior_fixture.h"

#include <gtest/gtest.h>

namespace {

// The pop-up's part: a stair click switches the floor.
class cFloorSwitch : public UIWnd {
public:
    // Toggles between 0 and 1, so it suits two-floor houses only. A null sender, another widget or
    // an unset interior changes nothing.
    int Notify(UIWnd* sender) override
    {
        if (sender && sender->IsNamed("Floor") && mInterior)
            mInterior->SetFloor(1 - mInterior->mCurFloor);
        return 1;
    }
    UIInterior* mInterior = nullptr;
};

// Returns a reference, so callers can both read and write the pixel. The pitch is in bytes and a
// pixel takes two, hence the division. Coordinates are not checked.
uint16_t& pixel(int x, int y)
{
    CSprite* screen = grGetScreen();
    grSpriteLock(screen);
    return screen->mPixels[y * (screen->mPitch / 2) + x];
}

// Mixes in the low byte and then the high byte of each pixel, row by row, so both colour and
// position count. Padding beyond the visible width is left out.
uint32_t screenChecksum()
{
    CSprite* screen = grGetScreen();
    uint32_t h = 2166136261u;
    for (int y = 0; y < screen->mHeight; ++y)
        for (int x = 0; x < screen->mWidth; ++x) {
            const uint16_t v = pixel(x, y);
            h = (h ^ (v & 0xFF)) * 16777619u;
            h = (h ^ (v >> 8)) * 16777619u;
        }
    return h;
}

void clearScreen()
{
    CSprite* screen = grGetScreen();
    for (int y = 0; y < screen->mHeight; ++y)
        for (int x = 0; x < screen->mWidth; ++x)
            pixel(x, y) = 0;
}

// Sends the move first, as a real pointer would, so the widget under the point knows of it before
// the button goes down and up.
void click(UIWnd& wnd, const sPoint& at)
{
    const int p = uiPackPoint(at.x, at.y);
    wnd.OnMouseMove(0, p);
    wnd.OnKeyDown(UI_KEY_LBUTTON, p);
    wnd.OnKeyUp(UI_KEY_LBUTTON, p);
}

sPoint centreOf(const UIWnd* w) { return {w->mX + w->Width() / 2, w->mY + w->Height() / 2}; }

} // namespace

class InteriorRun : public InteriorFixture {};

TEST_F(InteriorRun, TheStairSwitchesFloorsAndTheArrowsScrollTheWideHouse)
{
    cFloorSwitch popup;
    auto in = Open(7);
    popup.mChildren.push_back(in.get());
    in->mParent = &popup;
    popup.mInterior = in.get();
    in->Update(25);
    click(*in, centreOf(in->mStairs[0]));
    EXPECT_EQ(in->mCurFloor, 1);
    in->Update(25);
    // Each floor has its own stair, so the way back goes through entry 1.
    click(*in, centreOf(in->mStairs[1]));
    EXPECT_EQ(in->mCurFloor, 0);
    // The unique_ptr owns the interior, so the hand-made link is undone on both sides before
    // either object goes away.
    in->mParent = nullptr;
    popup.mChildren.clear();

    auto wide = Open(8);
    wide->Update(25);
    const UIWnd* right = wide->FindChild("InteriorRight");
    ASSERT_NE(right, nullptr);
    click(*wide, centreOf(right));
    click(*wide, centreOf(right));
    // Each click scrolls by 10: two to the right give 20, one back gives 10.
    EXPECT_EQ(wide->mScroll.x, 20);
    click(*wide, centreOf(wide->FindChild("InteriorLeft")));
    EXPECT_EQ(wide->mScroll.x, 10);
}

TEST_F(InteriorRun, ATwoFloorHouseWithPlacedAndTurnedPiecesDrawsItsStoredFrame)
{
    auto in = Open(6);
    cDynamicFurniture* bed = in->AddFurniture(in->TileCenterToScreen({3, 1}), 6);
    cDynamicFurniture* sofa = in->AddFurniture(in->TileCenterToScreen({1, 3}), 1);
    cDynamicFurniture* lamp = in->AddFurniture(in->TileCenterToScreen({4, 3}), 5);
    ASSERT_TRUE(bed && sofa && lamp);
    in->RotateFurniture(sofa);
    in->RotateFurniture(bed);
    // A piece under the pointer is drawn in another style, so the pointer is parked at a fixed
    // point to keep the frame repeatable.
    in->OnMouseMove(0, uiPackPoint(10, 10));
    // Pixels left by earlier drawing would otherwise enter the checksum.
    clearScreen();
    in->Draw();
    EXPECT_EQ(screenChecksum(), 0xFF7DD0C6u);
    // Outside the view nothing is drawn.
    EXPECT_EQ(pixel(200, 100), 0);
    EXPECT_NE(pixel(520, 480), 0);
    for (cDynamicFurniture* p : {bed, sofa, lamp})
        delete p;
    // The pieces were just deleted, so the lists are emptied before the interior is destroyed with
    // dangling pointers in them.
    for (int f = 0; f < 2; ++f)
        in->mMovable[f].Clear();
}

class FurnitureShutDown : public InteriorFixture {};

TEST_F(FurnitureShutDown, ClearingThePoolAndThePrototypesFreesThemAll)
{
    // A full pool is the precondition: no interior may still hold a piece when the pool is
    // cleared.
    EXPECT_EQ(getStaticFurniturePool().FreeCount(), 200);
    clearStaticFurniturePool();
    clearFurniturePrototypes();
    EXPECT_EQ(getStaticFurniturePool().FreeCount(), 0);
    EXPECT_EQ(findFurniturePrototype(1), nullptr);
    // A later load fills both again.
    createStaticFurniturePool();
    GetBuildFactory().LoadFurniturePrototypes();
    EXPECT_EQ(getStaticFurniturePool().FreeCount(), 200);
    EXPECT_NE(findFurniturePrototype(30), nullptr);
}
