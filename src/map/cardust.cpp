/*
 * The timer is armed again only after a puff, so one call of emitDust raises at most one, however
 * long the step.
 */
#include "map/cardust.h"

#include "framework/events.h"
#include "framework/timer.h"
#include "map/car.h"

void startDust(cTimer& timer)
{
    timer.Start(CAR_DUST_PERIOD, false);
}

void emitDust(cCar* car, cTimer& timer, int ms)
{
    if (!car || !timer.Update(ms))
        return;
    const sPoint at = randomJitter(car->mPos);
    cFxEvent event;
    event.mKind = FX_EVENT_SMOKE;
    event.mX = at.x;
    event.mY = at.y;
    car->Notify(&event);
    startDust(timer);
}
