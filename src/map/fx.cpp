// The effect list.

#include "map/fx.h"

#include <cmath>

#include "map/camera.h"

// Runs the list in two passes: finished effects are deleted and leave null entries, which are then
// erased, so nothing shifts while effects are being updated. Drawing filters by layer and turns
// world positions into screen positions through the camera.
void UpdateFxList(tFxList& list, int dt)
{
    for (int i = 0; i < list.Size(); ++i)
    {
        cFx* fx = list[i];
        if (fx && fx->Update(dt))
        {
            delete fx;
            list[i] = nullptr;
        }
    }
    for (int i = 0; i < list.Size();)
    {
        if (list[i] == nullptr)
        {
            list.EraseAt(i);
            i = 0;
        }
        else
            ++i;
    }
}

void DrawFxList(const tFxList& list, int layer, const sView& view)
{
    for (int i = 0; i < list.Size(); ++i)
    {
        cFx* fx = list[i];
        if (!fx || fx->mLayer != layer)
            continue;
        const int rx = static_cast<int>(std::lround(fx->mX));
        const int ry = static_cast<int>(std::lround(fx->mY));
        if (!fx->mIsWorld)
        {
            fx->Draw({rx, ry});
            continue;
        }
        const sPoint s{view.mX - view.mCameraX + rx, view.mY - view.mCameraY + ry};
        // Only the effect's point is tested, not its sprite's size, and a point exactly on the
        // border counts as outside.
        if (view.mX < s.x && s.x < view.mX + view.mW && view.mY < s.y && s.y < view.mY + view.mH)
            fx->Draw(s);
    }
}

void ClearFxList(tFxList& list)
{
    for (int i = 0; i < list.Size(); ++i)
        delete list[i];
    list.Clear();
}
