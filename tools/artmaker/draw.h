#pragma once
// Shapes: filled and outlined polygons, rectangles with round corners, ellipses, and the soft drop
// shadow that every raised shape casts away from the light (down and to the right).

#include "canvas.h"
#include "mask.h"
#include "paint.h"
#include "raster.h"

// Contour builders (clockwise on screen).
tContour rectContour(float x, float y, float w, float h);
tContour roundRectContour(float x, float y, float w, float h, float r);
tContour ellipseContour(float cx, float cy, float rx, float ry, int segments = 0);
tContour starContour(float cx, float cy, float outer, float inner, int points, float rotation = 0);
// A thick line from a to b as a quadrilateral.
tContour segmentContour(sPt a, sPt b, float width);

void fillPath(cCanvas& c, const sPath& path, const sPaint& paint, float opacity = 1.0f);
// The path as a coverage mask over its bounds plus a margin, clipped to the canvas.
cMask pathMask(const cCanvas& c, const sPath& path, int margin = 0);
// Outline of a polyline (closed or open) with round joins.
void strokePolyline(cCanvas& c, const tContour& pts, float width, const sPaint& paint, bool closed = true);
// Fill, then outline the same path in ink (width 0: no outline).
void fillOutlined(cCanvas& c, const sPath& path, const sPaint& fill, float outline,
                  sColor outlineColor);
// The soft shadow of a shape, offset away from the light.
void dropShadow(cCanvas& c, const sPath& path, float offset = 2.0f, float softness = 1.5f);

void fillRect(cCanvas& c, float x, float y, float w, float h, const sPaint& paint);
void fillRoundRect(cCanvas& c, float x, float y, float w, float h, float r, const sPaint& paint);
void fillEllipse(cCanvas& c, float cx, float cy, float rx, float ry, const sPaint& paint);
// A glossy highlight: a soft white ellipse fading out, on the lit (upper-left) side of a shape.
void gloss(cCanvas& c, float cx, float cy, float rx, float ry, float strength = 0.55f);
