// The window's body at its visual state, and its once-a-frame update.

#include <cmath>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingservices.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "player/debugflags.h"

namespace {

constexpr uint32_t ENTER_MARK_COLOUR = 0xC8FFFF00; // alpha 200, yellow
// The mark runs from x - 2 to x + 3, a width of 5 with the enter point in the middle; the extra 1
// on the far edges keeps it centred.
constexpr int ENTER_MARK_HALF = 2;

} // namespace

// Opaque unless UpdateWish has set mIsWishBlink. The blink value comes from one timer shared by
// all windows, so clouds that blink do so in step.
int cBuildingWnd::WishAlpha() const
{
    if (!mIsWishBlink)
        return 255;
    // Rounded before the clamp: 127.6 gives 128, and a value outside the range ends at 0 or 255.
    const int alpha = int(std::lround(SharedBlinkValue()));
    return alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
}

// A picture at its place relative to the window's screen point; none draws nothing.
void cBuildingWnd::DrawPicture(const sPoint& screen, cMapAnimObject& picture)
{
    if (!picture.mAnim.Sprite())
        return;
    // Both mPos values are map points, so their difference is the offset within the window. With
    // the window at (100, 50), the picture at (110, 45) and screen (300, 200), it is drawn at
    // (310, 195).
    picture.Draw(sPoint{screen.x + picture.mPos.x - mPos.x, screen.y + picture.mPos.y - mPos.y});
}

void cBuildingWnd::Draw(const sPoint& screen)
{
    // Update switches on the same states, so a new state needs a case in both or it ends in the
    // assert.
    switch (mState) {
    case WND_STATE_GROUND:
    case WND_STATE_PLANNED:
        // A planned plot is still bare until the builder comes.
        DrawPicture(screen, mPlace);
        // Drawn after the place so that it lies over it.
        DrawPicture(screen, mFrame);
        // A planned plot shares this case but shows no garbage, even when its building is flagged
        // as garbage.
        if (mState == WND_STATE_GROUND && mBuilding && mBuilding->mIsGarbage && mGarbageAnim.Sprite())
            drawAnim(screen, sVec2{1.0f, 1.0f}, &mGarbageAnim);
        break;
    case WND_STATE_CONSTRUCTION:
        DrawPicture(screen, mConstruction);
        break;
    case WND_STATE_NORMAL:
    case WND_STATE_WORK:
    case WND_STATE_REPAIR:
        DrawPicture(screen, mNormal);
        if (isAnimInited(&mGateAnim.mAnim))
            DrawPicture(screen, mGateAnim);
        // The enter shift is taken from the plot's map point.
        if (GetDebugFlag(DF_building_ShowEnter) && isBuildingDBG(mType)) {
            const sPoint enter = getBuildingEnterShift(mType);
            const int x = screen.x + mMapDelta.x + enter.x, y = screen.y + mMapDelta.y + enter.y;
            grFillRect(x - ENTER_MARK_HALF, y - ENTER_MARK_HALF, x + ENTER_MARK_HALF + 1, y + ENTER_MARK_HALF + 1,
                       ENTER_MARK_COLOUR);
        }
        break;
    default:
        // A string literal is never null, so its negation is false and the assert fails whenever
        // this case is reached.
        ASSERT(!"INCORRECT BUILDING STATE!");
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Update

int cBuildingWnd::Update(int ms)
{
    // A paused window freezes as a whole: the sign, rent, pulses and supply fade below stop along
    // with the pictures.
    if (mIsPaused)
        return 0;
    UpdateSign(ms);
    UpdateRent(ms);
    switch (mState) {
    case WND_STATE_GROUND:
        mPlace.Update(ms);
        mFrame.Update(ms);
        updateAnim(&mGarbageAnim, ms);
        break;
    case WND_STATE_PLANNED:
        // The place and frame are still drawn for a planned plot, but they hold their current
        // frame.
        break;
    case WND_STATE_CONSTRUCTION:
        mConstruction.Update(ms);
        break;
    case WND_STATE_NORMAL:
    case WND_STATE_WORK:
    case WND_STATE_REPAIR:
        mNormal.Update(ms);
        break;
    default:
        ASSERT(!"INCORRECT BUILDING STATE!");
        break;
    }
    if (mServicesGfx) {
        // Passed on every frame, so the service pictures follow the flag without being told of a
        // change. With no building they are shown.
        mServicesGfx->SetHidden(mBuilding && mBuilding->mIsHidden);
        mServicesGfx->Update(ms);
    }
    // From here on the parts run in every state, whether or not Draw shows them at the moment.
    mBuildBar.Update(ms);
    mCleaning.Update(ms);
    mGateAnim.Update(ms);
    for (int i = 0; i < mAnimGfxAmount; ++i)
        mAnimGfx[i]->Update(ms);
    for (cMapAnimObject* car : mParkedCars)
        car->Update(ms);
    UpdatePulses(ms);
    UpdateWish(ms);
    UpdateSupply(ms);
    return 0;
}

// A scale pulse of two halves: the second starts when the first ends.
static void updatePulse(cValueTimer& up, cValueTimer& down, int ms)
{
    // One half advances per call. The call that ends the first half only starts the second, which
    // gets its first time on the next call.
    if (!up.mIsStopped) {
        if (up.Update(ms)) {
            up.mIsStopped = true;
            // Restarts the second half from its own stored duration and range, so these must be
            // filled in before the first half ends.
            down.Set(down.mDuration, down.mFrom, down.mTo, false);
        }
    } else if (!down.mIsStopped && down.Update(ms)) {
        down.mIsStopped = true;
    }
}

void cBuildingWnd::UpdatePulses(int ms)
{
    if (mIsPulse) {
        updatePulse(mPulseUp, mPulseDown, ms);
        // The selected building keeps pulsing.
        if (mPulseUp.mIsStopped && mPulseDown.mIsStopped) {
            mPulseUp.Set(PULSE_TIME, 1.0f, PULSE_SCALE, false);
            mPulseDown.Init(PULSE_TIME, PULSE_SCALE, 1.0f, false);
        }
    }
    // Unlike the selection pulse, this one isn't restarted here: it plays once through and stays
    // stopped.
    updatePulse(mWorkIconScaleUp, mWorkIconScaleDown, ms);
}

void cBuildingWnd::UpdateSign(int ms)
{
    // A hidden plot's board fades out; it comes back when the place appears.
    const bool hidden = mBuilding && mBuilding->mIsHidden;
    // Acts only on a change of the flag, or the fade would restart every frame. Without a building
    // mWasHidden keeps its last value.
    if (mBuilding && hidden != mWasHidden) {
        mWasHidden = hidden;
        if (hidden)
            mSignAlpha.Set(SIGN_FADE_TIME, 255.0f, 0.0f, false);
        else {
            mSignAlpha.Set(SIGN_FADE_TIME, 0.0f, 255.0f, false);
            mSignScaleUp.Set(SIGN_SCALE_TIME, 1.0f, PULSE_SCALE, false);
            mSignScaleDown.Init(SIGN_SCALE_TIME, PULSE_SCALE, 1.0f, false);
        }
    }
    if (!mSignAlpha.mIsStopped && mSignAlpha.Update(ms)) {
        mSignAlpha.mIsStopped = true;
        // The end of either fade, in or out, clears mIsSignOff.
        if (mIsSignOff)
            mIsSignOff = false;
    }
    updatePulse(mSignScaleUp, mSignScaleDown, ms);
}

void cBuildingWnd::UpdateRent(int ms)
{
    const bool ready = mBuilding && mBuilding->mIsRentReady;
    if (!mRentCircle.mIsStopped && mRentCircle.Update(ms))
        mRentCircle.mIsStopped = true;
    // mIsRentPulseDone stays set after the pulse ends, so a circle that remains full doesn't start
    // another one. With a threshold of 0.9, a circle at 0.85 waits and one at 0.95 starts the
    // pulse.
    if (ready && !mIsRentPulse && !mIsRentPulseDone && mRentCircle.mValue >= mRentTreshold) {
        mIsRentPulse = true;
        mIsRentPulseDone = true;
        mRentPulse.Set(mRentPulsePeriod, 0.0f, 1.0f, false);
        // No null check is needed, since ready implies a building. The event at the end of the
        // pulse does need one, because the pulse runs over later frames.
        mBuilding->postMoneyFullFxEvent();
    }
    // A pulse started just above already gets this frame's time.
    if (mIsRentPulse && mRentPulse.Update(ms)) {
        mIsRentPulse = false;
        mRentPulse.mIsStopped = true;
        if (mBuilding)
            mBuilding->postMoneyFullFxEvent();
    }
}

void cBuildingWnd::UpdateWish(int ms)
{
    const cClient* client = mBuilding ? mBuilding->mClientOwner : nullptr;
    const bool wish = client && client->mWish != WISH_NONE;
    // The timer is read only when wish is true, which also means client isn't null.
    mIsWishBlink = wish && client->mWishTimer.mValue > WISH_BLINK_FROM;
    const bool ask = wish || (mBuilding && (mBuilding->mIsRentReady || mBuilding->mIsBroken || mBuilding->mIsKeyShown));
    if (!ask) {
        // Stopping both halves makes the next request begin a fresh pulse at scale 1.
        mAskScaleUp.mIsStopped = true;
        mAskScaleDown.mIsStopped = true;
        return;
    }
    // Both halves are stopped when a request is new and when a cycle has ended, so this one test
    // both starts the pulse and repeats it.
    if (mAskScaleUp.mIsStopped && mAskScaleDown.mIsStopped)
        RestartAskPulse();
    updatePulse(mAskScaleUp, mAskScaleDown, ms);
}

void cBuildingWnd::RestartAskPulse()
{
    // Each half takes mAskScalePeriod, so a period of 400 makes a full swell and return of 800.
    mAskScaleUp.Set(mAskScalePeriod, 1.0f, PULSE_SCALE, false);
    mAskScaleDown.Init(mAskScalePeriod, PULSE_SCALE, 1.0f, false);
}

void cBuildingWnd::UpdateSupply(int ms)
{
    const cBuilding* b = mBuilding;
    const bool ordinary = b && isBuildingDBG(b->mType) && !isBuildingService(b->mType) &&
                          (b->mState == BUILDING_STATE_NORMAL || b->mState == BUILDING_STATE_WORKING);
    // Anything not ordinary counts as supplied, so a service or a building in another state isn't
    // dimmed for lack of power or water.
    const bool supplied = !ordinary || (b->mHasPower && b->mHasWater);
    if (supplied != mIsSupplied) {
        mIsSupplied = supplied;
        // Starts from the present value so that a change midway doesn't jump: if water returns
        // when the fade is at 180, it runs from 180 to 255.
        const float from = mSupplyFade.mValue > 255.0f ? 255.0f : mSupplyFade.mValue;
        mSupplyFade.Set(mResourceNotEnoughPeriod, from, supplied ? 255.0f : float(mResourceNotEnoughOpacity), false);
    }
    if (!mSupplyFade.mIsStopped && mSupplyFade.Update(ms))
        mSupplyFade.mIsStopped = true;
    // Applied every frame, not only during a fade, so parts and cars added later take the current
    // alpha too.
    ApplySupplyAlpha();
}

void cBuildingWnd::ApplySupplyAlpha()
{
    // Read once and given to every part below, so the body, gate, cars and services fade together.
    const int alpha = GetSupplyAlpha();
    const auto apply = [alpha](cMapAnimObject& picture) {
        picture.mAnim.SetAlpha(alpha);
        // Only a see-through picture shows the fade.
        if (alpha < 255)
            picture.mAnim.mStyle = ANIM_STYLE_ALPHA;
    };
    apply(mNormal);
    apply(mGateAnim);
    for (int i = 0; i < mAnimGfxAmount; ++i)
        apply(*mAnimGfx[i]);
    for (cMapAnimObject* car : mParkedCars)
        apply(*car);
    if (mServicesGfx)
        mServicesGfx->SetAlpha(alpha);
    mColor.mAlpha = uint8_t(alpha);
}
