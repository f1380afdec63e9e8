#pragma once
// The map's own effects: the lightning bolt over a struck road and the workers' smoke. For now
// each only lasts its time and draws nothing.

#include "map/fx.h"

constexpr int FX_SMOKE_TIME = 1000;

class cFxThunder : public cFx {
public:
    // At the struck world point; it lasts [obstacle] thunderPeriod.
    cFxThunder(int x, int y);
    void Draw(const sPoint&) override {}
    bool Update(int dt) override;
};

class cFxSmoke : public cFx {
public:
    // At a world point.
    cFxSmoke(int x, int y);
    void Draw(const sPoint&) override {}
    bool Update(int dt) override;
};
