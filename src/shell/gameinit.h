#pragma once
// Start-up and shut-down of the game, called by the engine's start-up and shut-down hooks.

// gameInit's steps in order; see gamehooks.cpp.
void gameStartUp();
// gameDone's teardown; nothing at all without a root.
void gameShutDown();

// The start when developer flag main_InstantLoad is off: the cursor, a fresh profile, the first
// screen.
void gameNormalStart();
// The developer's quick start into game.ini [test] level and mission with the current player;
// without a current player (0..5) it logs and makes the normal start.
void gameQuickStart();
// The developer's map view (--map-view L-M [--casual]): every loading stage, then the level's map;
// Esc, or a level that does not open, goes on to the normal start without loading again.
void gameMapViewStart(const char* level, bool casual);
