/*
 * Draws small white boxes of developer information over the frame, each behind its own flag, and
 * keeps the version text and frame counter they show. The version box stays blank until
 * loadGameVersionText has run.
 */
#include "shell/gameoverlays.h"

#include "player/debugflags.h"
#include "engine/core/ini.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/sys/timer.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"

namespace {

std::string gb_VersionText;
sFpsCounter gb_Fps;

constexpr uint32_t kBoxColour = 0xFFFFFFFF;

void box(int x1, int y1, int x2, int y2, int tx, int ty, const char* text)
{
    // The fill comes first, or it would cover the text.
    grFillRect(x1, y1, x2, y2, kBoxColour);
    grText(gb_MenuSmallFont, tx, ty, text, 0, -1, -1);
}

} // namespace

const std::string& gameVersionText() { return gb_VersionText; }

void loadGameVersionText(const char* file) { gb_VersionText = iniGetString(file, "version", "version"); }

int sFpsCounter::Tick(int now)
{
    if (mFrames > 100) {
        const int span = now - mLastTime;
        // With mFrames at 101 and a span of 2020 ms the rate is 101000 / 2020 = 50. A span of zero
        // or less keeps the old rate and avoids a division by zero.
        mRate = span > 0 ? mFrames * 1000 / span : mRate;
        mLastTime = now;
        mFrames = 0;
    } else {
        ++mFrames;
    }
    // Between measurements the last rate is repeated; before the first one it is 0.
    return mRate;
}

void drawDeveloperOverlays()
{
    if (!gb_DebugFlags)
        return;
    char text[64];
    if (GetDebugFlag(DF_main_ShowFPS)) {
        std::snprintf(text, sizeof text, "fps=%d", gb_Fps.Tick(static_cast<int>(timerGetTime())));
        box(40, 0, 110, 20, 45, 10, text);
    }
    if (GetDebugFlag(DF_main_ShowVersion))
        box(40, 20, 110, 40, 45, 30, gb_VersionText.c_str());
    if (GetDebugFlag(DF_main_ShowScreenCoord)) {
        int x = -1, y = -1;
        GetGameCursorPos(x, y);
        std::snprintf(text, sizeof text, "sX=%d, sY=%d", x, y);
        box(724, 50, 1024, 90, 734, 60, text);
    }
}
