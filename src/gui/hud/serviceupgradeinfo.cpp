/*
 * Keeps a caption and price pair together and draws it only while shown. Load lays the two texts
 * out once; Show then rewrites the number, fits the position to the screen and shifts both texts
 * by one offset. Update and Draw return at once while the shown flag is 0.
 */
#include "gui/hud/serviceupgradeinfo.h"

#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"

namespace {

constexpr const char* kCaption = "Money";
constexpr const char* kNumber = "MoneyNum";
constexpr int kScreenWidth = 1024;
constexpr int kEdge = 10;

} // namespace

UIServiceUpgradeInfo* CreateServiceUpgradeInfo()
{
    auto* info = new UIServiceUpgradeInfo;
    info->mIsShown = 0;
    info->Load(SERVICE_UPGRADE_INFO_FILE, "main");
    return info;
}

void UIServiceUpgradeInfo::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    UIWnd* caption = CreateItem(file, kCaption, UI_STATE_IGNORE, -1);
    UIWnd* number = CreateItem(file, kNumber, UI_STATE_IGNORE, 1);
    if (caption && number)
        number->mX = static_cast<int16_t>(caption->mX + caption->mXs + 5);
}

void UIServiceUpgradeInfo::Show(int price, const sPoint& point)
{
    mOldX = mX;
    mOldY = mY;
    UIWnd* caption = FindChild(kCaption);
    if (UIWnd* number = FindChild(kNumber))
        number->SetTextf("%d$", price);
    int w = 5;
    if (caption)
        w += grTextWidthW(caption->mFont, caption->mText, 0x0FFFFFFF) + caption->mXs;
    // w is the room needed on either side of the point. With w = 120, a point at x = 50 is moved
    // to 130, one at 1000 to 1024 - 10 - 120 = 894, and one at 500 stays.
    int x = point.x;
    if (point.x - w < 0)
        x = w + kEdge;
    else if (point.x + w > kScreenWidth)
        x = kScreenWidth - kEdge - w;
    int y = point.y;
    if (point.y - mYs / 2 < 0)
        y = mYs / 2;
    // the children follow by the difference, so caption and number keep their layout
    const int dx = x - mOldX, dy = y - mOldY;
    for (UIWnd* child : mChildren)
        child->Move(dx, dy);
    mX = static_cast<int16_t>(x);
    mY = static_cast<int16_t>(y);
    mIsShown = 1;
}

int UIServiceUpgradeInfo::Update(int ms)
{
    cUIDispatch dispatch;
    return mIsShown ? UIWnd::Update(ms) : 0;
}

int UIServiceUpgradeInfo::Draw()
{
    cUIDispatch dispatch;
    if (!mIsShown)
        return 0;
    ApplyPressShift();
    UIWndSprite::Draw();
    RemovePressShift();
    return 0;
}
