/*
 * Shows a small window above a building with its name and a row of hearts for its tenant. Show
 * places it and starts a fade-in; after that the level and hearts are read from the building on
 * each draw, so the row follows the game by itself. The window closes once the building has no
 * settled tenant. The length of the row comes from a global table, which CreateGiftInfo fills
 * before it builds the window.
 */
#include "gui/hud/giftinfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/errorbox.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "framework/types.h"
#include "tables/balance.h"

namespace {

constexpr const char* kName = "BuildingStr";
constexpr int kScreenWidth = 1024;
constexpr int kUpgradeProvider = 4;

void copyAnim(const char* name, cAnimation& to)
{
    // The window keeps its own copy, because DrawHearts sets the alpha on it at each draw. An
    // unknown name changes nothing but the style.
    if (const cAnimation* source = getAnimation(name))
        to = *source;
    to.mStyle = ANIM_STYLE_ALPHA;
}

} // namespace

int gb_GiftHeartsMax[GIFT_INFO_LEVELS] = {};

UIGiftInfo* CreateGiftInfo()
{
    UIGiftInfo::LoadBalance();
    auto* info = new UIGiftInfo;
    info->Load(GIFT_INFO_FILE, "main");
    return info;
}

UIGiftInfo::~UIGiftInfo() { grReleaseSprite(mArrow); }

void UIGiftInfo::LoadBalance()
{
    for (int level = 0; level < GIFT_INFO_LEVELS; ++level) {
        const std::string key = "heartsMax" + std::to_string(level);
        gb_GiftHeartsMax[level] = GetBalanceInt("gift", key.c_str());
    }
}

int UIGiftInfo::HeartsMax(int level)
{
    // A level out of range is reported and read as level 0.
    if (level < 0 || level >= GIFT_INFO_LEVELS) {
        reportAssert("!\"ARRAY OUT OF BOUNDS!\"", __FILE__, __LINE__);
        level = 0;
    }
    return gb_GiftHeartsMax[level];
}

int UIGiftInfo::HeartsCount(int max, float hearts)
{
    if (max <= 0)
        return 0;
    // With max 5, hearts of 0.5 give 2.5, cut to 2, plus 1 = 3. At 0.97 the sum is 5 but is held
    // at 4, 0.98 gives the full 5, and 1.0 reaches 6 and is clamped. At 0.005 the 1 becomes 0.
    int count = static_cast<int>(static_cast<float>(max) * hearts) + 1;
    // a full row needs nearly full hearts, an empty one nearly none
    if (count >= max && hearts < 0.98f)
        count = max - 1;
    else if (count == 1 && hearts < 0.01f)
        count = 0;
    return std::clamp(count, 0, max);
}

void UIGiftInfo::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    mFrame.Load(file, "Frame");
    // Load can run again on the same window, so the earlier arrow is released first.
    grReleaseSprite(mArrow);
    const std::string arrow = iniGetString(file, "Frame", "Arrow");
    mArrow = arrow.empty() ? nullptr : grLoadSprite(arrow.c_str());
    // The error does not stop the loading: Draw leaves out a null arrow.
    if (!mArrow)
        ErrorMessageBox("Sprite \"%s\" in \"%s\" not found!", arrow.c_str(), file);
    CreateItem(file, kName, UI_STATE_IGNORE, -1);
    mDeltaX = iniGetInt(file, kName, "deltaX");
    mDeltaY = iniGetInt(file, kName, "deltaY");
    copyAnim("Interface_HeartFocus", mHeart);
    copyAnim("Interface_HeartFocusInactive", mHeartEmpty);
    copyAnim("Interface_HeartBreak", mHeartBreak);
    mHeartBreak.Set(ANIM_LOOP, false);
    // Marked finished so that it stays unseen until a heart is lost.
    mHeartBreak.mFinished = true;
    mBarX = iniGetInt(file, section, "barX");
    mBarY = iniGetInt(file, section, "barY");
    mBarSize = iniGetInt(file, section, "barSize");
}

bool UIGiftInfo::HasSettledTenant() const
{
    return mBuilding && mBuilding->mClientOwner && !mBuilding->mIsWaitForClientLeave && !mBuilding->mIsClientWaitCar;
}

int UIGiftInfo::Level() const
{
    return mBuilding ? upgradeServiceToLevel(mBuilding->GetService(kUpgradeProvider)) : 0;
}

float UIGiftInfo::Hearts() const
{
    return mBuilding && mBuilding->mClientOwner ? mBuilding->mClientOwner->GetHearts() : 0.0f;
}

void UIGiftInfo::Show(cBuilding* building, const sPoint& point)
{
    mOldX = mX;
    mOldY = mY;
    int x = point.x;
    // A window 200 wide at x 900 moves back to 824 to stay on screen. It stands above the point,
    // and one that would pass the top edge is put at y 5.
    if (point.x + mXs > kScreenWidth)
        x = kScreenWidth - mXs;
    int y = point.y - mYs;
    if (y < 0)
        y = 5;
    // Children hold screen positions of their own, so they must move by the same offset as the
    // window.
    const int dx = x - mOldX, dy = y - mOldY;
    for (UIWnd* child : mChildren)
        child->Move(dx, dy);
    mX = static_cast<int16_t>(x);
    mY = static_cast<int16_t>(y);
    mBuilding = building;
    mIsShown = 1;
    if (UIWnd* name = FindChild(kName))
        name->SetText(building ? getBuildingName(building->mType) : nullptr);
    mFade.Set(GIFT_INFO_FADE_MS, 0.0f, 255.0f, false);
    mLastCount = static_cast<int>(static_cast<float>(HeartsMax(Level())) * Hearts()) + 1;
}

int UIGiftInfo::Update(int ms)
{
    cUIDispatch dispatch;
    if (!mIsShown)
        return 0;
    if (!HasSettledTenant()) {
        mIsShown = 0;
        return 0;
    }
    mFade.Update(ms);
    updateAnim(&mHeartBreak, ms);
    return UIWnd::Update(ms);
}

int UIGiftInfo::Draw()
{
    cUIDispatch dispatch;
    // Tested again here, since the tenant can change after the last Update.
    if (!mIsShown || !HasSettledTenant())
        return 0;
    const int alpha = std::clamp(static_cast<int>(std::lround(mFade.mValue)), 0, 255);
    mFrame.mX = mX;
    mFrame.mY = mY;
    mFrame.mAlpha = alpha;
    mFrame.Draw();
    if (mArrow) {
        const int w = mArrow->mWidth, h = mArrow->mHeight;
        const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFF;
        grDrawColor(GR_MODE_ALPHA, mFrame.mX + mFrame.Width() / 2 - w / 2, mFrame.mY + mFrame.Height() - 11, w, h,
                    mArrow, 0, 0, w, h, colour, 0);
    }
    ApplyPressShift();
    UIWndSprite::Draw();
    RemovePressShift();
    DrawHearts(alpha);
    return 0;
}

void UIGiftInfo::DrawHearts(int alpha)
{
    const int max = HeartsMax(Level());
    // without a number of hearts there is no row to draw
    if (max <= 0)
        return;
    const int count = HeartsCount(max, Hearts());
    // Whole pixels: a bar of 100 with 3 hearts gives steps of 33.
    const int step = mBarSize / max;
    const int x0 = mX + mBarX, y = mY + mBarY;
    for (int i = 0; i < max; ++i) {
        cAnimation& heart = i < count ? mHeart : mHeartEmpty;
        heart.SetAlpha(alpha);
        drawAnim(sPoint{x0 + i * step, y}, sVec2{1.0f, 1.0f}, &heart);
    }
    // Only a fall of exactly one starts the break, and just once, since mLastCount is updated
    // below. Going from 4 to 3 plays it at index 3, the slot that has just emptied.
    if (count == mLastCount - 1) {
        resetAnim(&mHeartBreak);
        mHeartBreak.SetAlpha(alpha);
    }
    if (!mHeartBreak.mFinished)
        drawAnim(sPoint{x0 + count * step, y - 5}, sVec2{1.0f, 1.0f}, &mHeartBreak);
    mLastCount = count;
}
