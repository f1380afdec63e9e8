// The SDL event translator: one SDL event in, the platform events out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/plat.h"

namespace {

// Feeds SDL events through the real SDL queue and collects what platPollEvent makes of them.
// Startup may leave events of its own in the queue, so SetUp drains it; otherwise they would turn
// up in the first Translate of a test and upset its count.
class cPlatEventsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platInit(true));
        Drain();
    }
    void TearDown() override { platQuit(); }

    // Polls until nothing is left, since one SDL event may give no event, one or two and more.
    std::vector<sPlatEvent> Drain()
    {
        std::vector<sPlatEvent> out;
        sPlatEvent ev;
        while (platPollEvent(ev))
            out.push_back(ev);
        return out;
    }
    // SDL_PushEvent copies the event into the queue, so a local is enough. The queue must be empty
    // on entry for the result to belong to this event alone.
    std::vector<sPlatEvent> Translate(SDL_Event e)
    {
        SDL_PushEvent(&e);
        return Drain();
    }
};

struct sExpect {
    ePlatEvent mKind;
    uint32_t mW;
    int32_t mL;
};

// A wrong count ends this function before the loop can index past the shorter list; the calling
// test still goes on with its next case.
void expectEvents(const std::vector<sPlatEvent>& got, const std::vector<sExpect>& want,
                  const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].mKind, want[i].mKind) << what << " #" << i;
        EXPECT_EQ(got[i].mWParam, want[i].mW) << what << " #" << i;
        EXPECT_EQ(got[i].mLParam, want[i].mL) << what << " #" << i;
    }
}

// Holds the modifiers in the event itself, so the key tests do not depend on SDL's global modifier
// state.
SDL_Event keyEvent(uint32_t type, SDL_Keycode sym, uint16_t mod, uint8_t repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(uint8_t what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event textEvent(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The texts used here are much shorter than SDL's buffer, so strncpy also pads them with zeros
    // and they end properly.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

TEST_F(cPlatEventsTest, WindowEventsTable)
{
    struct sCase {
        uint8_t mSdl;
        std::vector<sExpect> mOut;
    };
    // Several SDL events fold into one: minimized and hidden both mean inactive, while restored,
    // maximized, size changed and shown all mean active. Focus tells gain from loss by 1 or 0 in
    // mWParam, and a move gives nothing.
    const std::vector<sCase> cases = {
        {SDL_WINDOWEVENT_CLOSE, {{PLAT_EV_CLOSE, 0, 0}}},
        {SDL_WINDOWEVENT_MINIMIZED, {{PLAT_EV_SIZE_INACTIVE, 0, 0}}},
        {SDL_WINDOWEVENT_HIDDEN, {{PLAT_EV_SIZE_INACTIVE, 0, 0}}},
        {SDL_WINDOWEVENT_RESTORED, {{PLAT_EV_SIZE_ACTIVE, 0, 0}}},
        {SDL_WINDOWEVENT_MAXIMIZED, {{PLAT_EV_SIZE_ACTIVE, 0, 0}}},
        {SDL_WINDOWEVENT_SIZE_CHANGED, {{PLAT_EV_SIZE_ACTIVE, 0, 0}}},
        {SDL_WINDOWEVENT_SHOWN, {{PLAT_EV_SIZE_ACTIVE, 0, 0}}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {{PLAT_EV_ACTIVATE, 1, 0}}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {{PLAT_EV_ACTIVATE, 0, 0}}},
        {SDL_WINDOWEVENT_ENTER, {{PLAT_EV_CLIENT_ENTER, 0, 0}}},
        {SDL_WINDOWEVENT_LEAVE, {{PLAT_EV_CLIENT_LEAVE, 0, 0}}},
        {SDL_WINDOWEVENT_MOVED, {}},
    };
    for (const sCase& c : cases)
        expectEvents(Translate(windowEvent(c.mSdl)), c.mOut, "window event " + std::to_string(c.mSdl));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting gives the same event as closing the window, so a reader has one case to handle.
    expectEvents(Translate(quit), {{PLAT_EV_CLOSE, 0, 0}}, "quit");
    SDL_Event display{};
    display.type = SDL_DISPLAYEVENT;
    expectEvents(Translate(display), {{PLAT_EV_DISPLAY_CHANGE, 0, 0}}, "display");
}

TEST_F(cPlatEventsTest, KeysCarryKeyDataAndAnOffScreenPoint)
{
    std::vector<sPlatEvent> got = Translate(keyEvent(SDL_KEYDOWN, SDLK_LEFT, KMOD_NONE));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mX, KEY_POINT);
    EXPECT_EQ(got[0].mY, KEY_POINT);

    struct sCase {
        const char* mWhat;
        SDL_Event mKey;
        std::vector<sExpect> mOut;
    };
    const int32_t none = KEYDATA_NOPOINT;
    // Escape, backspace and both enter keys give a key event and then a character, in that order,
    // unless alt is held. Letters give the key alone, because their character comes with SDL's
    // text event and would otherwise arrive twice. Key codes are those of the capital letter: x
    // gives 88. Both key-up cases carry KEYDATA_REPEAT although nothing repeats.
    const std::vector<sCase> cases = {
        {"escape gives its character", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE),
         {{PLAT_EV_KEY_DOWN, 27, none}, {PLAT_EV_CHAR, 27, none}}},
        {"repeated backspace", keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, KMOD_NONE, 1),
         {{PLAT_EV_KEY_DOWN, 8, none | KEYDATA_REPEAT}, {PLAT_EV_CHAR, 8, none | KEYDATA_REPEAT}}},
        {"keypad enter", keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_NONE),
         {{PLAT_EV_KEY_DOWN, 13, none}, {PLAT_EV_CHAR, 13, none}}},
        {"alt+tab has no character", keyEvent(SDL_KEYDOWN, SDLK_TAB, KMOD_RALT),
         {{PLAT_EV_KEY_DOWN, 9, none | KEYDATA_ALT}}},
        {"alt+enter", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT),
         {{PLAT_EV_KEY_DOWN, 13, none | KEYDATA_ALT}}},
        {"letters give no character of their own", keyEvent(SDL_KEYDOWN, SDLK_x, KMOD_NONE),
         {{PLAT_EV_KEY_DOWN, 88, none}}},
        {"x up", keyEvent(SDL_KEYUP, SDLK_x, KMOD_NONE), {{PLAT_EV_KEY_UP, 88, none | KEYDATA_REPEAT}}},
        {"alt up", keyEvent(SDL_KEYUP, SDLK_LALT, KMOD_LALT),
         {{PLAT_EV_KEY_UP, 18, none | KEYDATA_ALT | KEYDATA_REPEAT}}},
        {"unknown key", keyEvent(SDL_KEYDOWN, SDLK_UNKNOWN, KMOD_NONE), {}},
    };
    for (const sCase& c : cases)
        expectEvents(Translate(c.mKey), c.mOut, c.mWhat);
}

TEST_F(cPlatEventsTest, KeyDataIsAnOffScreenPointWhateverTheFlags)
{
    const int32_t flags[] = {0, KEYDATA_ALT, KEYDATA_REPEAT, KEYDATA_ALT | KEYDATA_REPEAT};
    // The flags share mLParam with the packed point. They may change y but must leave it far off
    // screen, and must not touch x. KEYDATA_UP is set with any of these flags, on key-down events
    // too, so it cannot tell down from up; the event kind does.
    for (int32_t f : flags) {
        int32_t l = KEYDATA_NOPOINT | f;
        EXPECT_EQ(platPointX(l), KEY_POINT) << f;
        EXPECT_LE(platPointY(l), -8192) << f;
        EXPECT_NE(l & KEYDATA_UP, 0) << f;
    }
}

TEST_F(cPlatEventsTest, VirtualKeyTable)
{
    struct sCase {
        SDL_Keycode mSdl;
        int mVk;
    };
    // The table takes the ends of each run of keys. Left and right modifiers share a code, and
    // letters map to capitals: SDLK_a is 97 and gives 65. SDL puts keypad 0 after keypad 9, so
    // counting on from KP_1 = 97 would give it 106, the code of multiply; it needs 96. F13 has no
    // code here and gives 0.
    const sCase cases[] = {
        {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
        {SDLK_LSHIFT, 16}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18}, {SDLK_PAUSE, 19},
        {SDLK_CAPSLOCK, 20}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32}, {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34}, {SDLK_END, 35}, {SDLK_HOME, 36}, {SDLK_LEFT, 37}, {SDLK_UP, 38},
        {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_INSERT, 45}, {SDLK_DELETE, 46}, {SDLK_0, 48},
        {SDLK_9, 57}, {SDLK_a, 65}, {SDLK_z, 90}, {SDLK_KP_0, 96}, {SDLK_KP_1, 97},
        {SDLK_KP_9, 105}, {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109},
        {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111}, {SDLK_F1, 112}, {SDLK_F12, 123},
        {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189},
        {SDLK_PERIOD, 190}, {SDLK_SLASH, 191}, {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222}, {SDLK_F13, 0},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(platVirtualKey(c.mSdl), c.mVk) << SDL_GetKeyName(c.mSdl);
}

TEST_F(cPlatEventsTest, TextBecomesOneCharacterPerCodePoint)
{
    const int32_t n = KEYDATA_NOPOINT;
    // Two bytes C3 A9 join to 0xE9: 3 shifted left by 6 is 0xC0, plus 0x29. Code points above
    // 0xFFFF stay whole and are not split into two UTF-16 halves. In the broken case the escape
    // \xC3 ends before x, as x is no hex digit.
    expectEvents(Translate(textEvent("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")),
                 {{PLAT_EV_CHAR, 'a', n}, {PLAT_EV_CHAR, 0xE9, n}, {PLAT_EV_CHAR, 0x20AC, n},
                  {PLAT_EV_CHAR, 0x1F600, n}},
                 "utf-8");
    // A broken sequence: each byte stands for itself.
    expectEvents(Translate(textEvent("\xC3x")), {{PLAT_EV_CHAR, 0xC3, n}, {PLAT_EV_CHAR, 'x', n}},
                 "broken utf-8");
    // No lead byte starts with five ones: it and what follows stand for themselves.
    expectEvents(Translate(textEvent("\xF8\x80\x80")),
                 {{PLAT_EV_CHAR, 0xF8, n}, {PLAT_EV_CHAR, 0x80, n}, {PLAT_EV_CHAR, 0x80, n}},
                 "invalid lead byte");
}

TEST_F(cPlatEventsTest, MouseButtonsMovesAndWheel)
{
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_X1;
    expectEvents(Translate(b), {}, "extra buttons are not keys");
    b.button.button = SDL_BUTTON_MIDDLE;
    // Negative positions, left of or above the window, must survive both in mX and in the packed
    // point.
    b.button.x = -3;
    b.button.y = -4;
    std::vector<sPlatEvent> got = Translate(b);
    expectEvents(got, {{PLAT_EV_BUTTON_DOWN, 4, platPackPoint(-3, -4)}}, "middle");
    EXPECT_EQ(got[0].mX, -3);

    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK;
    m.motion.x = 5;
    m.motion.y = 6;
    // A motion event has no modifier field, so shift and ctrl have to come from SDL's global
    // state. It is reset right after the translation so that later events are not affected.
    SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_RCTRL));
    got = Translate(m);
    SDL_SetModState(KMOD_NONE);
    expectEvents(got,
                 {{PLAT_EV_MOUSE_MOVE, MK_LBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL,
                   platPackPoint(5, 6)}},
                 "move with shift and ctrl");

    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    // One notch down in a flipped event counts as one notch up, so the sign turns. The step is 120
    // and sits in the upper 16 bits of mWParam.
    w.wheel.y = -1;
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    got = Translate(w);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mWParam, 120u << 16);
}

TEST_F(cPlatEventsTest, PointsPackAsSigned16Bit)
{
    struct sCase {
        int mX, mY;
        uint32_t mPacked;
    };
    // x fills the low half and y the high half: 10 is 0x000A and 20 is 0x0014. With x = -1 the
    // sign bits must be cut off at 16 bits, or they would overwrite y. Unpacking has to extend the
    // sign again.
    const sCase cases[] = {
        {0, 0, 0}, {10, 20, 0x0014000A}, {-1, 0, 0x0000FFFF}, {0, -1, 0xFFFF0000},
        {-32768, -32768, 0x80008000}, {1023, 767, 0x02FF03FF},
    };
    for (const sCase& c : cases) {
        int32_t l = platPackPoint(c.mX, c.mY);
        EXPECT_EQ(static_cast<uint32_t>(l), c.mPacked);
        EXPECT_EQ(platPointX(l), c.mX);
        EXPECT_EQ(platPointY(l), c.mY);
    }
}

TEST_F(cPlatEventsTest, WaitHookRunsBeforeBlocking)
{
    // The lambda captures nothing, so the counter must be static for it to reach. Setting it to 0
    // separately lets the test run repeatedly in one process.
    static int calls = 0;
    calls = 0;
    platSetWaitHook([] {
        ++calls;
        platPostQuit();
    });
    // The queue is empty here, and the event that ends the wait comes from the hook. If the hook
    // did not run before blocking, this call would hang rather than fail.
    platWaitEvent();
    platSetWaitHook(nullptr);
    EXPECT_EQ(calls, 1);
    // The wait leaves the event in the queue, so polling still finds it.
    expectEvents(Drain(), {{PLAT_EV_CLOSE, 0, 0}}, "posted quit");
}

} // namespace
