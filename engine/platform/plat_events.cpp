/*
 * Turns SDL events into the game's own event records. platPollEvent draws from SDL only while its
 * own queue is empty, since one SDL event can become none, one or several records. The translate
 * functions pick the kind and pack the parameters, and push appends the record to the shared
 * queue. platWaitEvent blocks until there is something to poll but leaves it for platPollEvent to
 * fetch. Everything uses one static state without a lock.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

#include <deque>

#include "engine/platform/plat_internal.h"

namespace {

struct sEventState {
    std::deque<sPlatEvent> mQueue;
    PlatWaitHook mWaitHook = nullptr;
};

sEventState& eventState()
{
    static sEventState state;
    return state;
}

// Events without a mouse position carry KEY_POINT in both coordinates.
void push(ePlatEvent kind, uint32_t wparam, int32_t lparam, int x = KEY_POINT, int y = KEY_POINT)
{
    sPlatEvent ev;
    ev.mKind = kind;
    ev.mWParam = wparam;
    ev.mLParam = lparam;
    ev.mX = x;
    ev.mY = y;
    eventState().mQueue.push_back(ev);
}

void translateWindow(const SDL_WindowEvent& w)
{
    switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE: push(PLAT_EV_CLOSE, 0, 0); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: push(PLAT_EV_SIZE_INACTIVE, 0, 0); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN: push(PLAT_EV_SIZE_ACTIVE, 0, 0); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: push(PLAT_EV_ACTIVATE, 1, 0); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: push(PLAT_EV_ACTIVATE, 0, 0); break;
    case SDL_WINDOWEVENT_ENTER: push(PLAT_EV_CLIENT_ENTER, 0, 0); break;
    case SDL_WINDOWEVENT_LEAVE: push(PLAT_EV_CLIENT_LEAVE, 0, 0); break;
    default: break;
    }
}

int32_t keyData(const SDL_KeyboardEvent& k, bool up)
{
    int32_t data = KEYDATA_NOPOINT;
    if (k.keysym.mod & KMOD_ALT)
        data |= KEYDATA_ALT;
    // The repeat flag is set on each key release as well as on auto-repeated presses.
    if (up || k.repeat)
        data |= KEYDATA_REPEAT;
    return data;
}

// Keys whose character the keyboard layer makes from the key itself, as the classic translation does.
bool isControlCharKey(int vk) { return vk == 8 || vk == 9 || vk == 13 || vk == 27; }

void translateKey(const SDL_KeyboardEvent& k, bool up)
{
    int vk = platVirtualKey(k.keysym.sym);
    // Keys without a virtual key code are dropped here; text they produce still arrives through
    // SDL_TEXTINPUT.
    if (vk == 0)
        return;
    int32_t data = keyData(k, up);
    push(up ? PLAT_EV_KEY_UP : PLAT_EV_KEY_DOWN, static_cast<uint32_t>(vk), data);
    // With Alt held the character becomes a system character, which the game never sees.
    if (!up && isControlCharKey(vk) && !(k.keysym.mod & KMOD_ALT))
        push(PLAT_EV_CHAR, static_cast<uint32_t>(vk), data);
}

// Decodes UTF-8; a malformed byte stands for itself.
void translateText(const char* text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        // The lead byte tells how many bytes follow, and its marker bits are masked off. For C3
        // A9, cp starts as 3 with one byte to come, and (3 << 6) | 0x29 gives 0xE9.
        uint32_t cp = *p;
        int extra = 0;
        if (cp >= 0xF0 && cp < 0xF8) {
            cp &= 0x07;
            extra = 3;
        } else if (cp >= 0xE0 && cp < 0xF0) {
            cp &= 0x0F;
            extra = 2;
        } else if (cp >= 0xC0 && cp < 0xE0) {
            cp &= 0x1F;
            extra = 1;
        }
        int i = 1;
        for (; i <= extra; ++i) {
            // The terminating zero is not a continuation byte, so a sequence cut short stops here
            // before reading past the end.
            if ((p[i] & 0xC0) != 0x80)
                break;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Only the lead byte is consumed, so the bytes after it are decoded afresh: C3 41 gives
        // 0xC3 and then 0x41.
        if (i <= extra) {
            cp = *p;
            i = 1;
        }
        push(PLAT_EV_CHAR, cp, KEYDATA_NOPOINT);
        p += i;
    }
}

// Buttons come from the event itself, but Shift and Ctrl are read from SDL's state at the time of
// translation.
uint32_t mouseFlags(uint32_t buttons)
{
    uint32_t flags = 0;
    if (buttons & SDL_BUTTON_LMASK)
        flags |= MK_LBUTTON;
    if (buttons & SDL_BUTTON_RMASK)
        flags |= MK_RBUTTON;
    if (buttons & SDL_BUTTON_MMASK)
        flags |= MK_MBUTTON;
    SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT)
        flags |= MK_SHIFT;
    if (mod & KMOD_CTRL)
        flags |= MK_CONTROL;
    return flags;
}

uint32_t buttonKey(uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    // Zero makes translateButton drop the event, so extra buttons go unreported.
    default: return 0;
    }
}

void translateButton(const SDL_MouseButtonEvent& b, bool up)
{
    uint32_t key = buttonKey(b.button);
    if (key == 0)
        return;
    // A double click arrives as a second down with clicks == 2: down, up, down, up as expected.
    push(up ? PLAT_EV_BUTTON_UP : PLAT_EV_BUTTON_DOWN, key, platPackPoint(b.x, b.y), b.x, b.y);
}

void translateWheel(const SDL_MouseWheelEvent& w)
{
    int x = 0, y = 0;
    // The position is asked for separately, as the wheel event is read here only for its amount
    // and direction.
    SDL_GetMouseState(&x, &y);
    int delta = w.y;
    // SDL reports flipped scrolling with the sign reversed; this turns it back.
    if (w.direction == SDL_MOUSEWHEEL_FLIPPED)
        delta = -delta;
    // The signed amount sits in the upper 16 bits, 120 per step: one step up gives 0x00780000, one
    // step down 0xFF880000. The cast comes before the shift, so no negative number is shifted.
    uint32_t wparam = static_cast<uint32_t>(delta * 120) << 16;
    push(PLAT_EV_WHEEL, wparam, platPackPoint(x, y), x, y);
}

void translate(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT: push(PLAT_EV_CLOSE, 0, 0); break;
    case SDL_WINDOWEVENT: translateWindow(e.window); break;
    case SDL_DISPLAYEVENT: push(PLAT_EV_DISPLAY_CHANGE, 0, 0); break;
    case SDL_KEYDOWN: translateKey(e.key, false); break;
    case SDL_KEYUP: translateKey(e.key, true); break;
    case SDL_TEXTINPUT: translateText(e.text.text); break;
    case SDL_MOUSEMOTION:
        push(PLAT_EV_MOUSE_MOVE, mouseFlags(e.motion.state), platPackPoint(e.motion.x, e.motion.y),
             e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN: translateButton(e.button, false); break;
    case SDL_MOUSEBUTTONUP: translateButton(e.button, true); break;
    case SDL_MOUSEWHEEL: translateWheel(e.wheel); break;
    default: break;
    }
}

} // namespace

bool platPollEvent(sPlatEvent& ev)
{
    sEventState& s = eventState();
    // Checked on each poll, and queued behind records that are already waiting.
    if (platBringToFrontRequested())
        push(PLAT_EV_RAISE, 0, 0);
    SDL_Event e;
    // Loops past events that translate to nothing, so false means SDL had no more to give.
    // Stopping at the first record keeps the order of arrival.
    while (s.mQueue.empty() && SDL_PollEvent(&e))
        translate(e);
    if (s.mQueue.empty())
        return false;
    ev = s.mQueue.front();
    s.mQueue.pop_front();
    return true;
}

void platWaitEvent()
{
    sEventState& s = eventState();
    // The hook runs once per call, before the queue is looked at.
    if (s.mWaitHook)
        s.mWaitHook();
    // Wake now and then: a raise request arrives as a signal, not as an SDL event.
    while (s.mQueue.empty() && !SDL_WaitEventTimeout(nullptr, 100)) {
        if (platBringToFrontRequested()) {
            push(PLAT_EV_RAISE, 0, 0);
            return;
        }
    }
}

void platSetWaitHook(PlatWaitHook hook) { eventState().mWaitHook = hook; }

// Goes through SDL's queue, so the quit arrives as PLAT_EV_CLOSE behind events already waiting
// there.
void platPostQuit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}
