// The four hooks the engine calls.

#include "engine/sys/gamehooks.h"

#include "engine/sys/timer.h"
#include "shell/gameframe.h"
#include "shell/gameinit.h"
#include "shell/gamemessage.h"

void gameInit() { gameStartUp(); }

int gameFrame()
{
    gameRunFrameFeed();
    return gameRunFrame(timerGetDelta());
}

void gameMessage(int message, int wparam, int lparam) { gameRouteMessage(message, wparam, lparam); }

void gameDone() { gameShutDown(); }
