#pragma once
// Textured triangles for rotated and skewed sprite quads, drawn into the screen.

#include "engine/gfx/blit.h"

#include <cstdint>

class CSprite;

// Draws one triangle of a texture frame (u, v across 0..1 of the frame). Only one winding is drawn:
// a triangle whose vertices run anticlockwise on screen is hidden. colour points at the ARGB colour.
// Modes: 0x1E010204, 0x1E010402 and 0x1F010401; any other draws nothing.
void grDrawTriangle(sMaterial mode, float x0, float y0, float x1, float y1, float x2, float y2, CSprite* sprite,
                    float u0, float v0, float u1, float v1, float u2, float v2, const uint32_t* colour, int frame);

// Draws frame 0 of the sprite as a quad centred on (cx, cy), turned by the angle whose sine and
// cosine are given (screen y runs down, so a positive angle turns anticlockwise as seen).
void grDrawTurnedSprite(sMaterial mode, CSprite* sprite, float cx, float cy, float sinA, float cosA,
                        uint32_t colour);
