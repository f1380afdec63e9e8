#include "gui/menus/comics.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uibuttonie.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/globalmap.h"
#include "gui/widgets/screenroot.h"
#include "player/playerprofile.h"

int gb_ComicsSequence = 1;

namespace {

constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

std::string narrowed(const char16_t* text)
{
    std::string out;
    for (const char16_t* p = text; p && *p; ++p)
        out += static_cast<char>(*p & 0xFF);
    return out;
}

// Opens the global map in place of the comics screen (which is gone afterwards).
void closeToGlobalMap(UIWnd* comics, bool completed)
{
    UIWnd* root = gb_RootWnd;
    CloseMenu(comics);
    if (root)
        root->AddChild(CreateGlobalMap(gb_CurPlayerProfile.GetCurrentLevel(), completed));
}

} // namespace

int comicsPageAt(int level, int mission, const char* gameIni)
{
    static constexpr int kPages[] = {1, 3, 4, 5};
    auto read = [gameIni](const char* key) {
        return iniHasKey(gameIni, "comics", key) ? iniGetInt(gameIni, "comics", key) : -1;
    };
    for (int i = 0; i < 4; ++i) {
        char levelKey[24], missionKey[24];
        std::snprintf(levelKey, sizeof levelKey, "Comics%dLevel", i + 1);
        std::snprintf(missionKey, sizeof missionKey, "Comics%dMission", i + 1);
        if (read(levelKey) == level && read(missionKey) == mission)
            return kPages[i];
    }
    return 0;
}

std::vector<std::string> splitComicsText(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == '<' || c == '>') {
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

UIComicsMenu::UIComicsMenu(int page)
{
    Clear();
    Build(page);
}

UIComicsMenu::~UIComicsMenu() { Clear(); }

void UIComicsMenu::Clear()
{
    mLines.clear();
    for (sComicsPicture& picture : mPictures) {
        grReleaseSprite(picture.mSprite);
        picture = {};
    }
    mPictureCount = 0;
    grReleaseFont(mTextFont);
    mTextFont = nullptr;
}

void UIComicsMenu::Build(int page)
{
    Load(COMICS_INI, "Main");
    mStrINIDBG = COMICS_INI;
    Clear();
    mTextFont = grLoadFont(COMICS_FONT);
    mPage = page;
    char section[24];
    std::snprintf(section, sizeof section, "%d", page);
    LoadPictures(section);
    LoadTexts(section);
    mPressShift = 1;
    AddItem(new UIWndButtonIE, COMICS_INI, "PlayerNext", UI_STATE_NORMAL, 0);
}

void UIComicsMenu::LoadPictures(const char* section)
{
    for (int i = 1; i <= COMICS_PICTURES; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "spr%d", i);
        const char* file = iniGetString(COMICS_INI, section, key);
        if (!file || !file[0])
            break;
        sComicsPicture& picture = mPictures[mPictureCount++];
        picture.mSprite = grLoadSprite(file);
        std::snprintf(key, sizeof key, "x%d", i);
        picture.mX = iniGetInt(COMICS_INI, section, key);
        std::snprintf(key, sizeof key, "y%d", i);
        picture.mY = iniGetInt(COMICS_INI, section, key);
    }
}

void UIComicsMenu::LoadTexts(const char* section)
{
    const int count = iniGetInt(COMICS_INI, section, "TextsCount");
    for (int i = 1; i <= count; ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "Text%s_%d", section, i);
        const int ystep = iniGetInt(COMICS_INI, text, "ystep");
        bool first = true;
        for (const std::string& piece : splitComicsText(narrowed(iniGetText(COMICS_INI, text, "name")))) {
            sComicsLine line;
            if (first) {
                line.mX = iniGetInt(COMICS_INI, text, "x");
                line.mY = iniGetInt(COMICS_INI, text, "y");
                line.mXs = iniGetInt(COMICS_INI, text, "xs");
                line.mYs = iniGetInt(COMICS_INI, text, "ys");
                line.mXAlign = iniGetInt(COMICS_INI, text, "xalign");
                line.mYAlign = iniGetInt(COMICS_INI, text, "yalign");
            } else {
                line = mLines.back();
                line.mY += ystep;
            }
            line.mText = piece;
            mLines.push_back(line);
            first = false;
        }
    }
}

int UIComicsMenu::Next()
{
    const int page = mPage + 1 > COMICS_PAGES ? 1 : mPage + 1;
    if (gb_ComicsSequence == 1 && page == 2) {
        UIWnd* root = gb_RootWnd;
        if (root) {
            root->AddChild(CreateComicsMenu(2));
            root->RemoveChild(this);
        }
        return 1;
    }
    // Sequence 6 ends the game; every other pair, a stale sequence included, leads to the map,
    // so the player is never stuck on a page.
    closeToGlobalMap(this, gb_ComicsSequence == 6 && page == 1);
    return 1;
}

int UIComicsMenu::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mEditLayout)
        PickChildAt(position);
    else
        FocusChildAt(key, position);
    if (UIWnd* focused = Focused())
        focused->OnMouseMove(key, position);
    if (key == kKeyRight || key == kKeyDown)
        return Next();
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIComicsMenu::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed("PlayerNext"))
        return Next();
    return UIWnd::Notify(wnd);
}

int UIComicsMenu::Draw()
{
    cUIDispatch dispatch;
    for (int i = 0; i < mPictureCount; ++i)
        grDrawSprite(mPictures[i].mX, mPictures[i].mY, mPictures[i].mSprite, 0);
    ApplyPressShift();
    UIWndSprite::Draw();
    RemovePressShift();
    for (const sComicsLine& line : mLines)
        grTextScaled(COMICS_TEXT_STYLE, mTextFont, line.mX, line.mY, 1.0f, 1.0f, line.mText.c_str(),
                     COMICS_TEXT_COLOR, 0, line.mXAlign, line.mYAlign);
    return 0;
}

UIWnd* CreateComicsMenu(int page) { return new UIComicsMenu(page); }
