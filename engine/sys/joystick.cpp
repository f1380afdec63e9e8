/*
 * Turns joystick states into key messages by comparing each poll with the one before, so a held
 * button or direction sends its key down once. joyInit opens a device and asks for its range, and
 * joyPoll reads it and feeds the messages of joyStep to sysWndProc. mId gates the polling: at -1
 * joyPoll returns at once.
 */
#include "engine/sys/joystick.h"

#include "engine/sys/wndproc.h"

namespace {

struct sJoystick {
    int mId = -1;
    sPlatJoyState mPrevious;
    uint32_t mXMin = 0;
    uint32_t mXMax = 0;
};

sJoystick gb_Joy;

void buttonKeys(uint32_t previous, uint32_t current, std::vector<sJoyKey>& out)
{
    static const int keys[4] = {JOY_KEY_BUTTON1, JOY_KEY_BUTTON2, JOY_KEY_BUTTON3, JOY_KEY_BUTTON4};
    for (int b = 0; b < 4; ++b) {
        uint32_t bit = 1u << b;
        // Only changes count: going from mask 1 to mask 2 gives key up 10, then key down 11.
        bool was = previous & bit, now = current & bit;
        if (now && !was)
            out.push_back({MSG_KEYDOWN, keys[b], JOY_LPARAM_DOWN});
        else if (was && !now)
            out.push_back({MSG_KEYUP, keys[b], JOY_LPARAM_DOWN});
    }
}

void axisKeys(int p, int c, int negKey, int posKey, std::vector<sJoyKey>& out)
{
    // Going from 1 to -1 passes the first and third tests: posKey up, then negKey down. Staying at
    // 1 passes none.
    if (p > 0 && c <= 0)
        out.push_back({MSG_KEYUP, posKey, 0});
    if (p < 0 && c >= 0)
        out.push_back({MSG_KEYUP, negKey, 0});
    if (c < 0 && p >= 0)
        out.push_back({MSG_KEYDOWN, negKey, JOY_LPARAM_DOWN});
    if (c > 0 && p <= 0)
        out.push_back({MSG_KEYDOWN, posKey, JOY_LPARAM_DOWN});
}

} // namespace

int joyZone(uint32_t pos, uint32_t minimum, uint32_t half)
{
    // Signed 64-bit arithmetic lets positions below the centre come out negative. With minimum 0
    // and half 32767 the dead zone is 8191, so 40958 gives 0 and 40959 gives 1.
    int64_t d = static_cast<int64_t>(pos) - static_cast<int64_t>(minimum) - static_cast<int64_t>(half);
    int64_t dead = static_cast<int64_t>(half / JOY_DEAD_ZONE_DIVISOR);
    if (d > dead)
        return 1;
    if (d < -dead)
        return -1;
    return 0;
}

std::vector<sJoyKey> joyStep(const sPlatJoyState& previous, const sPlatJoyState& current,
                             uint32_t xMin, uint32_t xMax)
{
    std::vector<sJoyKey> out;
    uint32_t half = (xMax - xMin) / 2;
    buttonKeys(previous.mButtons, current.mButtons, out);
    axisKeys(joyZone(previous.mX, xMin, half), joyZone(current.mX, xMin, half), JOY_KEY_LEFT,
             JOY_KEY_RIGHT, out);
    axisKeys(joyZone(previous.mY, xMin, half), joyZone(current.mY, xMin, half), JOY_KEY_UP,
             JOY_KEY_DOWN, out);
    return out;
}

bool joyInit()
{
    gb_Joy = sJoystick{};
    if (platJoyCount() <= 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        if (platJoyOpen(i, gb_Joy.mPrevious)) {
            gb_Joy.mId = i;
            platJoyCaps(i, gb_Joy.mXMin, gb_Joy.mXMax);
            return true;
        }
    }
    return false;
}

void joyPoll()
{
    if (gb_Joy.mId < 0)
        return;
    sPlatJoyState current;
    // A failed read keeps mPrevious, so the next good poll is compared with the last state known.
    if (!platJoyRead(gb_Joy.mId, current))
        return;
    for (const sJoyKey& k : joyStep(gb_Joy.mPrevious, current, gb_Joy.mXMin, gb_Joy.mXMax)) {
        sPlatEvent ev;
        ev.mKind = k.mMessage == MSG_KEYDOWN ? PLAT_EV_KEY_DOWN : PLAT_EV_KEY_UP;
        ev.mWParam = static_cast<uint32_t>(k.mKey);
        ev.mLParam = k.mLParam;
        ev.mX = ev.mY = KEY_POINT;
        sysWndProc(ev);
    }
    gb_Joy.mPrevious = current;
}

void joyDone()
{
    gb_Joy.mId = -1;
    platJoyClose();
}

int joyId() { return gb_Joy.mId; }
