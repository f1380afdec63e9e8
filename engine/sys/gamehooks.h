#pragma once
// The four hooks the game provides and the engine calls: start-up once, one frame per loop turn,
// every input message, shut-down once.

// Once, after the main window exists (or at once when game.ini [main] name is empty).
void gameInit();
// Once per loop turn while active (or every 100 ms with AlwaysActive); non-zero ends the program.
int gameFrame();
// Every game message (0, 28, 256, 257, 258, 512, 522) with its classic arguments.
void gameMessage(int message, int wparam, int lparam);
// Once, after the loop ends (or right after gameInit when there is no window).
void gameDone();
