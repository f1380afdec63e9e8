/*
 * Shows one help page, whose pictures and lines are read from the ini file once in the
 * constructor. Turning a page never reloads this object: TurnTo has it replaced by a new menu,
 * through the root or, in a level, through the game menu that holds it as an overlay. Closing
 * takes two steps: OK starts the veil, and Update leaves once the veil has finished. After a page
 * turn or the final leave, the methods return without touching a member, because the menu may be
 * gone.
 */
#include "gui/menus/help.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uibuttonie.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/comics.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/mainmenu.h"
#include "gui/widgets/fade.h"
#include "gui/widgets/frame.h"
#include "gui/widgets/screenroot.h"
#include "player/playerlist.h"

namespace {

constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kPressDx = 2;
constexpr int kPressDy = 2;

// Keeps the low byte of each character, so only codes up to 0xFF come through unchanged. A null
// text gives an empty string.
std::string narrowed(const char16_t* text)
{
    std::string out;
    for (const char16_t* p = text; p && *p; ++p)
        out += static_cast<char>(*p & 0xFF);
    return out;
}

sPoint positionOf(const UIWnd* wnd) { return wnd ? sPoint{wnd->mX, wnd->mY} : sPoint{}; }

// Move takes an offset, not a target, hence the subtraction. A missing button is skipped, as in
// positionOf and hits.
void moveTo(UIWnd* wnd, sPoint at)
{
    if (wnd)
        wnd->Move(at.x - wnd->mX, at.y - wnd->mY);
}

bool hits(UIWnd* wnd, int x, int y) { return wnd && wnd->HitTest(x, y); }

} // namespace

// The pages are shown in another order than the sections are numbered: page 1 reads section 6,
// page 5 section 4, page 7 section 1. A page out of range is reported and page 1 is used.
int helpPageSection(int page)
{
    static constexpr int kSections[HELP_PAGES] = {6, 7, 8, 9, 4, 5, 1, 2, 3};
    if (!CHECK_TEXT(page >= 1 && page <= HELP_PAGES, "page >= 1 && page <= 9"))
        page = 1;
    return kSections[page - 1];
}

// Both directions wrap around: before page 1 comes page 9, and after page 9 comes page 1.
int helpPrevPage(int page) { return page <= 1 ? HELP_PAGES : page - 1; }

int helpNextPage(int page) { return page >= HELP_PAGES ? 1 : page + 1; }

UIHelpMenu::UIHelpMenu(int page, bool inGame) : mPage(page), mInGame(inGame)
{
    const char* file = HELP_MENU_INI;
    UIWnd::Load(file, "Main");
    CreateItem(file, "Back2", UI_STATE_IGNORE, -1);
    // The veil is added between the background and the frame and runs from 230 to 130 on opening;
    // StartClosing runs it the other way.
    mFade = new cFade;
    AddChild(mFade);
    mFade->Start(HELP_VEIL_MS, 230.0f, 130.0f);
    AddItem(new UIFrame, file, "Frame", UI_STATE_IGNORE, -1);
    CreateItem(file, "Str", UI_STATE_IGNORE, 0);
    AddButtons();
    SetPageCaption();
    SetName("Player");
    mShowLogo = false;
    mShowBoard = false;
    const int index = gb_PlayerList.GetCurPlayer();
    // An index of -1 means no current player, which is not an error; the name is then left as it
    // is.
    if (index != -1 && CHECK_TEXT(index >= 0 && index < PLAYERS_MAX, "index < PLAYERS_MAX"))
        u16cpy(mNameCopy, gb_PlayerList.GetPlayerName(index));
    char section[8];
    std::snprintf(section, sizeof section, "%d", helpPageSection(mPage));
    mTextFont = grLoadFont(HELP_TEXT_FONT);
    LoadPictures(section);
    LoadTexts(section);
    // The pressed look comes from PressLook here, which moves the button itself.
    mPressShift = 0;
}

// The menu owns its pictures and its text font, both loaded in the constructor, and gives them
// back here.
UIHelpMenu::~UIHelpMenu()
{
    for (sHelpPicture& picture : mPictures)
        grReleaseSprite(picture.mSprite);
    grReleaseFont(mTextFont);
}

// ---- Construction ----

void UIHelpMenu::AddButtons()
{
    const char* file = HELP_MENU_INI;
    mHOK = AddItem(new UIWndButtonIE, file, "HOK", UI_STATE_NORMAL, 0);
    mHNext = AddItem(new UIWndButtonIE, file, "HNext", UI_STATE_NORMAL, 0);
    mHPrev = AddItem(new UIWndButtonIE, file, "HPrev", UI_STATE_NORMAL, 0);
    mPageButton = AddItem(new UIWndButtonIE, file, "Page", UI_STATE_NORMAL, 0);
    // The home positions are taken right after creation, before any press can shift a button. Page
    // has none because PressLook never moves it.
    mHNextAt = positionOf(mHNext);
    mHPrevAt = positionOf(mHPrev);
    mHOKAt = positionOf(mHOK);
}

void UIHelpMenu::SetPageCaption()
{
    if (!mPageButton)
        return;
    std::u16string caption = translationGet(iniCache(), "#MENU_HELP_PAGE1");
    caption += u' ';
    // Writes a single digit, and the total is fixed text below, so both need changing if there are
    // ever more than nine pages.
    caption += static_cast<char16_t>(u'0' + mPage % 10);
    caption += u' ';
    caption += translationGet(iniCache(), "#MENU_HELP_PAGE2");
    caption += u" 9";
    mPageButton->SetText(caption.c_str());
}

void UIHelpMenu::LoadPictures(const char* section)
{
    for (int i = 1; i <= HELP_PICTURES; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "spr%d", i);
        const char* name = iniGetString(HELP_MENU_INI, section, key);
        // The first missing picture ends the list, so the numbers must run from 1 without a gap.
        if (!name || !name[0])
            break;
        sHelpPicture& picture = mPictures[mPictureCount++];
        picture.mSprite = grLoadSprite(name);
        std::snprintf(key, sizeof key, "x%d", i);
        picture.mX = iniGetInt(HELP_MENU_INI, section, key);
        std::snprintf(key, sizeof key, "y%d", i);
        picture.mY = iniGetInt(HELP_MENU_INI, section, key);
    }
}

// Each text is split into pieces, one line per piece. The first piece reads its place from the ini
// file, and each later one copies the line before it and moves down by ystep: y 100 with ystep 20
// gives 100, 120, 140.
void UIHelpMenu::LoadTexts(const char* section)
{
    const char* file = HELP_MENU_INI;
    const int count = iniGetInt(file, section, "TextsCount");
    for (int i = 1; i <= count; ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "Text%s_%d", section, i);
        const int ystep = iniGetInt(file, text, "ystep");
        bool first = true;
        for (std::string& piece : splitComicsText(narrowed(iniGetText(file, text, "name")))) {
            // The limit counts the lines of the whole page, so reaching it also drops the
            // remaining texts.
            if (!CHECK_TEXT(static_cast<int>(mLines.size()) < HELP_LINES_MAX, "mLinesCount < 50"))
                return;
            sHelpLine line;
            if (first) {
                line.mX = iniGetInt(file, text, "x");
                line.mY = iniGetInt(file, text, "y");
                line.mXs = iniGetInt(file, text, "xs");
                line.mYs = iniGetInt(file, text, "ys");
                line.mXAlign = iniGetInt(file, text, "xalign");
                line.mYAlign = iniGetInt(file, text, "yalign");
            } else {
                line = mLines.back();
                line.mY += ystep;
            }
            // A piece that is too long is cut to HELP_LINE_SIZE - 1 characters.
            if (piece.size() >= HELP_LINE_SIZE)
                piece.resize(HELP_LINE_SIZE - 1);
            line.mText = std::move(piece);
            mLines.push_back(std::move(line));
            first = false;
        }
    }
}

// ---- Input ----

void UIHelpMenu::PressLook(int position)
{
    const int x = uiPointX(position), y = uiPointY(position);
    if (hits(mHNext, x, y))
        mHNext->Move(kPressDx, kPressDy);
    else if (hits(mHPrev, x, y))
        mHPrev->Move(-kPressDx, kPressDy);
    else if (hits(mHOK, x, y))
        mHOK->Move(kPressDx, kPressDy);
}

void UIHelpMenu::PutButtonsBack()
{
    moveTo(mHNext, mHNextAt);
    moveTo(mHPrev, mHPrevAt);
    // OK as well: a press released outside it would leave it shifted for good.
    moveTo(mHOK, mHOKAt);
}

int UIHelpMenu::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    FocusChildAt(key, position);
    if (UIWnd* focused = Focused())
        focused->OnMouseMove(key, position);
    // Only the mouse button presses a button down; keyboard keys carry no point of their own.
    if (key == UI_KEY_LBUTTON)
        PressLook(position);
    // As every menu, none acts on the key that opened it.
    if (mElapsed == 0)
        return UIBaseMenu::OnKeyDown(key, position);
    // Up turns back like left, and down turns on like right. The result is returned at once
    // because TurnTo may already have removed this menu.
    if (key == kKeyLeft || key == kKeyUp)
        return TurnTo(helpPrevPage(mPage), mHPrev);
    if (key == kKeyRight || key == kKeyDown)
        return TurnTo(helpNextPage(mPage), mHNext);
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIHelpMenu::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    // Done first, so the base class handles the release with the buttons back in their home
    // places.
    PutButtonsBack();
    return UIBaseMenu::OnKeyUp(key, position);
}

int UIHelpMenu::OnMouseMove(int buttons, int position) { return UIBaseMenu::OnMouseMove(buttons, position); }

int UIHelpMenu::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed("HOK")) {
        // A second OK during closing is swallowed; it would otherwise start the veil again and
        // delay the exit.
        if (!mClosing)
            StartClosing();
        return 1;
    }
    if (wnd->IsNamed("HPrev"))
        return TurnTo(helpPrevPage(mPage), mHPrev);
    if (wnd->IsNamed("HNext") || wnd->IsNamed("Page"))
        return TurnTo(helpNextPage(mPage), mHNext);
    return UIWnd::Notify(wnd);
}

// ---- Pages and closing ----

void UIHelpMenu::StartClosing()
{
    mClosing = true;
    mFade->Start(HELP_VEIL_MS, 130.0f, 230.0f);
}

int UIHelpMenu::TurnTo(int page, UIWnd* button)
{
    // In a level only the parent game menu can swap the overlay. It must know the page before it
    // is notified, so mHelpPage is written first. With another parent or a missing button the page
    // stays.
    if (mInGame) {
        // The game menu replaces this overlay by the new page.
        if (auto* menu = dynamic_cast<UIGameMenu*>(mParent); menu && button) {
            menu->mHelpPage = page;
            menu->Notify(button);
        }
        return 1;
    }
    UIWnd* root = gb_RootWnd;
    if (!root)
        return 1;
    UIWnd* next = CreateHelpMenu(page, false);
    // The new page joins the root before the old one goes. Only if none was created must the focus
    // pass to what is left.
    if (next)
        root->AddChild(next);
    root->RemoveChild(this);
    // Nothing of this menu may be used from here on.
    if (!next)
        root->ForwardToFocused();
    return 1;
}

// ---- Time and drawing ----

int UIHelpMenu::Update(int ms)
{
    cUIDispatch dispatch;
    // Closing waits for the veil to stop. The base class update is skipped after leaving, since
    // this menu may no longer exist.
    if (mClosing && mFade->mTimer.mIsStopped) {
        leaveToMainMenu(this, mInGame, "HOK");
        return 1;
    }
    return UIZeniMenu::Update(ms);
}

int UIHelpMenu::Draw()
{
    cUIDispatch dispatch;
    // While closing, the veil is kept out of the normal child drawing and drawn last instead, so
    // that it also covers the pictures and lines, which are not children.
    mFade->mHidden = mClosing;
    UIZeniMenu::Draw();
    for (int i = 0; i < mPictureCount; ++i)
        grDrawSprite(mPictures[i].mX, mPictures[i].mY, mPictures[i].mSprite, 0);
    for (const sHelpLine& line : mLines)
        grTextScaled(HELP_TEXT_STYLE, mTextFont, line.mX, line.mY, 1.0f, 1.0f, line.mText.c_str(), HELP_TEXT_COLOR, 0,
                     line.mXAlign, line.mYAlign);
    if (mClosing) {
        mFade->mHidden = false;
        mFade->Draw();
    }
    return 0;
}

UIWnd* CreateHelpMenu(int page, bool inGame) { return new UIHelpMenu(page, inGame); }
