#pragma once
// Small helpers shared by the game code: text pairs from data files, empty-text test, the random
// range and arrow-key directions.

#include "engine/core/vec2.h"

// Splits "x|y" at the first '|' into two decimal ints. Text without '|' is reported and gives
// y 0 (x is read from the whole text).
sPoint parsePair(const char* text);

// True for a null or empty text.
bool isEmptyString(const char* text);

// One step of the global generator: min + r * (max - min) / 32768 with r in 0..32767, truncated
// toward zero; for max > min the result lies in min..max - 1.
int randomRange(int min, int max);

// Virtual keys 37..40 (left, up, right, down) give their unit step; any other key (0, 0).
sPoint keyToDirection(int key);
void keyToDirection(sPoint& out, int key);
