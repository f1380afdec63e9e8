/*
 * Answers questions about a widget's name and centre, giving a default for null.
 */
#include "framework/wndhelpers.h"

#include "engine/core/report.h"
#include "engine/ui/uiwnd.h"

bool isWndNamed(const UIWnd* wnd, const char* name)
{
    if (!ASSERT(wnd != 0))
        return false;
    return wnd->IsNamed(name);
}

bool isEnergyUpgradeWnd(const UIWnd* wnd) { return isWndNamed(wnd, "EnergyUpgrade"); }

sPoint getWndCenter(const UIWnd* wnd)
{
    if (!ASSERT(wnd != 0))
        return {};
    // Odd sizes round down: x 10 with width 25 gives 22.
    return {wnd->mX + wnd->Width() / 2, wnd->mY + wnd->Height() / 2};
}
