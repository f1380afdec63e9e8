#pragma once
// The frame every picture of a plot is drawn in: the ground, what lies under a building, the
// construction site, the building and its parts. The map draws them all from one corner, the plot's
// node less the ground's MAP_DELTA, and the plot's footprint is the ground's BOUND laid on the map's
// axes around the node. So each picture holds that footprint centred on kPlotCentre (the MAP_DELTA
// of every ground and building in the tables), with room above it for the tallest building of the
// ground. One centre for all grounds keeps the shared litter picture on any plot.

#include "../iso.h"

namespace plotframe {

// The map's axes (the levels' default): OX and OY of unit length.
constexpr float kOXx = 0.906308f, kOXy = 0.422618f, kOYx = -0.422618f, kOYy = 0.906308f;
// Screen pixels a ground unit of height rises.
constexpr float kHeight = 1.1f;
// Detail scale: the size of windows, trees and outlines drawn in ground units.
constexpr float kDetail = 1.5f;

constexpr float kCentreX = 162, kCentreY = 224;

struct sGround {
    int mBoundW, mBoundH;  // BOUND of data/grounds.csv: along OX, along OY
    int mW, mH;            // picture size: room for the shadows on the right and below
};

// By ground type: small, medium, large, unique, landmark, service.
constexpr sGround kGrounds[6] = {
    {128, 96, 265, 319}, {160, 112, 283, 333}, {192, 128, 301, 347},
    {192, 144, 304, 354}, {256, 176, 340, 382}, {160, 128, 286, 340},
};

// The footprint side in ground units: the 2:1 art's diamond, half the bound width.
inline float side(int ground) { return kGrounds[ground].mBoundW / 2.0f; }

// Ground units (0..side) x (0..side) cover the footprint; the origin is its back corner.
inline sIso iso(int ground) {
    const sGround& g = kGrounds[ground];
    const float L = side(ground);
    const float su = g.mBoundW / L / kDetail, sv = g.mBoundH / L / kDetail;
    sIso r;
    r.mScale = kDetail;
    r.mU = {kOXx * su, kOXy * su};
    r.mV = {kOYx * sv, kOYy * sv};
    r.mZ = kHeight / kDetail;
    r.mOrigin = {kCentreX - (kOXx * g.mBoundW + kOYx * g.mBoundH) / 2,
                 kCentreY - (kOXy * g.mBoundW + kOYy * g.mBoundH) / 2};
    return r;
}

}  // namespace plotframe
