/*
 * Draws the picture under a building, then its second picture and mark if present, and advances
 * both pictures' animations.
 */
#include "buildings/buildingbottom.h"

namespace {

constexpr sVec2 NATURAL_SCALE{1.0f, 1.0f};

} // namespace

void sBuildingBottom::SetPos(const sPoint& pos)
{
    cMapObject::SetPos(pos);
}

void sBuildingBottom::Draw(const sPoint& screen)
{
    drawAnim(sPoint{screen.x, screen.y + mShiftY}, NATURAL_SCALE, &mBottom);
    if (mBottom2.Sprite())
        drawAnim(sPoint{screen.x + mBottom2Delta.x, screen.y + mBottom2Delta.y}, NATURAL_SCALE, &mBottom2);
    if (mMark && mMark->Sprite()) {
        // The mark is shared and const, so a copy is handed to drawAnim and the original stays
        // unchanged.
        cAnimation mark = *mMark;
        drawAnim(screen, sVec2{mMarkScale, mMarkScale}, &mark);
    }
}

int sBuildingBottom::Update(int ms)
{
    updateAnim(&mBottom, ms);
    updateAnim(&mBottom2, ms);
    return 0;
}
