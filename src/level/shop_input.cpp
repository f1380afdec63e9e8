// The shop's clicks, keys, pointer, update and drawing.

#include "level/shop.h"

#include "buildings/interior.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "gui/hud/buypanel.h"
#include "gui/hud/servicepanel.h"

namespace {

constexpr int kRightButton = 2;
constexpr uint32_t kGlowMode = 0x1F010202; // additive, by the sprite's alpha

void drawCentred(sMaterial mode, const UIWnd& button, CSprite* sprite)
{
    // The frame sprites may be missing; then nothing is drawn.
    if (!sprite)
        return;
    // Lines up the two middles, so a larger sprite sticks out equally on both sides: a button at
    // 100, 80 wide, with a sprite of 100 gives x 90.
    const int x = button.mX + button.Width() / 2 - sprite->mWidth / 2;
    const int y = button.mY + button.Height() / 2 - sprite->mHeight / 2;
    grDrawSpriteMode(mode, x, y, sprite, 0);
}

} // namespace

// ---- Commands ----

int UIShop::Notify(UIWnd* sender)
{
    cUIDispatch dispatch;
    if (!sender)
        return 0;
    if (sender->IsNamed("Exit")) {
        // During the tutorial's shop step leaving, scrolling and buying do nothing, so the player
        // cannot get out of the step that way.
        if (!IsShopStep())
            Close();
        return 0;
    }
    // The pairs are crossed on purpose: the left arrow and the right house's button scroll left,
    // the right arrow and the left house's button scroll right.
    if (sender->IsNamed("BuildingArrowL") || sender->IsNamed("RightBldButton")) {
        if (!IsShopStep())
            mSelector.ScrollToLeft();
    } else if (sender->IsNamed("BuildingArrowR") || sender->IsNamed("LeftBldButton")) {
        if (!IsShopStep())
            mSelector.ScrollToRight();
    } else if (sender->IsNamed("Buy")) {
        if (!IsShopStep()) {
            // Buy needs the selected ids, so it runs first. The panel is hidden afterwards even if
            // the purchase was refused.
            Buy(mSelectedService, mSelectedFurniture);
            ShowBuyPanel(false);
        }
    } else if (sender->IsNamed("BuyArrowLeft")) {
        // The arrow stops at 1; an amount of 0 is left as it is.
        if (mItemAmount > 1) {
            --mItemAmount;
            UpdateBuyPanel();
        }
    } else if (sender->IsNamed("BuyArrowRight")) {
        // One more piece must be paid for and fit under the cap. At price 30, amount 3 and money
        // 100 it would need 120, so the amount stays 3.
        if (mMoney >= mItemCost * (mItemAmount + 1) && mItemCap >= mOwned + mItemAmount + 1) {
            ++mItemAmount;
            UpdateBuyPanel();
        }
    }
    return UIBaseMenu::Notify(sender);
}

// ---- Input ----

int UIShop::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (!mIsOpen)
        return 0;
    // A page is not a child of the menu, so keys, pointer, update and drawing are passed to it by
    // hand. Here it gets the key before the menu's own items.
    if (UIServicePanel* panel = SelectedPanel())
        panel->OnKeyDown(key, position);
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIShop::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    if (!mIsOpen)
        return 0;
    if (UIServicePanel* panel = SelectedPanel())
        panel->OnMouseMove(buttons, position);
    const int result = UIBaseMenu::OnMouseMove(buttons, position);
    UIWnd* exit = FindChild("Exit");
    // Puts the exit button back to normal once the pointer has left it; a pressed button is not
    // touched.
    if (exit && exit->mState == UI_STATE_ACTIVE && !exit->HitTest(uiPointX(position), uiPointY(position)))
        exit->mState = UI_STATE_NORMAL;
    return result;
}

int UIShop::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (!mIsOpen)
        return 0;
    const bool outside = mBuyPanel && !mBuyPanel->HitTest(uiPointX(position), uiPointY(position));
    // The right button hides the panel from anywhere, the left one only when released outside it.
    // This comes before the page gets the key, so if the page then reports a pick, SelectItem can
    // show the panel again.
    if ((key == kRightButton || (key == UI_KEY_LBUTTON && outside)) && !IsShopStep())
        ShowBuyPanel(false);
    if (UIServicePanel* panel = SelectedPanel())
        panel->OnKeyUp(key, position);
    return UIBaseMenu::OnKeyUp(key, position);
}

// ---- Update and drawing ----

int UIShop::Update(int ms)
{
    cUIDispatch dispatch;
    if (!mIsOpen)
        return 0;
    // A negative index turns into a huge number in the cast, so this one comparison catches both
    // ends, and an empty list too.
    CHECK_TEXT(size_t(mInteriorIndex) < mInteriors.size(), "mInteriorIndex < mInteriors.size()");
    if (UIServicePanel* panel = SelectedPanel())
        panel->Update(ms);
    mSelector.Update(ms);
    UIBaseMenu::Update(ms);
    return 0;
}

void UIShop::DrawSelectFrame(const char* name)
{
    UIWnd* button = FindChild(name);
    if (!button || (button->mState != UI_STATE_ACTIVE && button->mState != UI_STATE_PRESS))
        return;
    // The plain frame goes first and the glow is added over it; the other way round the frame
    // would cover the glow.
    drawCentred(sMaterial(GR_MODE_COPY), *button, mSelectFrame);
    drawCentred(sMaterial(kGlowMode), *button, mSelectFrameAdd);
}

int UIShop::Draw()
{
    cUIDispatch dispatch;
    if (!mIsOpen)
        return 0;
    UIWnd* pad = FindChild("Pad");
    // Drawn from back to front: pad, interior, frame, other items, page, buy panel, carousel. The
    // pad and the buy panel are left out of the loop below so that they are not drawn twice.
    DrawChildShifted(pad);
    UIInterior* interior = SelectedInterior();
    if (CHECK_TEXT(interior != nullptr, "mInteriorIndex < mInteriors.size()"))
        interior->Draw();
    mBuildingFrame.Draw();
    for (int i = 0; i < ChildCount(); ++i) {
        UIWnd* child = Child(i);
        if (child != pad && child != mBuyPanel)
            DrawChildShifted(child);
    }
    if (UIServicePanel* panel = SelectedPanel())
        panel->Draw();
    // After the page, so the panel covers the items it opens beside.
    if (mBuyPanel)
        mBuyPanel->Draw();
    if (mSelector.mHead)
        mSelector.Draw();
    // The frames belong to the side buttons, so they are left out unless the carousel is at rest.
    if (mSelector.mState == SELECTOR_REST) {
        DrawSelectFrame("LeftBldButton");
        DrawSelectFrame("RightBldButton");
    }
    return 0;
}
