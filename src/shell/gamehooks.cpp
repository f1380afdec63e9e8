// The four hooks the engine calls.

#include "engine/sys/gamehooks.h"

#include "engine/sys/startup_args.h"
#include "engine/sys/timer.h"
#include "shell/gameframe.h"
#include "shell/gameinit.h"
#include "shell/gamemessage.h"
#include "shell/gameshots.h"

void gameInit()
{
    // Set before start-up, so the folder is in place when frames begin.
    gameScreenShots().SetFolder(sysGetArgs().mShots);
    gameStartUp();
}

int gameFrame()
{
    // Must precede timerGetDelta, or a clock moved by the feed would count only in the next frame.
    gameRunFrameFeed();
    return gameRunFrame(timerGetDelta());
}

void gameMessage(int message, int wparam, int lparam) { gameRouteMessage(message, wparam, lparam); }

void gameDone() { gameShutDown(); }
