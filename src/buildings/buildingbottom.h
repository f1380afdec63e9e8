#pragma once
// What lies under a building: its bottom picture and, when the type has one, a second one at its
// own offset, then an optional mark at the buttons' shared scale. The map draws it as an object of
// its own, before the building.

#include "framework/animation.h"
#include "map/mapobject.h"

struct sBuildingBottom : public cMapObject {
    sBuildingBottom() = default;
    ~sBuildingBottom() override = default;

    void SetPos(const sPoint& pos) override;
    void Draw(const sPoint& screen) override;
    int Update(int ms) override;

    cAnimation mBottom;
    cAnimation mBottom2;
    sPoint mBottom2Delta;
    int mShiftY = 0;                   // the warehouse's bottom lies lower
    const cAnimation* mMark = nullptr; // not owned; drawn at mMarkScale
    float mMarkScale = 1.0f;
};
