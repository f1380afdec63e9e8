#include "gui/hud/hud.h"

#include "engine/core/report.h"

cInterface::cInterface()
{
    SetName("Interface");
    mXs = 1024;
    mYs = 768;
}

void cInterface::SetPlayer(cPlayer* player)
{
    ASSERT(player != 0);
    mPlayer = player;
}

void cInterface::SetMiniMapImage(const char* file)
{
    ASSERT(file != 0);
}

void cInterface::SetMiniMapView(float, float) {}

void cInterface::CreateGoalInterface(cMapTargets* targets, int, int)
{
    mTargets = targets;
}

bool cInterface::UpdateTimeBar(float fraction, bool, bool, int)
{
    mTimeFraction = fraction;
    return false;
}

void cInterface::UpdateMiniMapCursor(const sPoint&) {}

bool cInterface::IsOverMiniMap(const sPoint&) const { return false; }

bool cInterface::IsOverHud(const sPoint&) const { return false; }

bool cInterface::IsOverHudButtons(const sPoint&) const { return false; }

int cInterface::OnKeyDown(int, int) { return 0; }

int cInterface::OnKeyUp(int, int) { return 0; }

int cInterface::OnMouseMove(int, int) { return 0; }

bool cInterface::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    return false;
}
