/*
 * Watches which screen and which window over it are showing, and saves one picture of each view
 * that stays up long enough. Frame runs the whole path: gameShotView reads the window tree,
 * gameShotName turns it into a name, and a change in either restarts the timer. The windows are
 * only read, through const pointers, and are not owned here.
 */
#include "shell/gameshots.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "engine/platform/plat_fs.h"
#include "gui/menus/comics.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/playermenu.h"
#include "gui/hud/goals.h"
#include "level/buildingpopup.h"
#include "level/game.h"
#include "level/shop.h"

namespace {


// The level's window over its map, when one is open.
const UIWnd* levelChild(const cGame* game)
{
    // The order decides which window names the shot when several are up: statistics win over the
    // pop-up, the pop-up over the shop, the shop over the goals.
    if (game->mStatistics)
        return game->mStatistics;
    // Existing is not enough for the pop-up and the shop: they count only while open.
    if (game->mBuildingPopUp && game->mBuildingPopUp->mIsOpen)
        return game->mBuildingPopUp;
    if (game->mShop && game->mShop->mIsOpen)
        return game->mShop;
    if (game->IsGoalsShown())
        return game->mGoalsWnd;
    return nullptr;
}

const UIWnd* modalChild(const UIWnd* screen)
{
    if (auto* menu = dynamic_cast<const UIMainMenu*>(screen))
        return menu->mModal;
    if (auto* menu = dynamic_cast<const UIPlayerMenu*>(screen))
        return menu->Dialog();
    if (auto* menu = dynamic_cast<const UIGameMenu*>(screen))
        return menu->mOverlay;
    if (auto* game = dynamic_cast<const cGame*>(screen))
        return levelChild(game);
    return nullptr;
}

int screenPage(const UIWnd* screen)
{
    // The page is part of the view, so turning a comics page counts as a new view although the
    // window and its name stay the same.
    if (auto* comics = dynamic_cast<const UIComicsMenu*>(screen))
        return comics->mPage;
    return 0;
}

} // namespace

sShotView gameShotView(const UIWnd* root)
{
    sShotView view;
    const int n = root ? root->ChildCount() : 0;
    if (n == 0)
        return view;
    // The last child is taken as the top screen.
    view.mScreen = root->Child(n - 1);
    view.mPage = screenPage(view.mScreen);
    view.mChild = modalChild(view.mScreen);
    return view;
}

std::string gameShotName(const sShotView& view)
{
    std::string name = uiClassName(view.mScreen);
    if (view.mChild)
        name += "-" + uiClassName(view.mChild);
    return name;
}

void cScreenShots::SetFolder(const std::string& dir)
{
    *this = cScreenShots();
    mDir = dir;
}

std::string cScreenShots::Frame(const UIWnd* root, float dt)
{
    if (mDir.empty())
        return {};
    const sShotView view = gameShotView(root);
    const std::string name = gameShotName(view);
    // The name is compared as well as the pointers, because a new window can be allocated at the
    // address of a deleted one.
    if (!(view == mView) || name != mName) {
        mView = view;
        mName = name;
        mStood = 0.0f;
        mShot = false;
    }
    // The frame that brings the view counts too: at 16 ms a frame the 75th frame reaches 1200 and
    // is shot.
    mStood += dt;
    if (mShot || !view.mScreen || mStood < GAME_SHOT_DELAY_MS)
        return {};
    // Set before anything can fail, so a failed write is not tried again on every frame.
    mShot = true;
    if (!mFolderMade && !platMakeDirs(mDir)) {
        logPrintf("shots: cannot make the folder %s\n", mDir.c_str());
        // An empty folder name turns shooting off until SetFolder is called again.
        mDir.clear();
        return {};
    }
    mFolderMade = true;
    char number[16];
    // The number is used up even when the write fails. It has at least two digits: 1 gives "01-",
    // 100 gives "100-".
    std::snprintf(number, sizeof number, "%02d-", ++mCount);
    const std::string file = mDir + "/" + number + name + ".png";
    if (grSaveScreenPNG(file.c_str()) != 0) {
        logPrintf("shots: cannot write %s\n", file.c_str());
        return {};
    }
    return file;
}

cScreenShots& gameScreenShots()
{
    static cScreenShots shots;
    return shots;
}

std::string uiClassName(const UIWnd* wnd)
{
    if (!wnd)
        return {};
    // Dereferencing gives the class of the actual object, not UIWnd.
    const char* mangled = typeid(*wnd).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : mangled;
    // The demangler allocates its result with malloc, so it is freed here; after a failure name is
    // null, which free accepts.
    std::free(name);
    return out;
}
