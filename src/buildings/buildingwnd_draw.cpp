// The window's own pictures of its visual state, and what lies under a building.

#include "buildings/buildingwnd.h"

#include "engine/core/report.h"

namespace {

constexpr sVec2 NATURAL_SCALE{1.0f, 1.0f};

} // namespace

void sBuildingBottom::Draw(const sPoint& screen)
{
    drawAnim(screen, NATURAL_SCALE, &mBottom);
    if (mBottom2.Sprite())
        drawAnim(sPoint{screen.x + mBottom2Delta.x, screen.y + mBottom2Delta.y}, NATURAL_SCALE, &mBottom2);
}

int sBuildingBottom::Update(int ms)
{
    updateAnim(&mBottom, ms);
    updateAnim(&mBottom2, ms);
    return 0;
}

// A picture at its place relative to the window's screen point; none draws nothing.
void cBuildingWnd::DrawPicture(const sPoint& screen, cMapAnimObject& picture)
{
    if (!picture.mAnim.Sprite())
        return;
    picture.Draw(sPoint{screen.x + picture.mPos.x - mPos.x, screen.y + picture.mPos.y - mPos.y});
}

void cBuildingWnd::Draw(const sPoint& screen)
{
    switch (mState) {
    case WND_STATE_GROUND:
    case WND_STATE_PLANNED:
        // A planned plot is still bare until the builder comes.
        DrawPicture(screen, mPlace);
        DrawPicture(screen, mFrame);
        break;
    case WND_STATE_CONSTRUCTION:
        DrawPicture(screen, mConstruction);
        break;
    case WND_STATE_NORMAL:
    case WND_STATE_WORK:
    case WND_STATE_REPAIR:
        DrawPicture(screen, mNormal);
        DrawPicture(screen, mGateAnim);
        break;
    default:
        ASSERT(!"INCORRECT BUILDING STATE!");
        break;
    }
}

int cBuildingWnd::Update(int ms)
{
    switch (mState) {
    case WND_STATE_GROUND:
        mPlace.Update(ms);
        mFrame.Update(ms);
        break;
    case WND_STATE_PLANNED:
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
    mGateAnim.Update(ms);
    for (int i = 0; i < mAnimGfxAmount; ++i)
        mAnimGfx[i]->Update(ms);
    for (cMapAnimObject* car : mParkedCars)
        car->Update(ms);
    return 0;
}
