// The buttons and signs over a building, and the hit tests the map's clicks use.

#include <cmath>
#include <cstdio>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingservices.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/translation.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "framework/geometry.h"
#include "player/debugflags.h"
#include "shell/gamefonts.h"
#include "tables/servicesmanager.h"

namespace {

constexpr uint32_t STYLE_TINT = 0x1E010404; // the colour multiplies, the alpha is the plane's times the constant
constexpr sPoint WISH_CLOUD_SHIFT{-20, -15};
constexpr sPoint BUILD_BAR_SHIFT{12, 12};
constexpr sPoint RENT_MONEY_SHIFT{-3, -3};
constexpr int BUTTON_ROOF_GAP = 4; // between the roof offset and a button's lower edge

sPoint plus(const sPoint& a, const sPoint& b) { return {a.x + b.x, a.y + b.y}; }

sPoint spriteSize(const cAnimation* anim)
{
    // A missing picture counts as zero size, so callers can still do their placement sums with it.
    const CSprite* sprite = anim ? anim->Sprite() : nullptr;
    return sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
}

// Rounds to the nearest whole number with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundInt(float v) { return int(std::lround(v)); }

// Packs the channels as 0xRRGGBB, so (255, 128, 0) becomes 0xFF8000. The alpha is left out and has
// to be set on the animation separately.
uint32_t rgb(const sColor& c) { return uint32_t(c.mRed) << 16 | uint32_t(c.mGreen) << 8 | c.mBlue; }

// A shared picture drawn centred at a point, at a scale and an alpha; the shared record keeps its own.
void drawShared(int gfx, const sPoint& at, float scale, int alpha)
{
    const cAnimation* shared = cBuildingWnd::GetGfx(gfx);
    if (!shared || !shared->Sprite())
        return;
    cAnimation anim = *shared;
    // Buttons and signs are placed by their centre and pulse around it.
    anim.Set(ANIM_CENTERED, true);
    anim.SetAlpha(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    anim.mStyle = ANIM_STYLE_ALPHA;
    drawAnim(at, sVec2{scale, scale}, &anim);
}

void drawSharedFrame(int gfx, const sPoint& at, float scale, int frame, const sColor& colour)
{
    // Unlike drawShared, this draws one given frame and multiplies it by a colour, whose own alpha
    // sets the opacity.
    const cAnimation* shared = cBuildingWnd::GetGfx(gfx);
    if (!shared || !shared->Sprite())
        return;
    cAnimation anim = *shared;
    anim.Set(ANIM_CENTERED, true);
    anim.mStyle = STYLE_TINT;
    anim.mColor = rgb(colour);
    anim.SetAlpha(colour.mAlpha);
    drawAnimFrame(at, sVec2{scale, scale}, &anim, frame);
}

void drawCost(const sPoint& at, int cost)
{
    // The menu font stands in when the small cost font is not loaded; with neither, no price is
    // drawn.
    CGraphFont* font = gb_CostSmallFont ? gb_CostSmallFont : gb_MenuSmallFont;
    if (!font)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%d$", cost);
    grText(font, at.x, at.y, text, 1, 0, -1);
}

} // namespace

sColor lerpColor(const sColor& to, const sColor& from, float factor)
{
    // The factor becomes a whole number of 256ths. Going from 0 to 255 at 0.5 gives f = 128 and 0
    // + (128 * 255 >> 8) = 127, while a factor of 1 gives f = 256 and lands exactly on the target.
    // The factor is not clamped, so callers keep it within 0 to 1.
    const int f = roundInt(factor * 256.0f);
    const auto channel = [f](int t, int s) { return s + ((f * (t - s)) >> 8); };
    return sColor(channel(to.mRed, from.mRed), channel(to.mGreen, from.mGreen), channel(to.mBlue, from.mBlue),
                  channel(to.mAlpha, from.mAlpha));
}

// ---------------------------------------------------------------------------------------------
// Which buttons show, and where

float cBuildingWnd::GetPulseScale() const
{
    // The flag decides whether there is a pulse at all; the timers only say which half is under
    // way. SetPulse(false) therefore brings the scale back to 1 at once, wherever the timers
    // stopped.
    if (!mIsPulse)
        return 1.0f;
    return mPulseUp.mIsStopped ? mPulseDown.mValue : mPulseUp.mValue;
}

float cBuildingWnd::GetAskScale() const
{
    // The rising half takes precedence, then the falling one; with both stopped the clouds stand
    // at their natural size.
    if (!mAskScaleUp.mIsStopped)
        return mAskScaleUp.mValue;
    if (!mAskScaleDown.mIsStopped)
        return mAskScaleDown.mValue;
    return 1.0f;
}

float cBuildingWnd::GetRentPulseScale() const
{
    if (!mIsRentPulse)
        return 1.0f;
    // Half a sine wave over the pulse: the scale is 1 at value 0, peaks at value 0.5 and is back
    // at 1 when the value reaches 1. With an amplitude of 0.2 the peak is 1.2.
    return 1.0f + mRentPulseAmplitude * std::sin(3.14159265f * mRentPulse.mValue);
}

int cBuildingWnd::GetSupplyAlpha() const
{
    // Rounded first and then held to 0..255, since the result is used as an opacity.
    const int alpha = roundInt(mSupplyFade.mValue);
    return alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
}

int cBuildingWnd::GetSignAlpha() const
{
    const int alpha = roundInt(mSignAlpha.mValue);
    return alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
}

float cBuildingWnd::GetSignScale() const
{
    return mSignScaleUp.mIsStopped ? (mSignScaleDown.mIsStopped ? 1.0f : mSignScaleDown.mValue) : mSignScaleUp.mValue;
}

// The roof: the type's upgrade icon point, with the button's lower edge a little above it.
sPoint cBuildingWnd::RoofPoint(const sPoint& size) const
{
    // An unknown type has no roof offset and falls back to the window's own position. With the
    // roof at y = 200 and a button 40 high, the centre is 200 - 20 - 4 = 176, so the lower edge is
    // at 196, 4 pixels above the roof.
    const sPoint roof = isBuildingDBG(mType) ? getBuildingUpgradeIconDelta(mType) : sPoint{};
    return sPoint{mPos.x + roof.x, mPos.y + roof.y - size.y / 2 - BUTTON_ROOF_GAP};
}

bool cBuildingWnd::IsButtonShown(int kind) const
{
    const cBuilding* b = mBuilding;
    if (!b)
        return false;
    const cClient* client = b->mClientOwner;
    switch (kind) {
    case BUTTON_CLIENT_WISH:
        // A sign that is fading out still counts as shown until its alpha reaches 0; without the
        // second test it would vanish as soon as ShowSign(false, true) was called.
        return !b->mIsHidden && !isBuildingService(b->mType) && (mIsSignShown || (mIsSignOff && GetSignAlpha() > 0));
    case BUTTON_RENT:
        return b->mIsRentReady != 0;
    case BUTTON_UPGRADE_WISH:
        return client && client->mWish == ASK_UPGRADE;
    case BUTTON_RESOURCE_WISH:
        return client && client->HasResourceWish();
    case BUTTON_BUILD_BAR:
        // The bar depends on the work icon, not on the window's state, so SetNormal takes it away
        // by choosing WORK_ICON_DONE.
        return mWorkIcon != WORK_ICON_DONE;
    case BUTTON_REPAIR:
        // A broken building loses its repair cloud as soon as it is working, even though it is
        // still marked broken.
        return b->mIsBroken && b->mState != BUILDING_STATE_WORKING;
    default:
        return false;
    }
}

bool cBuildingWnd::GetButton(int kind, sPoint& pos, sPoint& size)
{
    // When the answer is false, pos and size are left as the caller passed them. The size is that
    // of the unscaled picture, so a pulsing button does not widen the area HitTest checks.
    if (!IsButtonShown(kind))
        return false;
    switch (kind) {
    case BUTTON_CLIENT_WISH:
        size = spriteSize(GetGfx(GFX_FOR_SALE));
        pos = SignCenter();
        break;
    case BUTTON_RENT:
        size = spriteSize(GetGfx(GFX_RENT));
        pos = RoofPoint(size);
        break;
    case BUTTON_UPGRADE_WISH:
    case BUTTON_RESOURCE_WISH:
        // The size must be known before the position, because RoofPoint lifts the centre by half
        // the height.
        size = spriteSize(GetGfx(GFX_CLOUD_PAD));
        pos = plus(RoofPoint(size), WISH_CLOUD_SHIFT);
        break;
    case BUTTON_BUILD_BAR:
        size = spriteSize(GetGfx(GFX_BUILD_BAR_EMPTY));
        pos = plus(plus(mPos, mBuildIconDelta), BUILD_BAR_SHIFT);
        break;
    case BUTTON_REPAIR: {
        size = spriteSize(GetGfx(GFX_CLOUD_PAD));
        const sPoint repair = isBuildingDBG(mType) ? getBuildingRepairIconDelta(mType) : sPoint{};
        pos = plus(mPos, repair);
        break;
    }
    default:
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drawing the buttons

void cBuildingWnd::DrawButton(int kind, const sPoint& screen)
{
    // The wish pulse scales the rent, wish and repair buttons. The client sign uses its own pulse
    // instead, and the build bar itself is not scaled.
    const float scale = GetAskScale();
    switch (kind) {
    case BUTTON_CLIENT_WISH:
        drawShared(GFX_FOR_SALE, screen, GetSignScale(), GetSignAlpha());
        drawShared(GFX_CLIENT_WISH, screen, GetSignScale(), GetSignAlpha());
        break;
    case BUTTON_RENT:
        DrawRent(screen, scale * GetRentPulseScale());
        break;
    case BUTTON_UPGRADE_WISH:
        // The next upgrade level sets the price under the cloud; SERVICE_NONE leaves the price
        // out.
        DrawWishCloud(screen, scale, GFX_ASK_UPGRADE, mBuilding ? mBuilding->GetNextUpgradeLevel() : SERVICE_NONE);
        break;
    case BUTTON_RESOURCE_WISH: {
        const int resource = mBuilding && mBuilding->mClientOwner ? mBuilding->mClientOwner->GetResource() : RESOURCE_NONE;
        // Anything but water takes the energy picture, including RESOURCE_NONE.
        const int gfx = resource == RESOURCE_WATER ? GFX_ASK_WATER_UPGRADE : GFX_ASK_ENERGY_UPGRADE;
        DrawWishCloud(screen, scale, gfx, mBuilding ? mBuilding->GetNextResourceUpgrade(resource) : SERVICE_NONE);
        break;
    }
    case BUTTON_BUILD_BAR:
        DrawBuildBar(screen);
        break;
    case BUTTON_REPAIR:
        // Only the cloud pad follows the wish blink; the tool over it keeps the alpha of its own
        // animation.
        drawShared(GFX_CLOUD_PAD, screen, scale, WishAlpha());
        if (cAnimation* tool = GetToolAnim(WORK_ICON_REPAIR)) {
            cAnimation anim = *tool;
            anim.Set(ANIM_CENTERED, true);
            drawAnim(screen, sVec2{scale, scale}, &anim);
        }
        break;
    default:
        break;
    }
}

void cBuildingWnd::DrawRent(const sPoint& screen, float scale)
{
    const cAnimation* rent = GetGfx(GFX_RENT);
    const int frames = rent ? rent->mFrames : 0;
    // The last frame goes underneath in white, and the frame for the current progress is tinted
    // over it.
    drawSharedFrame(GFX_RENT, screen, scale, frames > 0 ? frames - 1 : 0, sColor(255, 255, 255, 255));
    const float v = mRentCircle.mValue;
    if (v > 0.0f && frames > 0) {
        // The colour runs from empty to medium over the first half and from medium to full over
        // the second, meeting at medium when v is 0.5. With v = 0.25 and 21 frames, the colour is
        // halfway from empty to medium and the frame is round(0.25 * 20) = 5.
        const sColor colour = v < 0.5f ? lerpColor(mRentCircleColors[1], mRentCircleColors[0], 2.0f * v)
                                       : lerpColor(mRentCircleColors[2], mRentCircleColors[1], 2.0f * (v - 0.5f));
        drawSharedFrame(GFX_RENT, screen, scale, roundInt(v * float(frames - 1)), colour);
    }
    // Drawn last so that the money lies over the circle.
    drawShared(GFX_RENT_MONEY, plus(screen, RENT_MONEY_SHIFT), scale, 255);
}

void cBuildingWnd::DrawWishCloud(const sPoint& screen, float scale, int gfx, int service)
{
    const int alpha = WishAlpha();
    drawShared(GFX_CLOUD_PAD, screen, scale, alpha);
    drawShared(gfx, screen, scale, alpha);
    // The price needs a known building type, as the cost is looked up by type and service. It is
    // placed at the lower edge of the wish picture, measured without the pulse scale.
    if (service != SERVICE_NONE && isBuildingDBG(mType)) {
        const sPoint size = spriteSize(GetGfx(gfx));
        drawCost(sPoint{screen.x, screen.y + size.y / 2}, getServiceCost(mType, service));
    }
}

void cBuildingWnd::DrawBuildBar(const sPoint& screen)
{
    const cAnimation* empty = GetGfx(GFX_BUILD_BAR_EMPTY);
    drawShared(GFX_BUILD_BAR_EMPTY, screen, 1.0f, 255);
    const cAnimation* full = GetGfx(GFX_BUILD_BAR_FULL);
    CSprite* sprite = full ? full->Sprite() : nullptr;
    // Construction runs on the window's own timer, other work on the building's timer; without a
    // building the bar stays empty.
    float progress = mState == WND_STATE_CONSTRUCTION ? mBuildBar.mValue
                     : mBuilding                         ? mBuilding->mWorkTimer.mValue
                                                         : 0.0f;
    // Clamped so that the strip cut out below is never wider than the picture.
    progress = progress < 0.0f ? 0.0f : progress > 1.0f ? 1.0f : progress;
    if (sprite && empty) {
        // The full bar is cut, not squeezed: an 80 pixel picture at progress 0.25 draws its first
        // 20 columns from the left edge, over the empty bar. A width of 0 draws nothing.
        const int w = roundInt(float(sprite->mWidth) * progress);
        if (w > 0)
            grDrawColor(ANIM_STYLE_ALPHA, screen.x - sprite->mWidth / 2, screen.y - sprite->mHeight / 2, w,
                        sprite->mHeight, sprite, 0, 0, w, sprite->mHeight, 0xFFFFFFFFu, 0);
    }
    // The work icon sits on the bar's left end, pulsing when it changes.
    if (cAnimation* tool = GetToolAnim(mWorkIcon)) {
        const float iconScale = mWorkIconScaleUp.mIsStopped ? (mWorkIconScaleDown.mIsStopped ? 1.0f : mWorkIconScaleDown.mValue)
                                                            : mWorkIconScaleUp.mValue;
        // If the empty bar's picture is missing, this size is zero and the icon sits at the
        // button's centre.
        const sPoint bar = spriteSize(empty);
        cAnimation anim = *tool;
        anim.Set(ANIM_CENTERED, true);
        drawAnim(sPoint{screen.x - bar.x / 2, screen.y}, sVec2{iconScale, iconScale}, &anim);
    }
}

// ---------------------------------------------------------------------------------------------
// Signs over everything and in the depth order

// The for-sale delta places the board's top-left corner.
sPoint cBuildingWnd::SignCenter() const
{
    // Half the picture's size turns the corner into a centre: a window at x = 100 with a delta of
    // 10 and a board 60 wide gives 140. GetButton and DrawSigns both build on this point.
    const sPoint size = spriteSize(GetGfx(GFX_FOR_SALE));
    return sPoint{mPos.x + mForSaleDelta.x + size.x / 2, mPos.y + mForSaleDelta.y + size.y / 2};
}

bool cBuildingWnd::IsForSale() const
{
    const cBuilding* b = mBuilding;
    return b && !b->mIsHidden && !b->mOwner && !b->mClientOwner && b->mState == BUILDING_STATE_GROUND;
}

void sGroundSign::Draw(const sPoint& screen)
{
    if (!mWnd)
        return;
    mWnd->DrawGroundSign(screen);
}

void cBuildingWnd::DrawGroundSign(const sPoint& screen)
{
    const cBuilding* b = mBuilding;
    if (!b)
        return;
    // The board comes before the garbage sign, so a littered plot that is for sale shows only the
    // board, even while the board's alpha is 0.
    if (IsForSale()) {
        drawShared(b->mIsAffordable ? GFX_FOR_SALE : GFX_FOR_SALE_DISABLED, screen, 1.0f, GetSignAlpha());
        return;
    }
    // The building's state and the window's state are kept apart, and both have to agree before
    // the garbage sign shows.
    if (b->mIsGarbage && b->mState != BUILDING_STATE_DEMOLISHED && mState == WND_STATE_GROUND)
        drawShared(GFX_GARBAGE_SIGN, screen, 1.0f, 255);
}

void cBuildingWnd::DrawSigns(const sPoint& screen)
{
    // IsForSale also guarantees a building, which the cost below reads without a check. The alpha
    // only switches the texts on or off here; they do not fade with the board.
    if (IsForSale() && GetSignAlpha() > 0) {
        const sPoint center = SignCenter();
        // SignCenter is in world pixels, so taking away mPos leaves the offset from the window,
        // which is then added to its screen point. The window at screen (50, 50) with the board 40
        // to its right puts the texts at x = 90.
        const sPoint board{screen.x + center.x - mPos.x, screen.y + center.y - mPos.y};
        const sPoint size = spriteSize(GetGfx(GFX_FOR_SALE));
        if (gb_MenuSmallFont)
            grTextW(gb_MenuSmallFont, board.x, board.y - size.y / 2 - 15, translationGet(iniCache(), "#FOR_SALE"), 1, 0, 1);
        // An empty plot sells at its ground's cost.
        drawCost(sPoint{board.x, board.y + size.y / 2 + 5}, mBuilding->mGroundCost);
    }
    // The mark stands on the plot's map point.
    if (mIsPulse)
        drawShared(GFX_GALKA, plus(screen, mMapDelta), GetPulseScale(), 255);
}

// ---------------------------------------------------------------------------------------------
// Hit tests and the footprint

bool cBuildingWnd::HitTest(const sPoint& world, bool withSigns)
{
    // The footprint counts in every state, so an empty plot can be clicked too.
    if (isPointInQuad(world, mBoundQuad))
        return true;
    // Without a building the state counts as ground, so the bound rectangle is still tested. While
    // the building is planned or under construction only the footprint and, if asked for, the
    // signs respond. The rectangle's edges themselves are outside.
    const int state = mBuilding ? mBuilding->mState : BUILDING_STATE_GROUND;
    if (state != BUILDING_STATE_CONSTRUCTION && state != BUILDING_STATE_PLANNED && world.x > mBoundRect.mLeft &&
        world.x < mBoundRect.mRight && world.y > mBoundRect.mTop && world.y < mBoundRect.mBottom)
        return true;
    if (!withSigns)
        return false;
    // GetButton gives world positions, so they compare directly with the point. Doubling the
    // distance avoids halving an odd size: with a width of 25, a distance of 12 gives 24 and hits,
    // while 13 gives 26 and misses.
    for (int kind : {int(BUTTON_REPAIR), int(BUTTON_UPGRADE_WISH)}) {
        sPoint pos, size;
        if (GetButton(kind, pos, size) && std::abs(world.x - pos.x) * 2 <= size.x && std::abs(world.y - pos.y) * 2 <= size.y)
            return true;
    }
    if (mBuilding && mBuilding->mIsKeyShown) {
        // The key sign is not one of the six buttons, so its place and size are worked out here,
        // centred on the order icon's offset.
        const sPoint key = plus(mPos, mOrderIconDelta);
        const sPoint size = spriteSize(GetGfx(GFX_CLIENT_WISH));
        if (std::abs(world.x - key.x) * 2 <= size.x && std::abs(world.y - key.y) * 2 <= size.y)
            return true;
    }
    return false;
}

void cBuildingWnd::SetBoundQuad(const sVec2& oy, const sPoint& groundBoundSize, cBuildingWnd* wnd, const sVec2& ox)
{
    // A missing window or a zero size leaves the old footprint unchanged.
    if (!ASSERT(wnd != 0) || !CHECK_TEXT(groundBoundSize.x != 0 && groundBoundSize.y != 0, "size.x != 0 && size.y != 0"))
        return;
    const float cx = float(wnd->mPos.x + wnd->mMapDelta.x);
    const float cy = float(wnd->mPos.y + wnd->mMapDelta.y);
    const float hx = float(groundBoundSize.x) / 2.0f;
    const float hy = float(groundBoundSize.y) / 2.0f;
    // The signs go round the outline, so neighbouring entries share an edge. Another order could
    // make the quad cross itself.
    const float sx[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
    const float sy[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
    // Each corner goes half the size along both map axes from the plot's map point. With the
    // centre at (100, 100), a size of 80 by 40, ox = (1, 0) and oy = (0, 1), the corners are (60,
    // 80), (140, 80), (140, 120) and (60, 120).
    for (int i = 0; i < 4; ++i)
        wnd->mBoundQuad[i] = sPoint{roundInt(cx + sx[i] * hx * ox.x + sy[i] * hy * oy.x),
                                    roundInt(cy + sx[i] * hx * ox.y + sy[i] * hy * oy.y)};
}

void cBuildingWnd::Move(const sPoint& direction)
{
    // A placement tool only.
    if (!GetDebugFlag(DF_map_MoveBuilding))
        return;
    SetPos(plus(mPos, direction));
    // The corners are stored in world pixels, so they take the same step as the window; otherwise
    // clicks would still test the old place.
    for (sPoint& corner : mBoundQuad)
        corner = plus(corner, direction);
}

void cBuildingWnd::UpdateServicesGfx(const sPoint& direction)
{
    // The selected index is shared by all windows, so it may point past this window's last piece.
    if (mServicesGfx)
        mServicesGfx->MovePiece(mSelectedServiceGfx, direction.x, direction.y);
}

// ---------------------------------------------------------------------------------------------
// The map's draw list

cMapAnimObject* cBuildingWnd::GetDemolishAnim(int index)
{
    return index == 0 ? &mDemolishUp : index == 1 ? &mDemolishDown : nullptr;
}

bool cBuildingWnd::HasDemolishAnim(int index) const
{
    // The two picture objects exist in every window; this tells whether the one asked for has been
    // given an animation.
    return index == 0 ? isAnimInited(&mDemolishUp.mAnim) : index == 1 ? isAnimInited(&mDemolishDown.mAnim) : false;
}

cMapObject* cBuildingWnd::GetPiece(int index) const
{
    return mServicesGfx ? mServicesGfx->GetPiece(index) : nullptr;
}
