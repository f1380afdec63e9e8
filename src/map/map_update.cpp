// One update step of the map: everything it owns advances in a fixed order.

#include "map/map.h"

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/valuetimer.h"
#include "map/decor.h"
#include "map/particles.h"
#include "player/debugflags.h"

// Each of the two pulses falls from 1.05 to 1.0 over 500 ms and is then started again.
constexpr int WINDOW_PULSES = 2;
constexpr int WINDOW_PULSE_TIME = 500;
constexpr float WINDOW_PULSE_FROM = 1.05f;
constexpr float WINDOW_PULSE_TO = 1.0f;

static cValueTimer* windowPulses()
{
    static cValueTimer pulses[WINDOW_PULSES];
    return pulses;
}

float getWindowPulse(int index)
{
    // An index other than 1 reads pulse 0, so no argument can reach past the array.
    return windowPulses()[index == 1 ? 1 : 0].mValue;
}

void resetWindowPulses()
{
    for (int i = 0; i < WINDOW_PULSES; ++i)
        windowPulses()[i].Set(WINDOW_PULSE_TIME, WINDOW_PULSE_FROM, WINDOW_PULSE_TO, false);
}

void updateWindowPulses(int ms)
{
    for (int i = 0; i < WINDOW_PULSES; ++i)
    {
        cValueTimer& pulse = windowPulses()[i];
        // A pulse that ends in this step, or is found already stopped, goes back to 1.05, which
        // keeps the beat going without a call to resetWindowPulses.
        if (pulse.Update(ms) || pulse.mIsStopped)
            pulse.Set(WINDOW_PULSE_TIME, WINDOW_PULSE_FROM, WINDOW_PULSE_TO, false);
    }
}

void cMap::UpdateBuildings(int ms)
{
    if (!GetDebugFlag(DF_map_FreezeBuildings))
    {
        for (size_t i = 0; i < mBuildings.size(); ++i)
        {
            cBuilding* building = mBuildings[i];
            if (!CHECK_TEXT(building != 0, "mBuildings[ building ] != 0"))
                continue;
            building->Update(ms);
            if (building->mBuildingWnd)
                building->mBuildingWnd->Update(ms);
        }
    }
    // Stands outside the flag test: the messages run on while the buildings and their windows are
    // frozen.
    mMessages.Update(ms);
}

void cMap::UpdateFx(int ms)
{
    if (mFx)
        UpdateFxList(*mFx, ms);
}

void cMap::AddFx(cFx* fx)
{
    // Ownership passes in with the call, so without a list the effect is destroyed here; deleting
    // a null one does nothing.
    if (!CHECK_TEXT(mFx != 0, "cMap::mFx != 0") || !ASSERT(fx != 0))
    {
        delete fx;
        return;
    }
    // One place stays free: the list takes FX_LIST_SIZE - 1 effects and refuses the next.
    if (mFx->Size() + 1 >= FX_LIST_SIZE)
    {
        ASSERT(!"ARRAY OUT OF BOUNDS!");
        // Every caller hands over a new effect: a refused one would be owned by nobody.
        delete fx;
        return;
    }
    mFx->PushBack(fx);
}

int cMap::Update(int ms)
{
    UpdateBuildings(ms);
    UpdateObstacles(ms);
    PopAutoRent();
    PopAutoRepair();
    mObjects.Update(ms);
    mProviders.Update(ms);
    if (CHECK_TEXT(mDecor != 0, "cMap::mDecor != 0"))
        mDecor->Update(ms);
    UpdateFx(ms);
    // The rain advances only while it is the current weather. Next runs before the event is
    // posted, so observers find the weather already moved on.
    if (mWeather.GetState() == WEATHER_RAIN && mWeather.mRain.Update(ms))
    {
        mWeather.Next(WEATHER_RAIN);
        PostMapEvent(MAP_EVENT_RAIN_FINISHED, nullptr, 0, 0, 0);
    }
    getLayerParticles(0).Update(ms);
    getLayerParticles(1).Update(ms);
    updateWindowPulses(ms);
    if (mPickTimer.Update(ms))
        mIsDragging = true;
    return UIWnd::Update(ms);
}
