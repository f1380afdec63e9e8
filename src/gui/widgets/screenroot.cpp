/*
 * Swaps, closes and clears the screens held as children of one global root, which may be null.
 */
#include "gui/widgets/screenroot.h"

#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"

UIWnd* gb_RootWnd = nullptr;

namespace {

void removeAll()
{
    while (gb_RootWnd->ChildCount() > 0)
        gb_RootWnd->RemoveChild(gb_RootWnd->Child(0));
}

} // namespace

int ShowMenu(UIWnd* menu)
{
    if (!gb_RootWnd) {
        // Nobody would own it.
        uiDeleteWidget(menu);
        return 1;
    }
    // Must come before AddChild, or the new menu would be removed with the old ones.
    removeAll();
    if (menu)
        gb_RootWnd->AddChild(menu);
    return 1;
}

int CloseMenu(UIWnd* menu)
{
    if (!gb_RootWnd)
        return 1;
    gb_RootWnd->RemoveChild(menu);
    gb_RootWnd->ForwardToFocused();
    return 1;
}

void CloseAllMenus()
{
    if (gb_RootWnd)
        removeAll();
}
