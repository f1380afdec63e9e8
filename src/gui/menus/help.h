#pragma once
// The help screen: one of nine pages of pictures and text lines from data/menu/help.ini, with
// previous and next buttons, a page caption and OK. Opened from the main menu as a screen of its
// own or from the game menu as an overlay. Turning a page replaces the screen by the other page.

#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "gui/menus/zenimenu.h"
#include "player/playerprofile.h"

class cFade;
class CGraphFont;
class CSprite;

constexpr const char* HELP_MENU_INI = "data/menu/help.ini";
constexpr const char* HELP_TEXT_FONT = "data/font/font_loading.tga";
constexpr int HELP_PAGES = 9;
constexpr int HELP_PICTURES = 9;
constexpr int HELP_LINES_MAX = 50;
constexpr int HELP_LINE_SIZE = 1024; // bytes with the terminator
constexpr int HELP_VEIL_MS = 500;
constexpr uint32_t HELP_TEXT_STYLE = 0x1E010402;
constexpr uint32_t HELP_TEXT_COLOR = 0xFF010101; // near-black

struct sHelpLine {
    std::string mText; // 8-bit
    int mX = 0;
    int mY = 0;
    int mXs = 0;
    int mYs = 0;
    int mXAlign = 0;
    int mYAlign = 0;
};

struct sHelpPicture {
    CSprite* mSprite = nullptr;
    int mX = 0;
    int mY = 0;
};

// The section of help.ini a page (1..9) reads.
int helpPageSection(int page);
// The page before and after, wrapping between 1 and 9.
int helpPrevPage(int page);
int helpNextPage(int page);

class UIHelpMenu : public UIZeniMenu
{
public:
    UIHelpMenu(int page, bool inGame);
    ~UIHelpMenu() override;

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    int mPage = 1;
    bool mInGame = false;
    UIWnd* mHOK = nullptr;
    UIWnd* mHNext = nullptr;
    UIWnd* mHPrev = nullptr;
    UIWnd* mPageButton = nullptr;
    sPoint mHOKAt{};
    sPoint mHNextAt{};
    sPoint mHPrevAt{};
    cFade* mFade = nullptr; // a child
    bool mClosing = false;
    sHelpPicture mPictures[HELP_PICTURES];
    int mPictureCount = 0;
    std::vector<sHelpLine> mLines; // at most HELP_LINES_MAX
    CGraphFont* mTextFont = nullptr;
    char16_t mNameCopy[PLAYER_NAME_MAX] = {};

private:
    void AddButtons();
    void SetPageCaption();
    void LoadPictures(const char* section);
    void LoadTexts(const char* section);
    void PressLook(int position);
    void PutButtonsBack();
    void StartClosing();
    int TurnTo(int page, UIWnd* button);
};

UIWnd* CreateHelpMenu(int page, bool inGame);
