#pragma once
// One page of the story comics between missions: up to nine pictures and lines of text from
// data/menu/comics.ini and a "PlayerNext" button. Turning the page opens the next page of the
// sequence being shown, or closes the comics and opens the global map.

#include <string>
#include <vector>

#include "gui/widgets/basemenu.h"

class CGraphFont;
class CSprite;

constexpr const char* COMICS_INI = "data/menu/comics.ini";
constexpr const char* COMICS_FONT = "data/font/font_loading.tga";
constexpr int COMICS_PICTURES = 9;
constexpr int COMICS_PAGES = 6;
constexpr uint32_t COMICS_TEXT_STYLE = 0x1E010402;
constexpr uint32_t COMICS_TEXT_COLOR = 0xFF010101;

// The first page shown of the comics now open: 1 (pages 1 and 2), 3, 4 or 5 (that page alone),
// 6 (the end of the game). Set by whoever opens the comics.
extern int gb_ComicsSequence;

struct sComicsLine {
    std::string mText; // 8-bit
    int mX = 0;
    int mY = 0;
    int mXs = 0;
    int mYs = 0;
    int mXAlign = 0;
    int mYAlign = 0;
};

struct sComicsPicture {
    CSprite* mSprite = nullptr;
    int mX = 0;
    int mY = 0;
};

// The comics page that opens at (level, mission) in arcade mode: the first of the pairs
// [comics] Comics1Level/Comics1Mission .. Comics4 of game.ini that matches gives page 1, 3, 4 or 5;
// 0 when none does. A missing key reads -1 and matches nothing.
int comicsPageAt(int level, int mission, const char* gameIni = "game.ini");

// The pieces of a text between the line breaks '<' and '>', empty ones left out.
std::vector<std::string> splitComicsText(const std::string& text);

class UIComicsMenu : public UIBaseMenu
{
public:
    explicit UIComicsMenu(int page);
    ~UIComicsMenu() override;

    void Build(int page);
    // The next page of the sequence, or the global map; 1 when something was done.
    int Next();

    int OnKeyDown(int key, int position) override;
    int Notify(UIWnd* wnd) override;
    int Draw() override;

    std::vector<sComicsLine> mLines; // no cap: a page holds what its texts give
    CGraphFont* mTextFont = nullptr;
    sComicsPicture mPictures[COMICS_PICTURES];
    int mPictureCount = 0;
    int mPage = 1;

private:
    void Clear();
    void LoadPictures(const char* section);
    void LoadTexts(const char* section);
};

UIWnd* CreateComicsMenu(int page);
