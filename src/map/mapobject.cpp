#include "map/mapobject.h"

int cMapObject::Update(int)
{
    return 0;
}

cMapAnimObject::~cMapAnimObject()
{
    // A record marked as not owning its sprite leaves it alone.
    releaseAnimSprite(&mAnim);
    releaseAnimSprite(&mOverlay);
}

void cMapAnimObject::Draw(const sPoint& screen)
{
    drawAnim(screen, sVec2{1.0f, 1.0f}, &mAnim);
    if (mOverlay.Sprite())
        drawAnim(sPoint{screen.x + mOverlayOffset.x, screen.y + mOverlayOffset.y}, sVec2{1.0f, 1.0f}, &mOverlay);
}

int cMapAnimObject::Update(int ms)
{
    updateAnim(&mAnim, ms);
    updateAnim(&mOverlay, ms);
    return 0;
}
