#include "map/fx_effects.h"

#include "tables/balance.h"

static int thunderPeriod()
{
    static const int period = cBalanceReader().GetInt("obstacle", "thunderPeriod");
    return period;
}

static void placeWorld(cFx& fx, int x, int y, int time)
{
    fx.mLayer = 0;
    fx.mIsWorld = 1;
    fx.mX = float(x);
    fx.mY = float(y);
    fx.mTimer.Start(time, false);
}

cFxThunder::cFxThunder(int x, int y)
{
    placeWorld(*this, x, y, thunderPeriod());
}

bool cFxThunder::Update(int dt)
{
    return mTimer.Update(dt) || mTimer.mIsStopped;
}

cFxSmoke::cFxSmoke(int x, int y)
{
    placeWorld(*this, x, y, FX_SMOKE_TIME);
}

bool cFxSmoke::Update(int dt)
{
    return mTimer.Update(dt) || mTimer.mIsStopped;
}
