#pragma once
// The game mode (0 arcade, 1 casual) of the tables whose values differ by mode; the level window
// sets it when it is created.

void setGameModeTables(int mode);
