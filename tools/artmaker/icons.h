#pragma once
// Simple icons in the game's style: ink outline, gradient body lit from the upper left, a gloss
// spot and a soft drop shadow. Each is centred on (cx, cy) and about size pixels across.

#include "canvas.h"
#include "color.h"

void iconStar(cCanvas& c, float cx, float cy, float size, sColor base);
void iconHeart(cCanvas& c, float cx, float cy, float size, sColor base);
void iconCoin(cCanvas& c, float cx, float cy, float size);
void iconDrop(cCanvas& c, float cx, float cy, float size);
void iconBolt(cCanvas& c, float cx, float cy, float size);
void iconCheck(cCanvas& c, float cx, float cy, float size);
void iconCross(cCanvas& c, float cx, float cy, float size);
// An arrow pointing in the direction (dx, dy) (screen, need not be unit length).
void iconArrow(cCanvas& c, float cx, float cy, float size, float dx, float dy, sColor base);
