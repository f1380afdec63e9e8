/*
 * Draws and animates the background that the front-end menus derive from. Build loads the items
 * and starts the two periodic animations, Update advances these and the clouds, and Draw paints
 * the layers by hand from back to front before the generic draw adds the rest. The animations
 * belong to each menu, but the clouds sit in one static table that outlives them all and is freed
 * only by FreeClouds.
 */
#include "gui/menus/zenimenu.h"

#include "tables/balance.h"
#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "gui/widgets/frame.h"

#include <cmath>
#include <string>

namespace {

// Takes the top bit of the 15-bit value: 10000 gives 0, 20000 gives 1.
int randomLayer() { return (rndNext15() >> 14) & 1; }

void loadCloud(sMenuCloud& cloud, const char* file, const char* section)
{
    cloud.mStartX = iniGetInt(file, section, "startX");
    cloud.mStartY = iniGetInt(file, section, "startY");
    cloud.mFinX = iniGetInt(file, section, "finX");
    cloud.mFinY = iniGetInt(file, section, "finY");
    cloud.mX = iniGetFloat(file, section, "initX");
    cloud.mY = iniGetFloat(file, section, "initY");
    cloud.mSpeed = iniGetFloat(file, section, "vel");
    // Releases the sprite of an earlier load before its pointer is overwritten.
    grReleaseSprite(cloud.mSprite);
    cloud.mSprite = loadFrameSprite(file, section, "sprite");
}

} // namespace

sMenuCloud* menuClouds()
{
    static sMenuCloud clouds[MENU_CLOUDS];
    static bool layered = false;
    // Layers are drawn once for the program's life; later calls must not reshuffle clouds that are
    // already drifting.
    if (!layered) {
        layered = true;
        for (sMenuCloud& cloud : clouds)
            cloud.mLayer = randomLayer();
    }
    return clouds;
}

void stepMenuCloud(sMenuCloud& cloud)
{
    cloud.mX += cloud.mSpeed;
    // Only a drift to the right ends here. With an end of 1100, a cloud at 1100.4 rounds to 1100
    // and goes on, while one at 1100.6 rounds to 1101 and starts again.
    if (std::lround(cloud.mX) <= cloud.mFinX)
        return;
    cloud.mX = static_cast<float>(cloud.mStartX);
    cloud.mY = static_cast<float>(cloud.mStartY);
    cloud.mLayer = randomLayer();
}

void UIZeniMenu::LoadClouds(const char* file)
{
    sMenuCloud* clouds = menuClouds();
    for (int i = 0; i < MENU_CLOUDS; ++i)
        loadCloud(clouds[i], file, ("Cloud" + std::to_string(i + 1)).c_str());
}

void UIZeniMenu::FreeClouds()
{
    sMenuCloud* clouds = menuClouds();
    for (int i = 0; i < MENU_CLOUDS; ++i) {
        grReleaseSprite(clouds[i].mSprite);
        // Cleared so that a later load or a second call does not release the same sprite twice.
        clouds[i].mSprite = nullptr;
    }
}

// ---- Construction ----

UIZeniMenu::UIZeniMenu() { Build(); }

UIZeniMenu::~UIZeniMenu()
{
    // Only the menu's own animations are released; the clouds are still needed by the next menu.
    releaseAnimSprite(&mGlint.mAnim);
    releaseAnimSprite(&mEyes.mAnim);
}

void UIZeniMenu::Build()
{
    Load(ZENI_MENU_INI);
    ShowVersion();
    // Hidden from the start because Draw may skip the logo and the board, and the generic draw
    // would then show them. The sky and roofs need no entry: DrawItem hides them on every draw.
    for (const char* name : {"BoardTile", "BoardTop", "BoardBottom", "Logo", "LogoGlow"})
        if (UIWnd* item = FindChild(name))
            item->mHidden = true;
    StartEyes();
    StartGlint();
}

void UIZeniMenu::ShowVersion()
{
    if (UIWnd* version = FindChild("VersionNum")) {
        version->SetTextf("%s", iniGetString(VERSION_INI, "version", "version"));
        version->mSelect = 1;
    }
    // The build number appears only when the internalTest setting is not 0.
    if (iniGetInt(GAME_INI, "test", "internalTest") == 0)
        return;
    if (UIWnd* build = FindChild("BuildNum")) {
        build->SetTextf("Build: %s", iniGetString(VERSION_INI, "version", "build"));
        build->mSelect = 1;
    }
}

void UIZeniMenu::StartEyes()
{
    const sPoint at{iniGetInt(ZENI_MENU_INI, "ZeniEyes", "x"), iniGetInt(ZENI_MENU_INI, "ZeniEyes", "y")};
    startAnimPeriodic(at, mEyes, getAnimation("Menu_ZeniEyes"), GetBalanceInt("MainMenu", "eyesPeriod"), true,
                      false);
    mEyes.mAnim.Set(ANIM_CENTERED, false);
}

void UIZeniMenu::StartGlint()
{
    const sPoint at{iniGetInt(ZENI_MENU_INI, "LogoBlik", "x"), iniGetInt(ZENI_MENU_INI, "LogoBlik", "y")};
    startAnimPeriodic(at, mGlint, getAnimation("Menu_LogoGlow"), LOGO_GLINT_PERIOD, false, true);
}

// ---- Time ----

int UIZeniMenu::Update(int ms)
{
    cUIDispatch dispatch;
    updateAnimBlink(ms, mEyes);
    updateAnimBlink(ms, mGlint);
    // Clouds move one step per call, whatever ms is, so two of these menus updated in the same
    // frame would move them twice as fast.
    sMenuCloud* clouds = menuClouds();
    for (int i = 0; i < MENU_CLOUDS; ++i)
        stepMenuCloud(clouds[i]);
    return UIWnd::Update(ms);
}

// ---- Drawing ----

void UIZeniMenu::DrawItem(UIWnd* item)
{
    if (!item)
        return;
    item->mHidden = false;
    item->Draw();
    // Hidden again at once, or the generic draw would paint the item a second time over the later
    // layers.
    item->mHidden = true;
}

void UIZeniMenu::DrawItem(const char* name) { DrawItem(FindChild(name)); }

void UIZeniMenu::DrawClouds(int layer)
{
    const sMenuCloud* clouds = menuClouds();
    for (int i = 0; i < MENU_CLOUDS; ++i)
        if (clouds[i].mLayer == layer)
            grDrawSprite(static_cast<int>(std::lround(clouds[i].mX)), static_cast<int>(std::lround(clouds[i].mY)),
                         clouds[i].mSprite, 0);
}

void UIZeniMenu::DrawBoard()
{
    DrawItem("BoardTop");
    DrawItem("BoardBottom");
    UIWnd* tile = FindChild("BoardTile");
    // The state is checked against the array's size before it is used as an index.
    CSprite* frame = tile && tile->mState < UI_STATES ? tile->mSprites[tile->mState] : nullptr;
    if (!ASSERT(frame != 0))
        return;
    // Stretches the whole sprite over the tile's own rectangle.
    grDraw(tile->mX, tile->mY, tile->Width(), tile->Height(), frame, 0, 0, frame->mWidth, frame->mHeight, 0);
}

int UIZeniMenu::Draw()
{
    cUIDispatch dispatch;
    // DrawItem shows each item regardless of the menu's own flag, so a hidden menu has to stop
    // here.
    if (mHidden)
        return 0;
    // The order of the calls is the depth: moving one changes what covers what.
    DrawItem("Fon");
    DrawClouds(0);
    if (mShowBoard)
        DrawBoard();
    drawAnimPeriodic(mEyes);
    DrawItem("Roof1");
    DrawClouds(1);
    DrawItem("Roof2");
    if (mShowLogo) {
        DrawItem("LogoGlow");
        DrawItem("Logo");
        drawAnimPeriodic(mGlint);
    }
    return UIBaseMenu::Draw();
}
