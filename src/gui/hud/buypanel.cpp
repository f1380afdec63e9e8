/*
 * Builds the purchase box from its ini file and decides which controls react. Everything starts
 * out ignored, and SetAmount then enables or disables the arrows and Buy to suit the amount.
 * Releases inside the arrow zones are passed on through Notify; nothing here changes the amount
 * itself.
 */
#include "gui/hud/buypanel.h"

#include "engine/core/ini.h"
#include "engine/core/translation.h"
#include "engine/ui/uidelete.h"

namespace {

constexpr const char* kLeft = "BuyArrowLeft";
constexpr const char* kRight = "BuyArrowRight";
constexpr const char* kBuy = "Buy";


struct sItem {
    const char* mSection;
    int mOrder;
};
constexpr sItem kItems[] = {{"Pad", -1}, {kLeft, -1},    {kRight, -1},   {kBuy, 0},
                            {"Cost", 1}, {"CostNum", 1}, {"Amount", 1}, {"Text", 0}};

} // namespace

void UIBuyPanel::Build()
{
    Load(BUY_PANEL_FILE, "Main");
    for (const sItem& item : kItems)
        CreateItem(BUY_PANEL_FILE, item.mSection, UI_STATE_IGNORE, item.mOrder);
    mLeftZone = iniGetInt(BUY_PANEL_FILE, kLeft, "boundXs");
    mRightZone = iniGetInt(BUY_PANEL_FILE, kRight, "boundXs");
    mHidden = true;
    mState = UI_STATE_IGNORE;
}

void UIBuyPanel::SetAmount(bool enabled, bool canAddOne, bool atLimit, int amount, int cost)
{
    UIWnd* left = FindChild(kLeft);
    UIWnd* right = FindChild(kRight);
    UIWnd* buy = FindChild(kBuy);
    UIWnd* amountText = FindChild("Amount");
    UIWnd* costText = FindChild("CostNum");
    // Zero or an uncovered amount disables all three controls, but both numbers are still written
    // below.
    if (amount > 0 && enabled) {
        if (amountText)
            amountText->mHidden = false;
        if (left) {
            // The arrow is only lifted out of IGNORE, so another state, such as ACTIVE, survives
            // the refresh.
            if (amount == 1)
                left->mState = UI_STATE_IGNORE;
            else if (left->mState == UI_STATE_IGNORE)
                left->mState = UI_STATE_NORMAL;
        }
        if (right) {
            // If one more is affordable but the limit is reached, this is false and the right
            // arrow is disabled.
            const bool more = canAddOne && !atLimit;
            if (right->mState == UI_STATE_IGNORE) {
                if (more)
                    right->mState = UI_STATE_NORMAL;
            } else if (!more) {
                right->mState = UI_STATE_IGNORE;
            }
        }
        if (buy)
            buy->mState = UI_STATE_NORMAL;
        if (costText)
            costText->mHidden = false;
    } else {
        for (UIWnd* w : {left, right, buy})
            if (w)
                w->mState = UI_STATE_IGNORE;
    }
    if (amountText)
        amountText->SetTextf("%d", amount);
    if (costText)
        costText->SetTextf("%d", cost);
}

void UIBuyPanel::SetText(const char* key)
{
    if (UIWnd* text = FindChild("Text"))
        text->SetText(iniGetWString(TRANSLATION_FILE, key));
}

int UIBuyPanel::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    const int px = uiPointX(position), py = uiPointY(position);
    // the zones grow away from the amount between the arrows
    if (UIWnd* left = FindChild(kLeft)) {
        // The zone runs left from the arrow's centre: an arrow at 100, 20 wide, with a zone of 60
        // accepts x from 51 to 109, as both ends are excluded.
        const int centre = left->mX + left->Width() / 2;
        if (centre - mLeftZone < px && px < centre && left->mY < py && py < left->mY + left->Height()) {
            Notify(left);
            return 0;
        }
    }
    if (UIWnd* right = FindChild(kRight)) {
        // This zone starts 5 pixels before the arrow: at 200 with a zone of 60 it accepts 196 to
        // 254.
        if (right->mX - 5 < px && px < right->mX + mRightZone - 5 && right->mY < py && py < right->mY + right->Height()) {
            Notify(right);
            return 0;
        }
    }
    return UIBaseMenu::OnKeyUp(key, position);
}

int UIBuyPanel::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    UIWnd* buy = FindChild(kBuy);
    // Moving off Buy ends its active state before the base menu sees the move; an ignored button
    // is left alone.
    if (buy && buy->mState == UI_STATE_ACTIVE && !buy->HitTest(uiPointX(position), uiPointY(position)))
        buy->mState = UI_STATE_NORMAL;
    return UIBaseMenu::OnMouseMove(buttons, position);
}

int UIBuyPanel::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    ApplyPressShift();
    UIWndSprite::Draw();
    RemovePressShift();
    return 0;
}
