// The window procedure end to end: SDL events pushed before the first frame come out as the exact
// stream of game messages.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/cursor.h"
#include "engine/sys/winstate.h"
#include "engine_fixture.h"

namespace {

SDL_Event button(bool down, uint8_t which, int x, int y, uint8_t clicks = 1)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(bool down, SDL_Keycode sym, uint16_t mod, uint8_t repeat = 0)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event text(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event motion(uint32_t state, int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event window(uint8_t what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Pushes the events once the window exists; start-up's own window events are dropped first.
void pushOnInit(std::vector<SDL_Event> events)
{
    recorder().mOnInit = [events] {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        sPlatEvent drop;
        while (platPollEvent(drop)) {
        }
        for (SDL_Event e : events)
            SDL_PushEvent(&e);
    };
}

int32_t P(int x, int y) { return platPackPoint(x, y); }

// Key and character messages carry the off-screen point with their flags.
constexpr int kKey = KEYDATA_NOPOINT;
constexpr int kAlt = kKey | KEYDATA_ALT;
constexpr int kUp = kKey | KEYDATA_REPEAT;

using cEventStreamTest = cEngineTest;

TEST_F(cEventStreamTest, PushedEventsGiveTheExactMessageStream)
{
    WriteGameIni(kPlainWindow);
    pushOnInit({
        button(true, SDL_BUTTON_LEFT, 10, 20), button(false, SDL_BUTTON_LEFT, 10, 20),
        button(true, SDL_BUTTON_RIGHT, -5, 700), button(false, SDL_BUTTON_RIGHT, 1023, -1),
        button(true, SDL_BUTTON_MIDDLE, 0, 0), button(false, SDL_BUTTON_MIDDLE, 0, 0),
        // Double click: the second press comes with clicks == 2.
        button(true, SDL_BUTTON_LEFT, 7, 8), button(false, SDL_BUTTON_LEFT, 7, 8),
        button(true, SDL_BUTTON_LEFT, 7, 8, 2), button(false, SDL_BUTTON_LEFT, 7, 8),
        key(true, SDLK_LALT, KMOD_LALT), key(true, SDLK_RETURN, KMOD_LALT),
        key(false, SDLK_RETURN, KMOD_LALT), key(false, SDLK_LALT, KMOD_NONE),
        key(true, SDLK_RETURN, KMOD_NONE), key(true, SDLK_a, KMOD_NONE, 1),
        key(false, SDLK_a, KMOD_NONE),
        text("grdbgout"), text("\xC3\xA9"), text("\xE2\x82\xAC"),
        motion(SDL_BUTTON_LMASK, 3, 4), motion(0, -2, 5), motion(SDL_BUTTON_RMASK, 1, 1),
        window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED),
        window(SDL_WINDOWEVENT_ENTER), window(SDL_WINDOWEVENT_LEAVE),
    });
    ASSERT_EQ(Run(), 0);

    std::vector<sRec> expected = {
        {"init"},
        msg(256, 1, P(10, 20)), msg(257, 1, P(10, 20)),
        msg(256, 2, P(-5, 700)), msg(257, 2, P(1023, -1)),
        msg(256, 4, P(0, 0)), msg(257, 4, P(0, 0)),
        msg(256, 1, P(7, 8)), msg(257, 1, P(7, 8)), msg(256, 1, P(7, 8)), msg(257, 1, P(7, 8)),
        // Alt alone, then Alt+Enter with bit 29 and no character.
        msg(256, 18, kAlt), msg(256, 13, kAlt), msg(257, 13, kUp | KEYDATA_ALT), msg(257, 18, kUp),
        // Enter alone also gives its character; an auto-repeated key has bit 30.
        msg(256, 13, kKey), msg(258, 13, kKey), msg(256, 65, kKey | KEYDATA_REPEAT), msg(257, 65, kUp),
        // The final 't' of "grdbgout" dumps instead of reaching the game.
        msg(258, 'g', kKey), msg(258, 'r', kKey), msg(258, 'd', kKey), msg(258, 'b', kKey),
        msg(258, 'g', kKey), msg(258, 'o', kKey), msg(258, 'u', kKey), {"grdbg"},
        // Latin-1 passes; the euro sign only enters the typed ring.
        msg(258, 0xE9, kKey),
        msg(512, 1, P(3, 4)), msg(512, 0, P(-2, 5)), msg(512, 2, P(1, 1)),
        {"snd", 0}, msg(28, 0, 0), {"snd", 1}, msg(28, 1, 0),
        msg(0, 3, 1), msg(0, 3, 0),
        {"frame", 0}, {"done"},
    };
    EXPECT_EQ(recorder().mCalls, expected);
}

TEST_F(cEventStreamTest, TypedWordsDumpInAnyCase)
{
    WriteGameIni(kPlainWindow);
    pushOnInit({text("SndDbgOut"), text("GRDBGOUT")});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(recorder().Count("snddbg"), 1);
    EXPECT_EQ(recorder().Count("grdbg"), 1);
    // 8 + 7 characters reach the game.
    EXPECT_EQ(recorder().Messages().size(), 15u);
}

TEST_F(cEventStreamTest, WheelCarriesTheDeltaInTheHighHalf)
{
    WriteGameIni(kPlainWindow);
    SDL_Event up{}, down{};
    up.type = down.type = SDL_MOUSEWHEEL;
    up.wheel.y = 1;
    down.wheel.y = -2;
    pushOnInit({up, down});
    ASSERT_EQ(Run(), 0);
    std::vector<sRec> m = recorder().Messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].mA, 522);
    EXPECT_EQ(m[0].mB, 120 << 16);
    EXPECT_EQ(m[1].mB, static_cast<int>(static_cast<uint32_t>(-240) << 16));
}

TEST_F(cEventStreamTest, MinimizeRuleMinimisesOnEveryDeactivation)
{
    WriteGameIni(std::string(kPlainWindow) + "Minimize=1\nAlwaysActive=1\n");
    std::vector<int> minimize;
    pushOnInit({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    recorder().mOnFrame = [&](int frame) {
        minimize.push_back(sysWindow().mMinimize);
        SDL_Event e = window(frame % 2 == 0 ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
        SDL_PushEvent(&e);
        return frame == 3 ? 1 : 0;
    };
    ASSERT_EQ(Run(), 0);
    // Deactivated: -1; re-activated: back to 1; deactivated again: -1.
    EXPECT_EQ(minimize, (std::vector<int>{-1, 1, -1, 1}));
}

TEST_F(cEventStreamTest, CursorIsShownOnlyOverTheFrame)
{
    WriteGameIni(kPlainWindow);
    std::vector<int> shown;
    recorder().mOnInit = [] {
        sysShowCursor(0);
        SDL_Event e = window(SDL_WINDOWEVENT_LEAVE);
        SDL_PushEvent(&e);
    };
    recorder().mOnFrame = [&](int frame) {
        shown.push_back(sysCursor().mShown * 10 + sysCursor().mShownByFrame);
        SDL_Event e = window(SDL_WINDOWEVENT_ENTER);
        SDL_PushEvent(&e);
        return frame == 1 ? 1 : 0;
    };
    ASSERT_EQ(Run(), 0);
    // Over the frame: shown by frame; back over the client area: hidden again.
    EXPECT_EQ(shown, (std::vector<int>{11, 0}));
}

} // namespace
