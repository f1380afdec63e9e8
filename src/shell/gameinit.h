#pragma once
// Start-up and shut-down of the game, called by the engine's start-up and shut-down hooks.

class cGame;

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
// The quick start's level: the goals window and the level window for the level and mission, on
// the root, and the profile's current level and mission. The current game mode's data must be
// loaded.
cGame* gameQuickStartCreate(int level, int mission);
// Its six loading stages and its start, with the log line; false (the window closed) when the
// level does not load.
bool gameQuickStartLoad(cGame* game);
// The developer's map view (--map-view L-M [--casual]): every loading stage, then the level's map;
// Esc, or a level that does not open, goes on to the normal start without loading again.
void gameMapViewStart(const char* level, bool casual);
