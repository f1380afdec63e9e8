// The joystick: its zone logic (a pure function of two polls) and a stick polled by the frame loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/joystick.h"
#include "engine_fixture.h"

namespace {

constexpr uint32_t kMax = 65535;
constexpr uint32_t kHalf = kMax / 2;          // 32767
constexpr uint32_t kDead = kHalf / JOY_DEAD_ZONE_DIVISOR;

sPlatJoyState at(uint32_t x, uint32_t y, uint32_t buttons = 0) { return {x, y, kHalf, buttons}; }

sJoyKey down(int key) { return {MSG_KEYDOWN, key, 15}; }
sJoyKey up(int key, int lparam = 0) { return {MSG_KEYUP, key, lparam}; }

TEST(JoyZone, Table)
{
    struct sCase {
        uint32_t mPos;
        int mZone;
    };
    const sCase cases[] = {
        {kHalf, 0},
        {kHalf - 1, 0},            // jitter around the centre repeats nothing
        {kHalf + 1, 0},
        {kHalf + kDead, 0},
        {kHalf + kDead + 1, 1},
        {kHalf - kDead, 0},
        {kHalf - kDead - 1, -1},
        {0, -1},
        {kMax, 1},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(joyZone(c.mPos, 0, kHalf), c.mZone) << c.mPos;
    // The zone is centred on minimum + half.
    EXPECT_EQ(joyZone(1000 + 500, 1000, 500), 0);
    EXPECT_EQ(joyZone(1000, 1000, 500), -1);
    EXPECT_EQ(joyZone(2000, 1000, 500), 1);
}

TEST(JoyStep, Table)
{
    struct sCase {
        const char* mWhat;
        sPlatJoyState mPrev, mCur;
        std::vector<sJoyKey> mKeys;
    };
    const uint32_t L = 0, C = kHalf, R = kMax;
    const std::vector<sCase> cases = {
        {"rest", at(C, C), at(C, C), {}},
        {"left", at(C, C), at(L, C), {down(JOY_KEY_LEFT)}},
        {"held left", at(L, C), at(L, C), {}},
        {"left released", at(L, C), at(C, C), {up(JOY_KEY_LEFT)}},
        {"right", at(C, C), at(R, C), {down(JOY_KEY_RIGHT)}},
        {"up", at(C, C), at(C, L), {down(JOY_KEY_UP)}},
        {"down", at(C, C), at(C, R), {down(JOY_KEY_DOWN)}},
        // A jump from one side to the other: the old side's key up first.
        {"side jump up to down", at(C, L), at(C, R), {up(JOY_KEY_UP), down(JOY_KEY_DOWN)}},
        {"side jump right to left", at(R, C), at(L, C), {up(JOY_KEY_RIGHT), down(JOY_KEY_LEFT)}},
        {"diagonal: x before y", at(C, C), at(R, R), {down(JOY_KEY_RIGHT), down(JOY_KEY_DOWN)}},
        {"buttons 1 and 4", at(C, C, 0), at(C, C, 1 | 8), {down(10), down(15)}},
        {"button 2 and 3", at(C, C, 1), at(C, C, 2 | 4), {up(10, 15), down(11), down(14)}},
        {"buttons before axes", at(C, C, 0), at(L, C, 1), {down(10), down(JOY_KEY_LEFT)}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(joyStep(c.mPrev, c.mCur, 0, kMax), c.mKeys) << c.mWhat;
}

TEST(JoyPoll, WithoutJoystickNothingHappens)
{
    joyDone();
    EXPECT_EQ(joyId(), -1);
    joyPoll();
}

} // namespace

namespace {

using cJoyLoopTest = cEngineTest;

// A virtual stick (3 axes, 4 buttons) found at window creation and polled before every frame; its
// keys reach the game through the window procedure.
TEST_F(cJoyLoopTest, VirtualStickKeysArriveBeforeTheFrame)
{
    ASSERT_TRUE(platInit(true));
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 4, 0);
    if (device < 0)
        GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    WriteGameIni(kPlainWindow);
    int id = -2;
    recorder().mOnInit = [&] { id = joyId(); };
    recorder().mOnFrame = [](int frame) {
        SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
        if (frame == 0) {
            SDL_JoystickSetVirtualAxis(j, 0, -32768);
            SDL_JoystickSetVirtualButton(j, 0, SDL_PRESSED);
        } else if (frame == 1) {
            SDL_JoystickSetVirtualAxis(j, 0, 32767);
            SDL_JoystickSetVirtualAxis(j, 1, 32767);
            SDL_JoystickSetVirtualButton(j, 0, SDL_RELEASED);
            SDL_JoystickSetVirtualButton(j, 3, SDL_PRESSED);
        }
        return frame == 2 ? 1 : 0;
    };
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(id, 0);
    std::vector<sRec> expected = {
        {"init"},
        {"frame", 0},
        msg(256, 10, 15), msg(256, JOY_KEY_LEFT, 15),
        {"frame", 1},
        // Buttons first; the stick's jump from left to right lets go of left first.
        msg(257, 10, 15), msg(256, 15, 15), msg(257, JOY_KEY_LEFT, 0), msg(256, JOY_KEY_RIGHT, 15),
        msg(256, JOY_KEY_DOWN, 15),
        {"frame", 2},
        {"done"},
    };
    std::vector<sRec> calls = recorder().mCalls;
    std::erase_if(calls, [](const sRec& r) { return r.mWhat == "snd"; }); // the window being shown
    EXPECT_EQ(calls, expected);
    // Shut-down marks the joystick absent.
    EXPECT_EQ(joyId(), -1);
}

} // namespace
