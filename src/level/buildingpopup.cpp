#include "level/buildingpopup.h"

UIBuildingPopUp::UIBuildingPopUp(cPlayer* player) : mPlayer(player)
{
    SetName("BuildingPopUp");
}

bool UIBuildingPopUp::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    return false;
}
