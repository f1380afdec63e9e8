#pragma once
// The game.ini [main] values the display reads itself ("sync"). Tests replace the reader to see
// what is read and when.

using GrConfigReader = int (*)(const char* key);

// The value of a game.ini [main] key as an integer (0 when missing).
int grConfigInt(const char* key);
// Replaces the reader (null restores the game.ini one); returns the previous one.
GrConfigReader grSetConfigReader(GrConfigReader reader);
